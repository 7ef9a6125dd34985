#include "car/storage/saved_cars.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "car/document/car_document.h"
#include "car/storage/car_folder.h"
#include "car/storage/salvage.h"
#include "frame/storage/data_store.h"
#include "runtime/base/console.h"

namespace tw::car {

namespace {

using Items = Json::array_t;
using Names = std::set<std::string, std::less<>>;

/// How a list that does not hold what it should is made anew.
struct Repair {
    /// Whether a list that decodes holds what it should.
    std::function<bool(const Json& stored)> holds;
    /// Makes the list anew from the text of a damaged one.
    std::function<Items(std::string_view damaged)> rebuild;
};

/// A file that holds one JSON list.
class StoredList {
public:
    StoredList(const Files& files, std::string_view name, std::optional<Repair> repair = {})
        : files_(files), file_(name, Directory::Documents), repair_(std::move(repair)) {}

    /// No items when the file cannot be had, for whatever reason. A damaged list with a way to repair it is
    /// repaired on the disk, so that every reader sees the same list.
    Items items() const {
        if (!files_.exists(file_)) {
            Items items = made();
            std::ignore = write(items);
            return items;
        }
        const auto text = files_.read(file_);
        if (!text) return {};
        if (auto items = sound(*text)) return std::move(*items);
        if (!repair_) return {};
        if (auto items = repaired(*text)) return std::move(*items);
        return repair_->rebuild(*text);
    }

    /// Never writes over what it could not read or keep.
    Status change(const std::function<void(Items&)>& edit) const {
        auto items = itemsToChange();
        if (!items) return items.error();
        edit(*items);
        return write(*items);
    }

private:
    /// The items of a list that holds what it should. Without a repair, an empty record stands for an empty list.
    std::optional<Items> sound(std::string_view text) const {
        const auto stored = parseJson(text);
        if (!stored) return std::nullopt;
        if (repair_) return repair_->holds(*stored) ? std::optional(stored->get<Items>()) : std::nullopt;
        if (!asList(*stored)) return std::nullopt;
        return stored->is_array() ? stored->get<Items>() : Items{};
    }

    /// For a file that is missing, which no change leaves: each replaces the file whole, and one that empties a
    /// list leaves "[]". So a list of cars that has gone is made anew, as a damaged one is.
    Items made() const { return repair_ ? repair_->rebuild({}) : Items{}; }

    Result<Items> itemsToChange() const {
        if (!files_.exists(file_)) return made();
        const auto text = files_.read(file_);
        if (!text) return text.error();
        if (auto items = sound(*text)) return std::move(*items);
        if (const Status kept = keepAside(*text); !kept) return kept.error();
        return repair_ ? repair_->rebuild(*text) : Items{};
    }

    Result<Items> repaired(std::string_view damaged) const {
        if (const Status kept = keepAside(damaged); !kept) return kept.error();
        Items items = repair_->rebuild(damaged);
        if (const Status written = write(items); !written) return written.error();
        return items;
    }

    Status keepAside(std::string_view text) const {
        for (int number = 1;; ++number) {
            const FilePath aside(fmt::format("{}.damaged-{}", file_.name, number), file_.base);
            // A repair that could not be written is tried again at the next reading, with the same damage.
            if (const auto kept = files_.read(aside); kept && *kept == text) return {};
            if (files_.exists(aside)) continue;
            printLine("{} is damaged: keeping it as {}", file_.name, aside.name);
            return files_.replace(aside, text);
        }
    }

    Status write(const Items& items) const { return files_.replace(file_, encodeJson(Json(items))); }

