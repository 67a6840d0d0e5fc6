#pragma once

#include "kivcore/CKiv_String.h"

namespace CKiv {

/// A string that holds a path: a folder (with its last separator), a name, and an extension (without its dot). Both
/// '/' and '\' separate folders, here and when the file is opened; the one that this class adds is '\' on every
/// system. A separator or a dot at the very end belongs to the name: "dir/" has no folder, and "file." no extension.
class Filename : public STRING {
public:
    Filename() = default;
    Filename(char* path) : STRING(path) {}
    /// Above 2046 bytes, throws Exception (EKIV_EXC_STRING_LIMITATION); the other constructors have no limit.
    Filename(char const* path);
    Filename(const STRING& path) : STRING(path) {}
    Filename(const Filename& other) = default;
    Filename& operator=(const Filename& other) = default;
    using STRING::operator=;
    ~Filename() override;

    void GetComponents(STRING& folder, STRING& name, STRING& extension) const;
    /// The folder.
    Filename GetPath() const;
    Filename GetName() const;
    Filename GetExtension() const;
    Filename GetNameExtension() const;

    /// Replaces the parts that aren't null. A folder of "." is left out of the result.
    void SetComponents(char const* folder, char const* name, char const* extension);
    void SetPath(const STRING& folder) { SetComponents(folder.c_str(), nullptr, nullptr); }
    void SetName(const STRING& name) { SetComponents(nullptr, name.c_str(), nullptr); }
    void SetExtention(const STRING& extension) { SetComponents(nullptr, nullptr, extension.c_str()); }

    void RemovePath();
    /// Cuts `folder` off the front when the path begins with exactly that text and its separator ('\' unless
    /// `folder` brings its own), and empties a path that is the folder itself.
    void RemovePath(const STRING& folder);
    /// Puts `folder` in front, and a '\' between unless it ends in one: even after a '/' or an empty folder.
    void PrependPath(const STRING& folder);
    /// Moves the text up to and including the first '\' into `first`; false without one. A '/' does not count.
    bool GetNextSubdir(Filename& first);
    void RemoveTrailingSlash();
    /// An empty path becomes a lone '\'.
    void EnsureTrailingSlash();

    /// True when the file can be opened for reading. A folder is not a file.
    bool FileExists() const;
    /// Deletes the file.
    bool UnLink() const;
    /// Never overwrites: false when `to` exists.
    static bool Rename(const STRING& from, const STRING& to);
    bool MatchesWildcard(const STRING& pattern) const;
};

/// True when the whole text matches, in either case: '?' stands for one byte and '*' for any run of bytes.
bool WildcardMatch(char const* text, char const* pattern);

} // namespace CKiv
