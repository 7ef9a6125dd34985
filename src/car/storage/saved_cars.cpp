#include "car/storage/saved_cars.h"

#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "car/document/car_document.h"
#include "car/storage/car_folder.h"
#include "frame/storage/data_store.h"
#include "runtime/base/console.h"

namespace tw::car {

namespace {

using Items = Json::array_t;

/// Makes a list anew from what a damaged copy of it still holds.
using Rebuild = std::function<Items(std::string_view damaged)>;

/// A file that holds one JSON list.
class StoredList {
public:
    StoredList(const Files& files, std::string_view name, Rebuild rebuild = {})
        : files_(files), file_(name, Directory::Documents), rebuild_(std::move(rebuild)) {}

    /// No items when the file cannot be had, for whatever reason. A damaged list with a way to rebuild it is
    /// repaired on the disk, so that every reader sees the same list.
    Items items() const {
        if (!files_.exists(file_)) std::ignore = write({});
        const auto text = files_.read(file_);
        if (!text) return {};
        if (auto items = decode(*text)) return std::move(*items);
        if (!rebuild_) return {};
        if (auto items = repaired(*text)) return std::move(*items);
        return rebuild_(*text);
    }

    /// Never writes over what it could not read or keep.
    Status change(const std::function<void(Items&)>& edit) const {
        auto items = itemsToChange();
        if (!items) return items.error();
        edit(*items);
        return write(*items);
    }

private:
    static std::optional<Items> decode(std::string_view text) {
        const auto stored = parseJson(text);
        if (!stored || !asList(*stored)) return std::nullopt;
        return stored->is_array() ? stored->get<Items>() : Items{};
    }

    Result<Items> itemsToChange() const {
        if (!files_.exists(file_)) return Items{};
        const auto text = files_.read(file_);
        if (!text) return text.error();
        if (auto items = decode(*text)) return std::move(*items);
        if (const Status kept = keepAside(*text); !kept) return kept.error();
        return rebuild_ ? rebuild_(*text) : Items{};
    }

    Result<Items> repaired(std::string_view damaged) const {
        if (const Status kept = keepAside(damaged); !kept) return kept.error();
        Items items = rebuild_(damaged);
        if (const Status written = write(items); !written) return written.error();
        return items;
    }

    Status keepAside(std::string_view text) const {
        for (int number = 1;; ++number) {
            const FilePath aside(fmt::format("{}.damaged-{}", file_.name, number), file_.base);
            // A repair that could not be written is tried again at the next reading, with the same damage.
            if (const auto kept = files_.read(aside); kept && *kept == text) return {};
            if (files_.exists(aside)) continue;
            printLine("{} does not decode: keeping it as {}", file_.name, aside.name);
            return files_.replace(aside, text);
        }
    }

    Status write(const Items& items) const { return files_.replace(file_, encodeJson(Json(items))); }

    const Files& files_;
    FilePath file_;
    Rebuild rebuild_;
};

StoredList deleteList(const Files& files) {
    return {files, storedFiles::deletedCars};
}

auto isNamed(std::string_view name) {
    return [name](const Json& entry) { return textAt(entry, "name") == name; };
}

std::optional<SavedEntry> parseEntry(const Json& stored) {
    const auto name = textAt(stored, "name");
    if (!name || !isPlainName(*name)) return std::nullopt;
    SavedEntry entry{.name = *name, .uploaded = boolAt(stored, "uploaded").value_or(false)};
    if (const Json* id = memberAt(stored, "id")) entry.id.emplace(*id);
    return entry;
}

Json toJson(const SavedEntry& entry) {
    require(isPlainName(entry.name), "\"{}\" cannot name a car's folder", entry.name);
    Json stored{{"name", entry.name}, {"uploaded", entry.uploaded}};
    if (entry.id) stored["id"] = *parseJson(entry.id->json());
    return stored;
}

std::vector<std::string> retiredNames(const Files& files) {
    std::vector<std::string> names;
    for (const Json& name : deleteList(files).items()) {
        if (auto text = asText(name)) names.push_back(std::move(*text));
    }
    return names;
}

/// The entries that can still be read out of a damaged list, by name. Each entry is a record of plain values, so
/// every "{" up to the next "}" is tried on its own.
std::map<std::string, Json> salvageEntries(std::string_view damaged) {
    std::map<std::string, Json> found;
    for (size_t open = damaged.find('{'); open != std::string_view::npos; open = damaged.find('{', open + 1)) {
        const size_t close = damaged.find('}', open);
        if (close == std::string_view::npos) break;
        const auto entry = parseJson(damaged.substr(open, close - open + 1));
        if (!entry || !parseEntry(*entry)) continue;
        found.try_emplace(*textAt(*entry, "name"), *entry);
    }
    return found;
}

/// Sorts the cars by when they were saved: by the second that a car saved here carries in its name, or else by its
/// document's time, and within one second by its document's time.
struct SavedTime {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;