    const Files& files_;
    FilePath file_;
    std::optional<Repair> repair_;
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

/// The flag of a car that no list speaks of. Only a download is named without the time of its saving, and a
/// download counts as uploaded.
bool countsAsUploaded(std::string_view name) {
    return !isLocalCarId(name);
}

/// The entry of a car that no list speaks of.
Json entryFor(const std::string& name) {
    return toJson({.name = name, .uploaded = countsAsUploaded(name)});
}

std::vector<std::string> retiredNames(const Files& files) {
    std::vector<std::string> names;
    for (const Json& name : deleteList(files).items()) {
        if (auto text = asText(name)) names.push_back(std::move(*text));
    }
    return names;
}

/// The folders under "data/" that may hold a car.
Names plainFolders(const Files& files) {
    Names folders;
    for (std::string& name : files.list(savedCarsFolder()).valueOr({})) {
        if (isPlainName(name)) folders.insert(std::move(name));
    }
    return folders;
}

/// The same, less those that wait to be removed.
Names carFolders(const Files& files) {
    const auto retired = retiredNames(files);
    Names folders = plainFolders(files);
    for (const std::string& name : retired) folders.erase(name);
    return folders;
}

bool holdsACar(const Files& files, std::string_view name) {
    return static_cast<bool>(readCarDocument(files, CarFolder::saved(name).document()));
}

/// A list of entries, none of which names a missing folder while a car's folder stands unlisted: such an entry is
/// most likely that car's, with a damaged name.
bool namesItsCars(const Files& files, const Json& stored) {
    if (!stored.is_array()) return false;
    Names listed;
    for (const Json& item : stored) {
        auto entry = parseEntry(item);
        if (!entry) return false;
        listed.insert(std::move(entry->name));
    }
    const auto folders = files.list(savedCarsFolder());
    if (!folders || std::ranges::includes(Names(folders->begin(), folders->end()), listed)) return true;
    return std::ranges::none_of(
        carFolders(files), [&](const std::string& name) { return !listed.contains(name) && holdsACar(files, name); });
}

/// The records that a damaged list still holds, in its order.
std::vector<Json> readableRecords(std::string_view damaged) {
    if (auto stored = parseJson(damaged); stored && stored->is_array()) return stored->get<std::vector<Json>>();
    return salvageRecords(damaged).records;
}

/// Sorts the cars by when they were saved: by the second that a car saved here carries in its name, or else by its
/// document's time, and within one second by its document's time.
struct SavedTime {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;

    friend auto operator<=>(const SavedTime&, const SavedTime&) = default;
};

SavedTime savedTime(const Files& files, std::string_view name) {
    constexpr int64_t perSecond = 1'000'000'000;
    const int64_t changed = files.modifiedTime(CarFolder::saved(name).document()).value_or(0);
    int64_t seconds = changed / perSecond;
    if (isLocalCarId(name)) std::from_chars(name.data(), name.data() + name.size(), seconds);
    return {seconds, changed};
}

/// The places of the brackets of records in a text.
class Brackets {
public:
    explicit Brackets(std::string_view text) {
        for (size_t at = text.find_first_of("{}"); at != std::string_view::npos;
             at = text.find_first_of("{}", at + 1)) {
            places_.push_back(at);
        }
    }

