#include "kivcore/CKiv_Filename.h"

#include "kivcore/CKiv_Platform.h"

namespace CKiv {
namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

struct PathParts {
    Filename folder;
    Filename name;
    Filename extension;

    explicit PathParts(const STRING& path) {
        unsigned nameStart = path.GetLength();
        while (nameStart > 0 && !isSeparator(path[nameStart - 1]))
            --nameStart;
        if (nameStart == path.GetLength()) {
            name = path;
            return;
        }
        folder = path.Left(nameStart);
        name = path.RightFrom(nameStart);
        if (const int extensionLength = name.ReverseFind('.'); extensionLength > 0) {
            extension = name.Right(extensionLength);
            name.TrimRight(extensionLength + 1);
        }
    }

    void appendNameAndExtension(STRING& path) const {
        path += name;
        if (extension.IsEmpty())
            return;
        path += '.';
        path += extension;
    }
};

} // namespace

Filename::Filename(char const* path) {
    *this = path;
}

Filename::~Filename() = default;

void Filename::GetComponents(STRING& folder, STRING& name, STRING& extension) const {
    const PathParts parts(*this);
    folder = parts.folder;
    name = parts.name;
    extension = parts.extension;
}

Filename Filename::GetPath() const {
    return PathParts(*this).folder;
}

Filename Filename::GetName() const {
    return PathParts(*this).name;
}

Filename Filename::GetExtension() const {
    return PathParts(*this).extension;
}

Filename Filename::GetNameExtension() const {
    Filename file;
    PathParts(*this).appendNameAndExtension(file);
    return file;
}

void Filename::SetComponents(char const* folder, char const* name, char const* extension) {
    PathParts parts(*this);
    if (folder)
        parts.folder = STRING(folder);
    if (name)
        parts.name = STRING(name);
    if (extension)
        parts.extension = STRING(extension);

    if (!parts.folder.IsEmpty())
        parts.folder.EnsureTrailingSlash();
    if (parts.folder == "./" || parts.folder == ".\\")
        parts.folder.Empty();
    *this = parts.folder;
    parts.appendNameAndExtension(*this);
}

void Filename::RemovePath() {
    *this = GetNameExtension();
}

void Filename::RemovePath(const STRING& folder) {
    if (GetLength() == folder.GetLength()) {
        if (*this == folder)
            Empty();
        return;
    }
    Filename prefix(folder);
    prefix.EnsureTrailingSlash();
    if (Left(prefix.GetLength()) == prefix)
        TrimLeft(prefix.GetLength());
}

void Filename::PrependPath(const STRING& folder) {
    *this = folder + (folder.Right() == '\\' ? "" : "\\") + *this;
}

bool Filename::GetNextSubdir(Filename& first) {
    const int separator = Find('\\');
    if (separator < 0)
        return false;
    const STRING subdir = Left(separator + 1);
    TrimLeft(separator + 1);
    first = subdir;
    return true;
}

void Filename::RemoveTrailingSlash() {
    if (isSeparator(Right()))
        TrimRight(1);
}

void Filename::EnsureTrailingSlash() {
    if (!isSeparator(Right()))
        *this += '\\';
}

bool Filename::FileExists() const {
    const int file = Platform::OpenFile(c_str(), true);
    if (file == Platform::NoFile)
        return false;
    Platform::CloseFile(file);
    return true;
}

bool Filename::UnLink() const {
    return Platform::RemoveFile(c_str());
}

bool Filename::Rename(const STRING& from, const STRING& to) {
    return Platform::RenameFile(from.c_str(), to.c_str());
}

bool Filename::MatchesWildcard(const STRING& pattern) const {
    return WildcardMatch(c_str(), pattern.c_str());
}

bool WildcardMatch(char const* text, char const* pattern) {
    // Only the latest star ever has to take more: whatever an earlier one could add, it can take as well.
    char const* afterStar = nullptr;
    char const* starEnd = nullptr;
    while (*text) {
        if (*pattern == '*') {
            afterStar = ++pattern;
            starEnd = text;
        } else if (*pattern == '?' || SKIV_Character::UpperCase(*pattern) == SKIV_Character::UpperCase(*text)) {
            ++pattern;
            ++text;
        } else if (afterStar) {
            pattern = afterStar;
            text = ++starEnd;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

} // namespace CKiv
