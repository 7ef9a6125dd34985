/*
 * Packs a saved car and posts it in stages, each started by the callback of the one before. upload
 * zips the custom files into an inner archive, uploadArchive zips that with the car's own files
 * into the temporary directory, and postArchive sends the result and marks the car. A failure
 * along the way ends in block, and cancelAll stops the chain by dropping the packer and the kept
 * requests.
 */
#include "car/storage/car_folder.h"
#include "sharing/network_module.h"
#include "sharing/requests.h"

namespace tw::sharing {
namespace {

/// Stands in an inner archive that would be empty, as an archive cannot be.
constexpr std::string_view noCustomFiles = "There_is_no_custom_draw.txt";

}  // namespace

void NetworkModule::upload(const std::string& carId, std::vector<FilePath> files, OnAnswer onComplete,
                           Callback onBlock) {
    const auto folder = car::CarFolder::saved(carId);
    if (files.empty()) {
        files.push_back(folder.path / noCustomFiles);
        // If this fails, so does the packing.
        std::ignore = app_.engine.files.write(files.back(), "");
    }

    const FilePath custom = folder.path / sharedFiles::custom;
    compress(custom, std::move(files), [=, this](bool packed) {
        // The failure has no reason in it, since noTip keeps it from being shown.
        if (!packed) return block({}, onBlock, noTip);
        uploadArchive(carId, {folder.thumb(), folder.document(), custom}, onComplete, onBlock,
                      [this, custom] { std::ignore = app_.engine.files.remove(custom); });
    });
}

void NetworkModule::uploadArchive(const std::string& carId, std::vector<FilePath> sources, OnAnswer onComplete,
                                  Callback onBlock, Callback onPacked) {
    const FilePath archive(carId + ".zip", Directory::Temporary);
    compress(archive, std::move(sources), [=, this](bool packed) {
        if (onPacked) onPacked();
        if (!packed) return block({}, onBlock, noTip);
        postArchive(carId, archive, onComplete, onBlock);
    });
}

void NetworkModule::compress(const FilePath& archive, std::vector<FilePath> sources,
                             std::function<void(bool packed)> onDone) {
    // There may be no earlier archive to remove, so the result does not matter.
    std::ignore = app_.engine.files.removeTree(archive);
    const auto finish = [spinner = Handle(networkLoading()), onDone = std::move(onDone)](bool packed) {
        if (spinner) spinner->removeSelf();
        onDone(packed);
    };
    // Made for the first packing, and again after cancelAll has dropped it.
    if (!zip_) zip_.emplace(app_);
    // Each outcome gets its own copy of finish, so the spinner goes either way.
    zip_->compress({archive, std::move(sources)}, std::bind_front(finish, true), std::bind_front(finish, false));
}

void NetworkModule::postArchive(const std::string& carId, const FilePath& archive, OnAnswer onComplete,
                                Callback onBlock) {
    HttpHeaders extra;
    // A free-mode car is known by the prefix of its folder name alone; its document is not read.
    if (carId.starts_with(freeModePrefix)) extra["x-zivu-ext1"] = "isFreeMode";

    const auto onAccepted = [=, this](const HttpResponse& answer) {
        // Removed only once the server has accepted it. After a failure it stays until the car is
        // packed again or the cache is cleared.
        std::ignore = app_.engine.files.remove(archive);
        // The server has the car even if the mark cannot be written.
        if (!savedCars().markUploaded(carId)) alertNoStorage();
        if (onComplete) onComplete(answer);
    };
    const auto sent = uploadBinaryFile(app_.config.network.upload, archive, listenerMgr(onAccepted, onBlock), extra);
    // uploadBinaryFile leaves the handle to its caller. Unless it is kept, cancelAll cannot reach
    // the upload.
    if (sent) return keep(*sent);

    // It is at the back because listenerMgr has just added it, so no other spinner may be made in
    // between.
    loadingSprites_.back()->removeSelf();  // the listener's, which will never be called
    block(sent.error(), onBlock, noTip);
}

Result<RequestHandle> NetworkModule::uploadBinaryFile(std::string url, const FilePath& file, Http::Completion listener,
                                                      const HttpHeaders& extraHeaders) {
    const auto digest = calculateMD5(app_, file);
    if (!digest) return digest.error();

    HttpRequest request = serverRequest(app_, HttpMethod::Post, std::move(url));
    request.timeout = app_.service<RequestLimits>().uploadTimeout;
    request.headers["filename"] = FileUtil::pathinfo(file.name).filename;
    request.headers["x-zivu-fsg"] = *digest;
    // These are set last, so an extra header of the same name replaces one from above.
    for (const auto& [name, value] : extraHeaders) request.headers[name] = value;
    return app_.engine.http.upload(std::move(request), app_.engine.files, file, std::move(listener));
}

}  // namespace tw::sharing
