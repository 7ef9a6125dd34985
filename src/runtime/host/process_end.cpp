#include "runtime/host/process_end.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>
#include <utility>

#include <unistd.h>

#include "runtime/base/threads_left_behind.h"

namespace tw::inline runtime {

namespace {

/// Not through the console's buffers, whose lock a stuck thread may hold.
void endWithoutTidyingUp(int code) {
    constexpr std::string_view line = "tumblewheels: the game did not end in time, and ends without tidying up\n";
    std::ignore = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(code);
}

/// What a request to close, by a signal, sets going. Everything in it is set before the handlers are in place.
struct ClosingWatch {
    static constexpr std::array requests{SIGTERM, SIGINT};

    timer_t timer{};
    itimerspec limit{};
    int code = 0;
    std::array<struct sigaction, requests.size()> before{};
    volatile std::sig_atomic_t asked = 0;
};

ClosingWatch watch;

void onDeadline(int) {
    endWithoutTidyingUp(watch.code);
}

/// Only what is safe in a signal handler: the timer is armed once, and the request goes on to whoever handled it
/// before, which turns it into the event that ends the loop.
void onRequest(int signal, siginfo_t* info, void* context) {
    if (!watch.asked) {
        watch.asked = 1;
        ::timer_settime(watch.timer, 0, &watch.limit, nullptr);
    }
    for (size_t at = 0; at < ClosingWatch::requests.size(); ++at) {
        if (ClosingWatch::requests[at] != signal) continue;
        const struct sigaction& before = watch.before[at];
        if (before.sa_flags & SA_SIGINFO) {
            before.sa_sigaction(signal, info, context);
        } else if (before.sa_handler == SIG_DFL) {
            ::signal(signal, SIG_DFL);
            ::raise(signal);
        } else if (before.sa_handler != SIG_IGN) {
            before.sa_handler(signal);
        }
    }
}

}  // namespace

void endWithin(std::chrono::milliseconds limit, int code) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::thread([deadline, code] {
        std::this_thread::sleep_until(deadline);
        endWithoutTidyingUp(code);
    }).detach();
}

void endWithinOnceAskedToClose(std::chrono::milliseconds limit, int code) {
    static bool watching = false;
    if (std::exchange(watching, true)) return;

    struct sigaction deadline{};
    deadline.sa_handler = onDeadline;
    ::sigemptyset(&deadline.sa_mask);
    ::sigaction(SIGALRM, &deadline, nullptr);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    if (::timer_create(CLOCK_MONOTONIC, &event, &watch.timer) != 0) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    watch.limit.it_value = {.tv_sec = static_cast<time_t>(seconds.count()),
                            .tv_nsec = static_cast<long>(std::chrono::nanoseconds(limit - seconds).count())};
    watch.code = code;

    struct sigaction request{};
    request.sa_sigaction = onRequest;
    request.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigemptyset(&request.sa_mask);
    for (size_t at = 0; at < ClosingWatch::requests.size(); ++at) {
        ::sigaction(ClosingWatch::requests[at], &request, &watch.before[at]);
    }
}

void endAtOnceIfThreadsLeftBehind(int code) {
    if (!ThreadsLeftBehind::any()) return;
    std::fflush(nullptr);
    ::_exit(code);
}

}  // namespace tw::inline runtime