    friend auto operator<=>(const SavedTime&, const SavedTime&) = default;
};

SavedTime savedTime(const Files& files, const CarFolder& folder, std::string_view name) {
    constexpr int64_t perSecond = 1'000'000'000;
    const int64_t changed = files.modifiedTime(folder.document()).value_or(0);
    int64_t seconds = changed / perSecond;
    if (isLocalCarId(name)) std::from_chars(name.data(), name.data() + name.size(), seconds);
    return {seconds, changed};
}

/// Every car folder whose document can be read, oldest first, with what the damaged list still says of it. The
/// cars that wait to be removed stay retired.
Items rebuildCarList(const Files& files, std::string_view damaged) {
    const auto salvaged = salvageEntries(damaged);
    const auto retired = retiredNames(files);
    std::vector<std::pair<SavedTime, std::string>> found;
    for (const std::string& name : files.list(savedCarsFolder()).valueOr({})) {
        if (!isPlainName(name) || std::ranges::count(retired, name) > 0) continue;
        const CarFolder folder = CarFolder::saved(name);
        if (!readCarDocument(files, folder.document())) continue;
        found.emplace_back(savedTime(files, folder, name), name);
    }
    std::ranges::sort(found);

    Items items;
    for (const auto& [time, name] : found) {
        const auto entry = salvaged.find(name);
        // Only a download is named without the time of its saving, and a download counts as uploaded.
        items.push_back(entry != salvaged.end() ? entry->second
                                                : toJson({.name = name, .uploaded = !isLocalCarId(name)}));
    }
    printLine("the list of cars was rebuilt from {} folders", items.size());
    return items;
}

StoredList carList(const Files& files, std::string_view name) {
    return {files, name, [&files](std::string_view damaged) { return rebuildCarList(files, damaged); }};
}

}  // namespace

std::string ServerId::text() const {
    return asText(*parseJson(json_)).value_or(json_);
}

std::vector<SavedEntry> SavedCars::entries() const {
    std::vector<SavedEntry> entries;
    for (const Json& stored : carList(files_, listName_).items()) {
        if (auto entry = parseEntry(stored)) entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<SavedEntry> SavedCars::findDownload(const ServerId& id) const {
    for (const SavedEntry& entry : entries()) {
        if (entry.id == id) return entry;
    }
    return std::nullopt;
}

Status SavedCars::add(const SavedEntry& entry) const {
    return carList(files_, listName_).change([&](Items& items) { items.push_back(toJson(entry)); });
}

Status SavedCars::replace(std::string_view oldName, const SavedEntry& entry) const {
    const Status listed = carList(files_, listName_).change([&](Items& items) {
        std::erase_if(items, isNamed(oldName));
        items.push_back(toJson(entry));
    });
    if (listed && oldName != entry.name) markForRemoval(oldName);
    return listed;
}

Status SavedCars::retire(std::string_view name) const {
    const Status unlisted =
        carList(files_, listName_).change([&](Items& items) { std::erase_if(items, isNamed(name)); });
    if (unlisted) markForRemoval(name);
    return unlisted;
}

Status SavedCars::markUploaded(std::string_view name) const {
    return carList(files_, listName_).change([&](Items& items) {
        for (Json& entry : items | std::views::filter(isNamed(name))) entry["uploaded"] = true;
    });
}

Status SavedCars::moveToEnd(std::string_view name) const {
    return carList(files_, listName_).change([&](Items& items) {
        std::ranges::stable_partition(items, std::not_fn(isNamed(name)));
    });
}

void SavedCars::markForRemoval(std::string_view name) const {
    if (!isPlainName(name)) return;
    std::ignore = deleteList(files_).change([&](Items& names) { names.emplace_back(name); });
}

void SavedCars::discardUnlisted(std::string_view name) const {
    removeUnlisted({std::string(name)});
}

void SavedCars::removeRetired() const {
    const auto names = retiredNames(files_);
    if (names.empty()) return;

    const auto left = removeUnlisted(names);
    std::ignore = deleteList(files_).change([&](Items& items) { items.assign(left.begin(), left.end()); });
}

void SavedCars::removeStrays() const {
    const auto listed = entries();
    const auto retired = retiredNames(files_);
    for (const std::string& name : files_.list(savedCarsFolder()).valueOr({})) {
        if (!isPlainName(name) || std::ranges::count(retired, name) > 0) continue;
        if (std::ranges::any_of(listed, [&](const SavedEntry& entry) { return entry.name == name; })) continue;
        const CarFolder folder = CarFolder::saved(name);
        if (!files_.isFolder(folder.path) || readCarDocument(files_, folder.document())) continue;
        printLine("removing the unfinished car folder {}", name);
        std::ignore = files_.removeTree(folder.path);
    }
}

std::vector<std::string> SavedCars::removeUnlisted(const std::vector<std::string>& names) const {
    const Items listed = carList(files_, listName_).items();
    std::vector<std::string> left;
    for (const std::string& name : names) {
        if (!isPlainName(name) || std::ranges::any_of(listed, isNamed(name))) continue;
        if (!files_.removeTree(CarFolder::saved(name).path)) left.push_back(name);
    }
    return left;
}

}  // namespace tw::car
