#include "runtime/host/side_context.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace tw::inline runtime {
namespace {

constexpr EGLint surfaceSide = 16;

/// Mesa's own switches for its cache on disk.
bool isShaderCacheOff() {
    for (const char* variable : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}) {
        const std::string_view value = std::getenv(variable) ? std::getenv(variable) : "";
        if (value == "1" || value == "true" || value == "yes") return true;
    }
    return false;
}

/// What decides the code that the driver compiles for a target: its pixels' format.
struct Format {
    std::array<EGLint, 7> sizes{};

    static constexpr std::array attributes{EGL_RED_SIZE,   EGL_GREEN_SIZE,   EGL_BLUE_SIZE, EGL_ALPHA_SIZE,
                                           EGL_DEPTH_SIZE, EGL_STENCIL_SIZE, EGL_SAMPLES};

    static std::optional<Format> of(EGLDisplay display, EGLConfig config) {
        Format format;
        for (size_t i = 0; i < attributes.size(); ++i) {
            if (!eglGetConfigAttrib(display, config, attributes[i], &format.sizes[i])) return std::nullopt;
        }
        return format;
    }

    friend bool operator==(const Format&, const Format&) = default;
};

std::string currentRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));  // NOLINT: as GL hands it out
    return name ? name : "";
}

/// The display of the contexts aside, which is never the window's. Mesa's software renderer looks through the
/// drawings of every context of a display, under no lock that their threads take, whenever one of them hands out
/// memory that a drawing may hold (the pixels of a new picture, vertices): a drawing that its own thread frees or
/// reuses as another looks crashes the one that looks. So the window's context is alone on its display, and
/// `RehearsalAside` keeps the threads aside out of one another's way on theirs.
///
/// Made ready on the first thread aside that draws, since that starts another renderer and takes some milliseconds,
/// and given back once the last of its contexts is gone.
class SideDisplay {
public:
    SideDisplay(EGLDisplay display, Format format, std::string renderer)
        : display_(display), format_(format), renderer_(std::move(renderer)) {}

    ~SideDisplay() {
        if (isInitialized_) eglTerminate(display_);
    }
    SideDisplay(const SideDisplay&) = delete;
    SideDisplay& operator=(const SideDisplay&) = delete;

    EGLDisplay handle() const { return display_; }
    const std::string& renderer() const { return renderer_; }

    /// Of the window's format, and for small pixel buffers drawn with OpenGL ES 3. Null where it has none.
    EGLConfig config() {
        const std::scoped_lock held(lock_);
        if (!isInitialized_) {
            EGLint major = 0;
            EGLint minor = 0;
            if (!eglInitialize(display_, &major, &minor)) return nullptr;
            isInitialized_ = true;
            config_ = alike();
        }
        return config_;
    }

private:
    EGLConfig alike() const {
        const std::array wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(display_, wanted.data(), nullptr, 0, &count) || count <= 0) return nullptr;
        std::vector<EGLConfig> configs(static_cast<size_t>(count));
        if (!eglChooseConfig(display_, wanted.data(), configs.data(), count, &count)) return nullptr;
        for (EGLConfig config : std::span(configs).first(static_cast<size_t>(count))) {
            if (Format::of(display_, config) == format_) return config;
        }
        return nullptr;
    }

    const EGLDisplay display_;
    const Format format_;
    const std::string renderer_;
    std::mutex lock_;
    bool isInitialized_ = false;
    EGLConfig config_ = nullptr;
};

/// A context of its own and a pixel buffer of the window's format, both made on the thread that uses them.
class BufferContext final : public SideContext {
public:
    explicit BufferContext(std::shared_ptr<SideDisplay> display) : display_(std::move(display)) {}

    ~BufferContext() override {
        const EGLDisplay display = display_->handle();
        if (context_ != EGL_NO_CONTEXT) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context_);
        }
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display, surface_);
        // Only on the thread that used it: the game's own thread keeps the window's context.
        if (hasTried_) eglReleaseThread();
    }
    BufferContext(const BufferContext&) = delete;
    BufferContext& operator=(const BufferContext&) = delete;

    bool makeCurrent() override {
        hasTried_ = true;
        const EGLDisplay display = display_->handle();
        EGLConfig config = display_->config();
        if (!config) return false;
        const std::array size{EGL_WIDTH, surfaceSide, EGL_HEIGHT, surfaceSide, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display, config, size.data());
        if (surface_ == EGL_NO_SURFACE || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
        const std::array version{EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
        if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface_, surface_, context_)) return false;
        // Code that another renderer compiles is of no use to the window's.
        return currentRenderer() == display_->renderer();
    }

    PixelSize size() const override { return {surfaceSide, surfaceSide}; }

private:
    std::shared_ptr<SideDisplay> display_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool hasTried_ = false;
};

bool hasClientExtension(std::string_view name) {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

SideContextMaker sideContextsLikeCurrent() {
    const EGLDisplay window = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    EGLint configId = 0;
    if (window == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT || isShaderCacheOff() ||
        !eglQueryContext(window, current, EGL_CONFIG_ID, &configId) ||
        !hasClientExtension("EGL_MESA_platform_surfaceless")) {
        return {};
    }
    const std::array wanted{EGL_CONFIG_ID, configId, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(window, wanted.data(), &config, 1, &found) || found != 1) return {};
    const std::optional<Format> format = Format::of(window, config);
    const EGLDisplay aside = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!format || aside == EGL_NO_DISPLAY || aside == window) return {};

    // Shared by the contexts while any is left, and made afresh for the next.
    return [aside, format = *format, renderer = currentRenderer(),
            display = std::weak_ptr<SideDisplay>()]() mutable -> std::unique_ptr<SideContext> {
        std::shared_ptr<SideDisplay> shared = display.lock();
        if (!shared) {
            shared = std::make_shared<SideDisplay>(aside, format, renderer);
            display = shared;
        }
        return std::make_unique<BufferContext>(std::move(shared));
    };
}

}  // namespace tw::inline runtime
