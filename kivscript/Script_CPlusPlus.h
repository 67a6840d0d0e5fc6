#pragma once

#include "kivscript/CPlusPlus_FunctionDefinition.h"
#include "kivscript/Script_C.h"

#include <memory>

namespace CKivScript {

/// Reads C++ text, with its include files, and collects the classes and their member functions. Each one recorded is
/// announced as a warning; `ShowErrors` silences that.
///
/// It goes by the shape of common declarations and is no compiler. Keywords are known by any leading part ("cl" counts
/// as "class"), classes are told apart by their plain name, and a struct is only member text. A return type must be one
/// word other than the class's own name, perhaps qualified and followed by '*', or the function gets the wrong name.
///
/// A body is read as it stands: the directives inside it are part of its text and are not carried out. So a
/// conditional block that opens outside a body and has its "#else" or "#endif" inside one (as the C++ library's
/// <bits/deque.tcc> has) stays counted as open, and a later "#else" or "#endif" is matched with it: after <deque>,
/// <queue> or <stack> the conditional depth is 1.
class Script_CPlusPlus : public Script_C {
public:
    using ClassList = CKiv::Array<CPlusPlus_ClassDefinition>;

    Script_CPlusPlus(CKiv::Stream& stream, const CKiv::STRING& includePaths, const CKiv::STRING& ignoreList,
                     const CKiv::STRING& defines);
    ~Script_CPlusPlus() override;

    /// Rewinds the current source and forgets all macros.
    void Reset() override;

    /// Reads to the end of the input into a new class list, the classes of include files too.
    bool LoadSources_Local();
    /// Reads one directive, declaration or separator; false at the end of the current source.
    bool ProcessNext();
    /// The classes in the order in which they were met; null before anything was read.
    const ClassList* GetClasses() const { return m_p_classes.get(); }
    /// The first class of that name; null for an unknown name. It looks the name up in an index of the class list.
    CPlusPlus_ClassDefinition* LocateClass(const CKiv::STRING& name);

    /// For a caller who drives `ProcessNext`: whether to leave out what include files declare.
    void SkipIncludedClassdefs(bool skip) { m_b_skipIncludedClassdefs = skip; }
    bool OkToDeclare() const { return !(m_b_skipIncludedClassdefs && WithinInclude()); }
    bool WithinClassdef() const { return !m_classStack.IsEmpty(); }

    /// The class that a declaration, or a plain name, stands for. After `LoadSources_Local` no new one is made.
    CPlusPlus_ClassDefinition* AddClass(const CKiv::STRING& text, bool nameOnly);
    /// Stores a copy in the parent class; false when that has the function already, which then absorbs this one.
    /// A function without a parent is not stored.
    bool AddFunction(CPlusPlus_FunctionDefinition* function);
    /// Each takes the text of a declaration, with the cursor on the '{' or ';' that ends it.
    bool Process_Class_Declaration(const CKiv::STRING& text);
    bool Process_Function_Declaration(const CKiv::STRING& text);
    /// Whether the word read as the return type is "inline", "friend", "static" or "virtual"; sets the matching flag.
    static bool Detect_function_modifier(CPlusPlus_FunctionDefinition& function);

    void PushClass(CPlusPlus_ClassDefinition* cls);
    /// The access level falls back to the outer class's default.
    void PopClass();
    void PushNameSpace(const CKiv::STRING& name);
    void PopNameSpace();

protected:
    bool Process_Function_Declaration_internal(const CKiv::STRING& text);

    CKiv::STRING m_cs_currentNameSpace;
    CKiv::Array<CKiv::STRING> m_nameSpaces;
    CKiv::STRING m_cs_currentClass;
    E_CPLUSPLUS_SCOPE m_e_currentScope = E_SCOPE_PRIVATE;
    /// The open classes, which live in the class list.
    CKiv::Array<CPlusPlus_ClassDefinition*> m_classStack;
    bool m_b_skipIncludedClassdefs = false;
    /// Whether new classes may be made.
    bool m_b_loading = true;
    /// A derived reader may add, remove and replace classes through the array's own operations, and change a class in
    /// place but for its name. To rename one, remove it and add it anew: a name changed in place is no longer found
    /// by its old name, but may not be found by its new one until a class is removed, the list is emptied or
    /// assigned, or the old name is looked up. The index knows the list by its address and change count: so that a list
    /// put in its place is not taken for one that stood at that address before, make the new one while the list last
    /// looked up in still stands (`m_p_classes = std::make_unique<ClassList>()`).
    std::unique_ptr<ClassList> m_p_classes;

private:
    bool ProcessSeparator();
    bool ProcessAccessLabel();
    bool ProcessSpacedAccessLabel();
    void ProcessStatement(const CKiv::STRING& text);
    bool ProcessBlock(const CKiv::STRING& text);
    bool SkipBlock();
    void AppendMemberText(const CKiv::STRING& text);
    void RecordFunction(CPlusPlus_FunctionDefinition& function);

    /// Where the classes of `m_p_classes` stand by name. A slot without a class ends the list, as the walk of the list
    /// with `GetNext` ends there.
    NameIndex<CPlusPlus_ClassDefinition, &CPlusPlus_ClassDefinition::m_cs_ClassName, true> m_classIndex;
};

} // namespace CKivScript
