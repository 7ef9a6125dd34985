#pragma once

#include <fstream>
#include <future>
#include <map>
#include <mutex>

#include <httplib.h>

#include "runtime/base/units.h"
#include "share_server/share_server.h"
#include "support/paths.h"

namespace tw::test {

/// Bytes by file name.
using FolderContents = std::map<std::string, std::string>;

/// Empty for a folder that is not there.
inline FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().lexically_relative(folder)].assign(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

inline void writeFolder(const std::filesystem::path& folder, const FolderContents& contents) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : contents) std::ofstream(folder / name, std::ios::binary) << bytes;
}

/// The document and the thumbnail of a real car: that of a course.
inline FolderContents sampleCar(int course = 3) {
    FolderContents files = contentsOf(buildFolder() / "assets/course" / std::to_string(course));
    return {{"data.json", files.at("data.json")}, {"thumb.png", files.at("thumb.png")}};
}

/// The stand-in server over a scratch folder. It remembers what it was asked, and can be told to misbehave.
class StandIn {
public:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Handler = std::function<void(const Request&, Response&)>;

    /// On another loopback address, such as "127.0.0.2", it is another host.
    explicit StandIn(std::string host = "127.0.0.1")
        : server_({.folder = scratch_.path(),
                   .host = std::move(host),
                   .intercept = std::bind_front(&StandIn::intercept, this)}) {}
    ~StandIn() { ending_.set_value(); }

    std::string url() const { return server_.url(); }
    std::filesystem::path folder() const { return scratch_.path(); }

    void publish(int id, const FolderContents& car) { writeFolder(folder() / "cars" / std::to_string(id), car); }

    /// From now on the handler answers the requests whose path ends so, in place of any earlier handler.
    void misbehave(std::string pathEnd, Handler handler) {
        const std::scoped_lock lock(mutex_);
        pathEnd_ = std::move(pathEnd);
        handler_ = std::move(handler);
    }
    void behave() { misbehave({}, {}); }

    /// Without their bodies.
    std::vector<Request> takeRequests() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(requests_, {});
    }

    static Handler answering(std::string body, std::string type = "application/json", int status = 200) {
        return [=](const Request&, Response& response) {
            response.status = status;
            response.set_content(body, type);
        };
    }

    /// Says nothing for as long as the server lives.
    Handler silent() const {
        return [ended = ended_](const Request&, Response&) { ended.wait(); };
    }

    /// Promises a megabyte, and sends a byte now and then.
    Handler slow() const {
        return promising([ended = ended_] { return ended.wait_for(20ms) == std::future_status::timeout; });
    }

    /// Promises a megabyte, and hangs up after the first byte.
    static Handler cutOff() {
        return promising([] { return false; });
    }

private:
    static Handler promising(std::function<bool()> goesOn) {
        return [goesOn](const Request&, Response& response) {
            response.set_content_provider(1 << 20, "application/json", [goesOn](size_t, size_t, auto& sink) {
                return sink.write(" ", 1) && goesOn();
            });
        };
    }

    bool intercept(const Request& request, Response& response) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request);
        const Handler handler = request.path.ends_with(pathEnd_) ? handler_ : nullptr;
        lock.unlock();
        if (handler) handler(request, response);
        return handler != nullptr;
    }

    ScratchFolder scratch_;
    std::promise<void> ending_;
    std::shared_future<void> ended_ = ending_.get_future();
    std::mutex mutex_;
    std::string pathEnd_;
    Handler handler_;
    std::vector<Request> requests_;
    share_server::ShareServer server_;
};

}  // namespace tw::test
