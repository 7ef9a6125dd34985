#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/base/result.h"

namespace tw::inline frame {
class App;
}  // namespace tw::inline frame

namespace tw::attic {

/// A named set of values that lasts from run to run, as a `SettingsLibrary` keeps it.
class SettingsBox {
public:
    using Value = std::variant<bool, double, std::string>;
    using Values = std::map<std::string, Value>;
    using Digest = std::string (*)(std::string_view bytes);

    virtual ~SettingsBox() = default;

    virtual std::optional<Value> get(const std::string& key) const = 0;
    /// Refuses, and keeps what it held, where the key or the value would not read back as it is: a number that is not
    /// finite, or text that is not UTF-8. `guarded` is kept with the value; under integrity control every value is
    /// signed, guarded or not.
    virtual Status set(const std::string& key, Value value, bool guarded) = 0;
    virtual Status save() = 0;
    /// From now on the values are signed with `digest` and `key`, and those that were read are checked.
    virtual void enableIntegrityControl(Digest digest, const std::string& key) = 0;
    /// While what stood on the disk was rejected but could not be kept aside: the box holds its defaults, and `save`
    /// fails and writes nothing rather than lose the only copy.
    virtual bool leavesItsFile() const = 0;
};

/// Where boxes are kept.
class SettingsLibrary {
public:
    virtual ~SettingsLibrary() = default;

    /// Fails for a name that cannot be kept.
    virtual Result<std::unique_ptr<SettingsBox>> open(const std::string& name) = 0;
};

/// Keeps each box as one small file in the documents directory, the box's name with ".settings", replaced whole on
/// every save: {"values": {...}, "guarded": [keys], "version": 2, "digest": "..."}. The digest covers all but itself.
/// A file that does not read, or under integrity control has values but no matching digest, is copied aside first,
/// as the name with ".rejected-N" (N one more than the highest there), and the box opens empty, so that its defaults
/// come back; of those copies the three newest stay, and the same bytes are kept once. Where the copy cannot be made,
/// the file stays as it is. Nothing that stood on the disk is lost but to newer rejects, and nothing unsigned is
/// believed. A file of the older form, without a version, signed only its guarded values: they are believed, and the
/// others are dropped, once the file is kept aside.
class DocumentSettings : public SettingsLibrary {
public:
    explicit DocumentSettings(App& app) : app_(app) {}

    Result<std::unique_ptr<SettingsBox>> open(const std::string& name) override;

    static std::string fileName(std::string_view boxName) { return std::string(boxName) + ".settings"; }

private:
    App& app_;
};

using OpenedBox = Result<std::unique_ptr<SettingsBox>>;

/// Opens a box, switches on its integrity control with SHA-512 and `securityKey`, gives it the defaults that it lacks,
/// and saves it. Fails when opening, a default or saving does, but for a box that leaves its rejected file as it is.
OpenedBox createSetting(SettingsLibrary& library, const SettingsBox::Values& defaults, const std::string& settingName,
                        const std::string& securityKey);

struct UserSettingsOptions {
    std::string name = "usr";
    std::string securityKey = "toy";
};

/// The box of the two usage counters, "open_app_times" and "enter_home_scene_times".
OpenedBox openUserSettings(SettingsLibrary& library, const UserSettingsOptions& options = {});

}  // namespace tw::attic
