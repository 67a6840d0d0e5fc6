#pragma once

#include <filesystem>
#include <optional>

// What a soak puts in its output folder: what it writes itself, and the copy of the game that it plays. The tool
// empties a folder only when it holds nothing else, so that no file of the user's goes with it.

/// Copies into `game` from `dist` what the game needs to run: the program, its libraries, its configuration but for
/// ogre.cfg, and its media. The pictures and logs of earlier plays there stay behind.
void copyGame(const std::filesystem::path& dist, const std::filesystem::path& game);

/// The first thing below `out` that a soak does not write, relative to `out`; nothing when all of it is a soak's.
/// `dist` is where the soak's copy of the game comes from, and the copy's media may hold only what that holds. A soak
/// writes no links, pipes or the like, so any of them counts as foreign; nothing is opened or followed.
std::optional<std::filesystem::path> foreignEntry(const std::filesystem::path& out, const std::filesystem::path& dist);
