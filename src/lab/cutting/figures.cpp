/*
 * Builds the double-width table and moves it, or a piece on it, sideways by transitions of the
 * scene.
 */
#include "lab/cutting/figures.h"

#include "frame/display/backgrounds.h"
#include "frame/settings/assets.h"
#include "roles/bones.h"

namespace tw::lab {
namespace {

constexpr Milliseconds glideTime = 500ms;
constexpr int spread = 300;

}  // namespace

roles::SlotSettings::Entries materialsOf(App& app, const roles::SkeletonPaths& paths) {
    return roles::HeadlessSkeleton::decode(app, paths.roleJsonFile()).setting.listByCondition("material");
}

CutTable::CutTable(Parent parent, MyScene& scene) : Group(parent), scene_(scene) {
    const Screen& screen = scene.app.screen;
    for (const double shift : {0.0, screen.RW}) {
        addFullScreenBackground(screen, *this, image("/scene/draw/bg.png")).translate({shift, 0});
    }
}

// Assumes that inserting keeps the piece's coordinates, so the table's own shift is taken off.
// With RW 1000 and the table at -1000, a piece at 600 becomes 1600 and glides to somewhere between
// 300 and 900, which is on the left screen.
void CutTable::throwLeft(DisplayObject& piece) {
    insert(piece);
    piece.translate({-x(), 0});
    const double goal = piece.x() - scene_.app.screen.RW + scene_.app.engine.random.integer(-spread, spread);
    scene_.transMgr.add(piece, {.time = glideTime, .x = goal});
}

void CutTable::slideTo(double x, Callback onComplete) {
    scene_.transMgr.add(*this, {.time = glideTime, .x = x, .onComplete = std::move(onComplete)});
}

}  // namespace tw::lab
