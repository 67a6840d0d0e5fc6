#include "tests/soak/SoakFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

const char LockFile[] = "soak.lock";

namespace {

constexpr char GameFolder[] = "game";
constexpr char MediaFolder[] = "media";

/// A name that a soak writes. In its pattern "#" stands for a number and "*" for any text that is not empty.
struct Name {
    const char* pattern;
    fs::file_type type;
    /// Copied from dist/ into the game's folder, rather than written there.
    bool fromDist = false;
};

constexpr fs::file_type File = fs::file_type::regular;
constexpr fs::file_type Folder = fs::file_type::directory;
constexpr bool FromDist = true;

// The output folder itself: the report, what was sent and seen, what the game printed, and what a stall leaves.
const Name OutputNames[] = {
    {"report.txt", File},  {"events.log", File},   {"frames.log", File}, {"stdout.txt", File}, {"stderr.txt", File},
    {"stall-#.ppm", File}, {"stacks-#.txt", File}, {GameFolder, Folder}, {LockFile, File},
};

// The game's folder: the copy of what it needs, the soak's own ogre.cfg, and what the game writes as it plays.
const Name GameNames[] = {
    {"quelmgame", File, FromDist},
    {"lib*.so", File, FromDist},
    {"plugins.cfg", File, FromDist},
    {"resources.cfg", File, FromDist},
    {MediaFolder, Folder, FromDist},
    {"ogre.cfg", File},
    {"Ogre.log", File},
    {"screenshot_#.png", File},
};

bool fits(const std::string& name, const std::string& pattern) {
    const std::size_t wild = pattern.find_first_of("#*");
    if (wild == std::string::npos)
        return name == pattern;
    const std::string start = pattern.substr(0, wild), end = pattern.substr(wild + 1);
    if (name.size() <= start.size() + end.size() || name.compare(0, start.size(), start) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0)
        return false;
    const std::string middle = name.substr(start.size(), name.size() - start.size() - end.size());
    return pattern[wild] == '*' ||
           std::all_of(middle.begin(), middle.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

template <std::size_t Count>
const Name* find(const Name (&names)[Count], const std::string& name, fs::file_type type) {
    for (const Name& known : names)
        if (known.type == type && fits(name, known.pattern))
            return &known;
    return nullptr;
}

/// Whether a soak writes this entry, given as its path below the output folder.
bool writtenBySoak(const fs::path& relative, fs::file_type type, const fs::path& dist) {
    auto part = relative.begin();
    const std::string top = (part++)->string();
    if (part == relative.end())
        return find(OutputNames, top, type) != nullptr;
    if (top != GameFolder)
        return false;
    const std::string inGame = (part++)->string();
    if (part == relative.end())
        return find(GameNames, inGame, type) != nullptr;
    if (inGame != MediaFolder)
        return false;
    // A soak copies the media whole, so they hold just what the game's media do.
    return fs::status(dist / relative.lexically_relative(GameFolder)).type() == type;
}

} // namespace

FolderLock::~FolderLock() {
    if (taken())
        close(mFile);
}

FolderLock::Outcome FolderLock::take(const fs::path& folder, bool make) {
    const fs::path file = folder / LockFile;
    if (!make && !fs::is_regular_file(fs::symlink_status(file)))
        return NoLockFile;
    // Never through a link, and never waiting on a pipe; the lock ends with the process, not with its children.
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (make ? O_CREAT : 0);
    const int opened = open(file.c_str(), flags, 0600);
    if (opened < 0)
        throw fs::filesystem_error("cannot open", file, std::error_code(errno, std::generic_category()));
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        close(opened);
        return HeldElsewhere;
    }
    if (taken())
        close(mFile);
    mFile = opened;
    return Taken;
}

void copyGame(const fs::path& dist, const fs::path& game) {
    fs::create_directories(game);
    for (const fs::directory_entry& entry : fs::directory_iterator(dist)) {
        const Name* name = find(GameNames, entry.path().filename().string(), entry.status().type());
        if (name && name->fromDist)
            fs::copy(entry.path(), game / entry.path().filename(), fs::copy_options::recursive);
    }
}

std::optional<fs::path> foreignEntry(const fs::path& out, const fs::path& dist) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
        const fs::path relative = entry.path().lexically_relative(out);
        if (!writtenBySoak(relative, entry.symlink_status().type(), dist))
            return relative;
    }
    return std::nullopt;
}
