// The declaration reader's walk over the source, and its classes. Script_CPlusPlus_Functions.cpp has the functions.

#include "kivscript/Script_CPlusPlus.h"

#include "kivcore/character.h"
#include "kivscript/CodeState.h"
#include "kivscript/TextView.h"

#include <utility>

using CKiv::STRING;

namespace CKivScript {
namespace {

constexpr std::pair<char const*, E_CPLUSPLUS_SCOPE> AccessLabels[] = {
    {"private", E_SCOPE_PRIVATE}, {"protected", E_SCOPE_PROTECTED}, {"public", E_SCOPE_PUBLIC}};

STRING firstWord(const STRING& text) {
    STRING word;
    Phrase(text).ReadScriptWord(word);
    return word;
}

/// The index after the '>' that closes the list opened by the '<' at `open`, over nested lists; a '>' in parentheses
/// is a comparison. npos when the list does not close.
std::size_t closeAngles(std::string_view text, std::size_t open) {
    AngleList list;
    for (std::size_t index = open; index < text.size(); ++index) {
        if (list.Take(text[index]))
            return index + 1;
    }
    return std::string_view::npos;
}

/// The text after the attributes ("[[...]]") that open it.
std::string_view withoutAttributes(std::string_view text) {
    for (;;) {
        const std::size_t start = text.find_first_not_of(WhiteSpace);
        if (start == std::string_view::npos || !startsWith(text.substr(start), "[["))
            return text;
        const std::size_t close = findClosing(text.substr(start + 1), '[', ']');
        if (close == std::string_view::npos)
            return text;
        text = text.substr(start + close + 2);
        // The declaration's words start where the attributes end.
        text = text.substr(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    }
}

/// The declaration that follows its template heads ("template<...>", as many as there are, nested lists and all)
/// and its attributes, or the whole text when it is none.
STRING withoutTemplateHead(const STRING& text) {
    std::string_view rest = withoutAttributes(viewOf(text));
    while (startsWith(trimmed(rest), "template")) {
        rest = rest.substr(rest.find_first_not_of(WhiteSpace));
        const std::size_t open = rest.find_first_not_of(WhiteSpace, 8);
        const std::size_t end =
            open < rest.size() && rest[open] == '<' ? closeAngles(rest, open) : std::string_view::npos;
        if (end == std::string_view::npos)
            return text;
        rest = withoutAttributes(rest.substr(end));
    }
    if (rest.size() == text.GetLength())
        return text;
    const std::size_t start = rest.find_first_not_of(WhiteSpace);
    return stringOf(start == std::string_view::npos ? std::string_view() : rest.substr(start));
}

/// The text from its word "namespace" on, when only names stand in front of it, each alone or with an argument list:
/// "inline", or a macro that the reader doesn't know, such as one that opens a versioned namespace. Otherwise the
/// whole text.
std::string_view withoutNamesBeforeNamespace(std::string_view text) {
    std::string_view rest = trimmed(text);
    while (!rest.empty()) {
        const std::size_t name = nameLength(rest);
        if (name == 0)
            return text;
        if (rest.substr(0, name) == "namespace")
            return rest;
        rest = trimmed(rest.substr(name));
        if (startsWith(rest, "(")) {
            const std::size_t end = afterArgumentList(rest);
            if (end == std::string_view::npos)
                return text;
            rest = trimmed(rest.substr(end));
        }
    }
    return text;
}

} // namespace

Script_CPlusPlus::Script_CPlusPlus(CKiv::Stream& stream, const STRING& includePaths, const STRING& ignoreList,
                                   const STRING& defines)
    : Script_C(stream, includePaths, ignoreList, defines) {}

Script_CPlusPlus::~Script_CPlusPlus() = default;

void Script_CPlusPlus::Reset() {
    Rewind();
    m_defines.Empty();
}

bool Script_CPlusPlus::LoadSources_Local() {
    // Classes left open by an earlier read point into the list that goes now.
    m_classStack.Empty();
    m_cs_currentClass.Empty();
    m_p_classes = std::make_unique<ClassList>();
    m_classIndex.Forget();
    m_b_loading = true;
    SkipIncludedClassdefs(false);

    while (ProcessNext() || PopSource()) {
    }

    m_b_loading = false;
    return true;
}

bool Script_CPlusPlus::ProcessNext() {
    char c = '\0';
    if (!ReadAheadScript_Character_NoDefines(c))
        return false;
    if (c == '#' && CodeAtTextStart().InCode()) {
        // What a directive leaves on its line, such as the message of an "#error", is no declaration.
        if (ProcessDirective() && !AtEOL())
            DropRestOfLine();
        return true;
    }
    // The line may have expanded to nothing; the next one could be a directive and must not be buffered here.
    if (AtEOL() || SkipEnclosedComment())
        return true;
    if (skipping_code()) {
        DropRestOfLine();
        return true;
    }
    if (ProcessSeparator() || ProcessAccessLabel())
        return true;

    STRING text;
    if (!ReadSourceLine(text, c, m_cs_currentClass))
        return false;
    if (c == '{')
        return ProcessBlock(text);
    // Otherwise a directive, a closing brace or an access label cut the text short, and it is no declaration.
    if (c == ';')
        ProcessStatement(text);
    return true;
}

bool Script_CPlusPlus::ProcessSeparator() {
    const char c = Peek();
    if (c != '}' && c != ';' && !SKIV_Character::isWhiteSpace(c))
        return false;
    if (c == '}' && WithinClassdef())
        PopClass();
    else if (c == '}')
        PopNameSpace();
    return SkipScriptCharacter();
}

bool Script_CPlusPlus::ProcessAccessLabel() {
    const STRING ends = GetDefaultDeliminators() + ":";
    STRING word;
    if (!WithinClassdef() || !ReadAheadScriptWord(word, ends))
        return false;
    if (m_c_stopCharacter != ':')
        return ProcessSpacedAccessLabel();
    for (const auto& [label, scope] : AccessLabels) {
        if (word == label) {
            m_e_currentScope = scope;
            return SkipScriptWord(ends) && SkipScriptCharacter();
        }
    }
    return false;
}

/// A label written with blanks before its ':', such as "public :".
bool Script_CPlusPlus::ProcessSpacedAccessLabel() {
    const std::string_view line = viewOf(*this).substr(GetIndex());
    for (const auto& [label, scope] : AccessLabels) {
        const std::string_view name(label);
        const std::size_t colon = line.find_first_not_of(" \t", name.size());
        if (!startsWith(line, name) || colon == std::string_view::npos || colon == name.size() || line[colon] != ':' ||
            startsWith(line.substr(colon), "::"))
            continue;
        m_e_currentScope = scope;
        // Stepped over as it stands: a step for each character would also skip the blanks after each.
        MoveTo(GetIndex() + colon + 1);
        SkipWhiteSpace();
        return true;
    }
    return false;
}

void Script_CPlusPlus::ProcessStatement(const STRING& text) {
    // Template heads and attributes in front, such as "[[deprecated("...")]]", are no part of the declaration's
    // words, and the parentheses of a head's default arguments make no function of it.
    const STRING declaration = withoutTemplateHead(text);
    if (viewOf(declaration).find('(') == std::string_view::npos) {
        AppendMemberText(text + ";\n");
        return;
    }
    if (const STRING word = firstWord(declaration); word != "using" && word != "typedef")
        Process_Function_Declaration(declaration);
}

bool Script_CPlusPlus::ProcessBlock(const STRING& text) {
    Phrase phrase(stringOf(withoutNamesBeforeNamespace(viewOf(text))));
    STRING word;
    phrase.ReadScriptWord(word);
    if (word == "namespace") {
        phrase.ReadScriptWord(word);
        PushNameSpace(word);
        SkipDeliminator('{');
        return true;
    }
    if (word == "enum" || word == "typedef" || word == "union" || word == "struct") {
        STRING definition(text);
        const bool closed = ReadBetweenBrackets(definition);
        AppendMemberText(definition);
        return closed;
    }

    const STRING declaration = withoutTemplateHead(text);
    if (firstWord(declaration) == "class") {
        Process_Class_Declaration(declaration);
        return true;
    }
    if (stringOf(trimmed(viewOf(text))).Right() == '=') {
        Report(SYNTAX_ERROR, "UNSUPPORTED data definition");
        return SkipBlock();
    }
    Process_Function_Declaration(declaration);
    return true;
}

bool Script_CPlusPlus::SkipBlock() {
    STRING block;
    return ReadBetweenBrackets(block);
}

void Script_CPlusPlus::AppendMemberText(const STRING& text) {
    if (WithinClassdef())
        (*m_classStack.GetLast())->m_cs_members += text;
}

bool Script_CPlusPlus::Process_Class_Declaration(const STRING& text) {
    CPlusPlus_ClassDefinition* cls = OkToDeclare() ? AddClass(text, false) : nullptr;
    if (!cls)
        return SkipBlock();

    STRING message = "Class Declaration " + cls->m_cs_ClassName;
    if (!cls->m_cs_BaseClasses.IsEmpty())
        message += " : " + cls->m_cs_BaseClasses;
    Report(SYNTAX_WARNING, message);
    PushClass(cls);
    SkipDeliminator('{');
    return true;
}

CPlusPlus_ClassDefinition* Script_CPlusPlus::LocateClass(const STRING& name) {
    if (name.IsEmpty() || !m_p_classes)
        return nullptr;
    return m_classIndex.Find(*m_p_classes, name, [](const CPlusPlus_ClassDefinition&) { return true; });
}

CPlusPlus_ClassDefinition* Script_CPlusPlus::AddClass(const STRING& text, bool nameOnly) {
    CPlusPlus_ClassDefinition declared;
    if (nameOnly)
        declared.m_cs_ClassName = text;
    else
        declared.SetFromClassDef(text);

    CPlusPlus_ClassDefinition* cls = LocateClass(declared.m_cs_ClassName);
    if (!cls) {
        if (!m_b_loading)
            return nullptr;
        Report(SYNTAX_WARNING, "!!Adding Class " + text);
        if (!m_p_classes)
            m_p_classes = std::make_unique<ClassList>();
        if (!m_p_classes->Add(&declared))
            return nullptr;
        cls = m_p_classes->GetLast();
    }

    cls->m_b_local |= !WithinInclude();
    cls->m_cs_NameSpace = m_cs_currentNameSpace;
    if (!text.IsEmpty()) {
        cls->SetFromClassDef(text);
        GetCommentCache(cls->m_cs_comments);
    }
    return cls;
}

void Script_CPlusPlus::PushClass(CPlusPlus_ClassDefinition* cls) {
    m_classStack.Add(&cls);
    m_cs_currentClass = cls->m_cs_ClassName;
    m_e_currentScope = cls->m_e_defaultScope;
}

void Script_CPlusPlus::PopClass() {
    m_classStack.RemoveLast();
    if (!WithinClassdef()) {
        m_cs_currentClass.Empty();
        return;
    }
    const CPlusPlus_ClassDefinition* outer = *m_classStack.GetLast();
    m_cs_currentClass = outer->m_cs_ClassName;
    m_e_currentScope = outer->m_e_defaultScope;
}

void Script_CPlusPlus::PushNameSpace(const STRING& name) {
    m_nameSpaces.Add(&name);
    m_cs_currentNameSpace = name;
}

void Script_CPlusPlus::PopNameSpace() {
    m_nameSpaces.RemoveLast();
    m_cs_currentNameSpace = m_nameSpaces.IsEmpty() ? STRING() : *m_nameSpaces.GetLast();
}

} // namespace CKivScript
