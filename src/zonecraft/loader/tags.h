#pragma once

namespace tw::zonecraft {

/// The level editor's stock of tags. A document may use any other number as well.
enum class ZonecraftTag {
    DefaultTag,
    BackTire,
    FrontTire,
    Dodge,
    Ground,
    Jump,
    BackTireShadow,
    FrontTireShadow,
    FrontWreck,
    RoofWreck,
    BackWreck,
    Dollar,
    Finish,
    Fire,
    Ring,
    Box,
    Tire3D,
    ScrapCar,
    Monster,
    ExhaustPipe,
    ScrapCarMustang,
    CarShadow,
    SkidMark,
    SuperExhaustPipe,
    MonsterWreck,
    Flag,
    Barrel,
    Trolley,
    TurnRight,
    TurnLeft,
    StartTrolleyRight,
    TrolleyWheelJoint,
    Fireworks,
    TntBox,
    Balloon,
    LiftBalloon,
    Head,
    StartFromCar,
    AirBalloon,
    FlipTutorial,
    NumberOfTags,
};

static_assert(static_cast<int>(ZonecraftTag::NumberOfTags) == 40, "documents hold these by number");

}  // namespace tw::zonecraft
