#pragma once

#include "kivscript/CKivScript_Source.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CKivScript {

// The library's own, for the reader's private operations.
struct __attribute__((visibility("hidden"))) WrittenText;

/// One macro.
class C_Define {
public:
    C_Define(const CKiv::STRING& name, const CKiv::STRING& substitute)
        : m_cs_defname(name), m_cs_substitute(substitute) {}

    void SetArgumentString(const CKiv::STRING& args) { m_cs_args = args; }

    CKiv::STRING m_cs_defname;
    CKiv::STRING m_cs_substitute;
    /// The parameter list without its parentheses; empty for a macro without parameters.
    CKiv::STRING m_cs_args;
};

/// Finds include files.
class ParseIncludes {
public:
    ParseIncludes();
    /// Both lists are separated by ';'. The search path always begins with /usr/include.
    ParseIncludes(const CKiv::STRING& paths, const CKiv::STRING& ignore);

    /// Looks in `workingFolder` (the current folder when empty), then along the search path.
    /// 1 when `found` was set, 0 when there is no such file, -1 for a name on the ignore list.
    int LocateFile(const CKiv::Filename& name, CKiv::Filename& found, const CKiv::Filename& workingFolder);

private:
    Phrase m_phrase_includePath;
    Phrase m_phSkipIncludes;
};

/// A script reader for C source, with macros, conditional blocks and include files. It does not drive itself: look at
/// each line with `ReadAheadScript_Character_NoDefines`, hand those that begin with '#' to `ProcessDirective`, drop
/// the others while `skipping_code`, and call `PopSource` when the input seems to end.
///
/// It is no full preprocessor:
/// - A directive is known by any leading part of its name ("#el" is "#else"). There is no "#elif".
/// - "#if" evaluates no expression. It looks at one number, one macro or one "defined", perhaps after a '!'. Whatever
///   begins with '0' and an empty macro are false; an unknown name is true, with or without the '!'.
/// - The first definition of a macro stays. Macros are expanded inside quotes too, a call must close on its line, and
///   '#' and "##" mean nothing in a body. A macro is not expanded inside its own expansion, and once 16 KB of macro
///   text have gone into a line the remaining names stay as they are.
/// - Each include name is read only once.
class Script_C : public Script_Source {
public:
    enum E_C_IFDEF { E_IFDEF_IF, E_IFDEF_IFDEF, E_IFDEF_IFNDEF, E_IFDEF_ELSE, E_IFDEF_ENDIF };

    /// See `ParseIncludes` and `AddDefines` for the three lists.
    Script_C(CKiv::Stream& stream, const CKiv::STRING& includePaths, const CKiv::STRING& ignoreList,
             const CKiv::STRING& defines);
    Script_C(const Script_C&) = delete;
    ~Script_C() override;

    /// Expands the macros of each new line.
    bool BufferNextLine() override;
    /// The next character as the source has it. Its line is then expanded, unless it is a directive.
    bool ReadAheadScript_Character_NoDefines(char& c);

    /// Carries out the directive whose '#' is under the cursor; false when no word follows on the line.
    /// The rest of the line stays unread after "#else", "#endif", "#undef NAME" and an unknown directive.
    bool ProcessDirective();
    /// False, after a syntax error, for an "#else" or "#endif" with no open block.
    bool ReadIfdefDirective(E_C_IFDEF type);
    bool ReadDefineDirective();
    bool ReadUndefDirective();
    /// Whether the cursor is in a conditional block that is not taken.
    bool skipping_code() const { return m_u_activeDepth != m_u_ifDepth; }

    /// Takes a list such as `DEBUG;LEVEL=3;NAME="x"`. A name without a value is defined as 1.
    void AddDefines(const CKiv::STRING& list);
    /// Does nothing for a name that is defined already or that would stand for itself.
    void AddDefine(const CKiv::STRING& name, const CKiv::STRING& substitute, const CKiv::STRING& args);
    bool LocateDefine(const CKiv::STRING& name, unsigned int& index);
    /// Expands the macros from the cursor to the end of the line; does nothing while comments are kept.
    void SubstituteDefines();

    /// Enters the file named by the rest of the line.
    bool ScanIncludefile();
    /// Enters an include file; false, after a syntax error, when it can't be found or opened.
    bool PushSource(const CKiv::Filename& name);
    /// Takes over an open source and reads on from it. Beyond 101 nested sources it ends the process with status -3.
    /// The source need not seek: one that can't is read front to back, and a source that can't seek may include
    /// others too.
    void PushSource(CKiv::StreamSource* source);
    /// Goes back to the including source, outside any comment or quote that the include file left open; false when
    /// there is none.
    bool PopSource();
    bool WithinInclude() const { return !m_sourceStack.IsEmpty(); }
    /// Makes the folder of the current source, if that is a file, the first place to look for includes.
    void DetectWorkingFolder();

