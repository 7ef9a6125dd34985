#include "car/storage/saved_cars.h"

#include <nlohmann/json.hpp>

#include "car/storage/car_folder.h"
#include "frame/storage/data_store.h"
#include "runtime/base/console.h"

namespace tw::car {

namespace {

using Items = Json::array_t;

/// A file that holds one JSON list.
class StoredList {
public:
    StoredList(const Files& files, std::string_view name) : files_(files), file_(name, Directory::Documents) {}

    /// For reading only: no items when the file cannot be had, for whatever reason.
    Items items() const {
        if (!files_.exists(file_)) std::ignore = write({});
        const auto text = files_.read(file_);
        return (text ? decode(*text) : std::nullopt).value_or(Items{});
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
        return Items{};
    }

    Status keepAside(std::string_view text) const {
        for (int number = 1;; ++number) {
            const FilePath aside(fmt::format("{}.damaged-{}", file_.name, number), file_.base);
            if (files_.exists(aside)) continue;
            printLine("{} does not decode: keeping it as {}", file_.name, aside.name);
            return files_.replace(aside, text);
        }
    }

    Status write(const Items& items) const { return files_.replace(file_, encodeJson(Json(items))); }

    const Files& files_;
    FilePath file_;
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

}  // namespace

std::string ServerId::text() const {
    return asText(*parseJson(json_)).value_or(json_);
}

std::vector<SavedEntry> SavedCars::entries() const {
    std::vector<SavedEntry> entries;
    for (const Json& stored : StoredList(files_, listName_).items()) {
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
    return StoredList(files_, listName_).change([&](Items& items) { items.push_back(toJson(entry)); });
}

Status SavedCars::replace(std::string_view oldName, const SavedEntry& entry) const {
    const Status listed = StoredList(files_, listName_).change([&](Items& items) {
        std::erase_if(items, isNamed(oldName));
        items.push_back(toJson(entry));
    });
    if (listed && oldName != entry.name) markForRemoval(oldName);
    return listed;
}

Status SavedCars::retire(std::string_view name) const {
    const Status unlisted =
        StoredList(files_, listName_).change([&](Items& items) { std::erase_if(items, isNamed(name)); });
    if (unlisted) markForRemoval(name);
    return unlisted;
}

Status SavedCars::markUploaded(std::string_view name) const {
    return StoredList(files_, listName_).change([&](Items& items) {
        for (Json& entry : items | std::views::filter(isNamed(name))) entry["uploaded"] = true;
    });
}

Status SavedCars::moveToEnd(std::string_view name) const {
    return StoredList(files_, listName_).change([&](Items& items) {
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
    std::vector<std::string> names;
    for (const Json& name : deleteList(files_).items()) names.push_back(asText(name).value_or(""));
    if (names.empty()) return;

    const auto left = removeUnlisted(names);
    std::ignore = deleteList(files_).change([&](Items& items) { items.assign(left.begin(), left.end()); });
}

std::vector<std::string> SavedCars::removeUnlisted(const std::vector<std::string>& names) const {
    const Items listed = StoredList(files_, listName_).items();
    std::vector<std::string> left;
    for (const std::string& name : names) {
        if (!isPlainName(name) || std::ranges::any_of(listed, isNamed(name))) continue;
        if (!files_.removeTree(CarFolder::saved(name).path)) left.push_back(name);
    }
    return left;
}

}  // namespace tw::car
