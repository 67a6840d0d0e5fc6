#pragma once

#include "kivscript/CKivScript_Source.h"

// The frame of a small script language. It has keywords and variables, but no statements: the steps that would read,
// evaluate or assign one do nothing and return false.

namespace CKivScript {

/// "var", "for", "foreach", "do", "while", "function", "if", and a null.
extern char const* const Program_KeyWords[];

class Variable : public CKiv::Value {
public:
    enum E_VARTYPE { VAR_STRING, VAR_VALUE };

    Variable() = default;
    Variable(const Variable&) = default;
    Variable& operator=(const Variable&) = default;
    virtual ~Variable();

    E_VARTYPE m_e_varType = VAR_VALUE;
};

/// Something that can be run, with its named variables. It must not be deleted through a pointer to this class.
class Program {
public:
    /// Does nothing, and succeeds.
    virtual bool Run();
    /// Does nothing.
    virtual bool Evaluate_Statement(const CKiv::STRING& statement);
    /// Does nothing.
    bool Assign_Variable(const Variable& variable, CKiv::STRING& name);
    /// False, with `out` left alone, for an unknown name.
    bool Evaluate_Variable(Variable& out, const CKiv::STRING& name);

protected:
    /// Filled in parallel by a derived class: each name with the address of a `Variable`, which is only borrowed.
    CKiv::Array<CKiv::STRING> m_variableNames;
    CKiv::Array<unsigned char*> m_variables;
};

/// A program read from a script.
class Script_Program : public Script_Source, public Program {
public:
    Script_Program(CKiv::Stream& stream);
    ~Script_Program() override;

    /// Compiles, then runs.
    bool Run() override;
    /// Consumes the first word if it is a keyword, and no more. False when anything throws.
    virtual bool Compile();
    /// Does nothing.
    bool GetNextStatement(CKiv::STRING& statement);
    /// Does nothing.
    bool Assign_Variable();
};

} // namespace CKivScript
