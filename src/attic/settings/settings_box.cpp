#include "attic/settings/settings_box.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "frame/app.h"
#include "runtime/io/digest.h"

namespace tw::attic {
namespace {

using Value = SettingsBox::Value;

/// Since every value is signed. A file without a version is of the older form, which signed the guarded values alone.
constexpr int currentVersion = 2;
constexpr int olderVersion = 1;
/// Rejected files kept beside a box, the newest.
constexpr size_t keptRejects = 3;

struct Stored {
    SettingsBox::Values values;
    std::set<std::string> guarded;
    std::optional<std::string> digest;
    int version = currentVersion;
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

/// Whether the pair reads back from the disk as it is. JSON has no infinity or NaN, and the writer mends bad UTF-8.
bool storesAsItself(const std::string& key, const Value& value) {
    Json record = Json::object();
    record[key] = jsonOf(value);
    const auto read = parseJson(encodeJson(record));
    const Json* member = read ? memberAt(*read, key) : nullptr;
    return member && valueOf(*member) == value;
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
    if (const Json* version = memberAt(file, "version")) {
        if (asInteger(*version) != currentVersion) return std::nullopt;
    } else {
        stored.version = olderVersion;
    }
    stored.digest = textAt(file, "digest");
    return stored;
}

/// The file but its digest.
Json recordOf(const Stored& stored) {
    Json record{{"values", Json::object()}, {"guarded", Json::array()}, {"version", currentVersion}};
    for (const auto& [key, value] : stored.values) record["values"][key] = jsonOf(value);
    for (const std::string& key : stored.guarded) record["guarded"].push_back(key);
    return record;
}

/// What the digest covers.
Json signedPart(const Stored& stored) {
    if (stored.version == currentVersion) return recordOf(stored);
    Json guarded = Json::object();
    for (const std::string& key : stored.guarded) guarded[key] = jsonOf(stored.values.at(key));
    return guarded;
}

std::string rejectPrefix(const FilePath& file) {
    return file.name.substr(file.name.rfind('/') + 1) + ".rejected-";
}

/// The N of "NAME.rejected-N", from 1.
std::optional<int> rejectNumber(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    constexpr size_t mostDigits = 9;  // so that one more still fits
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && digits.size() <= mostDigits;
    return whole && number > 0 ? std::optional(number) : std::nullopt;
}

/// The file's rejects by number, oldest first.
std::map<int, FilePath> rejectsOf(const Files& files, const FilePath& file) {
    std::map<int, FilePath> rejects;
    for (const std::string& name : files.list(file.parent()).valueOr({})) {
        if (const auto number = rejectNumber(name, rejectPrefix(file))) rejects.emplace(*number, file.parent() / name);
    }
    return rejects;
}

bool holds(const Files& files, const FilePath& file, std::string_view bytes) {
    const auto held = files.read(file);
    return held && *held == bytes;
}

/// Copies the file as it stands beside itself, as the newest of its rejects, unless one of them holds the same bytes;
/// then removes those older than the newest three.
Status setAside(App& app, const FilePath& file) {
    const Files& files = app.engine.files;
    std::map<int, FilePath> rejects = rejectsOf(files, file);
    Status kept;
    if (const auto bytes = files.read(file); !bytes) {
        kept = bytes.error();
    } else if (std::ranges::none_of(rejects, [&](const auto& reject) { return holds(files, reject.second, *bytes); })) {
        const int number = rejects.empty() ? 1 : rejects.rbegin()->first + 1;
        const FilePath aside = file.parent() / fmt::format("{}{}", rejectPrefix(file), number);
        kept = files.replace(aside, *bytes);
        if (kept) rejects.emplace(number, aside);
    }
    if (!kept) {
        app.log.error("cannot set {} aside: {}", file.name, kept.error().reason);
        return kept;
    }

    for (auto reject = rejects.begin(); rejects.size() > keptRejects; reject = rejects.erase(reject)) {
        if (const Status removed = files.remove(reject->second); !removed) {
            app.log.error("cannot remove {}: {}", reject->second.name, removed.error().reason);
        }
    }
    return {};
}

class DocumentBox : public SettingsBox {
public:
    DocumentBox(App& app, FilePath file, Stored stored)
        : app_(app), file_(std::move(file)), stored_(std::move(stored)) {}

