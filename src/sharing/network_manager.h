#pragma once

#include "sharing/network_module.h"

namespace tw::sharing {

/// The game's client of the sharing server: a car travels with its build record and the picture of its body.
class NetworkManager : public NetworkModule {
public:
    using NetworkModule::NetworkModule;

    void requestJson(const std::string& baseUrl, const SharedItem& item, OnDownloaded onComplete,
                     Callback onBlock = {}) override;
    /// Sends the car's own files only.
    void upload(const std::string& carId, std::vector<FilePath> files, OnAnswer onComplete,
                Callback onBlock = {}) override;
};

}  // namespace tw::sharing
