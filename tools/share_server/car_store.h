#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/files.h"

namespace tw::share_server {

/// The server's folder: "cars/ID/" for each upload, "downloads/ID" for its count and "reports/N.txt".
/// Any thread may call it.
class CarStore {
public:
    struct Car {
        int id = 0;  ///< from 1, in the order of upload
        int downloads = 0;
    };

    explicit CarStore(const std::filesystem::path& folder) : files_({folder, folder, folder, folder}) {}

    /// Keeps the files of a zip archive that has at least a document and a thumbnail. Answers the car's id.
    Result<int> add(std::string_view archive);
    /// Newest first.
    std::vector<Car> cars() const;
    Result<std::string> fileOf(int id, std::string_view name) const;
    void countDownload(int id);

    Status addReport(std::string_view type, std::string_view content);

private:
    /// The entries of a folder that are named by a number, the highest first.
    std::vector<int> numbersIn(const FilePath& folder) const;
    int nextNumberIn(const FilePath& folder) const;
    int downloadsOf(int id) const;

    mutable std::mutex mutex_;
    Files files_;
};

/// 0 unless the text begins with a positive number that fits.
int leadingNumber(std::string_view text);

}  // namespace tw::share_server
