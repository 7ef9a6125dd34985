/*
 * Holds the table of known classes with their triggers, and fills an instance from a node's entry.
 * An instance first gets all the properties of its class, empty, and then takes the values that
 * the document gives.
 */
#include "zonecraft/nodes/custom_class.h"

#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

namespace {

struct ClassProperty {
    std::string_view className;
    std::string_view property;
};

// Spelled as the documents spell them.
constexpr ClassProperty classProperties[] = {
    {"Default", "onCollidedWith"},
    {"Default", "onRoleCollied"},
    {"Default", "onLoad"},
    {"Default", "onRepeatableCollided"},
    {"IronElevatorDown", "onRoleCollied"},
    {"MoveLeftRightCLass", "onLoad"},
    {"MoveUpDownClass", "onLoad"},
    {"PhysicToDynamicClass", "onRoleCollied"},
    {"RockDown", "onRoleCollied"},
    {"RotateClass", "onLoad"},
    {"Touchwoodupdown", "onRoleCollied"},
    {"normalwood", "onRoleCollied"},
};

}  // namespace

void CustomClass::setPropertiesFromDictionary(const ZCDictionary& dictionary) {
    // A key that yields no string leaves the present value as it was.
    for (auto& [name, actions] : properties) actions = dictionary.optionalString(name).value_or(actions);
}

std::optional<CustomClass> zc_customClassInstanceWithName(std::string_view className) {
    CustomClass instance{std::string(className), {}};
    for (const ClassProperty& row : classProperties) {
        // A class has one row for each property, so "Default" collects four. The match is exact,
        // letter case included.
        if (row.className == className) instance.properties.emplace(row.property, "");
    }
    // Each known class has at least one row, so no properties means an unknown name.
    if (instance.properties.empty()) return std::nullopt;
    return instance;
}

std::optional<CustomClass> customClassOf(const ZCDictionary& entry) {
    const ZCDictionary* info = entry.dictForKey("CustomClassInfo");
    if (!info) return std::nullopt;
    auto instance = zc_customClassInstanceWithName(info->stringForKey("ClassName"));
    const ZCDictionary* values = info->dictForKey("ClassRepresentation");
    // Without a ClassRepresentation the instance is still returned, with its properties empty.
    if (instance && values) instance->setPropertiesFromDictionary(*values);
    return instance;
}

}  // namespace tw::zonecraft