    std::optional<Value> get(const std::string& key) const override {
        const auto found = stored_.values.find(key);
        return found == stored_.values.end() ? std::nullopt : std::optional(found->second);
    }

    Status set(const std::string& key, Value value, bool guarded) override {
        if (!storesAsItself(key, value)) return failure("a setting of {} would not read back", file_.name);
        stored_.values.insert_or_assign(key, std::move(value));
        if (guarded) {
            stored_.guarded.insert(key);
        } else {
            stored_.guarded.erase(key);
        }
        return {};
    }

    Status save() override {
        if (leavesFile_) {
            if (!setAside(app_, file_))
                return failure("the settings {} are rejected, and kept as they are", file_.name);
            leavesFile_ = false;
        }
        stored_.version = currentVersion;
        Json file = recordOf(stored_);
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
        if (!holds) return reject("do not match their digest");
        if (stored_.version == olderVersion) dropUnsigned();
    }

    bool leavesItsFile() const override { return leavesFile_; }

    /// Sets the file aside and starts afresh.
    void reject(std::string_view why) {
        app_.log.error("the settings {} {}", file_.name, why);
        leavesFile_ = !setAside(app_, file_);
        stored_ = {};
    }

private:
    /// The older form signed only the guarded values. The file that held the others is kept aside.
    void dropUnsigned() {
        const auto isUnsigned = [this](const auto& pair) { return !stored_.guarded.contains(pair.first); };
        if (std::ranges::none_of(stored_.values, isUnsigned)) return;
        app_.log.error("the settings {} hold values that were never signed", file_.name);
        leavesFile_ = !setAside(app_, file_);
        std::erase_if(stored_.values, isUnsigned);
    }

    /// Keyed twice, so that nobody can lengthen what was signed and sign it anew.
    std::string sign() const { return digest_(key_ + digest_(key_ + encodeJson(signedPart(stored_)))); }

    App& app_;
    FilePath file_;
    Stored stored_;
    Digest digest_ = nullptr;
    std::string key_;
    bool leavesFile_ = false;
};

}  // namespace

Result<std::unique_ptr<SettingsBox>> DocumentSettings::open(const std::string& name) {
    if (!isPlainName(fileName(name))) return failure("\"{}\" cannot name a settings box", name);
    const FilePath file(fileName(name), Directory::Documents);
    if (!app_.engine.files.isFile(file)) {
        return std::unique_ptr<SettingsBox>(std::make_unique<DocumentBox>(app_, file, Stored{}));
    }

    const auto json = readJson(app_.engine.files, file);
    const auto read = json ? parse(*json) : std::nullopt;
    auto box = std::make_unique<DocumentBox>(app_, file, read.value_or(Stored{}));
    if (!read) box->reject("do not read");
    return std::unique_ptr<SettingsBox>(std::move(box));
}

OpenedBox createSetting(SettingsLibrary& library, const SettingsBox::Values& defaults, const std::string& settingName,
                        const std::string& securityKey) {
    OpenedBox opened = library.open(settingName);
    if (!opened) return opened;
    std::unique_ptr<SettingsBox>& box = *opened;
    box->enableIntegrityControl(sha512Hex, securityKey);
    for (const auto& [key, value] : defaults) {
        if (box->get(key)) continue;
        if (const Status set = box->set(key, value, true); !set) return set.error();
    }
    // Its defaults hold for this run; the file waits to be kept aside.
    if (const Status saved = box->save(); !saved && !box->leavesItsFile()) return saved.error();
    return opened;
}

OpenedBox openUserSettings(SettingsLibrary& library, const UserSettingsOptions& options) {
    return createSetting(library, {{"open_app_times", 0.0}, {"enter_home_scene_times", 0.0}}, options.name,
                         options.securityKey);
}

}  // namespace tw::attic
