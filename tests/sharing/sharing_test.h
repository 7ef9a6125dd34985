#pragma once

#include <nlohmann/json.hpp>

#include "runtime/display/sprite.h"
#include "runtime/render/png_codec.h"
#include "sharing/network_manager.h"
#include "sharing/requests.h"
#include "support/app_test.h"
#include "support/stand_in.h"

namespace tw::sharing {

using test::FolderContents;
using test::StandIn;

inline std::string picture(PixelSize size = {8, 6}) {
    return *encodePng(Bitmap(size, {200, 40, 40, 255}));
}

/// A base, so that the server is up before the game that is told its address.
struct WithStandIn {
    StandIn server;
};

class SharingTest : protected WithStandIn, public test::AppTest {
protected:
    SharingTest() : AppTest({.serverUrl = server.url()}) {}

    /// Steps until the client has nothing left to do.
    void settle() {
        do {
            engine.http.waitForActivity(100ms);
            step(3);
        } while (engine.http.busy());
    }

    /// Closes the tip, and answers its text; an empty one when there is none.
    std::string takeTip() {
        Tips* tip = Tips::current(app);
        if (!tip) return {};
        tip->removeSelf();
        return tip->text();
    }

    std::vector<Sprite*> spinners() { return stage.childrenOf<Sprite>(); }

    /// Callbacks that leave a word in `calls`.
    auto noting(std::string word) {
        return [this, word](const auto&...) { calls += calls.empty() ? word : ' ' + word; };
    }
    std::string takeCalls() { return std::exchange(calls, {}); }

    std::string files() const { return server.url() + "files"; }

    NetworkManager client{app};
    std::string calls;
};

}  // namespace tw::sharing
