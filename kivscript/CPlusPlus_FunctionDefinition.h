#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_String.h"
#include "kivscript/NameIndex.h"

// What the C++ declaration reader records. Wherever these classes look for a keyword, a leading part of it will do:
// "con" counts as "const".

namespace CKivScript {

/// A name whose components are separated by "::".
class CPlusPlus_FunctionName : public CKiv::STRING {
public:
    CPlusPlus_FunctionName() = default;
    CPlusPlus_FunctionName(const CPlusPlus_FunctionName&) = default;
    CPlusPlus_FunctionName& operator=(const CPlusPlus_FunctionName&) = default;
    using CKiv::STRING::operator=;

    /// A name does not differ from one that it ends with: "A::B" is like "B", but differs from "C::B".
    bool operator!=(const CPlusPlus_FunctionName& other) const;

protected:
    /// The last `n` + 1 components; false when there are fewer.
    bool GetName(CKiv::STRING& out, unsigned int n) const;
};

/// One argument of a function. Its qualifiers are understood only in front of its type: a `const` written after the
/// type is taken for the name, and the pointer or reference and the name after it are lost. So "char const* y" gives
/// the type char, the name "const" and no pointer, and "std::string const& s" the name "const&" and no reference.
class CPlusPlus_Argument {
public:
    CPlusPlus_Argument() = default;
    CPlusPlus_Argument(const CKiv::STRING& text);

    /// Compares the types only.
    bool operator!=(const CPlusPlus_Argument& other) const;
    /// Reads a text such as "const unsigned int* p = 0"; false, with what was found kept, when it has no name.
    bool SetFromString(const CKiv::STRING& text);

    /// "unsigned" becomes a leading 'u': "uint".
    CPlusPlus_FunctionName m_cs_Type;
    CKiv::STRING m_cs_ArgumentName;
    CKiv::STRING m_cs_DefaultValue;
    bool m_b_pointer = false;
    bool m_b_reference = false;
    bool m_b_const = false;
    bool m_b_volatile = false;

protected:
    void Empty();
};

class CPlusPlus_VariableDefinition : public CPlusPlus_Argument {};

enum E_CPLUSPLUS_SCOPE { E_SCOPE_PRIVATE, E_SCOPE_PROTECTED, E_SCOPE_PUBLIC };

/// One member function.
class CPlusPlus_FunctionDefinition {
public:
    CPlusPlus_FunctionDefinition() = default;
    CPlusPlus_FunctionDefinition(const CPlusPlus_FunctionDefinition& other);
    /// The parameters are read anew from the other's `m_cs_parameters`.
    CPlusPlus_FunctionDefinition& operator=(const CPlusPlus_FunctionDefinition& other);

    /// Keeps the text, without a leading '(', and adds a parameter for each piece between its commas, read as
    /// `CPlusPlus_Argument` reads it: a `const` after a parameter's type is taken for its name.
    void SetArgumentsFromString(const CKiv::STRING& text);
    /// Takes leading '(' off the name.
    bool ValidateSelf();
    /// The parameters as C++ and as C# text; false when the list comes out empty. Each is its type, a blank or " *",
    /// and its name, with neither `const`, `volatile` nor a default value: "const int& n = 1" gives "int &n" in C++
    /// and "ref int n" in C#. C# leaves out a "void" without a name, and takes "ref" only for the integer types below.
    bool MakeArgumentList(CKiv::STRING& out, bool withTypes) const;
    bool MakeArgumentList_Sharp(CKiv::STRING& out, bool withTypes) const;
    /// The integer types, of which C# takes a reference with "ref".
    bool IsNativeVartype(const CKiv::STRING& type) const;

    /// Same name, same constness and like parameter types.
    bool operator==(const CPlusPlus_FunctionDefinition& other) const;
    /// Merges another declaration of this function: its modifiers, and its code if it has any.
    bool operator+=(const CPlusPlus_FunctionDefinition& other);

    E_CPLUSPLUS_SCOPE m_e_scope = E_SCOPE_PUBLIC;
    CKiv::STRING m_cs_ParentClass;
    CKiv::STRING m_cs_FunctionName;
    CKiv::STRING m_cs_ReturnType;
    CKiv::Array<CPlusPlus_Argument> m_Parameters;
    bool m_b_static = false;
    bool m_b_const = false;
    bool m_b_virtual = false;
    bool m_b_operator = false;
    bool m_b_friend = false;
    /// The comments in front of the declaration.
    CKiv::STRING m_cs_comments;
    /// The body with its braces, after the initialiser list if there is one.
    CKiv::STRING m_cs_code;
    CKiv::STRING m_cs_parameters;

private:
    void ParseParameters();
};

/// One class.
class CPlusPlus_ClassDefinition {
public:
    CPlusPlus_ClassDefinition() = default;
    CPlusPlus_ClassDefinition(const CPlusPlus_ClassDefinition&) = default;
    /// A copy of `*other`, or an empty definition for null.
    CPlusPlus_ClassDefinition(CPlusPlus_ClassDefinition* other);
    CPlusPlus_ClassDefinition& operator=(const CPlusPlus_ClassDefinition&) = default;
    virtual ~CPlusPlus_ClassDefinition();

    /// The first stored function that equals this one, or null. It looks the name up in an index of `m_Functions`.
    CPlusPlus_FunctionDefinition* FunctionExists(const CPlusPlus_FunctionDefinition& function);
    /// Takes the name, and the base list if there is one, from a text such as "class Foo : public Bar".
    void SetFromClassDef(const CKiv::STRING& text);

    /// Whether the class was met outside include files.
    bool m_b_local = false;
    CKiv::STRING m_cs_ClassName;
    /// The innermost namespace only.
    CKiv::STRING m_cs_NameSpace;
    /// The words of the base list, each followed by a space.
    CKiv::STRING m_cs_BaseClasses;
    CKiv::STRING m_cs_comments;
    /// The text of the data members and nested types.
    CKiv::STRING m_cs_members;
    E_CPLUSPLUS_SCOPE m_e_defaultScope = E_SCOPE_PRIVATE;
    /// A caller may add, remove and replace functions through the array's own operations, and change a function's
    /// constness and parameters in place. To rename one, remove it and add it anew: a name changed in place is no
    /// longer found by its old name, but may not be found by its new one until a function is removed, the array is
    /// emptied or assigned, or the old name is looked up.
    CKiv::Array<CPlusPlus_FunctionDefinition> m_Functions;
    /// The declaration reader leaves this empty.
    CKiv::Array<CPlusPlus_VariableDefinition> m_Variables;

private:
    /// Not copied with the class: each copy indexes its own functions.
    NameIndex<CPlusPlus_FunctionDefinition, &CPlusPlus_FunctionDefinition::m_cs_FunctionName> m_functionIndex;
};

} // namespace CKivScript
