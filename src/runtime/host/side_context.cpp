#include "runtime/host/side_context.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include <EGL/egl.h>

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

/// A context of its own and a pixel buffer of the window's configuration, both made on the thread that uses them.
class BufferContext final : public SideContext {
public:
    BufferContext(EGLDisplay display, EGLint configId) : display_(display), configId_(configId) {}

    ~BufferContext() override {
        if (context_ != EGL_NO_CONTEXT) {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display_, context_);
        }
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        // Only on the thread that used it: the game's own thread keeps the window's context.
        if (hasTried_) eglReleaseThread();
    }
    BufferContext(const BufferContext&) = delete;
    BufferContext& operator=(const BufferContext&) = delete;

    bool makeCurrent() override {
        hasTried_ = true;
        const std::array wanted{EGL_CONFIG_ID, configId_, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        if (!eglChooseConfig(display_, wanted.data(), &config, 1, &found) || found != 1) return false;
        const std::array size{EGL_WIDTH, surfaceSide, EGL_HEIGHT, surfaceSide, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, size.data());
        if (surface_ == EGL_NO_SURFACE || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
        const std::array version{EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version.data());
        return context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, surface_, surface_, context_);
    }

    PixelSize size() const override { return {surfaceSide, surfaceSide}; }

private:
    EGLDisplay display_;
    EGLint configId_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool hasTried_ = false;
};

}  // namespace

SideContextMaker sideContextsLikeCurrent() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    EGLint configId = 0;
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT || isShaderCacheOff() ||
        !eglQueryContext(display, current, EGL_CONFIG_ID, &configId)) {
        return {};
    }
    return [display, configId]() -> std::unique_ptr<SideContext> {
        return std::make_unique<BufferContext>(display, configId);
    };
}

}  // namespace tw::inline runtime
