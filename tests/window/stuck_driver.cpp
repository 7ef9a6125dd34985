// Loaded ahead of the game, it makes the graphics driver hang for good in every context of a thread other than the
// game's own, and touches the file $STUCK_MARK when it does.
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

using MakeCurrent = unsigned (*)(void*, void*, void*, void*);

extern "C" unsigned eglMakeCurrent(void* display, void* draw, void* read, void* context) {
    if (::gettid() != ::getpid()) {
        if (const char* mark = std::getenv("STUCK_MARK")) ::close(::open(mark, O_WRONLY | O_CREAT, 0644));
        while (true) ::pause();
    }
    static const auto real = reinterpret_cast<MakeCurrent>(::dlsym(RTLD_NEXT, "eglMakeCurrent"));
    return real(display, draw, read, context);
}
