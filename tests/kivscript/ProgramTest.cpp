/*
 * Runs scripts from small texts in memory, and looks variables up in tables that one test fills by
 * hand.
 */
#include "kivscript/Script_Program.h"
#include "tests/kivscript/Reading.h"

#include <stdexcept>

using namespace CKivScript;

namespace {

TEST(Program, RunningConsumesOneKeywordAtMost) {
    // Only a whole leading keyword is consumed: in "var x var" the second one stays, "variable" is
    // no match for var, and an empty script still succeeds.
    const std::pair<char const*, Texts> cases[] = {
        {"var x var", {"x", "var"}}, {"if y", {"y"}}, {"variable", {"variable"}}, {"", {}}};
    for (const auto& [input, rest] : cases) {
        Reading<Script_Program> script(input);
        EXPECT_TRUE(static_cast<Program&>(script).Run());
        EXPECT_EQ(words(script), rest);
    }
}

TEST(Program, AnExceptionWhileCompilingFailsTheRun) {
    struct Failing : Reading<Script_Program> {
        using Reading::Reading;
        bool BufferScript() override { throw std::runtime_error("unreadable"); }
    };
    EXPECT_FALSE(Failing("var").Run());
}

TEST(Program, LooksVariablesUpByTheirExactName) {
    struct WithName : Program {
        WithName() {
            name.SetValue(5);
            name.m_e_varType = Variable::VAR_STRING;
            m_variableNames.AddDirect(new CKiv::STRING("name"));
            // An entry is a heap cell that holds the address of the variable, at the same index as
            // its name.
            m_variables.AddDirect(new unsigned char*(reinterpret_cast<unsigned char*>(&name)));
        }
        Variable name;
    } program;

    Variable found;
    EXPECT_FALSE(program.Evaluate_Variable(found, "nam"));
    ASSERT_TRUE(program.Evaluate_Variable(found, "name"));
    EXPECT_EQ(found.GetValue_double(), 5);
    EXPECT_EQ(found.m_e_varType, Variable::VAR_STRING);
}

} // namespace
