#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/files.h"

namespace tw::inline frame {

/// The file operations of the game, in the documents directory unless another is named.
class FileUtil {
public:
    using Path = std::string_view;

    static constexpr Directory documents = Directory::Documents;

    struct Attributes {
        enum class Mode { File, Folder };

        Mode mode;
        uint64_t size;  ///< bytes; 0 for a folder
    };

    struct Tree {
        std::vector<std::string> files;
        std::vector<std::string> folders;  ///< the top one first, and each before those below it
    };

    struct PathInfo {
        std::string dirname;   ///< with its last "/"
        std::string filename;  ///< `basename` and `extname`
        std::string basename;
        std::string extname;  ///< from the first "."
    };

    explicit FileUtil(const Files& files) : files_(files) {}

    bool exists(Path path, Directory in = documents) const { return files_.exists({path, in}); }
    bool fileExists(Path path, Directory in = documents) const { return files_.isFile({path, in}); }
    bool isDirectory(Path path, Directory in = documents) const { return files_.isFolder({path, in}); }
    std::optional<Attributes> getAttributes(Path path, Directory in = documents) const;

    Result<std::string> read(Path path, Directory in = documents) const { return files_.read({path, in}); }
    /// Without their line ends.
    Result<std::vector<std::string>> readLines(Path path, Directory in = documents) const;
    /// Whole or not at all.
    Status write(Path path, std::string_view bytes, Directory in = documents) const;
    Status append(Path path, std::string_view text, Directory in = documents) const;

    /// A file or an empty folder.
    Status remove(Path path, Directory in = documents) const { return files_.remove({path, in}); }
    Status rename(Path path, Path newName, Directory in = documents) const;
    Status copy(const FilePath& from, const FilePath& to) const { return files_.copy(from, to); }
    /// The source goes only once its copy stands.
    Status move(const FilePath& from, const FilePath& to) const;

    /// Makes the folder and every missing one above it.
    Status makeDirP(Path path, Directory in = documents) const;
    /// Makes one folder in a parent that exists.
    Status makeDirectory(Path parent, std::string_view name, Directory in = documents) const;
    /// A folder with all it holds, or a file. Links are removed, never followed.
    Status removeDirRecursive(Path path, Directory in = documents, bool childrenOnly = false) const;

    Result<std::vector<std::string>> getFilesInDirectory(Path path, Directory in = documents) const;
    Tree dirRecursive(Path folder, Directory in = documents) const;

    static PathInfo pathinfo(Path path);

private:
    void collect(const FilePath& folder, Tree& tree) const;

    const Files& files_;
};

}  // namespace tw::inline frame
