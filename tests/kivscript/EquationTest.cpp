/*
 * Checks CEquat, which evaluates a bracketed formula and asks a CEquat_User for the variables and
 * functions it does not know. User answers with fixed values and logs each question, so a test can
 * check both the result and how the text was split. A formula that cannot be evaluated gives NaN,
 * which equals nothing and is therefore tested with isnan.
 */
#include "kivscript/Equation.h"
#include "tests/kivscript/Reading.h"

#include <cmath>

using CKiv::STRING;
using CKivScript::CEquat;

namespace {

/// Every variable is 10 and every function 100.
struct User : CKivScript::CEquat_User {
    double GetVariableValue(char* text, int position) override {
        // Logs just the character at the position, so XY in "(1+XY)" is recorded as "X@3".
        asked += text[position] + ("@" + std::to_string(position));
        return 10;
    }
    double GetFunctionValue(const STRING& name, char*, int position) override {
        // The position is that of the opening bracket: 4 for "(foo(2)*2)".
        asked += str(name) + "(@" + std::to_string(position);
        return 100;
    }

    std::string asked;
};

TEST(Equation, EvaluatesFromRightToLeft) {
    // There is no precedence: 2*3+4 is 2*(3+4) = 14, and 8-2-1 is 8-(2-1) = 7. The operator ~ is a
    // power whose exponent is rounded up and is at least 1, so 2~2.1 gives 8 and 2~0 gives 2.
    const std::pair<char const*, double> cases[] = {
        {"(2*3+4)", 14},
        {"(8-2-1)", 7},
        {"((1+2)*3)", 9},
        {"(1/(2*(1+1))-2)", 0.5},
        {"(2~3)", 8},
        {"(2~2.1)", 8},
        {"(2~0.5)", 2},
        {"(2~0)", 2},
        {"(sin(0)+1)", 1},
        {"(LOG10(100))", 2},
        {"(ABS(0-5))", 5},
        {"(LOG(EXP(2))*COS(0))", 2},
        {"(LOG1(1000))", 3},
        {"(1~999999999999999999)", 1},
        {"((0-1)~99999999999)", -1},
        {"(2~99999999999)", INFINITY},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(CEquat(nullptr, text).Calculate(), value) << text;
}

TEST(Equation, AsksTheCallback) {
    // Everything before a bracket is taken as the function's name, even "X+SIN". A leading minus
    // is asked for as a variable, so "(-2)" is 10-2.
    const std::tuple<char const*, char const*, double> cases[] = {
        {"(X+1)", "X@1", 11}, {"(1+XY)", "X@3", 11}, {"(foo(2)*2)", "FOO(@4", 200}, {"(X+SIN(0))", "X+SIN(@6", 100},
        {"(-2)", "-@1", 8},
    };
    for (const auto& [text, asked, value] : cases) {
        User user;
        CEquat equation(&user);
        equation.Set(nullptr, text);
        EXPECT_EQ(equation.Calculate(), value) << text;
        EXPECT_EQ(user.asked, asked);
    }
}

TEST(Equation, LegalizesUnlessToldNotTo) {
    CEquat equation(nullptr);
    STRING text("( 2 *\tabs(3) )");
    equation.Set_Legalized(text);
    EXPECT_TRUE(std::isnan(equation.Calculate()));
    // equat writes the legalized text back to its argument, while the stored formula that Get
    // returns keeps its blanks.
    EXPECT_EQ(equation.equat(text), 6);
    EXPECT_EQ(str(text), "(2*ABS(3))");
    equation.Get(text);
    EXPECT_EQ(str(text), "( 2 *\tabs(3) )");
}

TEST(Equation, BeyondTheLimitsGivesNaN) {
    // With "12" inside the text has 160 characters and still works; "123" makes it one longer and
    // gives NaN.
    const auto nested = [](char const* core) { return std::string(79, '(') + core + std::string(79, ')'); };
    EXPECT_EQ(CEquat(nullptr, nested("12")).Calculate(), 12);
    EXPECT_EQ(CEquat(nullptr, "(0000000000000000007)").Calculate(), 7);

    User user;
    for (const std::string& text : Texts{nested("123"), "(2~00000000000000000007)", "", "(", "()", "1+2", "(1)+(2)",
                                         "((1)", "(1))", "(1+)", "(1+X)", "(ABC)"})
        EXPECT_TRUE(std::isnan(CEquat(&user, text).Calculate())) << text;
    for (char const* text : {"(X+1)", "(FOO(1))"})
        EXPECT_TRUE(std::isnan(CEquat(nullptr, text).Calculate())) << text;
}

} // namespace
