#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/base/result.h"

namespace tw::attic {

/// A named set of values that lasts from run to run, as a `SettingsLibrary` keeps it.
class SettingsBox {
public:
    using Value = std::variant<bool, double, std::string>;
    using Values = std::map<std::string, Value>;
    using Digest = std::string (*)(std::string_view bytes);

    virtual ~SettingsBox() = default;

    virtual std::optional<Value> get(const std::string& key) const = 0;
    /// A `guarded` value is covered by the integrity control.
    virtual void set(const std::string& key, Value value, bool guarded) = 0;
    virtual Status save() = 0;
    virtual void enableIntegrityControl(Digest digest, const std::string& key) = 0;
};

/// The game has none of its own: whoever wants boxes brings one.
class SettingsLibrary {
public:
    virtual ~SettingsLibrary() = default;

    virtual std::unique_ptr<SettingsBox> open(const std::string& name) = 0;
};

using OpenedBox = Result<std::unique_ptr<SettingsBox>>;

/// Opens a box, gives it the defaults that it lacks, and saves it. Fails when that does.
OpenedBox createSetting(SettingsLibrary& library, const SettingsBox::Values& defaults, const std::string& settingName,
                        const std::string& securityKey);

struct UserSettingsOptions {
    std::string name = "usr";
    std::string securityKey = "toy";
};

/// The box of the two usage counters, "open_app_times" and "enter_home_scene_times".
OpenedBox openUserSettings(SettingsLibrary& library, const UserSettingsOptions& options = {});

}  // namespace tw::attic
