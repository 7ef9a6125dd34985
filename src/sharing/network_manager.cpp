/*
 * Replaces the base client's download and upload with ones that carry a record and a body file in
 * place of a custom archive, and leaves the transfer itself to the shared code.
 */
#include "sharing/network_manager.h"

#include "car/storage/car_folder.h"
#include "sharing/car_download.h"

namespace tw::sharing {

void NetworkManager::requestJson(const std::string& baseUrl, const SharedItem& item, OnDownloaded onComplete,
                                 Callback onBlock) {
    downloadCar(*this, {CarExtras::RecordAndBody, baseUrl, item, std::move(onComplete), std::move(onBlock)});
}

void NetworkManager::upload(const std::string& carId, std::vector<FilePath>, OnAnswer onComplete, Callback onBlock) {
    const auto folder = car::CarFolder::saved(carId);
    std::vector sources{folder.thumb(), folder.document()};
    // These two may be absent, while the thumbnail and the document are packed unconditionally.
    for (const FilePath& extra : {folder.record(), folder.body()}) {
        if (app().engine.files.isFile(extra)) sources.push_back(extra);
    }
    uploadArchive(carId, std::move(sources), std::move(onComplete), std::move(onBlock));
}

}  // namespace tw::sharing
