/*
 * Builds a piece to cut out and runs its cut, from the first touch to the finished cut image. Once
 * started, the drag dot gets a touch handler that passes finger moves to the dot's walk; the walk
 * decides how far they lead, and the dot is then set to the walk's position. The walk calls back
 * into the piece through virtual hooks, so derived pieces can change what happens at each passed
 * edge and at the end.
 */
#include "lab/cutting/library/cut_object.h"

#include "frame/display/world.h"
#include "graphics/touch/touch_handler.h"
#include "lab/cutting/library/outline.h"

namespace tw::lab {
namespace {

/// Pulls the dot towards the finger for as long as that is near.
class Leash : public graphics::TouchHandler {
public:
    Leash(DisplayObject& dot, App& app) : TouchHandler(dot, app) {}

private:
    static constexpr double length = 200;

    bool onTouch(const TouchEvent& event) override {
        if (event.phase == TouchPhase::Began && !grip_.isRival(event)) grip_.take(event);
        if (!grip_.holds(event)) return false;
        auto& dot = static_cast<DragDot&>(object());
        const Vec2 finger = dot.parent()->contentToLocal(event.position);
        if (event.isOver()) {
            grip_.release();
        } else if (event.phase == TouchPhase::Moved && distance(dot.position(), finger) <= length) {
            // Measured from the dot and not from the finger's last place, so the dot catches up
            // after a lag. Beyond 200 a move is ignored but the grip stays, so the dot follows
            // again once the finger comes back.
            dot.advance(dot.position(), finger);
        }
        return true;
    }
};

}  // namespace

DragDot::DragDot(Parent parent, App& app, OutlinePoints outline)
    : Circle(parent, 45), walk(std::move(outline)), app_(app) {
    setPosition(walk.position);
    setFillColor({1, 0.58, 0.15, 0.8});
    setStrokeWidth(8);
    setVisible(false);
}

void DragDot::start() {
    setVisible(true);
    attach<Leash>(app_);
}

void DragDot::advance(Vec2 from, Vec2 to) {
    walk.advance(from, to);
    setPosition(walk.position);
}

void DragDot::restartAt(int index) {
    walk.restartAt(index);
    setPosition(walk.position);
}

CutObject::CutObject(Parent parent, App& app, const Data& data)
    : Group(parent),
      imageName(data.layout.imageName),
      imagePath(data.basePathInfo.imagePath() + imageName + ".png"),
      outlinePath(data.basePathInfo.outlinePath() + imageName + ".png"),
      app_(app),
      picture_(app.images.newImageRect(*this, imagePath)) {
    tiedOutLine = outline::createDottedline(app, imagePath, *picture_, 1.05, 0);
    display::changeParent(*tiedOutLine, *this);

    const auto [edges, points] = outline::createWithDot(app, imagePath, *picture_, "3567dd");
    tiedEdge = edges;
    insert(edges);
    edges.setVisible(false);

    tiedDragDot = add<DragDot>(app, points);
    OutlineWalk& walk = tiedDragDot->walk;
    walk.piecesCut = [this, &walk] { piecesCut(walk); };
    walk.checkFinished = [this, &walk] { return checkFinished(walk); };

    // Comes last: the dotted line above is made with rotation 0 and joins the piece while that is
    // still unturned, so it turns along with it.
    setPosition(data.layout.position);
    setRotation(data.layout.rotation);
}

bool CutObject::checkFinished(OutlineWalk& walk) {
    if (walk.isAtEnd()) complete();
    return walk.isAtEnd();
}

CutImage& CutObject::createCutImage() {
    auto& cutImage = stage().add<CutImage>(imageName);
    helper::setPositionAndDirection(cutImage, *this, true);
    cutImage.insert(*picture_);
    return cutImage;
}

void CutObject::complete() {
    // The image comes first, since it takes its place from this piece and the picture out of it.
    // `onComplete` is called at the very end and must be set, as an empty std::function throws.
    CutImage& cutImage = createCutImage();
    tiedDragDot->clear();
    tiedEdge->removeSelf();
    tiedOutLine->removeSelf();
    onComplete(*this, cutImage);
}

}  // namespace tw::lab