    size_t between(size_t begin, size_t end) const {
        if (end <= begin) return 0;
        return static_cast<size_t>(std::ranges::lower_bound(places_, end) - std::ranges::lower_bound(places_, begin));
    }

private:
    std::vector<size_t> places_;
};

/// The entry of a car whose name a damaged list still holds.
struct FoundEntry {
    size_t begin = 0;  ///< of the quoted name
    size_t end = 0;
    std::string name;
    Json entry;  ///< the list's own when it is whole there, or else one made of the name
};

/// The names that the damaged list still holds of the cars in `folders`, in its order. An entry that is whole
/// there is kept as it stands.
std::vector<FoundEntry> findEntries(std::string_view damaged, const Names& folders) {
    std::map<std::string, Json, std::less<>> whole;
    for (Json& record : readableRecords(damaged)) {
        const auto entry = parseEntry(record);
        if (entry && folders.contains(entry->name)) whole.try_emplace(entry->name, std::move(record));
    }

    struct Place {
        size_t begin = 0;
        const std::string* name = nullptr;
        bool intact = false;
    };
    std::vector<Place> places;
    for (const std::string& name : folders) {
        if (const auto at = findQuoted(damaged, name)) {
            places.push_back({*at, &name, damaged.substr(*at + 1, name.size()) == name});
        }
    }
    // The names that stand intact are placed first, so that one with a damaged byte is never taken for another's.
    std::ranges::stable_partition(places, &Place::intact);

    std::vector<FoundEntry> found;
    for (const auto& [begin, name, intact] : places) {
        const size_t end = begin + name->size() + 2;
        const auto overlaps = [&](const FoundEntry& other) { return begin < other.end && other.begin < end; };
        if (std::ranges::any_of(found, overlaps)) continue;
        const auto record = whole.find(*name);
        found.push_back({.begin = begin,
                         .end = end,
                         .name = *name,
                         .entry = record != whole.end() ? record->second : Json{{"name", *name}}});
    }
    std::ranges::sort(found, {}, &FoundEntry::begin);
    return found;
}

/// Where an entry's name stands in a damaged list: a name that was found, or the key "name" of an entry whose name
/// can no longer be read, which is of no car.
struct NamePlace {
    size_t begin = 0;
    size_t end = 0;
    FoundEntry* entry = nullptr;
};

std::vector<NamePlace> namePlaces(std::vector<FoundEntry>& found, std::string_view damaged) {
    std::vector<NamePlace> places;
    for (FoundEntry& entry : found) places.push_back({entry.begin, entry.end, &entry});
    for (const FoundKey& key : findKeys(damaged, "name")) {
        const auto isItsValue = [&](const FoundEntry& entry) { return entry.begin == key.value; };
        if (std::ranges::none_of(found, isItsValue)) places.push_back({key.begin, key.value});
    }
    std::ranges::sort(places, {}, &NamePlace::begin);
    return places;
}

/// Gives each found entry that lacks the key the nearest member of that key that fits. A member belongs to the
/// name before it or to the one after it, whichever has fewer brackets of records between them: an entry's
/// members stand within its own brackets, and two brackets away from the names of the entries on either side, so
/// one bracket damaged, lost or added cannot give it to another car. One as far from both belongs to neither,
/// unless there is only one of them. The names of entries that can no longer be read take part too: their members
/// are lost with them, rather than given to the entry beside them when a bracket between is lost as well.
void claimMembers(const std::vector<NamePlace>& places, std::string_view damaged, std::string_view key,
                  bool (*fits)(const Json&)) {
    struct Claim {
        size_t brackets = 0;  ///< between the member and the name
        Json value;
    };
    /// For each name, the member that stands nearest it, the first of those as near.
    std::vector<std::optional<Claim>> nearest(places.size());
    const auto claim = [&](size_t place, size_t brackets, Json value) {
        if (!nearest[place] || brackets < nearest[place]->brackets) nearest[place] = Claim{brackets, std::move(value)};
    };

    const Brackets brackets(damaged);
    for (const FoundMember& member : findMembers(damaged, key)) {
        auto value = parseJson(member.value);
        if (!value || !fits(*value)) continue;
        const auto after =
            static_cast<size_t>(std::ranges::upper_bound(places, member.begin, {}, &NamePlace::begin) - places.begin());
        const bool first = after == 0;
        const bool last = after == places.size();
        const size_t fromBefore = brackets.between(first ? 0 : places[after - 1].end, member.begin);
        const size_t toAfter = brackets.between(member.end, last ? damaged.size() : places[after].begin);
        if (!first && (fromBefore < toAfter || (fromBefore == toAfter && last))) {
            claim(after - 1, fromBefore, std::move(*value));
        } else if (!last && (toAfter < fromBefore || (toAfter == fromBefore && first))) {
            claim(after, toAfter, std::move(*value));
        }
    }
    for (size_t place = 0; place < places.size(); ++place) {
        FoundEntry* entry = places[place].entry;
        if (!nearest[place] || !entry || memberAt(entry->entry, key)) continue;
        entry->entry[std::string(key)] = std::move(nearest[place]->value);
    }
}

/// The entries that the damaged list still gives for folders that are there, in its order, and every other folder
/// that holds a car, each placed before the first of those entries that was saved after it. An entry keeps its flag
/// and its server id wherever their text can still be read. The list wins over a mark for removal, as at the start:
/// an entry that the damaged list still gives stays. Of the other folders, those that wait to be removed stay
/// unlisted, whether they are retired cars or new ones that were never listed.
Items rebuildCarList(const Files& files, std::string_view damaged) {
    const Names folders = plainFolders(files);
    std::vector<FoundEntry> found = findEntries(damaged, folders);
    const auto places = namePlaces(found, damaged);
    claimMembers(places, damaged, "uploaded", [](const Json& value) { return value.is_boolean(); });
    claimMembers(places, damaged, "id", [](const Json& value) { return value.is_string() || value.is_number(); });
    for (FoundEntry& entry : found) {
        if (!memberAt(entry.entry, "uploaded")) entry.entry["uploaded"] = countsAsUploaded(entry.name);
    }

    const Names unmarked = carFolders(files);
    std::vector<std::pair<SavedTime, std::string>> others;
    for (const std::string& name : unmarked) {
        const auto isFound = [&](const FoundEntry& entry) { return entry.name == name; };
        if (std::ranges::none_of(found, isFound) && holdsACar(files, name)) {
            others.emplace_back(savedTime(files, name), name);
        }
    }
    std::ranges::sort(others);

    Items items;
    auto other = others.begin();
    for (FoundEntry& entry : found) {
        const SavedTime time = savedTime(files, entry.name);
        for (; other != others.end() && other->first < time; ++other) items.push_back(entryFor(other->second));
        items.push_back(std::move(entry.entry));
    }
    for (; other != others.end(); ++other) items.push_back(entryFor(other->second));
    if (!damaged.empty() || !others.empty()) {
        printLine("the list of cars was rebuilt: {} entries found, {} cars placed by their time", found.size(),
                  others.size());
    }
    return items;
}

StoredList carList(const Files& files, std::string_view name) {
    return {files, name,
            Repair{.holds = [&files](const Json& stored) { return namesItsCars(files, stored); },
                   .rebuild = [&files](std::string_view damaged) { return rebuildCarList(files, damaged); }}};
}

Status markForRemoval(const Files& files, std::string_view name) {
    if (!isPlainName(name)) return {};
    return deleteList(files).change([&](Items& names) { names.emplace_back(name); });
}

void eraseLastMark(Items& names, std::string_view name) {
    const auto last =
        std::ranges::find_if(names | std::views::reverse, [&](const Json& marked) { return asText(marked) == name; });
    if (last != names.rend()) names.erase(std::next(last).base());
}

// A car that stays listed, and a new one once it is listed, keeps no mark, which would hide it from a list made
// anew. Where even this cannot be written, the next start forgets the mark of a car that is listed.
Status unmark(const Files& files, std::string_view name) {
    if (!isPlainName(name)) return {};
    return deleteList(files).change([&](Items& names) { eraseLastMark(names, name); });
}

/// An edit under way: the car that it replaces, and its new version.
struct Replacement {
    std::string old;
    std::string made;

