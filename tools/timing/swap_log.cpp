// Preloaded into a program that shows frames through SDL, this writes a line for every frame shown to the file that
// TUMBLEWHEELS_SWAP_LOG names: the time on the steady clock, which all processes share, and the memory then held.
// So the game itself is timed, as it stands.

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static FILE* const log = [] {
        const char* path = std::getenv("TUMBLEWHEELS_SWAP_LOG");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    swap(window);
    if (!log) return;

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    std::fprintf(log, "%.6f %.1f\n", static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec),
                 static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20));
    std::fflush(log);
}
