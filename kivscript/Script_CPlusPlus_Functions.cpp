// How the declaration reader takes a function declaration apart and records it.

#include "kivscript/Script_CPlusPlus.h"

#include "kivscript/TextView.h"

using CKiv::STRING;

namespace CKivScript {
namespace {

/// Reads the text in front of a function's body or ';' into a definition, from left to right.
class SignatureReader {
public:
    SignatureReader(const STRING& text, const STRING& currentClass, CPlusPlus_FunctionDefinition& function)
        : m_phrase(text), m_currentClass(currentClass), m_function(function) {
        m_phrase.SetDeliminators(Phrase::GetDefaultDeliminators() + ":");
    }

    /// Stops after the first word that is no modifier; false when there is none.
    bool ReadModifiers() {
        while (m_phrase.ReadScriptWord(m_function.m_cs_ReturnType)) {
            if (!Script_CPlusPlus::Detect_function_modifier(m_function))
                return true;
        }
        return false;
    }

    /// Completes the return type, which for a special member turns out to be its name. False at a single ':'.
    bool ReadReturnType() {
        STRING& type = m_function.m_cs_ReturnType;
        m_special = type == "operator";
        while (m_phrase.SkipDeliminator(':')) {
            if (!skipMark(m_phrase, ':'))
                return false;
            STRING word;
            m_phrase.ReadScriptWord(word);
            if (word == type || word.GetAt(0) == '~') {
                m_function.m_cs_ParentClass = type;
                type = word;
                m_special = true;
                break;
            }
            type += "::" + word;
        }
        if (skipMark(m_phrase, '*'))
            type += '*';
        m_special |= type == m_currentClass || type.GetAt(0) == '~';
        return true;
    }

    /// Reads the first word of the name; false when there is none.
    bool ReadName() {
        STRING& name = m_function.m_cs_FunctionName;
        if (m_special)
            name = m_function.m_cs_ReturnType;
        else if (m_phrase.ReadScriptWord(name, ": ("))
            m_special = m_phrase.m_c_stopCharacter == '(' && name == m_currentClass;
        else
            return false;
        if (m_special)
            m_function.m_cs_ReturnType.Empty();
        return true;
    }

    /// When the word read as the name is a class, reads the name after it; false when it is not.
    bool ReadQualifiedName() {
        if (!m_phrase.SkipDeliminator(':'))
            return false;
        skipMark(m_phrase, ':');
        m_function.m_cs_ParentClass = m_function.m_cs_FunctionName;
        m_phrase.ReadScriptWord(m_function.m_cs_FunctionName, "( ");
        return true;
    }

    /// Reads an operator's symbol, the parameters and a "const"; false when the text has ended.
    bool ReadParameters() {
        STRING word;
        if (m_function.m_cs_FunctionName == "operator") {
            m_phrase.ReadScriptWord(word, "( ");
            m_function.m_cs_FunctionName += " " + word;
            m_function.m_b_operator = true;
        }
        if (!m_phrase.ReadScriptWord(word, ')'))
            return false;
        m_function.SetArgumentsFromString(word);
        skipMark(m_phrase, ')');
        if (m_phrase.ReadAheadScriptWord(word) && word == "const") {
            m_function.m_b_const = true;
            m_phrase.SkipScriptWord();
        }
        return true;
    }

    /// A constructor's initialiser list and a LF, or nothing.
    STRING InitialiserList() { return nextIs(m_phrase, ':') ? m_phrase.Remainder() + "\n" : STRING(); }

private:
    Phrase m_phrase;
    const STRING& m_currentClass;
    CPlusPlus_FunctionDefinition& m_function;
    /// A constructor, destructor or conversion: it has no return type.
    bool m_special = false;
};

} // namespace

bool Script_CPlusPlus::Detect_function_modifier(CPlusPlus_FunctionDefinition& function) {
    const STRING& word = function.m_cs_ReturnType;
    if (word == "friend")
        function.m_b_friend = true;
    else if (word == "static")
        function.m_b_static = true;
    else if (word == "virtual")
        function.m_b_virtual = true;
    else
        return word == "inline";
    return true;
}

bool Script_CPlusPlus::Process_Function_Declaration(const STRING& text) {
    return Process_Function_Declaration_internal(text);
}

bool Script_CPlusPlus::Process_Function_Declaration_internal(const STRING& text) {
    CPlusPlus_FunctionDefinition function;
    SignatureReader signature(text, m_cs_currentClass, function);
    bool found = false;
    if (signature.ReadModifiers()) {
        if (!signature.ReadReturnType() || !signature.ReadName())
            return false;
        if (!signature.ReadQualifiedName() && WithinClassdef()) {
            function.m_cs_ParentClass = m_cs_currentClass;
            function.m_e_scope = m_e_currentScope;
        }
        found = signature.ReadParameters();
    }

    if (char next = '\0'; ReadAheadScript_Character(next) && next == '{') {
        function.m_cs_code = signature.InitialiserList();
        found &= ReadBetweenBrackets(function.m_cs_code);
    } else if (function.m_cs_ParentClass.IsEmpty()) {
        found = false;
    }

    if (found && OkToDeclare() && function.ValidateSelf())
        RecordFunction(function);
    return found;
}

void Script_CPlusPlus::RecordFunction(CPlusPlus_FunctionDefinition& function) {
    GetCommentCache(function.m_cs_comments);
    if (!AddFunction(&function) || function.m_cs_ParentClass.IsEmpty())
        return;
    const STRING message = "F_Decl " + function.m_cs_ParentClass + "::" + function.m_cs_FunctionName +
                           (function.m_b_const ? " const (" : " (") + function.m_cs_parameters + ")";
    Report(SYNTAX_WARNING, message);
}

bool Script_CPlusPlus::AddFunction(CPlusPlus_FunctionDefinition* function) {
    if (function->m_cs_ParentClass.IsEmpty())
        return true;
    CPlusPlus_ClassDefinition* parent = LocateClass(function->m_cs_ParentClass);
    if (!parent)
        parent = AddClass(function->m_cs_ParentClass, true);
    if (!parent)
        return false;
    parent->m_b_local |= !WithinInclude();

    if (CPlusPlus_FunctionDefinition* known = parent->FunctionExists(*function)) {
        *known += *function;
        return false;
    }
    return parent->m_Functions.Add(function);
}

} // namespace CKivScript
