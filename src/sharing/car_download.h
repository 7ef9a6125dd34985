#pragma once

#include "sharing/network_module.h"

namespace tw::sharing {

/// What comes with a car besides its document and its thumbnail.
enum class CarExtras {
    RecordAndBody,  ///< each if the server has it
    CustomArchive,  ///< the files of "custom.zip"; a free-mode car's folder is named as one
};

struct DownloadOrder {
    CarExtras extras;
    std::string baseUrl;
    SharedItem item;
    OnDownloaded onComplete;
    Callback onBlock;  ///< called at most once
};

/// Gathers a car's files in the cache, and then writes and lists it within one step: however a download ends, the car
/// is whole and listed, or there is no trace of it. One that is listed already only moves to the end of the list.
void downloadCar(NetworkModule& client, DownloadOrder order);

}  // namespace tw::sharing
