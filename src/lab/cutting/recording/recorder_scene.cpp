/*
 * Runs the recorder: it lays the figure's materials that have a "manual" entry on a table and adds
 * buttons that act on the current piece. The piece fills the shared recording with point numbers;
 * `save` turns them into coordinates and stores them as JSON, and `next` completes the piece once
 * a save has succeeded. When a piece is cut off the recording is cleared, so the next one needs a
 * save of its own.
 */
#include "lab/cutting/recording/recorder_scene.h"

#include <nlohmann/json.hpp>

#include "frame/settings/assets.h"
#include "front/common/controls.h"
#include "lab/cutting/figures.h"
#include "lab/scenes/base_scene.h"

namespace tw::lab::recording {
namespace {

/// "assets/spine/shape/a/b/images/c.png" gives "shape/a/b/export/".
std::string saveFolderOf(const std::string& imagePath) {
    // Skips the asset folder and the slash after it, then takes everything up to the last
    // "/images/", so a folder of that name higher up does not cut the path short.
    const size_t start = ASSETS.spine.size() + 1;
    return imagePath.substr(start, imagePath.rfind("/images/") - start) + "/export/";
}

}  // namespace

void RecorderScene::onCreate() {
    constexpr Color red{1, 0, 0};
    constexpr Color green{0, 1, 0};
    cutSounds_.init();
    front::endLoadingAfter(*this, 100ms);
    isReversed_ = false;

    addCut(roles::SkeletonPaths::ofName(info.courseName + "/" + info.roleName).value());
    addReturnButton(*this);
    status_ = view().add<Text>({.text = "status:", .fontSize = 60, .color = Color::black()});
    status_->setPosition({app.screen.CX, app.screen.T + 50});
    addButton("next", red, -2, &RecorderScene::next);
    addButton("save", green, 0, &RecorderScene::save);
    addButton("reset", red, 1, &RecorderScene::reset);
    addButton("reserve", red, 2, &RecorderScene::reverse);
}

void RecorderScene::onDestroy() {
    recording_ = {};
    cutSounds_.destroy();
}

void RecorderScene::addCut(const roles::SkeletonPaths& paths) {
    auto materials = materialsOf(app, paths);
    // Afterwards each entry has a "manual" value, which the log line relies on when it
    // dereferences it.
    std::erase_if(materials, [](const auto& each) { return !each.second.valueOf("manual"); });
    for (const auto& [name, entry] : materials) app.log.debug("------->{}, {}", *entry.valueOf("manual"), name);

    auto& table = view().add<CutTable>(*this);
    const auto onCutOff = [this, &table](CutImage& piece) {
        table.throwLeft(piece);
        recording_ = {};  // the next piece starts after this
    };
    const CutInfo cutInfo{.basePathInfo = paths,
                          .layoutJsonFile = paths.exportPath() + paths.roleName + ".json",
                          .materialsData = std::move(materials),
                          .onCutOff = onCutOff,
                          .onComplete = [&table] { table.slideBack(); }};
    table.add<MyCut>(app, cutInfo, recording_).setPosition(app.screen.center() + Vec2{app.screen.RW, 0});
    table.slideToCutting();
}

// With a picture 80 high, row -2 sits at CY - 160 and row 2 at CY + 160. The action runs on
// release, and the press does nothing.
void RecorderScene::addButton(std::string label, Color color, int row, void (RecorderScene::*action)()) {
    const std::string picture = image("/scene/draw/back.png");
    const Size size = app.images.sizeOf(picture);
    ui::newButton(app, view(),
                  {.toolkit = ui::Toolkit::Older,
                   .defaultImage = picture,
                   .overImage = picture,
                   .overScale = 0.95,
                   .onEvent = ui::pressAndRelease([] {}, [this, action] { (this->*action)(); }),
                   .position = {app.screen.R - 0.4 * size.width, app.screen.CY + row * size.height},
                   .text = std::move(label),
                   .style = {.size = 60, .textColor = color}});
}

void RecorderScene::next() {
    // Completing takes away the means of cutting, so a piece without a successful save is refused.
    if (!recording_.currentCutObject || !recording_.hasRecorded) return;
    recording_.currentCutObject->recordComplete();
    status_->setText("Status: Next one");
}

void RecorderScene::save() {
    const Handle piece = recording_.currentCutObject;
    if (!piece || recording_.saveTable.empty()) return;

    Json points = Json::array();
    for (const int id : recording_.saveTable) {
        const Vec2 point = piece->tiedDragDot->walk.outlinePoints[id];
        points.push_back({{"x", point.x}, {"y", point.y}});
    }
    // Only the copy is reversed: picks 3, 4, 1 are written as 1, 4, 3 while `saveTable` keeps its
    // order, so saving again gives the same points.
    if (isReversed_) std::reverse(points.begin(), points.end());

    const std::string folder = saveFolderOf(piece->imagePath);
    app.log.debug("Save dir--------------> {}", folder);
    // A failure here is only logged; the result of the save itself decides whether `next` will
    // work.
    if (const Status made = app.fileUtil.makeDirP(folder); !made) app.log.error("{}", made.error().reason);
    recording_.hasRecorded = app.data.save(folder + piece->imageName + ".outline", points);
    status_->setText(fmt::format("Status: '{}' {}", piece->imageName, recording_.hasRecorded ? "Saved" : "Not saved"));
}

void RecorderScene::reset() {
    isReversed_ = false;
    if (!recording_.currentCutObject) return;
    // Colours and picks go, but the walk stays where it is, so the cut continues from there.
    recording_.currentCutObject->resetAllDot();
    recording_.saveTable.clear();
    status_->setText("Status: Reset");
}

void RecorderScene::reverse() {
    if (!recording_.currentCutObject) return;
    // Set and not toggled, so a second press changes nothing. It lasts until a reset and therefore
    // also holds for later pieces.
    isReversed_ = true;
    status_->setText("Status: data reserve");
}

}  // namespace tw::lab::recording
