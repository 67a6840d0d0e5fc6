#pragma once

#include <ctime>

// The library's own: neither installed nor exported.
#pragma GCC visibility push(hidden)

/// All that the library asks of the operating system; not meant for its users. In every path, both '\' and '/'
/// separate folders.
namespace CKiv::Platform {

constexpr int NoFile = -1;

/// A descriptor, or NoFile. Opening for writing keeps the contents and creates a missing file. Reading opens only a
/// regular file, writing anything but a folder, and neither waits for the other end of a pipe.
int OpenFile(char const* path, bool readOnly);
void CloseFile(int file);
/// Both give the bytes that were transferred: 0 for a failure.
unsigned ReadFile(int file, void* buffer, unsigned count);
unsigned WriteFile(int file, const void* data, unsigned count);
/// These three give -1 for a failure.
long long SeekFile(int file, long long position);
long long TellFile(int file);
long long FileSize(int file);

bool RemoveFile(char const* path);
/// Fails when the new name is taken.
bool RenameFile(char const* from, char const* to);

/// Null when it can't be loaded.
void* OpenLibrary(char const* path);
void* FindSymbol(void* library, char const* name);
void CloseLibrary(void* library);

std::tm UtcNow();

/// While one lives, its thread reads and prints numbers in the "C" locale, whichever the program has chosen.
class NeutralLocale {
public:
    NeutralLocale();
    NeutralLocale(const NeutralLocale&) = delete;
    NeutralLocale& operator=(const NeutralLocale&) = delete;
    ~NeutralLocale();

private:
    /// Null when no neutral locale could be made, and nothing was changed.
    void* m_previous;
};

} // namespace CKiv::Platform

#pragma GCC visibility pop
