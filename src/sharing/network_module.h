#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/app.h"
#include "frame/storage/zip_utility.h"
#include "sharing/protocol.h"
#include "sharing/tips.h"

namespace tw::sharing {

/// A file of the server's, now in the temporary directory.
struct CachedFile {
    FilePath file;
    const HttpResponse* answer = nullptr;  ///< null when it came from the local cache; lasts for the call
};

using OnAnswer = std::function<void(const HttpResponse&)>;
using OnList = std::function<void(const SharedList&)>;
using OnFile = std::function<void(const CachedFile&)>;
using OnDownloaded = std::function<void(const HttpResponse& answer, const FilePath& document)>;

inline constexpr std::string_view noStorage = "Not enough storage.";

/// As `onTips`: a failure shows nothing.
inline void noTip() {}

/// The client of the sharing server. A spinner turns while a request runs; then either `onComplete` is called, or the
/// failure tip opens and `onBlock` is called. An `onTips` is called in place of the tip. Any callback may be empty.
/// Nothing is called once the client is destroyed, so the callbacks may capture its owner.
class NetworkModule {
public:
    struct Options {
        /// Twelve frames of 64 x 64 in a row.
        std::string loading = image("/scene/webview/loading-sprite.png");
        Tips::Images tip;
        /// The list of saved cars.
        std::string dataFileName{storedFiles::savedCars};
    };

    explicit NetworkModule(App& app) : NetworkModule(app, Options{}) {}
    NetworkModule(App& app, Options options);
    NetworkModule(const NetworkModule&) = delete;
    NetworkModule& operator=(const NetworkModule&) = delete;
    virtual ~NetworkModule();

    /// Where the spinners go from now on. If that group is gone by then, they are hidden.
    void setLoadingParams(Group& parent, Vec2 position = {});
    /// One more spinner, which turns until it is removed or `cancelAll` is called.
    DisplayObject& networkLoading();

    /// Whether the server answers, with a spinner in the middle of the stage. `cancelAll` does not cancel it.
    void networkTest(Callback onConnect, Callback onBlock = {});
    void request(std::string url, HttpMethod method, OnAnswer onComplete, Callback onBlock = {}, Callback onTips = {});
    /// An answer that is no list gives one without items.
    void requestNewest(OnList onComplete, Callback onBlock = {});
    void requestBest(OnList onComplete, Callback onBlock = {});
    /// Any file of a shared car, through the cache. One that is there already completes inside this call.
    void requestThumb(const std::string& baseUrl, const std::string& path, OnFile onComplete, Callback onBlock = {},
                      Callback onTips = {});
    /// Completes if the server has the file.
    void checkUrl(const std::string& baseUrl, const std::string& path, OnAnswer onComplete, Callback onBlock = {},
                  Callback onTips = {});
    /// The car's document, unchecked, as the answer's body.
    void peekJson(const SharedItem& item, OnAnswer onComplete, Callback onBlock = {});

    /// Downloads a car with the files of its "custom.zip", and lists it once it is whole on the disk.
    virtual void requestJson(const std::string& baseUrl, const SharedItem& item, OnDownloaded onComplete,
                             Callback onBlock = {});
    /// Uploads a saved car with `files` as its "custom.zip", and marks it as uploaded.
    virtual void upload(const std::string& carId, std::vector<FilePath> files, OnAnswer onComplete,
                        Callback onBlock = {});
    /// Posts a file with its name and digest. Fails, and posts nothing, when it has no digest. The handle is not kept.
    Result<RequestHandle> uploadBinaryFile(std::string url, const FilePath& file, Http::Completion listener,
                                           const HttpHeaders& extraHeaders = {});

    /// What is cancelled calls nobody.
    void cancelAll();
    /// Empties the temporary directory.
    void clearCache();
    void removeSelf();

    App& app() const { return app_; }
    car::SavedCars savedCars() const;
    /// Shows the tip, or calls `onTips`, and then calls `onBlock`.
    void block(const Failure& why, const Callback& onBlock, const Callback& onTips = {}) const;
    void alertNoStorage() const;

protected:
    /// Shows a spinner, and makes the listener that takes it down and applies the result rule.
    Http::Completion listenerMgr(OnAnswer onComplete, Callback onBlock, Callback onTips = {});
    /// Packs the sources and posts them as that car. `onPacked` comes in between, even if the packing failed.
    void uploadArchive(const std::string& carId, std::vector<FilePath> sources, OnAnswer onComplete, Callback onBlock,
                       Callback onPacked = {});

private:
    void keep(RequestHandle handle);
    void requestList(const std::string& url, OnList onComplete, Callback onBlock);
    /// Replaces the archive on the next step, under a spinner.
    void compress(const FilePath& archive, std::vector<FilePath> sources, std::function<void(bool packed)> onDone);
    void postArchive(const std::string& carId, const FilePath& archive, OnAnswer onComplete, Callback onBlock);

    App& app_;
    Options options_;
    Handle<Group> loadingParent_;
    Vec2 loadingPosition_;
    std::vector<Handle<DisplayObject>> loadingSprites_;
    std::vector<RequestHandle> handles_;
    std::vector<RequestHandle> tests_;
    std::optional<ZipUtility> zip_;  ///< made on demand; dropping it cancels its work
};

}  // namespace tw::sharing
