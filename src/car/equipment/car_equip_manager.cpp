/*
 * Finds the parts of a car body that have a moving version, makes one for each of them and keeps
 * handles to the results. The animation found from a part's name picks the class; from then on
 * everything goes through `Equipment`, so starting, alarms and removal need not know the kinds.
 */
#include "car/equipment/car_equip_manager.h"

#include "car/equipment/puppets.h"
#include "car/equipment/smoke_stack.h"
#include "car/views/part_view.h"

namespace tw::car {

namespace {

Equipment& makeEquipment(GameContext& ctx, Group& parent, const PartView& part, const SpeedGauge& speed) {
    using enum EquipAnimation;
    const EquipAnimation animation = checkEquip(part.name).value();
    switch (animation) {
        case Stack1:
        case Stack2:
        case Stack3: return parent.add<SmokeStack>(ctx, animation, part, speed);
        case Guanzi:
        case Guanzi2: return parent.add<ExhaustPipe>(ctx, animation, part, speed);
        default: return parent.add<Puppet>(ctx, animation, part);
    }
}

}  // namespace

CarEquipMgr::CarEquipMgr(GameContext& ctx, const Group& carBody, const SpeedGauge& speed) {
    for (const PartView* part : findOutEquips(carBody)) {
        equips_.emplace_back(makeEquipment(ctx, *carBody.parent(), *part, speed))->startPlay();
    }
}

std::vector<Handle<Equipment>> CarEquipMgr::getAlarm() const {
    std::vector<Handle<Equipment>> lights = equips_;
    // A handle can be empty by now, so it is tested before the equipment is asked.
    std::erase_if(lights, [](const auto& equip) { return !equip || !equip->isAlarm(); });
    return lights;
}

void CarEquipMgr::setAlarm(bool open) {
    for (const auto& light : getAlarm()) open ? light->startPlay() : light->stopPlay();
}

void CarEquipMgr::removeSelf() {
    // The list is emptied first, so a second call finds nothing to remove.
    for (const auto& equip : std::exchange(equips_, {})) {
        if (equip) equip->removeSelf();
    }
}

}  // namespace tw::car
