#include "attic/settings/settings_box.h"

#include "runtime/io/digest.h"

namespace tw::attic {

OpenedBox createSetting(SettingsLibrary& library, const SettingsBox::Values& defaults, const std::string& settingName,
                        const std::string& securityKey) {
    std::unique_ptr<SettingsBox> box = library.open(settingName);
    box->enableIntegrityControl(sha512Hex, securityKey);
    for (const auto& [key, value] : defaults) {
        if (!box->get(key)) box->set(key, value, true);
    }
    if (const Status saved = box->save(); !saved) return saved.error();
    return box;
}

OpenedBox openUserSettings(SettingsLibrary& library, const UserSettingsOptions& options) {
    return createSetting(library, {{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}, options.name,
                         options.securityKey);
}

}  // namespace tw::attic