    /// Appends the block whose '{' comes next, with its braces, comments and a LF for each line end. Only the braces
    /// of code count: not those in comments, strings and character literals, nor one directly after a single quote.
    /// Afterwards comments and white space are skipped.
    bool ReadBetweenBrackets(CKiv::STRING& out);
    /// The text up to the next '{' or ';' in code, over as many lines as it takes; those in comments and literals are
    /// part of the text. `c` is that character, which stays unread.
    /// A directive on the way is carried out where it stands, and the lines of a branch not taken are left out; the
    /// rest of a directive's line is dropped. But after macro calls alone, as the source writes them ("DECLARE(x)",
    /// "__BEGIN_DECLS", a run of them over lines), a directive ends the text: `c` is then its '#', whose line is left
    /// for `ProcessDirective`. A line that begins with a '}' in code ends any text, and `c` is then that '}'. Where it
    /// is in doubt whether a text is calls alone, it goes on, so:
    /// - "UINT GET_X()" on one line, a name and then a name with an argument list, is a declaration; the same two
    ///   names on two lines are two calls.
    /// - A name alone with small letters ("iterator", "inline") starts a declaration, and so does a macro without
    ///   parameters that stands for anything but calls ("RET" defined as int).
    /// - A template head alone starts a declaration; beside calls it is part of them.
    bool ReadSourceLine(CKiv::STRING& out, char& c);
    /// The same for C++ text inside the class `className`, where that name with an argument list is a constructor, no
    /// macro's call, and where a line that begins with an access label in code ("public:", "protected :") ends any
    /// text: `c` is then the label's first letter, which stays unread.
    bool ReadSourceLine(CKiv::STRING& out, char& c, const CKiv::STRING& className);

protected:
    void construct();
    bool ReadIfdefDirective_internal(E_C_IFDEF type);

    ParseIncludes m_parseIncludes;
    CKiv::STRING m_cs_workingFolder;
    /// The open conditional blocks, and how many of them, from the outside, are taken.
    unsigned m_u_ifDepth = 0;
    unsigned m_u_activeDepth = 0;
    CKiv::Array<CKiv::STRING> m_includedFiles;
    /// The macros, first definition first. A derived reader may add, remove and replace macros through the array's
    /// own operations, and change a macro's body and parameters in place. To rename one, remove it and add it anew: a
    /// name changed in place is no longer found by its old name, but may not be found by its new one until the array
    /// changes again.
    CKiv::Array<C_Define> m_defines;
    /// The sources that include the current one, outermost first, and their line counts. The sources are owned.
    CKiv::Array<CKiv::StreamSource*> m_sourceStack;
    CKiv::Array<unsigned int> m_lineCountStack;

private:
    /// What else a saved source needs back.
    struct SourceSettings {
        unsigned bytesPerCharacter;
        CKiv::STRING workingFolder;
        /// An enclosed comment that its include directive's line opened goes on after the include file.
        std::shared_ptr<const CodeReading> code;
        /// What a source that can't seek had given and was not yet read.
        UnreadText unread;
    };

    bool BufferRawLine();
    bool ReadSourceText(CKiv::STRING& out, char& c, const CKiv::STRING& className, bool labelsEnd);
    bool ReadAheadSourceCharacter(char& c, WrittenText& written, bool& directive);
    std::size_t WrittenIndex(std::size_t index) const;
    void JudgeWrittenLine(WrittenText& written) const;
    /// What a macro without parameters expands to, or nothing for a name that is none.
    std::optional<std::string> ExpansionAlone(std::string_view name);
    void ReadLiteralPiece(CKiv::STRING& piece, const CKiv::STRING& ends);
    void SubstituteOnce();
    CKiv::STRING ReadDirectiveText();
    bool TestCondition(E_C_IFDEF type, Phrase condition);
    void RestoreOuterSource();
    bool ReadBlock(CKiv::STRING& out);
    void DropKeptComment();

    /// The macro of a name, the first of its definitions; null when there is none.
    const C_Define* FindDefine(std::string_view name);
    void IndexDefines();
    void IndexDefine(const C_Define& macro);

    std::vector<SourceSettings> m_settingsStack;
    bool m_b_lineSubstituted = false;
    /// The buffered line as the source writes it, and for each of the buffered bytes and its end, where it stands
    /// there; empty while the two are the same. Each byte of a macro's expansion stands where its call does.
    std::string m_writtenLine;
    std::vector<std::size_t> m_writtenAt;
    /// The macros by name, as `m_defines` stood at its change count `m_u_indexedChanges`. Any other count makes it
    /// build afresh, so that it never leads to a removed macro. The names are its own copies, as a macro's name may be
    /// changed in place.
    std::unordered_map<std::string_view, const C_Define*> m_defineIndex;
    std::deque<std::string> m_indexedNames;
    std::uint64_t m_u_indexedChanges = 0;
};

} // namespace CKivScript
