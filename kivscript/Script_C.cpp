// The preprocessor's lines, directives and macros. Script_C_Includes.cpp has its include files.

#include "kivscript/Script_C.h"

#include "kivscript/CodeState.h"
#include "kivscript/MacroCallRun.h"
#include "kivscript/MacroExpander.h"
#include "kivscript/TextView.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using CKiv::STRING;

namespace CKivScript {
namespace {

/// In the order in which they are tried, since a word matches every name that it begins.
constexpr std::pair<char const*, Script_C::E_C_IFDEF> Conditionals[] = {
    {"if", Script_C::E_IFDEF_IF},     {"ifdef", Script_C::E_IFDEF_IFDEF}, {"ifndef", Script_C::E_IFDEF_IFNDEF},
    {"else", Script_C::E_IFDEF_ELSE}, {"endif", Script_C::E_IFDEF_ENDIF},
};

/// Reads "NAME" or "(NAME)".
STRING readTestedName(Phrase& condition) {
    const bool enclosed = skipMark(condition, '(');
    STRING name;
    condition.ReadScriptWord(name);
    if (enclosed && !condition.SkipDeliminator(')') && name.Right() == ')')
        name.TrimRight(1);
    return name;
}

bool isTrue(const STRING& text) {
    return !text.IsEmpty() && text.GetAt(0) != '0';
}

/// For each byte of a line's expansion and for its end, where it stands in the line: the bytes of a call's expansion
/// all stand where the call does, and the text between the calls is copied.
std::vector<std::size_t> writtenPositions(const std::vector<MacroExpander::Call>& calls, std::size_t size) {
    std::vector<std::size_t> positions;
    positions.reserve(size + 1);
    std::size_t written = 0;
    std::size_t expanded = 0;
    const auto copyUpTo = [&](std::size_t end) {
        while (positions.size() < end)
            positions.push_back(written + positions.size() - expanded);
    };
    for (const MacroExpander::Call& call : calls) {
        copyUpTo(call.expanded);
        positions.resize(call.expandedEnd, call.written);
        written = call.writtenEnd;
        expanded = call.expandedEnd;
    }
    copyUpTo(size + 1);
    return positions;
}

/// Whether `line` begins with "public", "protected" or "private" and a ':', perhaps after blanks, that is no "::".
bool beginsWithAccessLabel(std::string_view line) {
    for (const std::string_view label : {"public", "protected", "private"}) {
        if (!startsWith(line, label))
            continue;
        const std::size_t colon = line.find_first_not_of(" \t", label.size());
        return colon != std::string_view::npos && line[colon] == ':' && !startsWith(line.substr(colon), "::");
    }
    return false;
}

bool isNumber(const STRING& text) {
    return text.GetAt(0) >= '0' && text.GetAt(0) <= '9';
}

} // namespace

Script_C::Script_C(CKiv::Stream& stream, const STRING& includePaths, const STRING& ignoreList, const STRING& defines)
    : Script_Source(stream), m_parseIncludes(includePaths, ignoreList) {
    construct();
    AddDefines(defines);
}

Script_C::~Script_C() {
    while (WithinInclude())
        RestoreOuterSource();
}

void Script_C::construct() {
    SetMidlineCommentIndicator("//");
    ReadAsCSource();
    DetectWorkingFolder();
}

bool Script_C::BufferNextLine() {
    // A line may expand to nothing.
    while (AtEOL()) {
        if (!BufferRawLine())
            return false;
        SubstituteDefines();
    }
    return true;
}

bool Script_C::BufferRawLine() {
    if (!AtEOL())
        return true;
    m_b_lineSubstituted = false;
    const bool buffered = Script::BufferNextLine();
    m_writtenLine.assign(viewOf(*this));
    m_writtenAt.clear();
    return buffered;
}

bool Script_C::ReadAheadScript_Character_NoDefines(char& c) {
    if (!BufferRawLine())
        return false;
    c = Peek();
    // A second pass would expand a macro inside its own expansion.
    if (c != '#' && !m_b_lineSubstituted)
        SubstituteDefines();
    return true;
}

bool Script_C::ProcessDirective() {
    SkipScript_Character();
    SkipWhiteSpace();
    // A name such as the one in "#include<stdio.h>" ends where the include name begins.
    STRING word;
    if (AtEOL() || !ReadScriptWord(word, m_cs_deliminators + "<\""))
        return false;

    for (const auto& [name, type] : Conditionals) {
        if (word == name) {
            ReadIfdefDirective(type);
            return true;
        }
    }

    if (skipping_code() || word == "pragma") {
        ReadDirectiveText();
    } else if (word == "define") {
        ReadDefineDirective();
    } else if (word == "undef") {
        ReadUndefDirective();
    } else if (word == "include") {
        SubstituteDefines();
        ScanIncludefile();
    }
    return true;
}

/// The rest of the line with its inner white space and without its comments. It never reaches into the next line.
STRING Script_C::ReadDirectiveText() {
    m_b_withinQuote = false;
    CheckBufferForEnclosedComment();
    std::string text;
    for (; !AtEOL(); Skip_Bufferchar())
        text += Peek();
    m_b_withinQuote = false;
    return stringOf(trimmed(text));
}

bool Script_C::ReadIfdefDirective(E_C_IFDEF type) {
    return ReadIfdefDirective_internal(type);
}

bool Script_C::ReadIfdefDirective_internal(E_C_IFDEF type) {
    if (type != E_IFDEF_ELSE && type != E_IFDEF_ENDIF) {
        if (TestCondition(type, ReadDirectiveText()) && !skipping_code())
            ++m_u_activeDepth;
        ++m_u_ifDepth;
        return true;
    }

    if (m_u_ifDepth == 0) {
        Report(SYNTAX_ERROR, type == E_IFDEF_ELSE ? "#else without #if" : "#endif without #if");
        return false;
    }
    if (!skipping_code())
        --m_u_activeDepth;
    else if (type == E_IFDEF_ELSE && m_u_ifDepth == m_u_activeDepth + 1)
        ++m_u_activeDepth;
    if (type == E_IFDEF_ENDIF)
        --m_u_ifDepth;
    return true;
}

bool Script_C::TestCondition(E_C_IFDEF type, Phrase condition) {
    const bool inverted = type == E_IFDEF_IF && skipMark(condition, '!');
    if (STRING word; type == E_IFDEF_IF && condition.ReadAheadScriptWord(word) && word == "defined") {
        condition.SkipScriptWord();
        type = inverted ? E_IFDEF_IFNDEF : E_IFDEF_IFDEF;
    }

    const STRING name = readTestedName(condition);
    unsigned index = 0;
    const bool defined = LocateDefine(name, index);
    if (type != E_IFDEF_IF)
        return defined == (type == E_IFDEF_IFDEF);
    if (defined)
        return isTrue(m_defines[index]->m_cs_substitute) != inverted;
    if (isNumber(name))
        return isTrue(name) != inverted;
    return isTrue(condition);
}

bool Script_C::ReadDefineDirective() {
    STRING name;
    if (AtEOL() || !ReadScriptWord(name))
        return false;
    const bool takesArguments = m_c_stopCharacter == '(';
    SubstituteDefines();

    STRING args;
    const bool wellFormed = !name.IsEmpty() && (!takesArguments || (!AtEOL() && ReadScript_ArgumentList(args)));
    STRING body = ReadDirectiveText();
    if (!wellFormed)
        return false;
    RemoveEnclosedComments(body);
    AddDefine(name, body, args);
    return true;
}

bool Script_C::ReadUndefDirective() {
    STRING name;
    if (AtEOL() || !ReadScriptWord(name))
        return false;
    if (unsigned index = 0; LocateDefine(name, index)) {
        m_defineIndex.erase(viewOf(name));
        m_defines.RemoveAt(static_cast<int>(index));
        m_u_indexedChanges = m_defines.GetChangeCount();
    }
    return true;
}

void Script_C::AddDefines(const STRING& list) {
    Phrase phrase(list);
    for (STRING name; phrase.ReadScriptWord(name, "=;"); skipMark(phrase, ';')) {
        STRING value("1");
        if (skipMark(phrase, '=')) {
            phrase.ReadScriptWord(value, ';');
            value.RemoveQuotes();
        }
        if (!name.IsEmpty())
            AddDefine(name, value, STRING());
    }
}

void Script_C::AddDefine(const STRING& name, const STRING& substitute, const STRING& args) {
    if (name == substitute || FindDefine(viewOf(name)))
        return;
    C_Define macro(name, substitute);
    macro.SetArgumentString(args);
    if (!m_defines.Add(&macro))
        return;
    IndexDefine(*m_defines.GetLast());
    m_u_indexedChanges = m_defines.GetChangeCount();
}

bool Script_C::LocateDefine(const STRING& name, unsigned int& index) {
    const C_Define* macro = FindDefine(viewOf(name));
    for (unsigned candidate = 0; macro && candidate < m_defines.GetCount(); ++candidate) {
        if (m_defines[candidate] == macro) {
            index = candidate;
            return true;
        }
    }
    return false;
}

const C_Define* Script_C::FindDefine(std::string_view name) {
    if (m_u_indexedChanges != m_defines.GetChangeCount())
        IndexDefines();
    const auto lookUp = [&] {
        const auto found = m_defineIndex.find(name);
        return found == m_defineIndex.end() ? nullptr : found->second;
    };
    const C_Define* macro = lookUp();
    if (macro && viewOf(macro->m_cs_defname) != name) {
        // Renamed in place: no name in the index can be trusted any more.
        IndexDefines();
        macro = lookUp();
    }
    return macro;
}

void Script_C::IndexDefines() {
    m_defineIndex.clear();
    m_indexedNames.clear();
    unsigned long cursor = m_defines.StartIteration();
    while (const C_Define* macro = m_defines.GetNext(cursor))
        IndexDefine(*macro);
    m_u_indexedChanges = m_defines.GetChangeCount();
}

void Script_C::IndexDefine(const C_Define& macro) {
    const std::string_view name = m_indexedNames.emplace_back(viewOf(macro.m_cs_defname));
    if (!m_defineIndex.emplace(name, &macro).second)
        m_indexedNames.pop_back();
}

void Script_C::SubstituteDefines() {
    if (!m_b_skipComments)
        return;
    m_b_lineSubstituted = true;
    std::vector<MacroExpander::Call> calls;
    const std::string expanded =
        MacroExpander([this](std::string_view name) { return FindDefine(name); }).Expand(Unread(), calls);
    if (expanded == Unread())
        return;

    const std::size_t start = GetIndex();
    std::vector<std::size_t> writtenAt;
    writtenAt.reserve(start + expanded.size() + 1);
    for (std::size_t index = 0; index < start; ++index)
        writtenAt.push_back(WrittenIndex(index));
    for (const std::size_t position : writtenPositions(calls, expanded.size()))
        writtenAt.push_back(WrittenIndex(start + position));
    m_writtenAt = std::move(writtenAt);

    if (m_i_midlineCommentPos >= 0)
        m_i_midlineCommentPos += static_cast<int>(expanded.size()) - static_cast<int>(Unread().size());
    CutAt(GetIndex());
    *this += stringOf(expanded);
    if (m_b_skipWhitespace)
        SkipWhiteSpace();
}

bool Script_C::ReadBetweenBrackets(STRING& out) {
    SetSkipComments(false);
    SkippingStrings(true);

    bool closed = false;
    if (char c = '\0'; ReadAheadScript_Character(c) && c == '{') {
        SetSkipWhitespace(false);
        closed = ReadBlock(out);
        SetSkipWhitespace(true);
    } else {
        Report(SYNTAX_ERROR, "Expecting '{' Open Bracket!");
    }

    SkippingStrings(false);
    SetSkipComments(true);
    DropKeptComment();
    return closed;
}

bool Script_C::ReadBlock(STRING& out) {
    std::string block;
    unsigned depth = 0;
    bool closed = false;
    // The '{' under the cursor ends a declaration, so it stands in code whatever the text before it looked like.
    if (!InCodeAtCursor())
        RestartCodeAtCursor();
    for (char c = '\0'; !closed && ReadScript_Character(c); block += c) {
        // A brace directly after a single quote never counts, even after one that closes a character literal.
        const bool afterQuote = !block.empty() && block.back() == '\'';
        if (c == '\n' || !LastReadWasCode() || afterQuote)
            continue;
        if (c == '{')
            ++depth;
        else if (c == '}')
            closed = --depth == 0;
    }
    out += stringOf(block);
    return closed;
}

/// The line on which a block ends was buffered with its midline comment, which must not now be read as code.
void Script_C::DropKeptComment() {
    if (m_i_midlineCommentPos < 0)
        return;
    const unsigned start = std::max<unsigned>(m_i_midlineCommentPos, GetIndex());
    if (start >= GetLength())
        return;
    CacheComment(viewOf(*this).substr(start));
    CacheComment("\n");
    CutAt(start);
}

/// Where a byte of the buffered text, or its end, stands in the line as the source writes it.
std::size_t Script_C::WrittenIndex(std::size_t index) const {
    if (m_writtenAt.empty())
        return std::min(index, m_writtenLine.size());
    return m_writtenAt[std::min(index, m_writtenAt.size() - 1)];
}

/// Hands the judge the rest of the current line as the source writes it.
void Script_C::JudgeWrittenLine(WrittenText& written) const {
    if (written.fed < m_writtenLine.size())
        written.calls.Take(std::string_view(m_writtenLine).substr(written.fed));
    written.calls.EndLine();
}

std::optional<std::string> Script_C::ExpansionAlone(std::string_view name) {
    const C_Define* macro = FindDefine(name);
    if (!macro || !macro->m_cs_args.IsEmpty())
        return std::nullopt;
    return MacroExpander([this](std::string_view other) { return FindDefine(other); }).Expand(name);
}

/// The next character of the text that `written` judges. A line that begins with '#' in code is a directive, which is
/// never joined to the text: it is carried out, the rest of its line dropped, and the lines of a branch not taken are
/// skipped. But after macro calls alone, `directive` is set and `c` is that '#': the directive stays for
/// `ProcessDirective`. A '#' in a comment that an earlier line opened is comment.
bool Script_C::ReadAheadSourceCharacter(char& c, WrittenText& written, bool& directive) {
    directive = false;
    while (AtEOL()) {
        JudgeWrittenLine(written);
        if (!ReadAheadScript_Character_NoDefines(c))
            return false;
        written.calls.StartLine(CodeAtTextStart());
        written.fed = 0;
        if (c == '#' && CodeAtTextStart().InCode()) {
            directive = written.calls.OnlyMacroCalls();
            if (directive)
                return true;
            ProcessDirective();
            DropRestOfLine();
            written.fed = m_writtenLine.size();
        } else if (skipping_code()) {
            DropRestOfLine();
            written.fed = m_writtenLine.size();
        }
    }
    return ReadAheadScript_Character(c);
}

bool Script_C::ReadSourceLine(STRING& out, char& c) {
    return ReadSourceText(out, c, STRING(), false);
}

bool Script_C::ReadSourceLine(STRING& out, char& c, const STRING& className) {
    return ReadSourceText(out, c, className, true);
}

/// `labelsEnd`: a line that begins with an access label ends the text.
bool Script_C::ReadSourceText(STRING& out, char& c, const STRING& className, bool labelsEnd) {
    const STRING ends("{;");
    if (!BufferNextLine())
        return false;
    WrittenText written{MacroCallRun(viewOf(className), [this](std::string_view name) { return ExpansionAlone(name); }),
                        WrittenIndex(GetIndex())};
    if (!ReadScriptWord(out, ends))
        return false;
    for (STRING piece;;) {
        const bool lineStart = AtEOL();
        bool directive = false;
        if (!ReadAheadSourceCharacter(c, written, directive))
            break;
        // A '{', ';' or '}' in a literal ("{", '{', R"x({)x") is part of the text. A '}' in code closes a class or a
        // namespace, and an access label at a line's start opens the class's next part: no declaration goes on over
        // either.
        const bool closing = c == '{' || c == ';' || c == '}';
        const bool literal = closing && !InCodeAtCursor();
        if ((closing && !literal) || directive)
            return true;
        if (labelsEnd && lineStart && beginsWithAccessLabel(Unread()) && InCodeAtCursor())
            return true;
        if (literal)
            ReadLiteralPiece(piece, ends);
        else if (!ReadScriptWord(piece, ends))
            return false;
        // The line end between two words, or before a destructor's '~', stays a space.
        if (isletter(out.Right()) && (isletter(piece.GetAt(0)) || piece.GetAt(0) == '~'))
            out += ' ';
        out += piece;
    }
    return false;
}

/// The '{', ';' or '}' under the cursor, which stands in a literal, and the rest of its line up to the next '{' or ';'.
void Script_C::ReadLiteralPiece(STRING& piece, const STRING& ends) {
    piece.Empty();
    piece += Peek();
    Skip_Bufferchar();
    if (STRING rest; !AtEOL() && ReadScriptWord(rest, ends))
        piece += rest;
}

} // namespace CKivScript
