#pragma once

/// Helpers for single bytes and NUL-terminated texts. Text is bytes throughout: nothing here transcodes, and nothing
/// depends on the process's locale.
class SKIV_Character {
public:
    SKIV_Character() = delete;

    /// Tab, LF, CR or space.
    static bool isWhiteSpace(char c);
    /// An English letter or a decimal digit.
    static bool isAlphaNumeric(char c);
    /// Any byte of a written number: a digit, '.' or '-'.
    static bool IsDigit(char c);
    /// 2 when bit 7 is set, else 1.
    static unsigned BytesPerCharacter(unsigned c);
    /// Maps a-z to A-Z and leaves every other byte alone.
    static char UpperCase(char c);
    static char toupper(char c);

    /// Both count bytes.
    static unsigned StringLength(char const* text);
    static unsigned StringByteLength(char const* text);
    /// The number that the text begins with, 0 when there is none. The decimal point is always '.'.
    static double StringToDouble(char const* text);
    /// Likewise; a number beyond the range of int gives the nearest int.
    static int StringToInteger(char const* text);

    /// Gives the position of the copied NUL.
    static char* StringCopy(char* target, char const* source);
    static void StringCopyNoZero(char* target, char const* source);
    /// True when the texts DIFFER before either ends, so a text and any text that it begins count as equal.
    static bool StringCompare(char const* a, char const* b);
    static bool StringCompareNoCase(char const* a, char const* b);

    /// Moves `position` one byte back, but not before `start`; from beyond the text's end, onto its last byte.
    static void DecrementCharacterPtr(char*& position, char* start);

    /// Despite their names, both copy the text unchanged. They give the bytes written, the NUL included.
    static unsigned UTF8toUF16(char const* source, char* target);
    static unsigned UTF16toUF8(char const* source, char* target);
    /// Copies `count` bytes unchanged, the last one first.
    static void Block_UTF8toCharacter(char const* source, char* target, unsigned count);
};

/// A position in a text that steps by characters, where a byte with bit 7 set begins a character of two bytes. Such
/// a byte just before the terminating NUL is a character by itself.
class characterPtrM {
public:
    characterPtrM() = default;
    characterPtrM(const characterPtrM&) = default;
    characterPtrM(char* position) : m_p_pointer(position) {}
    characterPtrM(const void* position) : m_p_pointer(static_cast<char*>(const_cast<void*>(position))) {}

    characterPtrM& operator=(const characterPtrM&) = default;
    characterPtrM& operator=(char* position) { return *this = characterPtrM(position); }
    characterPtrM& operator=(unsigned char* position) { return *this = characterPtrM(position); }

    characterPtrM& GetPointer() { return *this; }
    operator char*() const { return m_p_pointer; }

    unsigned GetNextCharacterLength() const;
    /// The character here; of two bytes, the first is the low one.
    wchar_t operator*() const;
    characterPtrM& operator++();
    characterPtrM operator++(int);
    /// Advances `count` characters, or to the end of the text.
    characterPtrM& operator+=(unsigned count);
    /// The position `steps` steps on, or the end of the text. A step is one byte, and a second one when the byte it
    /// ARRIVES at has bit 7 set.
    char* operator[](unsigned steps) const;

    static bool isDoubleByteCharacter(char c) { return (c & 0x80) != 0; }
    static bool isDoubleByteCharacter(wchar_t c) { return (c & 0x80) != 0; }

    /// Writes one byte here and gives its width: 2 for NUL or with bit 7 set, else 1.
    unsigned store(char c);
    /// Stores, then advances by that width.
    unsigned stav(char c);
    /// Reads the integer here, then passes every digit, '.' and '-'.
    int ReadInteger();
    /// Opens a gap of the character's width at `at` and stores its low byte there. The text is then ended by four
    /// NULs, for which the caller provides the room.
    static bool InsertIntoString(characterPtrM& at, wchar_t c);

    /// Deletes the TEXT that the object points at (it must come from `new[]`) and clears the position. The object's
    /// own storage is left alone.
    static void operator delete(void* object);

private:
    char* m_p_pointer = nullptr;
};

/// Copies `count` bytes between ranges that may overlap; nothing for a count below 1.
void copy_memory(unsigned char* target, const unsigned char* source, int count);
