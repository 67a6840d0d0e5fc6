// printf-style formatting: the runtime library makes the text, after one walk over the format that estimates the
// room to reserve and respells the size prefixes that the runtime library doesn't know.
#include "kivcore/CKiv_String.h"

#include "kivcore/CKiv_Platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace CKiv {
namespace {

constexpr std::size_t CharacterRoom = 2;
constexpr std::size_t IntegerRoom = 32;
constexpr std::size_t FloatRoom = 128;
constexpr std::size_t FixedPointDigits = 312;
constexpr std::size_t NullTextRoom = sizeof "(null)" - 1;

enum class ArgumentSize { Plain, Narrow, Long, LongLong, LongDouble };

struct SizePrefix {
    std::string_view written;
    std::string_view portable;
    ArgumentSize size;
};

// The first match counts, and the last row always matches.
constexpr SizePrefix SizePrefixes[] = {
    {"I64", "ll", ArgumentSize::LongLong}, {"I32", "", ArgumentSize::Plain},    {"I", "z", ArgumentSize::Long},
    {"ll", "ll", ArgumentSize::LongLong},  {"q", "ll", ArgumentSize::LongLong}, {"j", "j", ArgumentSize::LongLong},
    {"l", "l", ArgumentSize::Long},        {"z", "z", ArgumentSize::Long},      {"Z", "z", ArgumentSize::Long},
    {"t", "t", ArgumentSize::Long},        {"hh", "hh", ArgumentSize::Narrow},  {"h", "h", ArgumentSize::Narrow},
    {"L", "L", ArgumentSize::LongDouble},  {"F", "", ArgumentSize::Plain},      {"N", "", ArgumentSize::Plain},
    {"", "", ArgumentSize::Plain},
};

struct Conversion {
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    /// What a number's estimate adds for its precision: nothing after a written width, as in "5.2".
    std::size_t extraDigits = 0;
    ArgumentSize size = ArgumentSize::Plain;
};

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

/// A copy of a list of arguments, ended also when the walk over the format throws.
struct ArgumentsCopy {
    explicit ArgumentsCopy(va_list original) { va_copy(arguments, original); }
    ArgumentsCopy(const ArgumentsCopy&) = delete;
    ArgumentsCopy& operator=(const ArgumentsCopy&) = delete;
    ~ArgumentsCopy() { va_end(arguments); }

    va_list arguments;
};

/// One walk over a format and a copy of its arguments.
class FormatScan {
public:
    FormatScan(char const* format, va_list arguments) : m_next(format), m_copy(arguments) {
        while (*m_next) {
            if (*m_next == '%' && m_next[1] != '%')
                scanConversion();
            else
                scanCharacter();
        }
    }

    std::size_t estimate() const { return m_estimate; }
    char const* portableFormat() const { return m_portable.c_str(); }

private:
    char take() {
        m_portable += *m_next;
        return *m_next++;
    }

    bool takeIf(char c) { return *m_next == c && take(); }

    void scanCharacter() {
        const char first = take();
        // A '%' is never the second half of a character: it would consume an argument all the same.
        if (first == '%' || (characterPtrM::isDoubleByteCharacter(first) && *m_next && *m_next != '%'))
            take();
        m_estimate += CharacterRoom;
    }

    void scanConversion() {
        const std::size_t start = m_portable.size();
        take();
        while (isOneOf(*m_next, "#-+0 '"))
            m_estimate += take() == '#' ? CharacterRoom : 0;

        Conversion conversion = scanWidthAndPrecision();
        const std::size_t prefixStart = m_portable.size();
        conversion.size = scanSizePrefix();
        if (!*m_next) {
            m_portable.insert(start, 1, '%'); // An unfinished conversion is printed as it stands.
            return;
        }
        const char type = take();
        if (conversion.size == ArgumentSize::Narrow && isOneOf(type, "cCsS"))
            m_portable.replace(prefixStart, std::string::npos, isOneOf(type, "cC") ? "c" : "s");
        m_estimate += consumeItem(type, conversion);
    }

    Conversion scanWidthAndPrecision() {
        Conversion conversion;
        const bool widthWritten = isOneOf(*m_next, "123456789");
        conversion.width = std::llabs(scanNumber());
        if (takeIf('.')) {
            if (const int precision = scanNumber(); precision >= 0)
                conversion.precision = precision;
        }
        conversion.extraDigits = widthWritten ? 0 : conversion.precision.value_or(0);
        return conversion;
    }

    int scanNumber() {
        if (takeIf('*'))
            return va_arg(m_copy.arguments, int);
        std::string digits;
        while (isOneOf(*m_next, "0123456789"))
            digits += take();
        return SKIV_Character::StringToInteger(digits.c_str());
    }

