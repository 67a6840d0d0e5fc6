#pragma once

#include "kivcore/CKiv_String.h"

#include <algorithm>
#include <string_view>

namespace CKivScript {

/// True for the characters of an identifier: letters, digits and '_'.
bool isletter(char c);

/// A text with a read cursor, from which words are cut.
///
/// A word runs from the cursor to the next delimiter, and the white space after it is skipped. Any other delimiter
/// stays under the cursor, and every read gives an empty word until the caller steps over it. With an empty delimiter
/// set, a word is a run of identifier characters or a run of other characters.
///
/// The cursor keeps its index while the text is edited through the string operations. It moves to the end of a text
/// that has become too short for it, and to the start of an emptied one.
class Phrase : public CKiv::StringBuffer {
public:
    Phrase();
    Phrase(const CKiv::STRING& text);
    /// Continues at the other's index, but with the default delimiters.
    Phrase(const Phrase& other);
    /// Takes over everything, the delimiters too.
    Phrase& operator=(const Phrase& other);
    using CKiv::STRING::operator=;
    ~Phrase() override;

    void Empty() override;
    void Changed() override;
    /// Advances the cursor by one, unless it is at the end.
    virtual void Increment_BufPtr();

    /// Puts the cursor at the start.
    void Reset();
    /// Starts afresh on another text, with the default delimiters.
    void Set(const CKiv::STRING& text);
    unsigned GetIndex() const { return std::min<unsigned>(m_u_index, GetLength()); }
    /// Whether the last operation found the cursor at the end.
    bool IsEOL() const { return m_b_eol; }
    /// The text from the cursor on.
    CKiv::STRING Remainder() const;

    /// Space, tab, the line ends and "=(*/-+".
    static CKiv::STRING GetDefaultDeliminators();
    void SetDeliminators(const CKiv::STRING& deliminators);

    /// The word operations are false only at the end of the text. An `int` is a single delimiter, 0 the empty set.
    bool ReadScriptWord(CKiv::STRING& out);
    bool ReadScriptWord(CKiv::STRING& out, const CKiv::STRING& deliminators);
    bool ReadScriptWord(CKiv::STRING& out, int deliminator);
    bool ReadAheadScriptWord(CKiv::STRING& out);
    bool ReadAheadScriptWord(CKiv::STRING& out, const CKiv::STRING& deliminators);
    bool ReadAheadScriptWord(CKiv::STRING& out, int deliminator);
    bool SkipScriptWord();
    bool SkipScriptWord(const CKiv::STRING& deliminators);
    bool SkipScriptWord(int deliminator);
    /// Reads a word with the empty delimiter set.
    bool ReadScriptLetters(CKiv::STRING& out);

    void SkipWhiteSpace();
    /// Steps over one character and the white space after it; false at the end.
    bool SkipScriptCharacter();
    /// The character under the cursor; NUL and false at the end.
    bool ReadAheadScriptCharacter(char& out);
    /// The end of the text counts as a delimiter.
    bool NextIsDeliminator(const CKiv::STRING& deliminators) const;
    void SkipToDeliminator(const CKiv::STRING& deliminators);
    /// Steps over a run of identifier characters, or over a run of other characters.
    void SkipToNonLetter();
    /// Steps over `deliminator`, but no white space after it; false when the cursor is not on it.
    bool SkipDeliminator(char deliminator);
    /// Steps over delimiters and white space.
    void SkipDeliminators(const CKiv::STRING& deliminators);

    /// The string's silent rewrites, which also bring a cursor beyond the new end back to it, so that a later change
    /// keeps it there. Called through a `CKiv::STRING`, they leave that to the next read.
    bool Terminate(unsigned length);
    bool Format(char const* format, ...);
    bool FormatV(char const* format, va_list arguments);
    bool ReleaseBuffer();

    /// A single character stands for itself and "^A" for a control character; any other text gives 0.
    char InterpretCharacter(const CKiv::STRING& text) const;

    /// The character on which the last word ended: a delimiter, or NUL at the end of the text.
    char m_c_stopCharacter = '\0';

protected:
    /// Serves all word operations; `out` is null for a word that is only skipped.
    virtual bool ReadScriptWordInternal(CKiv::STRING* out, const CKiv::STRING& deliminators, bool lookAhead);

    /// The text from the cursor on, valid until the text changes.
    std::string_view Unread() const;
    /// The character under the cursor, NUL at the end.
    char Peek() const { return GetAt(m_u_index); }
    /// Places the cursor, at the end of the text at most.
    void MoveTo(std::size_t index);
    /// Drops the text from `index` on. Unlike trimming, it never goes through `Empty`.
    void CutAt(unsigned index);

    unsigned m_u_index = 0;
    bool m_b_eol = false;
    /// The cursor as a pointer. Formatting and `GetBuffer` move the bytes unannounced, so reads go by the index.
    char* m_p_bufPtr = nullptr;
    CKiv::STRING m_cs_deliminators;

private:
    /// Advances the cursor and notes whether it reached the end.
    void Advance(std::size_t count);
    template <class Predicate>
    void SkipWhile(Predicate matches);
};

} // namespace CKivScript
