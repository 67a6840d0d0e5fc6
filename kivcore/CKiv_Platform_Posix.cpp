#include "kivcore/CKiv_Platform.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <langinfo.h>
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

/// The names of a locale's categories, which tell it apart from any other made where it was once it has been freed.
/// For the global locale, the program's own choice.
std::string namesOf(locale_t locale) {
    if (locale == LC_GLOBAL_LOCALE) {
        char const* name = std::setlocale(LC_ALL, nullptr);
        return name ? name : "";
    }
    std::string names;
    for (const int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES, LC_PAPER, LC_NAME,
                               LC_ADDRESS, LC_TELEPHONE, LC_MEASUREMENT, LC_IDENTIFICATION})
        (names += ::nl_langinfo_l(_NL_LOCALE_NAME(category), locale)) += ';';
    return names;
}

/// The thread's locale with the numbers of "C": characters and texts keep the program's encoding, so that wide text
/// still converts. Null when it can't be made. It is made again only when the thread's locale has other names than
/// the one it was made from, since making one reads the locale path afresh, and with LOCPATH set the C library keeps
/// a little of that memory for good.
locale_t neutralNumbers() {
    struct Cached {
        locale_t source = nullptr;
        std::string sourceNames;
        locale_t neutral = nullptr;
        ~Cached() {
            if (neutral)
                ::freelocale(neutral);
        }
    };
    thread_local Cached cached;

    const locale_t current = ::uselocale(nullptr);
    if (cached.neutral && current == cached.neutral)
        return current;
    std::string names;
    try {
        names = namesOf(current);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (cached.neutral && cached.source == current && cached.sourceNames == names)
        return cached.neutral;

    const locale_t copy = ::duplocale(current);
    if (!copy)
        return nullptr;
    const locale_t neutral = ::newlocale(LC_NUMERIC_MASK, "C", copy);
    if (!neutral) {
        ::freelocale(copy);
        return nullptr;
    }
    if (cached.neutral)
        ::freelocale(cached.neutral);
    cached.source = current;
    cached.sourceNames = std::move(names);
    cached.neutral = neutral;
    return neutral;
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

NeutralLocale::NeutralLocale() : m_previous(nullptr) {
    if (const locale_t neutral = neutralNumbers())
        m_previous = ::uselocale(neutral);
}

NeutralLocale::~NeutralLocale() {
    if (m_previous)
        ::uselocale(static_cast<locale_t>(m_previous));
}

} // namespace CKiv::Platform