    friend bool operator==(const Replacement&, const Replacement&) = default;
};

FilePath replacementsFile() {
    return {storedFiles::replacedCars, Directory::Documents};
}

std::optional<Replacement> parseReplacement(const Json& stored) {
    auto old = textAt(stored, "old");
    auto made = textAt(stored, "new");
    if (!old || !made || !isPlainName(*old) || !isPlainName(*made) || *old == *made) return std::nullopt;
    return Replacement{.old = std::move(*old), .made = std::move(*made)};
}

/// The edits that "replacing.data" names. Most starts find no such file, and make none.
std::vector<Replacement> unfinishedEdits(const Files& files) {
    std::vector<Replacement> edits;
    if (!files.exists(replacementsFile())) return edits;
    for (const Json& stored : StoredList(files, storedFiles::replacedCars).items()) {
        if (auto edit = parseReplacement(stored)) edits.push_back(std::move(*edit));
    }
    return edits;
}

Status recordEdit(const Files& files, const Replacement& edit) {
    return StoredList(files, storedFiles::replacedCars).change([&](Items& items) {
        items.push_back(Json{{"old", edit.old}, {"new", edit.made}});
    });
}

/// Forgets the edits given. The file goes with the last of them, as removing works even on a full disk.
Status forgetEdits(const Files& files, const std::vector<Replacement>& settled) {
    Items left;
    for (Json& stored : StoredList(files, storedFiles::replacedCars).items()) {
        const auto edit = parseReplacement(stored);
        if (edit && std::ranges::find(settled, *edit) == settled.end()) left.push_back(std::move(stored));
    }
    if (!left.empty()) return files.replace(replacementsFile(), encodeJson(Json(left)));
    return files.exists(replacementsFile()) ? files.remove(replacementsFile()) : Status();
}

/// Takes a car off the list by the change given. The folder is marked before the list lets the car go, and a car
/// whose mark cannot be written stays listed. A kill between the two leaves it listed and marked, which the next
/// start keeps; the other way round, it would leave a folder that no list speaks of, and a list made anew later
/// would bring the car back.
Status takeOff(const Files& files, std::string_view listName, std::string_view name,
               const std::function<void(Items&)>& change) {
    if (const Status marked = markForRemoval(files, name); !marked) return marked;
    const Status listed = carList(files, listName).change(change);
    if (!listed) std::ignore = unmark(files, name);
    return listed;
}

/// Of each edit that "replacing.data" still names, the new version stays where the list names it, and the old one
/// otherwise: the other is marked and added to `names`, and taken off a list made anew that names both. The version
/// that stays is unmarked and taken out of `names`. A kill cut the edit short, or a write failed: while "delete.data"
/// marks the new version and not the old one, only this record tells a start to remove the old one once the list
/// names the new one.
Status settleEdits(const Files& files, std::string_view listName, const std::vector<Replacement>& edits,
                   std::vector<std::string>& names) {
    if (edits.empty()) return {};
    Status settled;
    std::vector<std::string> going;
    std::vector<std::string> staying;
    for (const Replacement& edit : edits) {
        const Items listed = carList(files, listName).items();
        if (std::ranges::none_of(listed, isNamed(edit.made))) {
            going.push_back(edit.made);
            continue;
        }
        // A list made anew from a damaged one may name both.
        if (std::ranges::any_of(listed, isNamed(edit.old))) {
            const Status off =
                carList(files, listName).change([&](Items& items) { std::erase_if(items, isNamed(edit.old)); });
            if (!off) {
                settled = off;
                continue;
            }
        }
        going.push_back(edit.old);
        staying.push_back(edit.made);
    }
    // Marked before any of them goes, so that a list made anew after a kill in the midst shows the versions that stay.
    const Status marked = deleteList(files).change([&](Items& items) {
        for (const std::string& name : staying) {
            std::erase_if(items, [&](const Json& item) { return asText(item) == name; });
        }
        for (const std::string& name : going) items.emplace_back(name);
    });
    if (!marked) return marked;
    for (const std::string& name : going) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    std::erase_if(names, [&](const std::string& name) { return std::ranges::find(staying, name) != staying.end(); });
    return settled;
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

// A list made anew just now may name the car already, from its folder.
Status SavedCars::add(const SavedEntry& entry) const {
    return carList(files_, listName_).change([&](Items& items) {
        std::erase_if(items, isNamed(entry.name));
        items.push_back(toJson(entry));
    });
}

Addition SavedCars::addNew(const SavedEntry& entry, const std::function<Status(const FilePath& folder)>& write,
                           std::optional<std::string_view> replaces) const {
    std::optional<Replacement> edit;
    if (replaces && *replaces != entry.name && isPlainName(*replaces)) {
        edit = Replacement{.old = std::string(*replaces), .made = entry.name};
    }
    // Marked before it is made, so that a start removes whatever of it a kill leaves unlisted.
    if (const Status marked = markForRemoval(files_, entry.name); !marked) return {.listed = marked};
    Status listed = write(CarFolder::saved(entry.name).path);
    // Recorded before the list lets the old car go: until its mark is written, only this tells a start to remove it.
    if (listed && edit) listed = recordEdit(files_, *edit);
    if (listed) {
        listed = carList(files_, listName_).change([&](Items& items) {
            std::erase_if(items, [&](const Json& item) {
                return isNamed(entry.name)(item) || (edit && isNamed(edit->old)(item));
            });
            items.push_back(toJson(entry));
        });
    }
    if (!listed) {
        // Its mark stays while anything of it does, and the edit's record while its mark does.
        if (removeUnlisted({entry.name}).empty() && unmark(files_, entry.name) && edit) {
            std::ignore = forgetEdits(files_, {*edit});
        }
        return {.listed = listed};
    }
    if (!edit) return {.unmarked = unmark(files_, entry.name)};

    // The old car's mark and the new one's go in one write, so that "delete.data" never marks both versions: a list
    // made anew shows the one that stays. Where it cannot be written, the record stays, and the next start does it.
    Status swapped = deleteList(files_).change([&](Items& names) {
        eraseLastMark(names, entry.name);
        names.emplace_back(edit->old);
    });
    if (swapped) swapped = forgetEdits(files_, {*edit});
    return {.unmarked = swapped};
}

Status SavedCars::retire(std::string_view name) const {
    return takeOff(files_, listName_, name, [&](Items& items) { std::erase_if(items, isNamed(name)); });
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

Status SavedCars::removeRetired() const {
    std::vector<std::string> names = retiredNames(files_);
    const auto edits = unfinishedEdits(files_);
    const Status settled = settleEdits(files_, listName_, edits, names);
    if (names.empty()) return settled;

    const auto left = removeUnlisted(names);
    Status written = deleteList(files_).change([&](Items& items) { items.assign(left.begin(), left.end()); });
    if (written && settled && files_.exists(replacementsFile())) written = forgetEdits(files_, edits);
    return written ? settled : written;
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
