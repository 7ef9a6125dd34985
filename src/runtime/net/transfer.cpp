/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking. A `Transfer` sets up one easy
 * handle per hop in `connect`; `TransferPool::advance` moves the handles on and reports each ended
 * exchange to `onExchangeEnded`, which settles the transfer or follows a redirect through
 * `connect` again. Settling only stores the outcome: the completion runs later, in `deliver`. The
 * start time, the byte count and the redirect count run on across hops, so the limits hold for the
 * request as a whole.
 */
#include "runtime/net/transfer.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

#include "runtime/base/text.h"

namespace tw::inline runtime {

namespace {

constexpr int maxRedirects = 5;
constexpr long connectTimeoutMs = 10'000;

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool isLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
    friend bool operator==(const Origin&, const Origin&) = default;
};

/// Absent for anything but a well-formed http or https address.
std::optional<Origin> originOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // `c_str()` would end at a NUL, and libcurl would then judge a shorter address than the one
    // given.
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto piece = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
        return std::string(text ? text : "");
    };
    Origin origin{piece(CURLUPART_SCHEME), piece(CURLUPART_HOST), piece(CURLUPART_PORT)};
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    return origin;
}

}  // namespace

bool isSameOrigin(const std::string& url, const std::string& other) {
    const auto origin = originOf(url);
    // Two malformed addresses are both absent and would compare equal, hence the first test.
    return origin && origin == originOf(other);
}

namespace {

bool fitsOneLine(const HttpHeaders::value_type& header) {
    // The length is spelled out because the literal holds a NUL. A line break in a value would
    // begin another header, and a NUL would cut the line short in `setMessage`.
    constexpr std::string_view breaks("\r\n\0", 3);
    return (header.first + header.second).find_first_of(breaks) == std::string::npos;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool redirectKeepsMethod(int status) {
    return status == 307 || status == 308;
}

/// The everyday failures are worded briefly, to fit in a line on the screen.
Failure failureOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return {"host not found"};
        case CURLE_COULDNT_CONNECT: return {"no connection"};
        case CURLE_OPERATION_TIMEDOUT: return {"timed out"};
        case CURLE_PARTIAL_FILE: return {"answer cut off"};
        default: return {curl_easy_strerror(code)};
    }
}

}  // namespace

TransferPool::TransferPool() {
    require(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK, "cannot start the network library");
    multi_ = curl_multi_init();
}

TransferPool::~TransferPool() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// Performs what can be done now, then reads the exchanges that ended. A redirect adds its new
// handle inside this loop; that one first moves at the next call.
void TransferPool::advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->onExchangeEnded(message->data.result);
    }
}

void TransferPool::wait(Milliseconds limit) {
    // Rounded up, so that a wait of 0.4 ms does not become 0 and turn the caller's loop into a
    // busy one.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(limit.count())), nullptr);
}

void Transfer::start(HttpRequest request) {
    request_ = std::move(request);
    // Set here and not in `connect`, so that redirects use up the same timeout.
    started_ = std::chrono::steady_clock::now();
    connect();
}

// Begins one hop. No handle may be open on entry, which is why `redirect` disconnects first. A
// refusal settles the transfer before any handle is made.
void Transfer::connect() {
    const auto origin = originOf(request_.url);
    if (!origin) return settle(failure("not an http or https address"));
    if (!std::ranges::all_of(request_.headers, fitsOneLine)) return settle(failure("a header holds a line break"));

    response_ = {};
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // What is meant for this machine stays on it, whatever proxy the environment names.
    if (origin->isLoopback()) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    setSafeguards();
    setMessage();
    if (curl_multi_add_handle(pool_.multi_, easy_) != CURLM_OK) settle(failure("cannot start a request"));
}

void Transfer::setSafeguards() {
    const Milliseconds timeLeft = request_.timeout - (std::chrono::steady_clock::now() - started_);
    // With a timeout of 30 s, a hop begun after 29.5 s gets 500 ms. At least 1, because libcurl
    // takes 0 for no limit.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeLeft.count())));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Or cancelling would wait for a name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);

    // Parsing the whole bundle of authorities takes several frames; their folder is read one certificate at a time.
    const char* authorities = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_CAPATH, &authorities);
    // The bundle is given up only where there is a folder to take its place; otherwise no
    // authorities would be left to verify against.
    if (authorities) curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
}

