/*
 * Keeps the list of running requests and hands their outcomes to the callers. `send` and `upload`
 * add a `Transfer` to the list, and `poll` advances the shared pool, delivers what has ended and
 * drops what is no longer pending. Handles hold weak pointers, so the list decides how long a
 * transfer lives.
 */
#include "runtime/net/http.h"

#include <algorithm>

#include "runtime/net/transfer.h"

namespace tw::inline runtime {

bool RequestHandle::pending() const {
    const auto transfer = transfer_.lock();
    return transfer && transfer->pending();
}

void RequestHandle::cancel() const {
    if (const auto transfer = transfer_.lock()) transfer->cancel();
}

Http::Http() = default;
Http::~Http() = default;

Transfer& Http::addTransfer(Completion onComplete) {
    // Made with the first transfer, so a list that is not empty implies a pool; `poll` and
    // `waitForActivity` rely on that.
    if (!pool_) pool_ = std::make_unique<TransferPool>();
    return *transfers_.emplace_back(std::make_shared<Transfer>(*pool_, std::move(onComplete)));
}

RequestHandle Http::send(HttpRequest request, Completion onComplete) {
    addTransfer(std::move(onComplete)).start(std::move(request));
    // A start that fails at once only stores its outcome, so the last entry is still this request.
    return RequestHandle(transfers_.back());
}

RequestHandle Http::upload(HttpRequest request, const Files& files, const FilePath& file, Completion onComplete) {
    auto bytes = files.read(file);
    if (!bytes) {
        // The transfer exists only to carry the read error to the next `poll`.
        addTransfer(std::move(onComplete)).settle(bytes.error());
        return RequestHandle(transfers_.back());
    }
    request.method = HttpMethod::Post;
    // `emplace` leaves a type that the caller set, in whatever letter case.
    request.headers.emplace("Content-Type", "application/octet-stream");
    request.body = std::move(*bytes);
    return send(std::move(request), std::move(onComplete));
}

void Http::poll(const ErrorBarrier& barrier) {
    if (transfers_.empty()) return;
    pool_->advance();
    // A completion may send and cancel requests.
    for (const auto& transfer : std::vector(transfers_)) {
        if (transfer->deliverable()) barrier.run([&] { transfer->deliver(); });
    }
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->pending(); });
}

bool Http::busy() const {
    return std::ranges::any_of(transfers_, &Transfer::pending);
}

void Http::waitForActivity(Milliseconds limit) {
    if (busy() && std::ranges::none_of(transfers_, &Transfer::deliverable)) pool_->wait(limit);
}

}  // namespace tw::inline runtime
