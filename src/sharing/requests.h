#pragma once

#include <string>
#include <string_view>

#include "frame/app.h"

namespace tw::sharing {

/// How long the child waits for the server, in real time. A run has one, `app.service<RequestLimits>()`.
struct RequestLimits {
    explicit RequestLimits(App&) {}

    Milliseconds timeout = 10s;
    Milliseconds uploadTimeout = 60s;
    /// Short, since an error that comes every frame opens a connection every frame.
    Milliseconds reportTimeout = 5s;
    size_t maxAnswerBytes = 8 << 20;
};

/// A request within the run's limits, with the common headers only when it goes to the server that the game was given.
HttpRequest serverRequest(App& app, HttpMethod method, std::string url);

/// Posts a report. Nobody hears of its answer, or of its failure.
RequestHandle report(App& app, std::string_view type, std::string_view content);

/// Reports every unhandled error from now until the end of the run.
void registerCrashReporter(App& app);

}  // namespace tw::sharing
