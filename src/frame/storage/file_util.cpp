/*
 * Joins a path and a directory into a `FilePath`, hands it to `Files` and passes the status or
 * error back. On top of that it adds a few rules of its own: cutting text into lines, moving by
 * copy and remove, listing a tree by recursion and taking a path apart.
 */
#include "frame/storage/file_util.h"

#include <sstream>

namespace tw::inline frame {

std::optional<FileUtil::Attributes> FileUtil::getAttributes(Path path, Directory in) const {
    if (isDirectory(path, in)) return Attributes{Attributes::Mode::Folder, 0};
    if (const auto size = files_.size({path, in})) return Attributes{Attributes::Mode::File, *size};
    return std::nullopt;
}

Result<std::vector<std::string>> FileUtil::readLines(Path path, Directory in) const {
    const auto text = read(path, in);
    if (!text) return text.error();
    std::vector<std::string> lines;
    std::istringstream stream(*text);
    for (std::string line; std::getline(stream, line);) {
        // `getline` cuts at the line feed alone, so "a\r\nb" would leave "a\r". A line end at the
        // very end of the text adds no empty line.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

Status FileUtil::write(Path path, std::string_view bytes, Directory in) const {
    return files_.replace({path, in}, bytes);
}

Status FileUtil::append(Path path, std::string_view text, Directory in) const {
    return files_.append({path, in}, text);
}

Status FileUtil::rename(Path path, Path newName, Directory in) const {
    return files_.rename({path, in}, {newName, in});
}

Status FileUtil::move(const FilePath& from, const FilePath& to) const {
    // With equal paths the remove must not run, as it would delete the only file there is.
    if (const Status copied = copy(from, to); !copied || from == to) return copied;
    return files_.remove(from);
}

Status FileUtil::makeDirP(Path path, Directory in) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    return files_.makeFolder({path, in});
}

Status FileUtil::makeDirectory(Path parent, std::string_view name, Directory in) const {
    // `makeFolder` would make missing parents too, as `makeDirP` relies on; this test holds the
    // call to one level.
    if (!isDirectory(parent, in)) return failure("Parent directory doesn't exist.");
    return files_.makeFolder(FilePath(parent, in) / name);
}

Status FileUtil::removeDirRecursive(Path path, Directory in, bool childrenOnly) const {
    // `childrenOnly` counts only for a folder, which then stays, empty. A file is removed even
    // with it set.
    return childrenOnly && isDirectory(path, in) ? files_.emptyFolder({path, in}) : files_.removeTree({path, in});
}

Result<std::vector<std::string>> FileUtil::getFilesInDirectory(Path path, Directory in) const {
    auto names = files_.list({path, in});
    // This is the macOS Finder's own record of a folder. `dirRecursive` does not filter it out.
    if (names) std::erase(*names, ".DS_Store");
    return names;
}

FileUtil::Tree FileUtil::dirRecursive(Path folder, Directory in) const {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    Tree tree;
    collect({folder, in}, tree);
    return tree;
}

void FileUtil::collect(const FilePath& folder, Tree& tree) const {
    tree.folders.push_back(folder.name);
    // A folder that cannot be listed still stands in `folders`, but adds no entries and reports no
    // error.
    for (const std::string& name : files_.list(folder).valueOr({})) {
        const FilePath entry = folder / name;
        if (files_.isFolder(entry)) {
            collect(entry, tree);
        } else {
            tree.files.push_back(entry.name);
        }
    }
}

FileUtil::PathInfo FileUtil::pathinfo(Path path) {
    const size_t afterSlash = path.rfind('/') + 1;  // 0 when there is none
    const std::string filename(path.substr(afterSlash));
    // Without a dot `find` gives `npos`, which the minimum turns into the length, so the extension
    // is empty and `substr` does not throw. "x/a.tar.gz" gives "x/", "a" and ".tar.gz"; ".rc" has
    // an empty basename.
    const size_t dot = std::min(filename.find('.'), filename.size());
    return {std::string(path.substr(0, afterSlash)), filename, filename.substr(0, dot), filename.substr(dot)};
}

}  // namespace tw::inline frame
