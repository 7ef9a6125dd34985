#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/app.h"
#include "frame/sound/sound_manager.h"
#include "frame/time/transition_manager.h"

namespace tw::front {

struct Advertisement {
    std::string name;  ///< the folder of its pictures
    std::string url;   ///< its store page
};

/// The house-ad button. Now and then, adding one to a scene slides a button into the bottom right corner.
class Ads : public Group {
public:
    struct Options {
        double rate = 0.3;    ///< the chance that a set-up shows an ad
        int repeatTimes = 5;  ///< rounds through the list
        int coachNums = 5;    ///< no ad until the stored counter exceeds this
        std::vector<Advertisement> advertisements;
        std::string baseImageDir = "extlib/vive_derovedo/ads/images/";
    };

    Ads(Parent parent, App& app) : Ads(parent, app, Options{}) {}
    Ads(Parent parent, App& app, Options options);

    /// Opens the ad's picture on top of the stage, where it outlasts the scene.
    Group& createAdsView(const Advertisement& ad) const;

private:
    /// Counts this set-up, and answers the ad that it shows.
    std::optional<Advertisement> chooseAd() const;
    void addCornerButton(const Advertisement& ad);

    App& app_;
    Options options_;
    SoundManager sndMgr_;
    TransitionManager transMgr_;
};

}  // namespace tw::front
