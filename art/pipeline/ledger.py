"""The record of what has been baked into a build folder, which is what lets a bake skip and tidy up."""

import json

FILE_NAME = "baked.json"


class Ledger:
    def __init__(self, build_folder):
        self._folder = build_folder
        try:
            stored = json.loads((build_folder / FILE_NAME).read_text())
        except (OSError, ValueError):
            stored = {}
        self.stamp = stored.get("stamp")  # of the sources at the last full bake
        self.entries = stored.get("entries", {})  # path: {"family", "digest", "files", "size"}

    def is_current(self, path, digest):
        entry = self.entries.get(path)
        return entry is not None and entry["digest"] == digest and self._has_files(entry)

    def is_complete(self):
        return all(map(self._has_files, self.entries.values()))

    def replace_entries(self, entries):
        """Also deletes the files that only the old entries name, and the folders that this empties."""
        for name in sorted(_files_of(self.entries) - _files_of(entries)):
            file = self._folder / name
            file.unlink(missing_ok=True)
            for folder in file.parents:
                if folder == self._folder or not folder.is_dir() or any(folder.iterdir()):
                    break
                folder.rmdir()
        self.entries = entries

    def save(self):
        (self._folder / FILE_NAME).write_text(json.dumps({"stamp": self.stamp, "entries": self.entries}))

    def _has_files(self, entry):
        return all((self._folder / name).exists() for name in entry["files"])


def _files_of(entries):
    return {name for entry in entries.values() for name in entry["files"]}
