/*
 * Draws textured rectangles with one shader program and one vertex buffer. Textures are uploaded
 * once; for each frame, add queues corners in memory, and finishFrame sends them to GL in one go
 * and empties the queue. A GL context must be current from the constructor on.
 */
#include "bare_gl.h"

#include <GLES3/gl3.h>

namespace tw::bench {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
    layout(location = 0) in vec4 vertex;
    out vec2 uv;
    void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); })";

constexpr const char* fragmentShader = R"(#version 300 es
    precision highp float;
    uniform highp sampler2D picture;
    in vec2 uv;
    out vec4 color;
    void main() { color = texture(picture, uv); })";

// Two triangles that share a diagonal; each corner gives both the place in the box and the texture
// coordinate.
constexpr Vec2 quadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

}  // namespace

BareGl::BareGl(PixelSize screen) : screen_(screen), program_(glCreateProgram()) {
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }
    glLinkProgram(program_);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

unsigned BareGl::upload(Bitmap bitmap) {
    // The blend function in finishFrame expects colours already multiplied by alpha.
    bitmap.premultiply();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes().data());
    return texture;
}

void BareGl::add(unsigned texture, const Bounds& box) {
    // Only neighbours with the same texture share a run, as blending depends on the order: A, A,
    // B, A makes three runs.
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture});
    for (const auto [u, v] : quadCorners) {
        const double x = 2 * (box.xMin + u * box.width()) / screen_.width - 1;
        // Pixels count down from the top and clip space counts up: on a height of 1024, 0 becomes
        // 1 and 768 becomes -0.5.
        const double y = 1 - 2 * (box.yMin + v * box.height()) / screen_.height;
        for (const double number : {x, y, u, v}) vertices_.push_back(static_cast<float>(number));
        ++runs_.back().vertices;
    }
}

void BareGl::finishFrame() {
    glViewport(0, 0, screen_.width, screen_.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // A sampler object left on this unit would override the texture's own parameters.
    glBindSampler(0, 0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(float), vertices_.data(), GL_STREAM_DRAW);

    int first = 0;
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.vertices);
        first += run.vertices;
    }
    glFinish();
    vertices_.clear();
    runs_.clear();
}

}  // namespace tw::bench
