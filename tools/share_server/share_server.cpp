/*
 * Serves a small HTTP interface over a `CarStore`, using httplib. The constructor sets the limits,
 * adds the routes and only then starts the listening thread, so that a request finds its handler
 * in place. A request goes through `screen` first, where the caller's `intercept` may answer it or
 * a wrong key is turned away, and then to a route handler, which fills in the response. Handlers
 * run on the library's threads and share `store_`, while `options_` and `port_` no longer change
 * once the constructor is done.
 */
#include "share_server/share_server.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "runtime/io/digest.h"
#include "runtime/io/json.h"

namespace tw::share_server {
namespace {

// In bytes: 32 * 1,048,576 = 33,554,432.
constexpr size_t largestUpload = 32 << 20;
constexpr size_t longestList = 120;

// The values are the HTTP status codes themselves, so `refuse` can cast one straight into the
// response.
enum class Refusal { BadRequest = 400, Forbidden = 403, NotFound = 404, ServerError = 500 };

std::string endpoint(std::string_view name) {
    return fmt::format("/api/vuri_vazar_u1/{}", name);
}

// Sets no status, which the library then takes as 200. `refuse` and `sendFile` do not set the
// header.
void succeed(httplib::Response& response, const std::string& json = "{}") {
    response.set_header("x-zivu-code", "1");
    response.set_content(json, "application/json");
}

void refuse(httplib::Response& response, Refusal refusal, const std::string& reason) {
    response.status = static_cast<int>(refusal);
    response.set_content(reason, "text/plain");
}

bool isHostCharacter(char c) {
    // The cast matters: a plain char may be negative from byte 0x80 on, and the <cctype> functions
    // are undefined for such values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool isAddressCharacter(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

/// A name or IPv4 address, or an IPv6 address in brackets, then perhaps a port: nothing that could reach past the
/// authority of an address.
bool isHostAndPort(std::string_view text) {
    constexpr size_t longestName = 253;
    size_t end = 0;
    if (text.starts_with('[')) {
        end = text.find(']');
        // `end` is the index of the bracket, so at least two characters must stand inside: "[::]"
        // gives 3 and passes, "[:]" gives 2 and fails.
        if (end == std::string_view::npos || end < 3 ||
            !std::ranges::all_of(text.substr(1, end - 1), isAddressCharacter)) {
            return false;
        }
        ++end;
    } else {
        // Without a colon `find` gives npos, which `min` turns into the full length.
        // "localhost:8642" gives 9 and leaves ":8642" as the port.
        end = std::min(text.find(':'), text.size());
        if (end == 0 || end > longestName || !std::ranges::all_of(text.substr(0, end), isHostCharacter)) return false;
    }
    const std::string_view port = text.substr(end);
    if (port.empty()) return true;
    constexpr size_t mostDigits = 5;
    // A colon and one to five digits: a lone ":" has size 1 and fails.
    return port.size() >= 2 && port.size() <= mostDigits + 1 && port[0] == ':' &&
           std::ranges::all_of(port.substr(1), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string contentTypeOf(std::string_view name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".zip")) return "application/zip";
    return name.ends_with(".json") ? "application/json" : "application/octet-stream";
}

}  // namespace

// The store takes its folder from `options_`, as the parameter has been moved from by then. This
// relies on `options_` being declared before `store_`.
ShareServer::ShareServer(Options options)
    : options_(std::move(options)), store_(options_.folder), http_(std::make_unique<httplib::Server>()) {
    // A kept connection would tie up one of the few threads.
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(largestUpload);
    addRoutes();
    listen();
}

// Stopping makes `listen_after_bind` return. `thread_` is declared last and so is joined first,
// while the server and the store still exist; without the stop that join would not end.
ShareServer::~ShareServer() {
    http_->stop();
}

std::string ShareServer::url() const {
    return fmt::format("http://{}:{}/", options_.host, port_);
}

std::string ShareServer::urlFor(const Request& request) const {
    const std::string host = request.get_header_value("Host");
    // A missing header reads as empty, which `isHostAndPort` refuses, so such a request gets
    // `url`.
    return isHostAndPort(host) ? fmt::format("http://{}/", host) : url();
}

void ShareServer::addRoutes() {
    using Handled = httplib::Server::HandlerResponse;
    // `Handled` ends the request here, and no route sees it.
    http_->set_pre_routing_handler([this](const Request& request, Response& response) {
        return screen(request, response) ? Handled::Handled : Handled::Unhandled;
    });

    http_->Get(endpoint("test"), [](const Request&, Response& response) { succeed(response); });
    http_->Get(endpoint("newest"),
               [this](const Request& request, Response& response) { sendList(request, store_.cars(), response); });
    http_->Get(endpoint("best"), [this](const Request& request, Response& response) {
        std::vector cars = store_.cars();
        // Stable, so cars with equally many downloads keep the store's order: 3, 7, 3 becomes 7,
        // 3, 3 with the two threes as they were.
        std::ranges::stable_sort(cars, std::greater(), &CarStore::Car::downloads);
        sendList(request, cars, response);
    });
    http_->Get(endpoint("json_file"), std::bind_front(&ShareServer::sendDocument, this));
    // Nine digits at most keep the id within an int. The name cannot contain a slash, so it is a
    // single path segment.
    http_->Get(R"(/files/(\d{1,9})/([^/]{1,100}))", std::bind_front(&ShareServer::sendFile, this));
    http_->Post(endpoint("upload"),
                [this](const Request& request, Response& response) { takeUpload(request, response); });
    http_->Post(endpoint("report"),
                [this](const Request& request, Response& response) { takeReport(request, response); });
}

void ShareServer::listen() {
    // Shared, because the server keeps the callback after this function has returned.
    const auto listener = std::make_shared<int>(-1);
    // Must be set before binding, since the library calls it for a socket it has just created. It
    // replaces the library's default options. If several addresses are tried, the last socket, the
    // one that was bound, stays in `listener`.
    http_->set_socket_options([listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    if (options_.port == 0) {
        port_ = http_->bind_to_any_port(options_.host);
    } else if (http_->bind_to_port(options_.host, options_.port)) {
        port_ = options_.port;
    }
    // A failed bind leaves a negative port from the first branch or the initial 0 from the second,
    // so one test covers both.
    require(port_ > 0, "cannot listen on port {}", options_.port);
    // The library queues five connections, and a gallery opens dozens at once.
    ::listen(*listener, SOMAXCONN);

    // Binding was done on the caller's thread, so a failure throws to the caller, and `port_` is
    // set before the new thread exists.
    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    // Before it runs, it cannot be stopped.
    while (!http_->is_running()) std::this_thread::yield();
}

bool ShareServer::screen(const Request& request, Response& response) const {
    // Asked before the key is checked, so it can also answer requests that carry no key or a wrong
    // one.
    if (options_.intercept && options_.intercept(request, response)) return true;
    if (request.get_header_value("x-zivu-key") == options_.apiKey) return false;
    refuse(response, Refusal::Forbidden, "wrong key");
    return true;
}

void ShareServer::sendList(const Request& request, const std::vector<CarStore::Car>& cars, Response& response) const {
    Json items = Json::array();
    // `first` must not be asked for more than there is, hence the `min`: 300 cars give 120 items,
    // 5 give 5.
    for (const CarStore::Car& car : std::span(cars).first(std::min(cars.size(), longestList))) {
        // "tb" is relative to "thumb_url": for id 12 the two join with a slash to
        // "/files/12/thumb.png", which the files route matches.
        items.push_back({{"id", car.id}, {"tb", fmt::format("{}/thumb.png", car.id)}, {"dn", car.downloads}});
    }
    succeed(response, encodeJson({{"thumb_url", urlFor(request) + "files"}, {"items", items}}));
}

void ShareServer::sendDocument(const Request& request, Response& response) {
    const int id = leadingNumber(request.get_param_value("id"));
    const auto document = store_.fileOf(id, "data.json");
    if (!document) return refuse(response, Refusal::NotFound, "no such car");
    // Comes after the lookup, so a request for a car that is not there counts nothing.
    store_.countDownload(id);
    succeed(response, *document);
}

// Unlike `sendDocument` this counts no download, so fetching thumbnails does not alter the order
// of "best".
void ShareServer::sendFile(const Request& request, Response& response) const {
    const std::string name = request.matches[2];
    const auto bytes = store_.fileOf(leadingNumber(request.matches.str(1)), name);
    if (!bytes) return refuse(response, Refusal::NotFound, "no such file");
    response.set_content(*bytes, contentTypeOf(name));
}

void ShareServer::takeUpload(const Request& request, Response& response) {
    // The digest covers the prefix followed by the raw body and must match as exact text. It is
    // checked before the store sees the upload.
    if (request.get_header_value("x-zivu-fsg") != md5Hex(options_.digestPrefix + request.body)) {
        return refuse(response, Refusal::BadRequest, "wrong digest");
    }
    const auto id = store_.add(request.body);
    if (!id) return refuse(response, Refusal::BadRequest, id.error().reason);
    succeed(response, encodeJson({{"id", *id}}));
}

void ShareServer::takeReport(const Request& request, Response& response) {
    // A missing parameter reads as an empty string and is passed on as such. A failure here is
    // answered with 500, whereas one from `add` in `takeUpload` is answered with 400.
    const Status kept = store_.addReport(request.get_param_value("type"), request.get_param_value("content"));
    if (!kept) return refuse(response, Refusal::ServerError, kept.error().reason);
    succeed(response);
}

}  // namespace tw::share_server
