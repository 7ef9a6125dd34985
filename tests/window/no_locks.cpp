// Loaded ahead of the game, it makes the disk one that takes no locks, as a network folder does whose lock service
// is down.
#include <cerrno>

#include <sys/file.h>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
