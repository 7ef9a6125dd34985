#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/error.h"
#include "runtime/base/result.h"
#include "runtime/base/units.h"
#include "runtime/io/files.h"
#include "runtime/net/http_message.h"

namespace tw::inline runtime {

class Transfer;
class TransferPool;

/// Names one request. Safe to keep and to use after the request is over; dropping it cancels nothing.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(std::weak_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    /// Its completion is still to come.
    bool pending() const;
    /// Its completion will not be called.
    void cancel() const;

private:
    std::weak_ptr<Transfer> transfer_;
};

/// Both are http or https addresses of one scheme, host and port.
bool isSameOrigin(const std::string& url, const std::string& other);

/// HTTP requests that never hold up a frame. Certificates are verified, and time and size are bounded.
/// Nothing is set up before the first request.
class Http {
public:
    /// A failure means that no whole answer came; a 404 is an answer.
    using Completion = std::function<void(const Result<HttpResponse>&)>;

    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    /// Cancels every request.
    ~Http();

    /// The completion, which may be empty, is called once, and only ever from `poll`.
    RequestHandle send(HttpRequest request, Completion onComplete);
    /// Posts a file as the body, as "application/octet-stream" unless the headers name another type.
    RequestHandle upload(HttpRequest request, const Files& files, const FilePath& file, Completion onComplete);

    /// Once a game step: moves every request on and delivers completions.
    void poll(const ErrorBarrier& barrier);
    /// Some request is pending.
    bool busy() const;
    /// Sleeps until `poll` has something to do, or for `limit`. For a loop that has no display to pace it.
    void waitForActivity(Milliseconds limit);

private:
    Transfer& addTransfer(Completion onComplete);

    std::unique_ptr<TransferPool> pool_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace tw::inline runtime
