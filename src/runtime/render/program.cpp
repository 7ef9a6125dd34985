/*
 * Turns the shader snippets of an effect into a linked OpenGL ES program and feeds it its
 * uniforms. The snippets are wrapped in common declarations and a `main` for each stage, and the
 * finished sources are kept, so that a program can be built again under a new id. Compiling,
 * renewing, using and destroying all need a current GL context. Uniform locations are looked up
 * after each successful link and serve every later use.
 */
#include "runtime/render/program.h"

#include <utility>

#include <GLES3/gl3.h>

namespace tw::inline runtime {
namespace {

constexpr std::string_view preamble = R"(#version 300 es
    precision highp float;
    uniform highp sampler2D input0, input1;
    uniform vec4 texelSize, parameters;
    uniform float elapsed;
)";

/// What both stages start with: the uniforms, and a function that gives each parameter its value.
std::string commonSource(const EffectDefinition& effect) {
    // A parameter `glow` in slot 2 yields `float glow;` and `glow = parameters[2];`. Slots must
    // lie within 0 to 3, since `parameters` is a `vec4`.
    std::string declarations;
    std::string assignments;
    for (const auto& parameter : effect.parameters) {
        declarations += fmt::format("float {};", parameter.name);
        assignments += fmt::format("{} = parameters[{}];", parameter.name, parameter.slot);
    }
    return fmt::format("{}{}\nvoid nameParameters() {{ {} }}\n", preamble, declarations, assignments);
}

std::string vertexSource(const EffectDefinition& effect) {
    // An effect's own vertex code must define `prepare`. It runs last, so it can read the named
    // parameters and change the position, texture coordinate or tint set before it. Doubled braces
    // come out of the formatting as single ones.
    return fmt::format(R"({}
        in vec2 vertexPosition, vertexTexCoord;
        in vec4 vertexTint;
        out vec2 texCoord;
        out vec4 colorScale;
        {}
        void main() {{
            texCoord = vertexTexCoord;
            colorScale = vertexTint;
            gl_Position = vec4(vertexPosition, 0.0, 1.0);
            nameParameters();
            prepare();
        }})",
                       commonSource(effect), effect.vertex.empty() ? "void prepare() {}" : effect.vertex);
}

// The `max` changes no pixel. It keeps Mesa 22's software renderer off its shortcut for shaders that only multiply,
// which mixes up their inputs.
std::string fragmentSource(const EffectDefinition& effect, const std::string& fragment, Program::Tinting tinting) {
    // The fragment code must define `shade`, which takes the texture coordinate and returns the
    // colour. Untinted programs ignore the vertex tint, so their vertices have to count as white.
    const bool isTinted = tinting == Program::Tinting::Tinted;
    return fmt::format(R"({}
        in vec2 texCoord;
        in vec4 colorScale;
        out vec4 finalColor;
        {}
        void main() {{
            nameParameters();
            finalColor = {};
        }})",
                       commonSource(effect), fragment,
                       isTinted ? "max(shade(texCoord) * colorScale, 0.0)" : "shade(texCoord)");
}

/// Shaders and programs report alike, through functions of their own.
Status outcomeOf(GLuint object, GLenum question, decltype(glGetShaderiv) ask, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    ask(object, question, &succeeded);
    if (succeeded) return {};
    // Longer logs are cut to 1023 characters and a terminator.
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    return Failure{log.data()};
}

}  // namespace

Result<std::unique_ptr<Program>> Program::compile(const EffectDefinition& effect, const std::string& fragment,
                                                  Tinting tinting) {
    // Owned before it is built, so that a failure below also deletes the GL program.
    std::unique_ptr<Program> program(new Program(vertexSource(effect), fragmentSource(effect, fragment, tinting)));
    if (Status status = program->build(); !status) {
        return failure("cannot compile the effect {}: {}", effect.name, status.error().reason);
    }
    return program;
}

Program::Program(std::string vertex, std::string fragment)
    : vertex_(std::move(vertex)), fragment_(std::move(fragment)), id_(glCreateProgram()) {}

Status Program::build() {
    Status status = attach(GL_VERTEX_SHADER, vertex_);
    if (status) status = attach(GL_FRAGMENT_SHADER, fragment_);
    if (status) status = link();
    return status;
}

void Program::renew() {
    // Building works on `id_`, so the new program takes its place while the old one is held back.
    // A failed build never reaches the uniform lookups in `link`, so the stored locations still
    // fit the old program when it is put back.
    const GLuint before = std::exchange(id_, glCreateProgram());
    if (build()) {
        glDeleteProgram(before);
    } else {  // as it was: it built before
        glDeleteProgram(std::exchange(id_, before));
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

Status Program::attach(unsigned stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(id_, shader);
    glDeleteShader(shader);  // takes effect with the program's end
    // The shader can still be asked after its deletion, because being attached keeps it alive.
    return outcomeOf(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

Status Program::link() {
    // Bindings count only from the next link, so they come first. Fixed locations let one vertex
    // layout serve every program.
    glBindAttribLocation(id_, Position, "vertexPosition");
    glBindAttribLocation(id_, TexCoord, "vertexTexCoord");
    glBindAttribLocation(id_, Tint, "vertexTint");
    glLinkProgram(id_);
    if (Status linked = outcomeOf(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog); !linked) return linked;

    hasDrawn_ = false;
    // `glUniform1i` acts on the program in use, so this one is made current and stays so
    // afterwards, also after a renewal. `input0` needs no such line, as samplers start at unit 0
    // after linking.
    glUseProgram(id_);
    glUniform1i(glGetUniformLocation(id_, "input1"), 1);
    parameters_ = glGetUniformLocation(id_, "parameters");
    texelSize_ = glGetUniformLocation(id_, "texelSize");
    elapsed_ = glGetUniformLocation(id_, "elapsed");
    return {};
}

void Program::use(const Uniforms& uniforms) const {
    glUseProgram(id_);
    // A uniform that the shader does not use has location -1, which GL silently ignores, so
    // effects need not use them all.
    glUniform4fv(parameters_, 1, uniforms.parameters.data());
    glUniform4fv(texelSize_, 1, uniforms.texelSize.data());
    glUniform1f(elapsed_, uniforms.elapsed);
}

}  // namespace tw::inline runtime
