#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tw::zonecraft {

class ZCDictionary;

/// What a designer hung on a node: for each trigger of its class ("onLoad", "onRoleCollied"...), the actions to run.
struct CustomClass {
    std::string className;
    std::map<std::string, std::string, std::less<>> properties;  ///< all that the class has, empty ones included

    /// Takes the values of its own properties, and passes over any other key.
    void setPropertiesFromDictionary(const ZCDictionary& dictionary);
};

/// With every property empty. Absent for a name that is not exactly one of the nine classes.
std::optional<CustomClass> zc_customClassInstanceWithName(std::string_view className);

/// From the "CustomClassInfo" of a node's entry.
std::optional<CustomClass> customClassOf(const ZCDictionary& entry);

}  // namespace tw::zonecraft
