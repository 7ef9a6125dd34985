#include "runtime/host/process_end.h"

#include <cstdio>
#include <string_view>
#include <thread>

#include <unistd.h>

#include "runtime/base/threads_left_behind.h"

namespace tw::inline runtime {

void endWithin(std::chrono::milliseconds limit, int code) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::thread([deadline, code] {
        std::this_thread::sleep_until(deadline);
        // Not through the console's buffers, whose lock a stuck thread may hold.
        constexpr std::string_view line = "tumblewheels: the game did not end in time, and ends without tidying up\n";
        std::ignore = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(code);
    }).detach();
}

void endAtOnceIfThreadsLeftBehind(int code) {
    if (!ThreadsLeftBehind::any()) return;
    std::fflush(nullptr);
    ::_exit(code);
}

}  // namespace tw::inline runtime
