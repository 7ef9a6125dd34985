/*
 * Keeps JSON values as files: a save goes through a temporary file that is read back and then
 * renamed over the real one, and a load decodes the file afresh. The loads that are given an
 * initial value fall back on it when the stored one is absent or does not fit. Failed writes are
 * remembered by file, in a state shared with the alert's callback, so that repeated failures of
 * one file do not raise the alert each time.
 */
#include "frame/storage/data_store.h"

#include <nlohmann/json.hpp>

#include "frame/storage/stored_value.h"

namespace tw::inline frame {

bool DataStore::save(std::string_view name, const Json& value, Directory directory) const {
    const FilePath file(name, directory);
    const Saved saved = store(file, value);
    // An unstorable value never reached the disk, so it neither raises the alert nor clears an
    // earlier failure.
    if (saved != Saved::Unstorable) note(file, saved == Saved::Yes);
    return saved == Saved::Yes;
}

bool DataStore::saveQuietly(std::string_view name, const Json& value, Directory directory) const {
    const FilePath file(name, directory);
    const bool saved = store(file, value) == Saved::Yes;
    // Success clears the record here too, or the next failed `save` of this file would stay
    // silent. A quiet failure is not recorded, because the child has not heard of it.
    if (saved) told_->unwritten.erase(file);
    return saved;
}

void DataStore::reportWrite(std::string_view name, const Status& written, Directory directory) const {
    note({name, directory}, static_cast<bool>(written));
}

void DataStore::note(const FilePath& file, bool written) const {
    if (written) {
        told_->unwritten.erase(file);
    } else if (told_->unwritten.insert(file).second) {
        // Reached only when the file was not yet in the set: of three failures in a row the first
        // gets here, and after a success the next failure does again.
        showStorageAlert();
    }
}

void DataStore::showStorageAlert() const {
    // Raises the flag and tests its old value in one step. Only the callback below lowers it,
    // through its own share of the state and not through `this`.
    if (std::exchange(told_->alertOpen, true)) return;
    desktop_.showAlert(
        {.title = "!!", .message = "Not enough storage.", .buttons = {"Ok"}, .onClose = [told = told_](int) {
             told->alertOpen = false;
         }});
}

DataStore::Saved DataStore::store(const FilePath& file, const Json& value) const {
    // Not a failure of the disk: there is nothing to keep.
    if (!isStorable(value)) return Saved::Unstorable;
    const FilePath temporary = Files::temporaryFor(file);
    Status status = files_.write(temporary, encodeJson(value));
    if (status) {
        // The check must come before the rename, which gives up the old contents: only a file that
        // decodes to a storable value may take their place.
        const auto readBack = readJson(files_, temporary);
        if (!readBack || !isStorable(*readBack)) status = failure("it does not read back");
    }
    // Each step runs only if those before it worked, so `status` still holds the first failure
    // when it is logged.
    if (status) status = files_.rename(temporary, file);
    if (status) return Saved::Yes;

    log_.error("cannot save {}: {}", file.name, status.error().reason);
    std::ignore = files_.removeTree(temporary);
    return Saved::Failed;
}

Json DataStore::load(std::string_view name, const Json& initial, Directory directory) const {
    if (!files_.exists({name, directory})) {
        // `initial` is returned whether or not this save works. A null or false one makes no file,
        // so the next load comes here again.
        if (directory != Directory::Resource) save(name, initial, directory);
        return initial;
    }
    auto stored = loadJson(name, directory);
    // A stored false is readable but counts as no value, so it ends in `initial` as a value of the
    // wrong type does.
    if (stored && isStorable(*stored)) {
        if (auto value = likeModel(std::move(*stored), initial)) return std::move(*value);
    }
    log_.debug("Waring (data_manager): fail to load {}!!!", name);
    return initial;
}

Json DataStore::load(std::string_view name) const {
    if (auto stored = loadJson(name); stored && isStorable(*stored)) return std::move(*stored);
    // This only chooses the log text; both cases give the empty record.
    if (files_.exists({name, Directory::Documents})) {
        log_.debug("Waring (data_manager): fail to load {}!!!", name);
    } else {
        log_.debug("Waring (data_manager): {} has no init data!!!", name);
    }
    return Json::object();
}

int DataStore::loadInteger(std::string_view name, int initial) const {
    // `load` accepts any number for a whole one, so the conversion can still come out empty and
    // needs the fallback.
    return asInteger(load(name, Json(initial))).value_or(initial);
}

std::optional<Json> DataStore::loadJson(std::string_view name, Directory directory) const {
    auto stored = readJson(files_, {name, directory});
    // A stored null counts as absent here, but a stored false is handed on, unlike in `load`.
    if (!stored || stored->is_null()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(*stored));
}

std::optional<std::string> DataStore::loadText(std::string_view name) const {
    const auto stored = loadJson(name);
    return stored ? asText(*stored) : std::nullopt;
}

std::vector<std::string> DataStore::loadTexts(std::string_view name, Directory directory) const {
    std::vector<std::string> texts;
    const auto stored = loadJson(name, directory);
    if (!stored || !stored->is_array()) return texts;
    for (const Json& item : *stored) {
        // Items that give no text are skipped, so an index in the result may differ from the one
        // in the file.
        if (auto text = asText(item)) texts.push_back(std::move(*text));
    }
    return texts;
}

std::optional<Json> DataStore::loadJsonSafe(std::string_view name, Directory directory,
                                            const std::function<std::optional<Json>()>& onMissing) const {
    // With an empty `onMissing` this is plain `loadJson`, which finds nothing for a missing file.
    return onMissing && !files_.exists({name, directory}) ? onMissing() : loadJson(name, directory);
}

std::string DataStore::read(std::string_view name, Directory directory) const {
    return files_.read({name, directory}).valueOr({});
}

bool DataStore::write(std::string_view name, std::string_view bytes, Directory directory) const {
    return static_cast<bool>(files_.replace({name, directory}, bytes));
}

bool DataStore::doesFileExist(std::string_view name, Directory directory) const {
    const bool exists = files_.isFile({name, directory});
    if (!exists) log_.debug("File dos not exist: {}", name);
    return exists;
}

bool DataStore::destroy(std::string_view name) const {
    return static_cast<bool>(files_.remove({name, Directory::Documents}));
}

}  // namespace tw::inline frame
