/*
 * Keeps cars, download counts and reports as files with numbers for names, and has no index but
 * the folders themselves. New numbers come from listing a folder, so a number is chosen and used
 * under one hold of mutex_, and the private methods count on their caller to hold it. fileOf takes
 * no lock: a car appears by a single rename, and no method here changes it afterwards.
 */
#include "share_server/car_store.h"

#include <algorithm>
#include <charconv>

#include "runtime/io/archive.h"

namespace tw::share_server {
namespace {

const FilePath carsFolder("cars", Directory::Documents);
const FilePath downloadsFolder("downloads", Directory::Documents);
const FilePath reportsFolder("reports", Directory::Documents);
/// A car is put together here, so that no list shows half of one.
const FilePath incomingFolder("incoming", Directory::Documents);

}  // namespace

int leadingNumber(std::string_view text) {
    // from_chars leaves this 0 when there is no number or it does not fit. Text after the number
    // is ignored, so "12.txt" gives 12, and "-3" is raised to 0.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::max(number, 0);
}

Result<int> CarStore::add(std::string_view archive) {
    const auto members = unpackZip(archive, {.plainNamesOnly = true});
    if (!members) return members.error();
    for (const std::string_view needed : {"data.json", "thumb.png"}) {
        if (std::ranges::count(*members, needed, &ArchiveMember::name) == 0) return failure("no {}", needed);
    }

    const std::scoped_lock lock(mutex_);
    const int id = nextNumberIn(carsFolder);
    // An upload that failed midway may have left files here, and they would become part of this
    // car.
    Status stored = files_.removeTree(incomingFolder);
    for (const auto& [name, bytes] : *members) {
        // After the first failure the remaining steps are skipped, so that its error is the one
        // returned.
        if (stored) stored = files_.replaceMakingFolder(incomingFolder / name, bytes);
    }
    // The rename needs its parent folder, which does not exist before the first upload.
    if (stored) stored = files_.makeFolder(carsFolder);
    if (stored) stored = files_.rename(incomingFolder, carsFolder / std::to_string(id));
    return stored ? Result(id) : stored.error();
}

std::vector<CarStore::Car> CarStore::cars() const {
    const std::scoped_lock lock(mutex_);
    std::vector<Car> cars;
    for (const int id : numbersIn(carsFolder)) cars.push_back({id, downloadsOf(id)});
    return cars;
}

Result<std::string> CarStore::fileOf(int id, std::string_view name) const {
    // The name becomes part of a path, so it is checked before any file is touched.
    if (!isPlainName(name)) return failure("not a file name");
    return files_.read(carsFolder / std::to_string(id) / name);
}

void CarStore::countDownload(int id) {
    const std::scoped_lock lock(mutex_);
    // A count that cannot be written is dropped, and the caller is not told.
    std::ignore = files_.replaceMakingFolder(downloadsFolder / std::to_string(id), std::to_string(downloadsOf(id) + 1));
}

Status CarStore::addReport(std::string_view type, std::string_view content) {
    const std::scoped_lock lock(mutex_);
    return files_.replaceMakingFolder(reportsFolder / fmt::format("{}.txt", nextNumberIn(reportsFolder)),
                                      fmt::format("{}\n{}", type, content));
}

std::vector<int> CarStore::numbersIn(const FilePath& folder) const {
    std::vector<int> numbers;
    for (const std::string& name : files_.list(folder).valueOr({})) {
        // 0 means that the name does not begin with a usable number, so such entries are passed
        // over.
        if (const int number = leadingNumber(name)) numbers.push_back(number);
    }
    std::ranges::sort(numbers, std::greater());
    return numbers;
}

int CarStore::nextNumberIn(const FilePath& folder) const {
    const std::vector numbers = numbersIn(folder);
    // The highest number comes first: 7, 3 and 1 give 8, and the gaps are not filled.
    return numbers.empty() ? 1 : numbers.front() + 1;
}

int CarStore::downloadsOf(int id) const {
    return leadingNumber(files_.read(downloadsFolder / std::to_string(id)).valueOr(""));
}

}  // namespace tw::share_server
