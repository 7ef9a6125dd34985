/*
 * Sends the sharing client's requests and turns each answer into a success or a block. listenerMgr
 * wraps the caller's callbacks with a spinner, a verdict and a log entry; request sends with that
 * listener and keeps the handle, so that cancelAll can reach it. Lists, files, checks and
 * documents are thin layers over request, and files pass through the temporary directory as a
 * cache.
 */
#include "sharing/network_module.h"

#include "runtime/display/sprite.h"
#include "sharing/car_download.h"
#include "sharing/requests.h"

namespace tw::sharing {
namespace {

constexpr int spinnerFrames = 12;
constexpr double spinnerSide = 64;
constexpr Milliseconds spinnerTurn = 600ms;

// The sheet is one row of 12 frames, 768 by 64 in all. Index 3 is cut at x = 192.
Sprite& addSpinner(Graphics& graphics, Group& parent, const std::string& sheetFile) {
    ImageSheet::Options cutting{.contentSize = Size{spinnerFrames * spinnerSide, spinnerSide}};
    Sprite::Sequence turning{.name = "loading", .time = spinnerTurn};
    for (int at = 0; at < spinnerFrames; ++at) {
        cutting.frames.push_back({.x = at * spinnerSide, .width = spinnerSide, .height = spinnerSide});
        // A sequence counts its frames from 1, the loop from 0.
        turning.frames.push_back(at + 1);
    }
    Sprite& spinner = parent.add<Sprite>(*graphics.loadSheet(sheetFile, std::move(cutting)), std::vector{turning});
    spinner.play();
    return spinner;
}

// Writes nothing outside debug mode. A missing answer or an error status takes one line; the
// headers and the start of the body are logged only for the rest, followed by the reason if the
// verdict went against them.
void logAnswer(const Logger& log, const Result<HttpResponse>& answer, const Status& verdict) {
    constexpr int loggedCharacters = 500;
    if (!log.getDebugMode()) return;
    if (!answer) return log.debug("Error A: {}", answer.error().reason);
    if (isErrorStatus(answer->status)) return log.debug("Error B: {}", answer->status);

    for (const auto& [name, value] : answer->headers) log.debug("{}: {}", name, value);
    log.debug("{}", printableStart(answer->body, loggedCharacters));
    if (!verdict) log.debug("Error C: {}", verdict.error().reason);
}

// The bytes are checked before the write, because requestThumb takes any file it finds in the
// cache as good and does not look at it again.
Status storeInCache(const Files& files, const FilePath& file, std::string_view bytes) {
    if (const Status usable = checkSharedFile(file.name, bytes); !usable) return usable;
    if (!files.replaceMakingFolder(file, bytes)) return Failure{std::string(noStorage)};
    return {};
}

}  // namespace

NetworkModule::NetworkModule(App& app, Options options)
    : app_(app), options_(std::move(options)), loadingParent_(app.engine.stage) {}

NetworkModule::~NetworkModule() {
    // The listeners capture this client, so both the tests and the other requests have to be
    // cancelled before it goes.
    for (const RequestHandle& test : tests_) test.cancel();
    cancelAll();
}

void NetworkModule::setLoadingParams(Group& parent, Vec2 position) {
    loadingParent_ = parent;
    loadingPosition_ = position;
}

DisplayObject& NetworkModule::networkLoading() {
    // With its group gone, a spinner still needs a parent: it goes on the stage, hidden.
    Group& parent = loadingParent_ ? *loadingParent_ : app_.engine.stage;
    Sprite& spinner = addSpinner(app_.engine.graphics, parent, options_.loading);
    spinner.setPosition(loadingPosition_);
    spinner.setVisible(static_cast<bool>(loadingParent_));
    // Handles of removed spinners have become null. Clearing them here keeps the list from growing
    // with each request.
    std::erase(loadingSprites_, nullptr);
    // The newest spinner has to be the last, as postArchive relies on finding its own there.
    loadingSprites_.emplace_back(spinner);
    return spinner;
}

Http::Completion NetworkModule::listenerMgr(OnAnswer onComplete, Callback onBlock, Callback onTips) {
    // The spinner is made together with the listener and not when the request is sent. A listener
    // that is never called leaves it turning until someone removes it or cancelAll runs.
    return [=, this, spinner = Handle(networkLoading())](const Result<HttpResponse>& answer) {
        if (spinner) spinner->removeSelf();
        const Status verdict = judge(answer);
        logAnswer(app_.log, answer, verdict);
        if (!verdict) return block(verdict.error(), onBlock, onTips);
        if (onComplete) onComplete(*answer);
    };
}

void NetworkModule::block(const Failure& why, const Callback& onBlock, const Callback& onTips) const {
    // noTip does nothing but is not empty, so passing it is what keeps a failure silent.
    if (onTips) {
        onTips();
    } else {
        Tips::create(app_, app_.engine.stage, options_.tip, why.reason);
    }
    if (onBlock) onBlock();
}

void NetworkModule::alertNoStorage() const {
    app_.data.showStorageAlert();
}

void NetworkModule::networkTest(Callback onConnect, Callback onBlock) {
    // This stays in force after the test: later requests show their spinners here too, until the
    // parameters are set again.
    setLoadingParams(app_.engine.stage, app_.screen.center());
    const auto onComplete = [onConnect = std::move(onConnect)](const HttpResponse&) {
        if (onConnect) onConnect();
    };
    tests_.push_back(app_.engine.http.send(serverRequest(app_, HttpMethod::Get, app_.config.network.test),
                                           listenerMgr(onComplete, std::move(onBlock))));
}

void NetworkModule::request(std::string url, HttpMethod method, OnAnswer onComplete, Callback onBlock,
                            Callback onTips) {
    keep(app_.engine.http.send(serverRequest(app_, method, std::move(url)),
                               listenerMgr(std::move(onComplete), std::move(onBlock), std::move(onTips))));
}

void NetworkModule::keep(RequestHandle handle) {
    // Finished requests are dropped when the next one is added, so no listener has to look for its
    // own handle.
    std::erase_if(handles_, std::not_fn(&RequestHandle::pending));
    handles_.push_back(std::move(handle));
}

void NetworkModule::requestNewest(OnList onComplete, Callback onBlock) {
    requestList(app_.config.network.newest, std::move(onComplete), std::move(onBlock));
}

void NetworkModule::requestBest(OnList onComplete, Callback onBlock) {
    requestList(app_.config.network.best, std::move(onComplete), std::move(onBlock));
}

void NetworkModule::requestList(const std::string& url, OnList onComplete, Callback onBlock) {
    const auto onAnswer = [onComplete = std::move(onComplete)](const HttpResponse& answer) {
        // The parsed list is a temporary. A callback that needs it for longer than the call must
        // copy it.
        if (onComplete) onComplete(parseSharedList(answer.body));
    };
    request(url, HttpMethod::Get, onAnswer, std::move(onBlock));
}

void NetworkModule::requestThumb(const std::string& baseUrl, const std::string& path, OnFile onComplete,
                                 Callback onBlock, Callback onTips) {
    // The path names both a file on the disk and one on the server, so it is checked before either
    // use.
    if (!isSafeRelativePath(path)) return block(networkError("bad path"), onBlock, onTips);
    // The base URL is no part of the cached name, so the same path under two base URLs is one
    // file.
    const FilePath file(path, Directory::Temporary);
    if (app_.engine.files.isFile(file)) {
        if (onComplete) onComplete({file});
        return;
    }

    // The answer has passed the verdict by now. What can still fail is the check of its bytes or
    // the write, and both end in block just as a failed request does.
    const auto onAnswer = [=, this](const HttpResponse& answer) {
        const Status stored = storeInCache(app_.engine.files, file, answer.body);
        if (!stored) return block(stored.error(), onBlock, onTips);
        if (onComplete) onComplete({file, &answer});
    };
    request(baseUrl + '/' + path, HttpMethod::Get, onAnswer, onBlock, onTips);
}

void NetworkModule::checkUrl(const std::string& baseUrl, const std::string& path, OnAnswer onComplete, Callback onBlock,
                             Callback onTips) {
    request(baseUrl + '/' + path, HttpMethod::Head, std::move(onComplete), std::move(onBlock), std::move(onTips));
}

void NetworkModule::peekJson(const SharedItem& item, OnAnswer onComplete, Callback onBlock) {
    // The id is encoded, since a character such as & in it would begin another parameter.
    request(fmt::format("{}?id={}", app_.config.network.json, percentEncode(item.id.text())), HttpMethod::Get,
            std::move(onComplete), std::move(onBlock));
}

void NetworkModule::requestJson(const std::string& baseUrl, const SharedItem& item, OnDownloaded onComplete,
                                Callback onBlock) {
    downloadCar(*this, {CarExtras::CustomArchive, baseUrl, item, std::move(onComplete), std::move(onBlock)});
}

void NetworkModule::cancelAll() {
    zip_.reset();
    // The list is moved out before the loop, so anything that a cancellation sets off finds it
    // empty and cannot disturb the iteration. The same holds for the spinners below.
    for (const RequestHandle& handle : std::exchange(handles_, {})) handle.cancel();
    for (const auto& spinner : std::exchange(loadingSprites_, {})) {
        if (spinner) spinner->removeSelf();
    }
}

void NetworkModule::clearCache() {
    const Status emptied = app_.engine.files.emptyFolder({"", Directory::Temporary});
    if (!emptied) app_.log.error("{}", emptied.error().reason);
}

void NetworkModule::removeSelf() {
    // Cancelling comes first, as an answer arriving after the clearing would put its file back
    // into the cache.
    cancelAll();
    clearCache();
}

car::SavedCars NetworkModule::savedCars() const {
    return car::SavedCars(app_.engine.files, options_.dataFileName);
}

}  // namespace tw::sharing