void Transfer::setMessage() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    if (request_.method == HttpMethod::Head) curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    if (request_.method == HttpMethod::Post) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // libcurl does not copy the body, so `request_.body` must stay untouched until
        // `disconnect`. The size given above lets it hold NUL bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    }

    // To libcurl, "Name:" leaves a header out and "Name;" sends it empty.
    headerLines_ = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request_.headers) {
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        headerLines_ = curl_slist_append(headerLines_, line.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerLines_);
}

// May be called at any time, also twice: without a handle it does nothing. The header list is
// freed last because the handle refers to it until its cleanup.
void Transfer::disconnect() {
    if (!easy_) return;
    curl_multi_remove_handle(pool_.multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    curl_slist_free_all(std::exchange(headerLines_, nullptr));
}

// Counts headers and bodies of all hops together; a count equal to the limit still passes.
bool Transfer::accept(size_t count) {
    received_ += count;
    return received_ <= request_.maxResponseBytes;
}

size_t Transfer::onBody(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Makes libcurl end the exchange with an error, which `onExchangeEnded` words by the byte
    // count.
    if (!self.accept(count)) return CURL_WRITEFUNC_ERROR;
    self.response_.body.append(bytes, count);
    return count;
}

size_t Transfer::onHeader(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (!self.accept(count)) return CURL_WRITEFUNC_ERROR;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        self.response_.headers.clear();  // those of an interim answer
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        // A name that comes twice keeps its last value. Lines without a colon, such as the blank
        // one at the end, are skipped.
        self.response_.headers[std::string(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    }
    return count;
}

void Transfer::onExchangeEnded(int curlCode) {
    // Comes before the code, since a refused write would otherwise be reported as a plain write
    // error.
    if (received_ > request_.maxResponseBytes) return settle(failure("the answer is too large"));
    if (curlCode != CURLE_OK) return settle(failureOf(static_cast<CURLcode>(curlCode)));

    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    response_.status = static_cast<int>(status);
    // Other statuses, such as 304, and redirects that name no address are delivered as answers.
    if (location && isRedirect(response_.status)) return redirect(location);
    settle(std::move(response_));
}

// Left to itself, libcurl would carry our headers to any host.
void Transfer::redirect(std::string url) {
    if (++redirects_ > maxRedirects) return settle(failure("too many redirects"));
    // Must be worked out before `request_.url` is replaced. A malformed target counts as another
    // origin, and `connect` then refuses it.
    const bool sameOrigin = originOf(url) == originOf(request_.url);
    // A 307 would carry the body there, and whatever a GET there found would stand for the answer to the post.
    if (request_.method == HttpMethod::Post && !sameOrigin) return settle(failure("redirected away"));
    disconnect();
    if (!sameOrigin) request_.headers.clear();
    // After 301, 302 or 303 a post goes on as a GET without its body, so the header that describes
    // the body goes too. A HEAD stays a HEAD.
    if (request_.method == HttpMethod::Post && !redirectKeepsMethod(response_.status)) {
        request_.method = HttpMethod::Get;
        request_.headers.erase("Content-Type");
        request_.body.clear();
    }
    request_.url = std::move(url);
    connect();
}

void Transfer::settle(Result<HttpResponse> outcome) {
    disconnect();
    outcome_ = std::move(outcome);
}

void Transfer::deliver() {
    pending_ = false;
    // Moving the completion out first means that it runs at most once, and that a `cancel` from
    // inside it does not destroy the function being run.
    if (const auto onComplete = std::exchange(onComplete_, nullptr)) onComplete(*outcome_);
}

void Transfer::cancel() {
    // No longer pending, so the next `Http::poll` drops the transfer from its list.
    pending_ = false;
    disconnect();
    onComplete_ = nullptr;
}

}  // namespace tw::inline runtime
