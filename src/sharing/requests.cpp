/*
 * Builds requests and posts reports through the engine's HTTP client. `serverRequest` sets the
 * limits and headers, `report` puts a form body on top of that, and `CrashReporter` passes
 * unhandled errors to `report`.
 */
#include "sharing/requests.h"

#include "sharing/protocol.h"

namespace tw::sharing {
namespace {

class CrashReporter {
public:
    explicit CrashReporter(App& app)
        : listening_(app.engine.unhandledError.add([&app](const std::exception& error) {
              // The name is read when the error happens, not when the listener is added. Without a
              // current scene it reads "main".
              const std::string& scene = app.engine.scenes.currentName();
              report(app, "error", fmt::format("SceneName: {}\n{}", scene.empty() ? "main" : scene, error.what()));
          })) {}

private:
    Subscription listening_;
};

}  // namespace

HttpRequest serverRequest(App& app, HttpMethod method, std::string url) {
    const RequestLimits& limits = app.service<RequestLimits>();
    HttpRequest request{
        .method = method, .url = std::move(url), .timeout = limits.timeout, .maxResponseBytes = limits.maxAnswerBytes};
    // A list may name another host for its pictures, and that host is owed neither the key nor the install id.
    if (isSameOrigin(request.url, app.config.network.baseURL)) request.headers = app.config.network.genHeaders();
    request.headers["Accept"] = "application/json";
    return request;
}

RequestHandle report(App& app, std::string_view type, std::string_view content) {
    app.log.debug("REPORT {} {}", type, content);
    HttpRequest request = serverRequest(app, HttpMethod::Post, app.config.network.report);
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    request.body = fmt::format("type={}&content={}", formEncode(type), formEncode(content));
    // Replaces the general timeout that `serverRequest` has just set, by default 5 s instead of 10
    // s.
    request.timeout = app.service<RequestLimits>().reportTimeout;
    return app.engine.http.send(std::move(request), {});
}

void registerCrashReporter(App& app) {
    // Asking for the service constructs it, and its constructor does the subscribing, so the
    // result is not needed.
    app.service<CrashReporter>();
}

}  // namespace tw::sharing
