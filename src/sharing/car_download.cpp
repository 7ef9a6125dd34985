/*
 * Fetches a shared car's files into the cache and then saves them as one car. The document comes
 * first, and its answer sets off the other requests. A counter of awaited files falls as each
 * arrives or proves absent; at zero, finish gathers the bytes, stores them and reports the saved
 * document. The first failure sets blocked_, after which the download can no longer complete.
 */
#include "sharing/car_download.h"

#include <nlohmann/json.hpp>

#include "car/document/car_document.h"
#include "car/storage/car_folder.h"
#include "frame/text/ids.h"

namespace tw::sharing {
namespace {

constexpr size_t folderNameLength = 12;

using CarFiles = std::vector<ArchiveMember>;

// Stops at the first failure and leaves what it has written, so on an error the folder must be
// taken as unfinished.
Status writeFolder(const Files& files, const FilePath& folder, const CarFiles& contents) {
    if (const Status made = files.makeFolder(folder); !made) return made;
    for (const auto& [name, bytes] : contents) {
        if (const Status written = files.write(folder / name, bytes); !written) return written;
    }
    return {};
}

/// Only the callbacks of its requests hold it, so it ends with them when the client cancels.
class CarDownload : public std::enable_shared_from_this<CarDownload> {
    /// A method as a callback that keeps the download alive.
    template <typename Method, typename... Args>
    auto bound(Method method, Args... args) {
        // The arguments are copied into the callback, but a string_view copies no text: the names
        // passed must outlive the request. shared_from_this needs an owner to exist, which is why
        // the work begins in start and not in the constructor.
        return std::bind_front(method, shared_from_this(), args...);
    }

public:
    CarDownload(NetworkModule& client, DownloadOrder order)
        : client_(client), files_(client.app().engine.files), order_(std::move(order)) {}

    void start() {
        if (!isThumbPath(order_.item.tb)) return refuse(networkError("bad path"));
        // A failed request has shown its tip already, so giveUp is bound here; refuse would open a
        // second one.
        client_.peekJson(order_.item, bound(&CarDownload::onDocument), bound(&CarDownload::giveUp));
    }

private:
    void onDocument(const HttpResponse& answer) {
        // The parse is only a check. The raw body is kept, and that is what gets written as the
        // document.
        if (!car::parseCarDocument(answer.body)) return refuse(networkError("bad car"));
        answer_ = answer;

        // Counted first, since a file that is in the cache arrives inside the call.
        if (order_.extras == CarExtras::CustomArchive) {
            awaited_ = 2;
            fetch(sharedFiles::custom);
        } else {
            // Record, body and thumbnail. If the server lacks the record, its failed check takes
            // the count from 3 to 2 without a fetch.
            awaited_ = 3;
            fetchIfThere(sharedFiles::record);
            fetchIfThere(sharedFiles::body);
        }
        fetch(sharedFiles::thumb);
    }

    // Asks whether the file exists before fetching it. A failed check, whatever its cause, counts
    // as an absent file and shows no tip, but once the check succeeds a failed fetch ends the
    // download.
    void fetchIfThere(std::string_view name) {
        const auto onThere = [self = shared_from_this(), name](const HttpResponse&) { self->fetch(name); };
        client_.checkUrl(order_.baseUrl, order_.item.pathOf(name), onThere, bound(&CarDownload::countOff), noTip);
    }

    void fetch(std::string_view name) {
        // A fetch can fail inside its own call, on a bad path, and the one after it is then not
        // sent.
        if (blocked_) return;
        client_.requestThumb(order_.baseUrl, order_.item.pathOf(name), bound(&CarDownload::onFile, name),
                             bound(&CarDownload::giveUp));
    }

    void onFile(std::string_view name, const CachedFile& cached) {
        fetched_.emplace(name, cached.file);
        countOff();
    }

    void countOff() {
        if (--awaited_ == 0 && !blocked_) finish();
    }

    void finish() {
        const auto contents = gather();
        if (!contents) return refuse(contents.error());
        const auto name = store(*contents);
        if (!name) {
            // The alert takes the place of the tip, so giveUp is called directly and not through
            // refuse.
            client_.alertNoStorage();
            return giveUp();
        }
        if (order_.onComplete) order_.onComplete(answer_, car::CarFolder::saved(*name).document());
    }

    /// In the order of writing. The car's own files come last, so that none of an archive's can take their place.
    Result<CarFiles> gather() const {
        CarFiles contents;
        for (const auto& [name, file] : fetched_) {
            auto bytes = files_.read(file);
            if (!bytes) return Failure{std::string(noStorage)};
            if (name != sharedFiles::custom) {
                contents.push_back({std::string(name), std::move(*bytes)});
                continue;
            }
            const auto custom = unpackCustomFiles(*bytes);
            if (!custom) return custom;
            // The map is sorted by name and not by order of writing, so the archive's files go in
            // front of those already gathered.
            contents.insert(contents.begin(), custom->begin(), custom->end());
        }
        contents.push_back({std::string(sharedFiles::document), answer_.body});
        return contents;
    }

    /// Answers the name of the car's folder.
    Result<std::string> store(const CarFiles& contents) const {
        const car::SavedCars saved = client_.savedCars();
        // A car downloaded before keeps its folder and its files; the contents just fetched are
        // not written.
        if (const auto known = saved.findDownload(order_.item.id)) {
            const Status moved = saved.moveToEnd(known->name);
            return moved ? Result(known->name) : moved.error();
        }

        // The list is written last, so a crash cannot leave it naming a half-written car.
        const std::string name = freeFolderName();
        const car::Addition added =
            saved.addNew({.name = name, .uploaded = true, .id = order_.item.id},
                         [&](const FilePath& folder) { return writeFolder(files_, folder, contents); });
        if (!added.listed) return added.listed.error();
        // Only `listed` decides the result. A failure with the deleted cars is reported, and the
        // car still counts as saved.
        client_.app().data.reportWrite(storedFiles::deletedCars, added.unmarked);
        return name;
    }

    std::string freeFolderName() const {
        const std::string prefix(isFreeMode() ? freeModePrefix : "");
        // Draws names until one has no folder yet, so the files cannot land among another car's.
        // The prefix stays part of the name, and postArchive later reads the mode from it.
        for (;;) {
            const std::string name = prefix + getUID(client_.app().engine.random, folderNameLength);
            if (!files_.exists(car::CarFolder::saved(name).path)) return name;
        }
    }

    bool isFreeMode() const {
        // The dereference relies on onDocument having accepted this same body.
        return order_.extras == CarExtras::CustomArchive && boolAt(*parseJson(answer_.body), "isFreeMode") == true;
    }

    void refuse(const Failure& why) { client_.block(why, bound(&CarDownload::giveUp)); }

    void giveUp() {
        // The exchange lets only the first failure through: when two requests fail, the second
        // finds the flag set and calls nobody.
        if (!std::exchange(blocked_, true) && order_.onBlock) order_.onBlock();
    }

    NetworkModule& client_;
    const Files& files_;
    DownloadOrder order_;
    HttpResponse answer_;                           ///< to the request for the document
    std::map<std::string_view, FilePath> fetched_;  ///< in the cache, by their names in the car's folder
    int awaited_ = 0;
    bool blocked_ = false;
};

}  // namespace

void downloadCar(NetworkModule& client, DownloadOrder order) {
    // This pointer is gone after the statement, so the download lives on only through the
    // callbacks that start has handed out.
    std::make_shared<CarDownload>(client, std::move(order))->start();
}

}  // namespace tw::sharing
