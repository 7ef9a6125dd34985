#pragma once

#include <string>
#include <vector>

#include "runtime/display/image_rect.h"
#include "zonecraft/nodes/node.h"
#include "zonecraft/sprites/sprite_animation.h"
#include "zonecraft/sprites/sprite_path.h"

namespace tw::zonecraft {

class ZCJoint;

/// What a new sprite shows: a frame of a sheet, or else a whole image.
struct SpritePicture {
    std::shared_ptr<const ImageSheet> sheet;
    int frame = 0;
    std::shared_ptr<Texture> texture;
    Size size;
    std::vector<ZCAnimation> animations;  ///< the main one last
};

/// An image made from a document's entry, by the functions of sprite_factory.h. It has no body until asked.
class ZCSprite : public ImageRect, public ZCNode {
    LevelRuntime& levels_;

public:
    /// The entry must have texture properties.
    ZCSprite(Parent parent, LevelRuntime& levels, const ZCDictionary& entry, SpritePicture picture);

    // Where in which sprite-sheet document it comes from. Empty when its entry does not say.
    const std::string fcSpriteName;
    const std::string fcSheetName;
    const std::string fcSceneName;
    const ZCDictionary spriteInfo;  ///< the entry
    Vec2 zcScale;                   ///< the entry's scale, negated where flipped

    // Set when a loaded level is given physics.
    Handle<ZonecraftLoader> loaderID;
    std::string levelName;
    Handle<ZCParallaxNode> zcParallaxNode;
    std::vector<Handle<ZCJoint>> zcAttachedJoint;  ///< a removed joint leaves an empty slot

    SpriteNotifications notifications;
    SpriteAnimation animation;
    SpritePath path;

    /// Makes or remakes the entry's body, for the carrier's scale and anchor as they are now. The carrier is this
    /// sprite or the touch wrapper that holds it; `spriteBodyOf` and `removePhysicObject` then take the carrier.
    void createPhysicObjectForSprite(DisplayObject& carrier);
    void createPhysicObjectForSprite() { createPhysicObjectForSprite(*this); }

    // Each also remakes the sprite's own body, if it has one, which ends its joints.
    void transformScale(Vec2 scale);
    void transformScale(double scale) { transformScale({scale, scale}); }
    void transformScaleX(double scale) { transformScale({scale, yScale()}); }
    void transformScaleY(double scale) { transformScale({xScale(), scale}); }

    /// The live ones of `zcAttachedJoint`.
    std::vector<ZCJoint*> jointsList() const;
    ZCJoint* jointWithUniqueName(std::string_view name) const;
    /// Any joint, attached here or not.
    static void removeJoint(ZCJoint* joint);
    void removeAllAttachedJoints() const;

    LevelRuntime& levels() const { return levels_; }

    /// Tells those who listen to all sprites, then this one's. False as soon as one of them has removed `sender`.
    template <typename Event, typename... Args>
    bool announce(const Tracked& sender, Event SpriteNotifications::* event, const Args&... args) {
        const auto life = sender.lifeline();
        for (SpriteNotifications* audience : {&sharedNotifications(), &notifications}) {
            (audience->*event).emit(*this, args...);
            if (life.expired()) return false;
        }
        return true;
    }

protected:
    void onRemove() override;

private:
    SpriteNotifications& sharedNotifications() const;
    void applyTextureProperties(const ZCDictionary& texture);
    const ZCDictionary* physicsProperties() const;
    void rebuildBody(DisplayObject& carrier, ZCDictionary properties);
};

/// Whether a sprite name is that of a road block.
constexpr bool isRoadBlock(std::string_view spriteName) {
    return spriteName.starts_with("kuai");
}

}  // namespace tw::zonecraft
