#include "kivcore/CKiv_Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CKiv::Platform {
namespace {

std::string nativePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

/// Repeats a system call that a signal has cut short.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

bool isFolder(const struct stat& status) {
    return S_ISDIR(status.st_mode);
}

bool isPlainFile(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

/// Opens without waiting (a pipe would wait for a writer), then keeps only what `acceptable` allows.
int openIf(const std::string& path, int flags, bool (*acceptable)(const struct stat&)) {
    const int file =
        uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR); });
    if (file < 0)
        return NoFile;
    struct stat status;
    if (::fstat(file, &status) == 0 && acceptable(status) &&
        ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) == 0)
        return file;
    CloseFile(file);
    return NoFile;
}

} // namespace

int OpenFile(char const* path, bool readOnly) {
    const std::string native = nativePath(path);
    if (readOnly)
        return openIf(native, O_RDONLY, isPlainFile);
    for (int flags : {O_RDWR, O_RDWR | O_APPEND, O_RDWR | O_CREAT}) {
        if (const int file = openIf(native, flags, [](const struct stat& status) { return !isFolder(status); });
            file != NoFile)
            return file;
    }
    return NoFile;
}

void CloseFile(int file) {
    ::close(file);
}

unsigned ReadFile(int file, void* buffer, unsigned count) {
    const ssize_t done = uninterrupted([&] { return ::read(file, buffer, count); });
    return done > 0 ? static_cast<unsigned>(done) : 0;
}

unsigned WriteFile(int file, const void* data, unsigned count) {
    auto* bytes = static_cast<char const*>(data);
    unsigned total = 0;
    while (total < count) {
        const ssize_t done = uninterrupted([&] { return ::write(file, bytes + total, count - total); });
        if (done <= 0)
            break;
        total += static_cast<unsigned>(done);
    }
    return total;
}

long long SeekFile(int file, long long position) {
    return ::lseek(file, position, SEEK_SET);
}

long long TellFile(int file) {
    return ::lseek(file, 0, SEEK_CUR);
}

long long FileSize(int file) {
    struct stat status;
    return ::fstat(file, &status) == 0 ? status.st_size : -1;
}

bool RemoveFile(char const* path) {
    return ::unlink(nativePath(path).c_str()) == 0;
}

bool RenameFile(char const* from, char const* to) {
    const std::string target = nativePath(to);
    struct stat status;
    return ::lstat(target.c_str(), &status) != 0 && std::rename(nativePath(from).c_str(), target.c_str()) == 0;
}

void* OpenLibrary(char const* path) {
    // Without a name the loader would hand out the running program.
    return path && *path ? ::dlopen(nativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
}

void* FindSymbol(void* library, char const* name) {
    return ::dlsym(library, name);
}

void CloseLibrary(void* library) {
    ::dlclose(library);
}

std::tm UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm calendar{};
    ::gmtime_r(&now, &calendar);
    return calendar;
}

// Only the numbers are neutral: characters and texts keep the program's encoding, so that wide text still converts.
NeutralLocale::NeutralLocale() : m_previous(nullptr), m_neutral(nullptr) {
    const locale_t current = ::duplocale(::uselocale(nullptr));
    if (!current)
        return;
    const locale_t neutral = ::newlocale(LC_NUMERIC_MASK, "C", current);
    if (!neutral) {
        ::freelocale(current);
        return;
    }
    m_neutral = neutral;
    m_previous = ::uselocale(neutral);
}

NeutralLocale::~NeutralLocale() {
    if (!m_neutral)
        return;
    ::uselocale(static_cast<locale_t>(m_previous));
    ::freelocale(static_cast<locale_t>(m_neutral));
}

} // namespace CKiv::Platform
