/*
 * Puts the parts that eight layout files offer on a fresh little car, one at a time, and starts
 * it. Along the way it gathers the animations of the mounted equips, and at the end compares that
 * set with the expected one.
 */
#include <nlohmann/json.hpp>

#include "car/parts/config.h"
#include "track_test.h"

namespace tw::test {
namespace {

using namespace car;

class EveryToolbarPart : public TrackTest {
protected:
    /// Bricks and windows come in white.
    std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (const char* id : {"1", "2", "3", "4", "5_1", "5_2", "5_3", "5_4"}) {
            const Json layout = *readJson(engine.files, fmt::format("assets/layout/{}.json", id));
            for (const Json& icon : layout.at("layout").at(0).at("children")) names.push_back(icon.at("key"));
        }
        return names;
    }
};

TEST_F(EveryToolbarPart, RunsOnACar) {
    std::set<EquipAnimation> animations;
    for (const std::string& name : offered()) {
        SCOPED_TRACE(name);
        const BlockType type = getBlockType(name);
        // As small as the slider can make a wheel or sticker.
        const double scale = type == BlockType::Block ? app.service<Config>().getBlockScale() : 0.1;
        CarDocument document = course(littleCar);
        // Without the course's own equips, an animation in the set can only come from the part
        // under test.
        std::erase_if(document.children, [](const PartRecord& part) { return checkEquip(part.name).has_value(); });
        const auto wheels = std::ranges::count(document.children, BlockType::Wheel, &PartRecord::blockType);
        document.children.push_back(
            {.name = name, .blockType = type, .position = {900, 1000}, .scale = {scale, scale}});

        Car& car = makeCar(document);
        ASSERT_TRUE(car.start());
        wait(50ms);
        // From two wheels, an added wheel gives 3 > 2, while a part of another type must not raise
        // the count.
        EXPECT_EQ(std::ssize(car.getWheels()) > wheels, type == BlockType::Wheel);
        for (const auto& equip : car.equipsMgr().equips()) animations.insert(equip->animation());
        car.removeSelf();
    }

    using enum EquipAnimation;
    // An exact match of ten: a missing animation fails, and so does one not named here.
    EXPECT_THAT(animations, testing::UnorderedElementsAre(Guanzi, Guanzi2, Airscrew2, Stack1, Stack2, Stack3,
                                                          LightGreen, LightRed, Animal, Character));
}

}  // namespace
}  // namespace tw::test
