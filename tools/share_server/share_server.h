#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "frame/settings/launch_settings.h"
#include "share_server/car_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tw::share_server {

/// A stand-in for the sharing server, as docs/protocol.md describes it. It serves on loopback, on threads of its own,
/// for as long as it lives.
class ShareServer {
public:
    using Request = httplib::Request;
    using Response = httplib::Response;

    /// Where the game looks for it unless told otherwise.
    static constexpr int defaultPort = 8642;

    struct Options {
        std::filesystem::path folder;
        /// A loopback address, so that nothing outside the machine reaches it.
        std::string host = "127.0.0.1";
        int port = 0;  ///< 0: any that is free
        std::string apiKey = LaunchSettings().apiKey;
        std::string digestPrefix = LaunchSettings().digestPrefix;
        /// Sees every request first, on the server's threads, and answers true when it has dealt with it.
        std::function<bool(const Request&, Response&)> intercept;
    };

    /// Throws when the port cannot be had.
    explicit ShareServer(Options options);
    ~ShareServer();

    /// Ends in "/".
    std::string url() const;
    /// The same, by the name and port that the request was sent to, so that the game sends its key to the files as
    /// well: the request's Host where it is a plain host and port, else `url`.
    std::string urlFor(const Request& request) const;

private:
    void addRoutes();
    void listen();

    /// Whether the request has been answered already.
    bool screen(const Request& request, Response& response) const;
    void sendList(const Request& request, const std::vector<CarStore::Car>& cars, Response& response) const;
    void sendDocument(const Request& request, Response& response);
    void sendFile(const Request& request, Response& response) const;
    void takeUpload(const Request& request, Response& response);
    void takeReport(const Request& request, Response& response);

    Options options_;
    CarStore store_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace tw::share_server
