/*
 * Decides by a stored counter and a random draw whether to offer an ad, and shows it in two
 * stages. A corner button slides in first; pressing it hides it and opens a larger view on the
 * stage. From there the store page is reached only through the sum in `Calculater`, while the
 * close button just removes the view.
 */
#include "front/grown_ups/ads.h"

#include <nlohmann/json.hpp>

#include "front/common/controls.h"
#include "front/grown_ups/calculater.h"
#include "ui/buttons/ui_button.h"

namespace tw::front {
namespace {

constexpr std::string_view counterFile = "ads.data";

struct AdImages {
    AdImages(const std::string& baseImageDir, const Advertisement& ad)
        : button1(baseImageDir + ad.name + "/a.png"),
          button2(baseImageDir + ad.name + "/b.png"),
          view(baseImageDir + ad.name + "/c.png"),
          close(baseImageDir + "close.png") {}

    bool exist(const Files& files) const {
        return files.isFile(button1) && files.isFile(button2) && files.isFile(view);
    }

    std::string button1;  ///< in the corner
    std::string button2;  ///< "get"
    std::string view;
    std::string close;
};

// A missing counter reads as 1, so the very first set-up is already counted as 2.
int loadCounter(const DataStore& data) {
    // A damaged value must not overflow when it is counted up.
    constexpr int largest = 1'000'000'000;
    return std::min(integerAt(data.load(counterFile), "times").value_or(1), largest);
}

ui::UiButton& addButton(App& app, const SoundManager& sndMgr, Group& parent, std::string picture,
                        ui::ButtonHandler onRelease) {
    return ui::newButton(app, parent,
                         {.defaultImage = std::move(picture),
                          .overScale = 0.95,
                          .onEvent = tapThen(sndMgr, std::move(onRelease)),
                          .suffix = true});
}

class AdsView : public Group {
public:
    AdsView(Parent parent, App& app, const AdImages& images, std::string url)
        : Group(parent), app_(app), sndMgr_(app), url_(std::move(url)) {
        addVeil(app, *this);

        Group& view = add<Group>();
        const Size picture = view.add<ImageRect>(FilePath(images.view)).size();
        addButton(app, sndMgr_, view, images.close, [this] {
            removeSelf();
        }).setPosition({0.45 * picture.width, -0.45 * picture.height});
        addButton(app, sndMgr_, view, images.button2, [this] { askGrownUp(); }).setY(0.42 * picture.height);

        view.setPosition(app.screen.center());
        // The view must be centred before this line, because the starting height is worked out
        // from its final position: half its own height further up.
        app.engine.tweens.from(view, {.time = 1s, .y = view.y() - view.height() / 2, .easing = Easing::OutElastic});
    }

private:
    // The view goes away before the page is opened, and a page that fails to open is only logged.
    void askGrownUp() {
        Calculater::createACalculater(app_, whileAlive([this] {
                                          removeSelf();
                                          const Status opened = app_.engine.desktop.openUrl(url_);
                                          if (!opened) app_.log.error("{}", opened.error().reason);
                                      }));
    }

    App& app_;
    SoundManager sndMgr_;
    std::string url_;
};

}  // namespace

Ads::Ads(Parent parent, App& app, Options options)
    : Group(parent), app_(app), options_(std::move(options)), sndMgr_(app), transMgr_(app) {
    // Leaving here also keeps the counter untouched on these platforms.
    if (app.pf.isAndroid() || app.pf.isWin32()) return;
    const auto ad = chooseAd();
    if (ad && AdImages(options_.baseImageDir, *ad).exist(app.engine.files)) addCornerButton(*ad);
}

// With `coachNums` at 5 and no stored counter, four set-ups pass silently as 2 to 5, and the fifth
// reaches 6 and is due. Once due, a failed draw returns before saving, so the counter then moves
// only when the draw succeeds.
std::optional<Advertisement> Ads::chooseAd() const {
    const int times = loadCounter(app_.data) + 1;
    const bool isDue = times > options_.coachNums;
    if (isDue && !app_.engine.random.chance(options_.rate)) return std::nullopt;

    app_.data.save(counterFile, {{"times", times}});
    if (!isDue) return std::nullopt;
    const auto& ads = options_.advertisements;
    const int shownBefore = times - options_.coachNums - 1;
    // Two ads with five repeats allow `shownBefore` from 0 to 9, alternating between them, and
    // nothing from 10 on. An empty list makes the limit 0 and so returns before the modulo could
    // divide by zero.
    if (shownBefore >= std::ssize(ads) * options_.repeatTimes) return std::nullopt;
    return ads[shownBefore % ads.size()];
}

void Ads::addCornerButton(const Advertisement& ad) {
    // The ad is captured by value, since the constructor's local one is gone by the time of the
    // press.
    const auto open = [this, ad](const ui::ButtonEvent& event) {
        event.target.setVisible(false);
        createAdsView(ad);
    };
    ui::UiButton& button = addButton(app_, sndMgr_, *this, AdImages(options_.baseImageDir, ad).button1, open);
    const Screen& screen = app_.screen;
    // The button starts just below the screen and slides up by its own height: with the bottom at
    // 1000 and a height of 80, its centre goes from 1040 to 960.
    button.setPosition({screen.R - button.width() / 2, screen.B + button.height() / 2});
    transMgr_.add(button, {.time = 500ms, .delay = 500ms, .y = screen.B - button.height() / 2});
}

Group& Ads::createAdsView(const Advertisement& ad) const {
    return app_.engine.stage.add<AdsView>(app_, AdImages(options_.baseImageDir, ad), ad.url);
}

}  // namespace tw::front
