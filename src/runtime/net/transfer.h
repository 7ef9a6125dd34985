#pragma once

#include <chrono>
#include <optional>

#include "runtime/net/http.h"

struct curl_slist;

namespace tw::inline runtime {

/// The connections that all transfers share: libcurl's multi handle.
class TransferPool {
public:
    TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    ~TransferPool();

    /// Does what can be done without waiting.
    void advance();
    void wait(Milliseconds limit);

private:
    friend class Transfer;

    void* multi_;
};

/// One request, through its redirects, up to the delivery of its outcome.
class Transfer {
public:
    Transfer(TransferPool& pool, Http::Completion onComplete) : pool_(pool), onComplete_(std::move(onComplete)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { disconnect(); }

    bool pending() const { return pending_; }
    bool deliverable() const { return pending_ && outcome_; }

    void start(HttpRequest request);
    /// Ends the exchange; the outcome waits for `deliver`.
    void settle(Result<HttpResponse> outcome);
    void deliver();
    void cancel();

private:
    friend class TransferPool;

    void connect();
    void setSafeguards();
    void setMessage();
    void disconnect();
    void onExchangeEnded(int curlCode);
    void redirect(std::string url);
    static size_t onBody(char* bytes, size_t, size_t count, void* transfer);
    static size_t onHeader(char* bytes, size_t, size_t count, void* transfer);
    /// Counts received bytes against the request's limit.
    bool accept(size_t count);

    TransferPool& pool_;
    Http::Completion onComplete_;
    HttpRequest request_;
    HttpResponse response_;
    std::optional<Result<HttpResponse>> outcome_;
    std::chrono::steady_clock::time_point started_;
    size_t received_ = 0;
    int redirects_ = 0;
    bool pending_ = true;
    void* easy_ = nullptr;
    curl_slist* headerLines_ = nullptr;
};

}  // namespace tw::inline runtime
