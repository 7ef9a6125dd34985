/*
 * Mounts stickers and lights on a launched car and checks where they stand and what they play or
 * emit as it moves. A test names its parts, gets back a started car, and finds a part by its index
 * among the equips, which follows the order of the names.
 */
#include "car/equipment/puppets.h"
#include "car/equipment/smoke_stack.h"
#include "roles/role.h"
#include "runtime/particles/emitter.h"
#include "track_test.h"

namespace tw::test {
namespace {

using namespace car;

class EquipmentTest : public TrackTest {
protected:
    /// The little car, with these in place of its stickers and lights.
    Car& equipped(const std::vector<std::string>& names) {
        CarDocument document = course(littleCar);
        // Whatever checkEquip recognises is dropped first, so index 0 is the first of the given
        // names and not a part that the course brought along.
        std::erase_if(document.children, [](const PartRecord& part) { return checkEquip(part.name).has_value(); });
        for (const std::string& name : names) {
            document.children.push_back({.name = name, .position = {900, 1000}, .scale = {0.5, 0.5}});
        }
        return launch(makeCar(document));
    }

    template <typename Kind>
    static Kind& equip(const Car& car, size_t index) {
        // Throws on an index past the end or a part of another kind, so a wrong index fails the
        // test instead of reading a stranger.
        return dynamic_cast<Kind&>(*car.equipsMgr().equips().at(index));
    }
    static std::string playing(const Car& car, size_t index) {
        return equip<Puppet>(car, index).role().spine().getCurrentAnimationName(0).value_or("");
    }

    static void hold(Car& car, int direction) {
        car.setDriveDir(direction);
        car.setPower(true);
    }
};

TEST_F(EquipmentTest, StandsWhereItsStickerWas) {
    const Car& car = equipped({"pasters-new-yanchong-1", "pasters-character-animal-dog", "equips-light-red-2",
                               "pasters-character-spine-girl", "pasters-new-pasters-82"});
    // All five were put at the same position, so the first one's place serves for the rest.
    const Vec2 place = equip<Equipment>(car, 0).localToContent();
    for (const auto& piece : car.equipsMgr().equips()) {
        EXPECT_THAT(piece->contentBounds().center(), IsNear(place.x, place.y, 1)) << piece->name();
    }
}

TEST_F(EquipmentTest, APipeIgnitesAndFiresOnlyAtSpeedToTheRight) {
    Car& car = equipped({"pasters-mix-spine-guang2", "pasters-mix-spine-guang3"});
    hold(car, -1);
    wait(1s);
    EXPECT_FALSE(equip<Puppet>(car, 0).isPlaying());
    EXPECT_NE(playing(car, 0), "fire");

    hold(car, 1);
    ASSERT_TRUE(waitUntil([&] { return car.getSpeed() > 50; }));
    // Read with no wait after the speed passes 50, since within the next second this animation
    // gives way to "fire".
    EXPECT_EQ(playing(car, 0), "dianhuo");
    wait(1s);
    EXPECT_EQ(playing(car, 0), "fire");
    EXPECT_EQ(playing(car, 1), "fire");

    car.setPower(false);
    ASSERT_TRUE(waitUntil([&] { return car.getSpeed() == 0; }));
    EXPECT_EQ(playing(car, 0), "animation");
}

TEST_F(EquipmentTest, StacksFollowTheSpeedAndGoWithTheirOwnCarOnly) {
    Car& car = equipped({"pasters-new-yanchong-1", "pasters-new-yanchong-2", "pasters-new-yanchong-3"});
    Car& other = equipped({"pasters-new-yanchong-1"});
    const auto rates = [&] {
        const auto rate = [&](size_t index) { return equip<SmokeStack>(car, index).emitter().rate(); };
        return std::tuple(rate(0), rate(1), rate(2));
    };
    hold(car, -1);
    hold(other, 1);
    step(4);
    // After four steps only the third stack emits. The other two start later but end at the higher
    // rate, 40 against 35.
    EXPECT_EQ(rates(), std::tuple(0, 0, 15));
    wait(1s);
    EXPECT_EQ(rates(), std::tuple(40, 40, 35));
    EXPECT_LT(car.width(), 400) << "the smoke counts as part of the car";

    car.removeSelf();
    wait(1s);
    EXPECT_FALSE(equip<SmokeStack>(other, 0).emitter().particles().empty());
}

TEST_F(EquipmentTest, TheAlarmSwitchesTheGreenAndRedLightsAlone) {
    EXPECT_FALSE(equipped({"equips-light-blue-1"}).equipsMgr().hasAlarm());

    const Car& car = equipped({"equips-light-green-3", "pasters-character-animal-dog", "equips-light-red-2",
                               "pasters-character-spine-girl", "pasters-new-pasters-82"});
    EXPECT_EQ(car.equipsMgr().getAlarm().size(), 2);
    car.equipsMgr().setAlarm(false);
    // The whole || is the condition: indexes 0 and 2, the lights, expect an empty string, while 1,
    // 3 and 4 play on.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(playing(car, i), i == 0 || i == 2 ? "" : "animation") << i;
    car.equipsMgr().setAlarm(true);
    EXPECT_EQ(playing(car, 2), "animation");
}

}  // namespace
}  // namespace tw::test