    ArgumentSize scanSizePrefix() {
        const SizePrefix* prefix = SizePrefixes;
        while (std::strncmp(m_next, prefix->written.data(), prefix->written.size()) != 0)
            ++prefix;
        m_next += prefix->written.size();
        m_portable += prefix->portable;
        return prefix->size;
    }

    /// Steps over the conversion's argument and gives the room for it.
    std::size_t consumeItem(char type, const Conversion& conversion) {
        const std::size_t numberWidth = conversion.width + conversion.extraDigits;
        if (isOneOf(type, "cC")) {
            va_arg(m_copy.arguments, int);
            return textRoom(CharacterRoom, conversion);
        }
        if (isOneOf(type, "sS"))
            return textRoom(consumeText(conversion), conversion);
        if (isOneOf(type, "diouxX")) {
            consumeInteger(conversion.size);
            return std::max(IntegerRoom, numberWidth);
        }
        if (isOneOf(type, "aAeEfgG")) {
            consumeFloat(conversion.size);
            return std::max(FloatRoom, type == 'f' ? conversion.extraDigits + FixedPointDigits : numberWidth);
        }
        if (isOneOf(type, "pn"))
            va_arg(m_copy.arguments, void*);
        return type == 'p' ? std::max(IntegerRoom, numberWidth) : 0;
    }

    static std::size_t textRoom(std::size_t length, const Conversion& conversion) {
        return std::max(std::clamp<std::size_t>(conversion.precision.value_or(length), 1, length), conversion.width);
    }

    std::size_t consumeText(const Conversion& conversion) {
        const void* text = va_arg(m_copy.arguments, const void*);
        if (!text)
            return NullTextRoom;
        // With a precision the text need not be terminated.
        const std::size_t limit = conversion.precision.value_or(CKiv_ReferencedAllocation::MaxBytes);
        return conversion.size == ArgumentSize::Long ? boundedLength(static_cast<const wchar_t*>(text), limit)
                                                     : boundedLength(static_cast<char const*>(text), limit);
    }

    template <class Character>
    static std::size_t boundedLength(const Character* text, std::size_t limit) {
        std::size_t length = 0;
        while (length < limit && text[length])
            ++length;
        return std::max<std::size_t>(length, 1);
    }

    void consumeInteger(ArgumentSize size) {
        if (size == ArgumentSize::LongLong || size == ArgumentSize::LongDouble)
            va_arg(m_copy.arguments, long long);
        else if (size == ArgumentSize::Long)
            va_arg(m_copy.arguments, long);
        else
            va_arg(m_copy.arguments, int);
    }

    void consumeFloat(ArgumentSize size) {
        if (size == ArgumentSize::LongDouble)
            va_arg(m_copy.arguments, long double);
        else
            va_arg(m_copy.arguments, double);
    }

    char const* m_next;
    ArgumentsCopy m_copy;
    std::string m_portable;
    std::size_t m_estimate = 0;
};

/// A block of the C heap, which reports a refusal by null rather than by an exception.
using Block = std::unique_ptr<char, decltype(&std::free)>;

int printInto(char* text, std::size_t room, char const* format, va_list arguments) {
    const Platform::NeutralLocale neutral;
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(text, room, format, copy);
    va_end(copy);
    return length;
}

/// The formatted text and its length, unless the runtime library refuses it, the heap refuses the room for it, or no
/// string could hold it.
std::optional<std::pair<Block, std::size_t>> print(const FormatScan& scan, va_list arguments) {
    constexpr std::size_t Limit = CKiv_ReferencedAllocation::MaxBytes;
    if (scan.estimate() >= Limit)
        return std::nullopt;
    Block text(static_cast<char*>(std::malloc(scan.estimate() + 1)), &std::free);
    if (!text)
        return std::nullopt;
    const int length = printInto(text.get(), scan.estimate() + 1, scan.portableFormat(), arguments);
    if (length < 0 || static_cast<std::size_t>(length) >= Limit)
        return std::nullopt;
    if (static_cast<std::size_t>(length) > scan.estimate()) {
        text.reset(static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1)));
        if (!text)
            return std::nullopt;
        printInto(text.get(), static_cast<std::size_t>(length) + 1, scan.portableFormat(), arguments);
    }
    return std::pair{std::move(text), static_cast<std::size_t>(length)};
}

} // namespace

bool STRING::Format(char const* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const bool formatted = FormatV(format, arguments);
    va_end(arguments);
    return formatted;
}

bool STRING::FormatV(char const* format, va_list arguments) {
    try {
        const FormatScan scan(format ? format : "", arguments);
        // The text is made apart from this string, into which the format or an argument may point.
        const auto text = print(scan, arguments);
        return text && WriteTail(0, text->first.get(), text->second, std::max(scan.estimate(), text->second) + 1) &&
               ReleaseBuffer();
    } catch (const std::bad_alloc&) {
        // The walk over the format keeps a respelt copy of it.
        return false;
    }
}

} // namespace CKiv
