#pragma once

#include <memory>
#include <optional>

#include "car/storage/car_folder.h"
#include "driving/build/background_pan.h"
#include "driving/build/build_sound_manager.h"
#include "driving/build/drive_touch.h"
#include "driving/build/run_end.h"
#include "driving/toolbar/place_hints.h"

namespace tw::driving {

class AlarmSwitch;
class BuildButtons;
class Parser;

/// One build level with one car, from its intro until it is left. It goes back and forth between two modes: the child
/// places props in a world that stands still, and then the car runs through what was built.
class BuildManager final : private RunEnding {
public:
    struct Options {
        std::string level;  ///< a file name in the levels' folder
        car::CarFolder car;
        // The ends of a run. Only one comes, and neither may destroy the manager.
        Callback onFail;
        std::function<void(int starCount)> onFinish;
    };

    /// Builds the level at the back of `parent`. Fails for a car that cannot be made, and throws for a malformed level.
    static Result<std::unique_ptr<BuildManager>> create(App& app, Group& parent, BuildButtons& buttons,
                                                        Options options);
    ~BuildManager();

    /// The intro and then build mode, or at once run mode where there is nothing to place.
    void start();
    bool doNotNeedToBuild() const;

    // Each does nothing in its own mode.
    /// Throws for a level with a malformed behaviour string.
    void run();
    void build();

    /// Between the two zooms of the present mode. Each mode's choice lasts for as long as the scene is open.
    void toggleZoom();
    /// Both modes start zoomed in again.
    static void forgetZooms(App& app);

    /// Holds the physics and the car. The timers of the level's actions go on.
    void onPause();
    void onResume();
    /// Ends any emergency.
    void onRestart();
    /// Paused, failed or finished: a popup is open.
    bool isInEmergency() const { return isPaused_ || outcome_ != Outcome::Open; }

    BuildSoundManager& sndMgr() { return sndMgr_; }
    /// What ended the latest run, from its end until the next run starts.
    const std::optional<RunEnd>& lastRunEnd() const { return lastRunEnd_; }

private:
    enum class Mode { Intro, Building, Running };
    enum class Outcome { Open, Failed, Finished };

    BuildManager(App& app, Group& parent, BuildButtons& buttons, Options options);

    Status load();
    Status loadCar();
    void showLevelName() const;
    void initPhysics();
    void putCarAtStart() const;
    void putStartMarkLeft() const;
    std::vector<LevelItem*> allItems() const;
    void startBehaviours();
    int& zoomRecord() const;
    void applyZoom();
    void buildFrame();
    void runFrame();

    void pause() override;
    void fail(const RunCause& cause) override;
    void finish(int starCount, const RunCause& cause) override;
    /// False when the run has ended already.
    bool endRun(Outcome outcome, const RunCause& cause);

    App& app_;
    BuildButtons& buttons_;
    Options options_;
    BuildSoundManager sndMgr_;
    DrivingContext ctx_;

    Handle<Group> group_;
    Handle<LevelView> view_;
    Handle<BuildToolbar> toolbar_;
    Handle<AlarmSwitch> alarmSwitch_;
    std::optional<PlaceHints> hints_;

    Mode mode_ = Mode::Intro;
    Outcome outcome_ = Outcome::Open;
    bool isPaused_ = false;
    std::optional<RunEnd> lastRunEnd_;

    // What listens in the present mode.
    Subscription frame_;
    std::optional<BackgroundPan> pan_;
    std::optional<DriveTouch> driveTouch_;
    std::unique_ptr<Parser> parser_;
};

}  // namespace tw::driving
