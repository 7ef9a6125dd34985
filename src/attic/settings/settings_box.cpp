#include "attic/settings/settings_box.h"

#include <set>

#include <nlohmann/json.hpp>

#include "frame/app.h"
#include "runtime/io/digest.h"

namespace tw::attic {
namespace {

using Value = SettingsBox::Value;

struct Stored {
    SettingsBox::Values values;
    std::set<std::string> guarded;
    std::optional<std::string> digest;
};

std::optional<Value> valueOf(const Json& json) {
    if (const auto flag = asBool(json)) return *flag;
    if (const auto number = asNumber(json)) return *number;
    if (const auto text = asText(json)) return *text;
    return std::nullopt;
}

Json jsonOf(const Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

/// Absent for a file that is not such a record through and through.
std::optional<Stored> parse(const Json& file) {
    Stored stored;
    const Json* values = memberAt(file, "values");
    if (!values || !isRecord(*values)) return std::nullopt;
    for (const auto& [key, json] : membersOf(*values)) {
        const auto value = valueOf(json);
        if (!value) return std::nullopt;
        stored.values.emplace(key, *value);
    }
    for (const Json* key : listAt(file, "guarded")) {
        const auto text = asText(*key);
        if (!text || !stored.values.contains(*text)) return std::nullopt;
        stored.guarded.insert(*text);
    }
    stored.digest = textAt(file, "digest");
    return stored;
}

class DocumentBox : public SettingsBox {
public:
    DocumentBox(App& app, FilePath file, Stored stored)
        : app_(app), file_(std::move(file)), stored_(std::move(stored)) {}

    std::optional<Value> get(const std::string& key) const override {
        const auto found = stored_.values.find(key);
        return found == stored_.values.end() ? std::nullopt : std::optional(found->second);
    }

    void set(const std::string& key, Value value, bool guarded) override {
        stored_.values.insert_or_assign(key, std::move(value));
        if (guarded) {
            stored_.guarded.insert(key);
        } else {
            stored_.guarded.erase(key);
        }
    }

    Status save() override {
        Json file{{"values", Json::object()}, {"guarded", Json::array()}};
        for (const auto& [key, value] : stored_.values) file["values"][key] = jsonOf(value);
        for (const std::string& key : stored_.guarded) file["guarded"].push_back(key);
        if (digest_) file["digest"] = sign();
        if (!app_.data.saveQuietly(file_.name, file)) return failure("cannot save the settings {}", file_.name);
        return {};
    }

    void enableIntegrityControl(Digest digest, const std::string& key) override {
        const bool checked = digest_ != nullptr;
        digest_ = digest;
        key_ = key;
        if (checked || !app_.engine.files.isFile(file_)) return;
        // Without a digest a file could say that nothing in it is guarded.
        const bool holds = stored_.digest ? *stored_.digest == sign() : stored_.values.empty();
        if (holds) return;
        app_.log.error("the settings {} do not match their digest", file_.name);
        setAside(app_, file_);
        stored_ = {};
    }

    /// Copies the file as it stands to the first free name of its kind.
    static void setAside(App& app, const FilePath& file) {
        const Files& files = app.engine.files;
        for (int number = 1;; ++number) {
            const FilePath aside(fmt::format("{}.rejected-{}", file.name, number), file.base);
            if (files.exists(aside)) continue;
            if (const Status copied = files.copy(file, aside); !copied) {
                app.log.error("cannot set {} aside: {}", file.name, copied.error().reason);
            }
            return;
        }
    }

private:
    /// Keyed twice, so that nobody can lengthen what was signed and sign it anew.
    std::string sign() const {
        Json guarded = Json::object();
        for (const std::string& key : stored_.guarded) guarded[key] = jsonOf(stored_.values.at(key));
        return digest_(key_ + digest_(key_ + encodeJson(guarded)));
    }

    App& app_;
    FilePath file_;
    Stored stored_;
    Digest digest_ = nullptr;
    std::string key_;
};

}  // namespace

Result<std::unique_ptr<SettingsBox>> DocumentSettings::open(const std::string& name) {
    if (!isPlainName(fileName(name))) return failure("\"{}\" cannot name a settings box", name);
    const FilePath file(fileName(name), Directory::Documents);
    Stored stored;
    if (app_.engine.files.isFile(file)) {
        const auto json = readJson(app_.engine.files, file);
        if (auto read = json ? parse(*json) : std::nullopt) {
            stored = std::move(*read);
        } else {
            app_.log.error("the settings {} do not read", file.name);
            DocumentBox::setAside(app_, file);
        }
    }
    return std::unique_ptr<SettingsBox>(std::make_unique<DocumentBox>(app_, file, std::move(stored)));
}

OpenedBox createSetting(SettingsLibrary& library, const SettingsBox::Values& defaults, const std::string& settingName,
                        const std::string& securityKey) {
    OpenedBox opened = library.open(settingName);
    if (!opened) return opened;
    std::unique_ptr<SettingsBox>& box = *opened;
    box->enableIntegrityControl(sha512Hex, securityKey);
    for (const auto& [key, value] : defaults) {
        if (!box->get(key)) box->set(key, value, true);
    }
    if (const Status saved = box->save(); !saved) return saved.error();
    return opened;
}

OpenedBox openUserSettings(SettingsLibrary& library, const UserSettingsOptions& options) {
    return createSetting(library, {{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}, options.name,
                         options.securityKey);
}

}  // namespace tw::attic
