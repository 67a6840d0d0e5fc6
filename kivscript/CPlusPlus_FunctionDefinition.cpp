/*
 * Turns the text of C++ parameters and class heads into objects, compares them and prints
 * parameter lists as C++ or C#. SetArgumentsFromString stores the raw text, ParseParameters cuts
 * it at commas, and each piece passes through CPlusPlus_Argument::SetFromString. Copying a
 * function repeats this path from m_cs_parameters, so a change made only in m_Parameters does not
 * reach the copy. FunctionExists finds a stored function by name, constness and parameter types,
 * and += merges a second declaration into a first.
 */
#include "kivscript/CPlusPlus_FunctionDefinition.h"

#include "kivscript/CKivScript_Phrase.h"
#include "kivscript/TextView.h"

using CKiv::STRING;

namespace CKivScript {
namespace {

/// Joins the parameters with ", ". `describe` gives the text in front of a name, and false for one to be left out.
template <class Describe>
bool joinParameters(const CKiv::Array<CPlusPlus_Argument>& parameters, STRING& out, Describe describe) {
    out.Empty();
    unsigned long cursor = parameters.StartIteration();
    while (const CPlusPlus_Argument* parameter = parameters.GetNext(cursor)) {
        STRING prefix;
        if (!describe(*parameter, prefix))
            continue;
        // Tests the text so far and not a counter, so that a first parameter left out by
        // `describe` leaves no stray comma.
        if (!out.IsEmpty())
            out += ", ";
        out += prefix + parameter->m_cs_ArgumentName;
    }
    return !out.IsEmpty();
}

STRING typeText(const CPlusPlus_Argument& parameter) {
    return parameter.m_cs_Type + (parameter.m_b_pointer ? " *" : " ");
}

} // namespace

// Each round cuts one component off the end of `qualifier` until `n` is used up. For "A::B::C" and
// n = 1 it shortens to "A::B", whose last colon is at 2, so the result is the name from 3 on,
// "B::C". With n = 3 no colon is left for the third cut, and the result is false.
bool CPlusPlus_FunctionName::GetName(STRING& out, unsigned int n) const {
    const std::string_view name = viewOf(*this);
    for (std::string_view qualifier = name;; --n) {
        const std::size_t colon = qualifier.rfind(':');
        if (n == 0) {
            assign(out, colon == std::string_view::npos ? name : name.substr(colon + 1));
            return true;
        }
        if (colon == std::string_view::npos)
            return false;
        qualifier = qualifier.substr(0, colon > 0 ? colon - 1 : 0);
    }
}

bool CPlusPlus_FunctionName::operator!=(const CPlusPlus_FunctionName& other) const {
    STRING mine;
    STRING theirs;
    // Compares ever longer endings until one of the names runs out of components. The relation is
    // not transitive: "A::B" and "C::B" are both like "B" but differ from each other.
    for (unsigned n = 0; GetName(mine, n) && other.GetName(theirs, n); ++n) {
        if (mine != theirs)
            return true;
    }
    return false;
}

// The result of the reading is dropped, so a parameter without a name still keeps its type.
CPlusPlus_Argument::CPlusPlus_Argument(const STRING& text) {
    SetFromString(text);
}

void CPlusPlus_Argument::Empty() {
    *this = CPlusPlus_Argument();
}

// Types are compared by their endings, as in CPlusPlus_FunctionName. The pointer, reference and
// const flags do not count: "int* a" and "int b" are alike.
bool CPlusPlus_Argument::operator!=(const CPlusPlus_Argument& other) const {
    return m_cs_Type != other.m_cs_Type;
}

bool CPlusPlus_Argument::SetFromString(const STRING& text) {
    Phrase phrase(text);
    // The type is built by appending, so what an earlier call left must go first.
    Empty();

    // Ending the type at '&' as well leaves the mark unread for the reference test below.
    const STRING typeEnds = Phrase::GetDefaultDeliminators() + "&";
    phrase.SkipWhiteSpace();
    // Qualifiers keep the loop going; the first other word ends it unless a ':' follows. "const
    // unsigned int* p = 0" sets m_b_const, then appends 'u' and "int", which leaves '*', the name
    // "p" and the default "0" for the steps below.
    for (bool typeComplete = false; !typeComplete;) {
        STRING word;
        if (!phrase.ReadScriptWord(word, typeEnds))
            return false;
        if (word == "const") {
            m_b_const = true;
        } else if (word == "volatile") {
            m_b_volatile = true;
        } else if (word == "unsigned") {
            m_cs_Type += 'u';
        } else {
            m_cs_Type += word;
            typeComplete = !nextIs(phrase, ':');
        }
    }
    m_b_pointer = skipMark(phrase, '*');
    // A '&' is looked for only when there was no '*', so at most one of the two flags is set.
    m_b_reference = !m_b_pointer && skipMark(phrase, '&');

    if (!phrase.ReadScriptWord(m_cs_ArgumentName))
        return false;
    if (skipMark(phrase, '='))
        phrase.ReadScriptWord(m_cs_DefaultValue);
    return true;
}

CPlusPlus_FunctionDefinition::CPlusPlus_FunctionDefinition(const CPlusPlus_FunctionDefinition& other) {
    *this = other;
}

// Copies field by field, so a new field must be added here too; the copy constructor also relies
// on this.
CPlusPlus_FunctionDefinition& CPlusPlus_FunctionDefinition::operator=(const CPlusPlus_FunctionDefinition& other) {
    // Without this test, assigning a function to itself would replace parameters changed in place
    // with those read from the text.
    if (this == &other)
        return *this;
    m_e_scope = other.m_e_scope;
    m_cs_ParentClass = other.m_cs_ParentClass;
    m_cs_FunctionName = other.m_cs_FunctionName;
    m_cs_ReturnType = other.m_cs_ReturnType;
    m_b_static = other.m_b_static;
    m_b_const = other.m_b_const;
    m_b_virtual = other.m_b_virtual;
    m_b_operator = other.m_b_operator;
    m_b_friend = other.m_b_friend;
    m_cs_comments = other.m_cs_comments;
    m_cs_code = other.m_cs_code;
    m_cs_parameters = other.m_cs_parameters;
    // ParseParameters only adds, so the old parameters must go first; it reads m_cs_parameters,
    // which must already be copied.
    m_Parameters.Empty();
    ParseParameters();
    return *this;
}

void CPlusPlus_FunctionDefinition::SetArgumentsFromString(const STRING& text) {
    m_cs_parameters = text.GetAt(0) == '(' ? text.RightFrom(1) : text;
    ParseParameters();
}

void CPlusPlus_FunctionDefinition::ParseParameters() {
    Phrase phrase(m_cs_parameters);
    // "int a, int b" gives the pieces "int a" and " int b"; SetFromString skips the blank in
    // front.
    for (STRING piece; phrase.ReadScriptWord(piece, ','); phrase.SkipDeliminator(',')) {
        const CPlusPlus_Argument parameter(piece);
        m_Parameters.Add(&parameter);
    }
}

bool CPlusPlus_FunctionDefinition::ValidateSelf() {
    while (m_cs_FunctionName.GetAt(0) == '(')
        m_cs_FunctionName.TrimLeft(1);
    return true;
}

bool CPlusPlus_FunctionDefinition::MakeArgumentList(STRING& out, bool withTypes) const {
    return joinParameters(m_Parameters, out, [=](const CPlusPlus_Argument& parameter, STRING& prefix) {
        if (withTypes)
            prefix = typeText(parameter) + (parameter.m_b_reference ? "&" : "");
        return true;
    });
}

bool CPlusPlus_FunctionDefinition::MakeArgumentList_Sharp(STRING& out, bool withTypes) const {
    return joinParameters(m_Parameters, out, [&](const CPlusPlus_Argument& parameter, STRING& prefix) {
        if (withTypes)
            prefix =
                (parameter.m_b_reference && IsNativeVartype(parameter.m_cs_Type) ? "ref " : "") + typeText(parameter);
        // Only an unnamed "void" is dropped: "void *p" has the name "p" and stays.
        return !(parameter.m_cs_Type == "void" && parameter.m_cs_ArgumentName.IsEmpty());
    });
}

bool CPlusPlus_FunctionDefinition::IsNativeVartype(const STRING& type) const {
    STRING upper(type);
    upper.ToUpperCase();
    return upper == "UINT" || upper == "INT" || upper == "LONG" || upper == "ULONG";
}

bool CPlusPlus_FunctionDefinition::operator==(const CPlusPlus_FunctionDefinition& other) const {
    return m_cs_FunctionName == other.m_cs_FunctionName && m_b_const == other.m_b_const &&
           m_Parameters.ArrayEquals(other.m_Parameters);
}

// Does not check that both are the same function. A modifier once set stays set, and a declaration
// without a body does not wipe out a body already stored.
bool CPlusPlus_FunctionDefinition::operator+=(const CPlusPlus_FunctionDefinition& other) {
    m_b_static |= other.m_b_static;
    m_b_virtual |= other.m_b_virtual;
    m_b_friend |= other.m_b_friend;
    if (!other.m_cs_code.IsEmpty())
        m_cs_code = other.m_cs_code;
    return true;
}

CPlusPlus_ClassDefinition::CPlusPlus_ClassDefinition(CPlusPlus_ClassDefinition* other) {
    if (other)
        *this = *other;
}

CPlusPlus_ClassDefinition::~CPlusPlus_ClassDefinition() = default;

CPlusPlus_FunctionDefinition* CPlusPlus_ClassDefinition::FunctionExists(const CPlusPlus_FunctionDefinition& function) {
    // The name narrows the search, and the comparison then picks among overloads.
    return m_functionIndex.Find(m_Functions, function.m_cs_FunctionName,
                                [&](const CPlusPlus_FunctionDefinition& stored) { return stored == function; });
}

void CPlusPlus_ClassDefinition::SetFromClassDef(const STRING& text) {
    Phrase phrase(text);
    STRING word;
    // Only looked at first, so that a text without "class" keeps its first word as the class name.
    if (phrase.ReadAheadScriptWord(word) && word == "class")
        phrase.SkipScriptWord();
    phrase.ReadScriptWord(m_cs_ClassName, Phrase::GetDefaultDeliminators() + ":");
    // When the text ends after the name, m_cs_BaseClasses keeps its former value.
    if (!phrase.SkipScriptCharacter())
        return;

    m_cs_BaseClasses.Empty();
    while (phrase.ReadScriptWord(word)) {
        // A delimiter such as '*' stops every read; it becomes a word of its own.
        if (word.IsEmpty()) {
            word += phrase.m_c_stopCharacter;
            // Without this step the next read would stop at the same character again and the loop
            // would not end.
            phrase.SkipScriptCharacter();
        }
        m_cs_BaseClasses += word + " ";
    }
}

} // namespace CKivScript
