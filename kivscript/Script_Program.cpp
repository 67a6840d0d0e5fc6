/*
 * Runs a script in two steps, where compiling reads from the stream and an exception there keeps
 * the second step from starting. Variables are found by position across two parallel arrays.
 */
#include "kivscript/Script_Program.h"

using CKiv::STRING;

namespace CKivScript {
namespace {

// Index of "var" in `Program_KeyWords`; the two must change together.
constexpr int KeywordVar = 0;

} // namespace

char const* const Program_KeyWords[] = {"var", "for", "foreach", "do", "while", "function", "if", nullptr};

Variable::~Variable() = default;

bool Program::Run() {
    return true;
}

bool Program::Evaluate_Statement(const STRING&) {
    return false;
}

bool Program::Assign_Variable(const Variable&, STRING&) {
    return false;
}

bool Program::Evaluate_Variable(Variable& out, const STRING& name) {
    // The name's position picks the address: a name at 2 takes the third one. An unknown name
    // counts on `GetAt` returning null.
    unsigned char* const* address = m_variables.GetAt(static_cast<int>(m_variableNames.Find(name)));
    if (!address)
        return false;
    // The cast checks nothing, so the address must be that of a live `Variable`.
    out = *reinterpret_cast<const Variable*>(*address);
    return true;
}

Script_Program::Script_Program(CKiv::Stream& stream) : Script_Source(stream) {}

Script_Program::~Script_Program() = default;

bool Script_Program::Run() {
    // The qualified call bypasses virtual dispatch, which would come back here and recurse.
    return Compile() && Program::Run();
}

bool Script_Program::Compile() {
    try {
        if (int keyword = -1; MatchScriptKey(Program_KeyWords, keyword, 1) && keyword == KeywordVar)
            Assign_Variable();
        // Only `GetNextStatement` ends the loop; the result of evaluating is ignored.
        for (STRING statement; GetNextStatement(statement);)
            Evaluate_Statement(statement);
        return true;
    } catch (...) {
        return false;
    }
}

bool Script_Program::GetNextStatement(STRING&) {
    return false;
}

bool Script_Program::Assign_Variable() {
    return false;
}

} // namespace CKivScript
