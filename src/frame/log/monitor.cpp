#include "frame/log/monitor.h"

#include "frame/app.h"
#include "frame/display/colors.h"
#include "runtime/display/text.h"

namespace tw::inline frame {
namespace {

constexpr Color red{1, 0, 0};

Text& addNotice(App& app, Vec2 position, double alpha) {
    auto& text = app.engine.stage.add<Text>({.fontSize = 64, .color = hexColor("#ff0000aa")});
    text.setPosition(position);
    text.setAlpha(alpha);
    return text;
}

/// Keeps the text up to date and in front of everything.
void refreshEveryFrame(App& app, Text& text, std::function<std::string()> content) {
    app.engine.enterFrame.add(text, [&text, content = std::move(content)] {
        text.setText(content());
        text.toFront();
    });
}

class MemoryMonitor {
public:
    explicit MemoryMonitor(App& app) : app_(app) {
        Text& text = addNotice(app, {app.screen.CX - 50, app.screen.T + 40}, 0.8);
        refreshEveryFrame(app, text, [this] { return countFrame(); });
    }

private:
    /// The game's own clock never falls behind, so the frame rate has to be taken from a real one.
    using RealClock = std::chrono::steady_clock;

    const std::string& countFrame() {
        ++frames_;
        if (const auto now = RealClock::now(); now - refreshed_ >= 1s) {
            line_ = fmt::format("{} objects:{} FPS: {}", getMemoryUsage(app_), getDisplayObjectsNum(app_.engine.stage),
                                std::exchange(frames_, 0));
            refreshed_ = now;
        }
        return line_;
    }

    App& app_;
    std::string line_ = "0 objects:0 FPS: 60";
    int frames_ = 0;
    RealClock::time_point refreshed_ = RealClock::now();
};

struct TouchMonitor {
    explicit TouchMonitor(App& app) {
        auto& text = app.engine.stage.add<Text>({.text = "TOUCHES:0", .fontSize = 60, .color = red});
        text.setPosition({app.screen.R - 250, app.screen.T + 80});
        refreshEveryFrame(app, text, [&app] { return fmt::format("TOUCHES:{}", app.touchRecord.getAllTouchCount()); });
    }
};

struct MessageMonitor {
    explicit MessageMonitor(App& app) : text(addNotice(app, {0, app.screen.RH - 100}, 0.5)) {}

    Handle<Text> text;
};

}  // namespace

std::string getMemoryUsage(const App& app) {
    constexpr double kilo = 1024;
    return fmt::format("system:{:.0f}KB texture:{:.3f}MB", static_cast<double>(residentMemory()) / kilo,
                       static_cast<double>(app.engine.graphics.textureMemory()) / kilo / kilo);
}

size_t getDisplayObjectsNum(const Group& group) {
    size_t count = 0;
    for (const DisplayObject* child : group.childView()) {
        count += child->asGroup() ? getDisplayObjectsNum(*child->asGroup()) : 1;
    }
    return count;
}

void showMemoryUsageOnScreenTop(App& app) {
    app.service<MemoryMonitor>();
}

void showTouches(App& app) {
    app.service<TouchMonitor>();
}

void debugOnScreen(App& app, std::string message) {
    if (app.log.getDebugMode()) app.service<MessageMonitor>().text->setText(std::move(message));
}

Rect& rangeDisplay(App& app, const Bounds& box) {
    auto& outline = app.engine.stage.add<Rect>(box);
    outline.setFillColor(Color::clear());
    outline.setStrokeColor(red);
    outline.setStrokeWidth(5);
    app.engine.timers.after(2s, outline.whileAlive([&outline] { outline.removeSelf(); }));
    return outline;
}

}  // namespace tw::inline frame
