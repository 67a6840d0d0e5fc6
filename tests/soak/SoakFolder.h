#pragma once

#include <filesystem>
#include <optional>

// What a soak puts in its output folder: what it writes itself, and the copy of the game that it plays. The tool
// empties a folder only when it holds nothing else, so that no file of the user's goes with it.

/// The file in a soak's output folder that the soak holds locked while it runs.
extern const char LockFile[];

/// A soak's hold on its output folder, so that a second soak there is refused rather than emptying it under the first.
/// It is a lock on the folder's lock file, which the system lets go when the process ends, so that the lock file of a
/// soak that died holds nothing. The lock file stays when the folder is emptied: another file by its name would be a
/// second lock.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum Outcome { Taken, HeldElsewhere, NoLockFile };
    /// Takes the lock of `folder`, making its lock file when `make`. Without `make` nothing is opened unless the folder
    /// holds a regular lock file. Changes nothing in the folder but for the file it makes. Throws when the file cannot
    /// be made or opened.
    Outcome take(const std::filesystem::path& folder, bool make);
    bool taken() const { return mFile >= 0; }

private:
    int mFile = -1;
};

/// Copies into `game` from `dist` what the game needs to run: the program, its libraries, its configuration but for
/// ogre.cfg, and its media. The pictures and logs of earlier plays there stay behind.
void copyGame(const std::filesystem::path& dist, const std::filesystem::path& game);

/// The first thing below `out` that a soak does not write, relative to `out`; nothing when all of it is a soak's.
/// `dist` is where the soak's copy of the game comes from, and the copy's media may hold only what that holds. A soak
/// writes no links, pipes or the like, so any of them counts as foreign; nothing is opened or followed.
std::optional<std::filesystem::path> foreignEntry(const std::filesystem::path& out, const std::filesystem::path& dist);
