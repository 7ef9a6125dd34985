/*
 * Starts a ShareServer on the folder and port from the command line and keeps it until SIGINT or
 * SIGTERM. Settings from the environment are laid over the defaults before the server is made.
 */
#include <csignal>
#include <cstdlib>

#include "share_server/share_server.h"

namespace {

using tw::share_server::ShareServer;

constexpr int usageError = 2;
constexpr int largestPort = 65535;

void takeFromEnvironment(std::string& setting, const char* name) {
    // A variable that is unset or set to nothing leaves the default in place.
    if (const char* value = std::getenv(name); value && *value) setting = value;
}

void serveUntilInterrupted(ShareServer::Options options) {
    // Blocked before the server's threads start, so that only this one hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const ShareServer server(std::move(options));
    fmt::print("serving at {}\n", server.url());
    // Output to a pipe or a file may be buffered, and the address would otherwise stay unseen
    // while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    // Once a signal arrives the function returns, and the server is destroyed on the way out.
    sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    const int port = argc == 3 ? tw::share_server::leadingNumber(argv[2]) : ShareServer::defaultPort;
    // The count is tested first, since argv[1] can be read only when it is there. A port that is
    // not a number has become 0 and is refused here, as is 70000.
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || port == 0 || port > largestPort) {
        fmt::print(stderr, "usage: share_server FOLDER [PORT]\n");
        return usageError;
    }

    try {
        ShareServer::Options options{.folder = std::filesystem::absolute(argv[1]), .port = port};
        takeFromEnvironment(options.apiKey, "TUMBLEWHEELS_API_KEY");
        takeFromEnvironment(options.digestPrefix, "TUMBLEWHEELS_DIGEST_PREFIX");
        serveUntilInterrupted(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "share_server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
