/*
 * Calculates formulas written as text inside one outer pair of brackets. equat_legalized checks
 * the text, then gaval walks it from right to left and calls itself for inner brackets, while
 * varval works out one operand and applies the operator after it. They share m_regs, which holds a
 * value for a text position, so what stands to the right must be stored before varval recalls it.
 * Operators have no precedence: "(2*3+4)" is 2*(3+4) = 14, while "((2*3)+4)" is 10.
 */
#include "kivscript/Equation.h"

#include "kivcore/character.h"
#include "kivscript/TextView.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using CKiv::STRING;

namespace CKivScript {
namespace {

// The result for failures; it carries through the arithmetic, so one bad operand spoils the whole
// result.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t MaxNumberLength = 19;
/// Up to here a power is a product, and rounds exactly like one written out.
constexpr double MaxMultipliedExponent = 1024;

struct Function {
    char const* name;
    double (*evaluate)(double);
};

/// In the order in which they are tried, since a name matches every function that it begins.
constexpr Function Functions[] = {
    {"LOG", [](double x) { return std::log(x); }},  {"LOG10", [](double x) { return std::log10(x); }},
    {"SIN", [](double x) { return std::sin(x); }},  {"COS", [](double x) { return std::cos(x); }},
    {"ABS", [](double x) { return std::fabs(x); }}, {"EXP", [](double x) { return std::exp(x); }},
};

/// The position of the next operator, ')' or NUL.
int endOfOperand(char const* text, int position) {
    while (text[position] != '\0' && text[position] != ')' && CEquat::type(text[position]) != CEquat::OPERATOR)
        ++position;
    return position;
}

bool startsFunction(char const* operand) {
    // The tests for NUL come first so that operand[2] is read only within the text.
    return operand[0] == '\0' || operand[1] == '\0' || CEquat::type(operand[2]) == CEquat::LETTER;
}

/// The position of the next '(', or -1.
int nextOpening(char const* text, int position) {
    char const* open = std::strchr(text + position, '(');
    return open ? static_cast<int>(open - text) : -1;
}

} // namespace

CEquat::CEquat(CEquat_User* user) : m_p_eqnUser(user) {}

// The pointer is cleared first because Set leaves it alone when `user` is null.
CEquat::CEquat(CEquat_User* user, const STRING& equation) : m_p_eqnUser(nullptr) {
    Set(user, equation);
}

void CEquat::Set(CEquat_User* user, const STRING& equation) {
    m_str_equation = equation;
    Legalize_Equation(m_str_equation);
    // A null user keeps the one set before, so a formula can be replaced without naming the user
    // again.
    if (user)
        m_p_eqnUser = user;
}

// Stores the text unchanged. If it holds blanks or small letters, Calculate gives NaN, as
// equat_legalized checks the form again.
void CEquat::Set_Legalized(const STRING& equation) {
    m_str_equation = equation;
}

void CEquat::Get(STRING& out) const {
    out = m_str_equation;
}

double CEquat::Calculate() {
    return equat_legalized(m_str_equation);
}

// Changes the caller's string to the legalized form.
double CEquat::equat(STRING& equation) {
    Legalize_Equation(equation);
    return equat_legalized(equation);
}

bool CEquat::Legalize_Equation(STRING& equation) const {
    equation.RemoveWhitespace();
    equation.ToUpperCase();
    return true;
}

double CEquat::equat_legalized(const STRING& equation) {
    // Positions in the text serve as indices for Store and Recall, which accept only those below
    // MaxLength.
    if (equation.GetLength() > MaxLength)
        return NotANumber;
    STRING legalized(equation);
    Legalize_Equation(legalized);

    std::string text(equation.c_str());
    const int last = static_cast<int>(text.size()) - 1;
    // The first bracket must close at the very last character. In "(1)+(2)" it closes at 2 while
    // the last position is 6, so the result is NaN.
    if (legalized != equation || text[0] != '(' || findclose(text.data(), 0) != last)
        return NotANumber;
    return gaval(text.data(), last);
}

// Works out the bracket that closes at `close` and stores the result at its opening. In "(8-3-2)"
// it stores 2 at position 5, then 3-2 = 1 at position 3, and last 8-1 = 7 at position 0.
double CEquat::gaval(char* text, int close) {
    int position = close - 1;
    for (; position > 0 && text[position] != '('; --position) {
        if (text[position] == ')') {
            gaval(text, position);
            // Jumps to the opening of the bracket just calculated, so that its operators are not
            // handled again at this level.
            position = findopen(text, position);
        } else if (type(text[position]) == OPERATOR) {
            Store(position + 1, varval(text, position + 1));
        }
    }
    return position < 0 ? NotANumber : Store(position, varval(text, position + 1));
}

double CEquat::varval(char* text, int position) {
    double value = NotANumber;
    int end = endOfOperand(text, position);
    if (text[position] == '(') {
        // gaval has already stored the bracket's value at its opening.
        value = Recall(position);
        end = findclose(text, position) + 1;
    } else if (type(text[position]) == DIGIT) {
        value = myatof(text + position);
    } else if (startsFunction(text + position)) {
        const int open = nextOpening(text, position);
        if (open < 0)
            return NotANumber;
        value = myfunct(text, position);
        end = findclose(text, open) + 1;
    } else if (m_p_eqnUser) {
        value = m_p_eqnUser->GetVariableValue(text, position);
    }
    // The slot after the operator holds the value of everything to its right within this bracket.
    return type(text[end]) == OPERATOR ? oper(value, Recall(end + 1), text[end]) : value;
}

int CEquat::findopen(char const* text, int position) const {
    int depth = 0;
    while (--position >= 0) {
        // Going left, a ')' opens a nested pair and a '(' closes it; the first '(' too many is the
        // partner.
        depth += (text[position] == ')') - (text[position] == '(');
        if (depth < 0)
            return position;
    }
    return -1;
}

int CEquat::findclose(char const* text, int position) const {
    const std::size_t length = findClosing(text + position + 1, '(', ')');
    return length == std::string_view::npos ? -1 : position + 1 + static_cast<int>(length);
}

double CEquat::myatof(char const* text) const {
    const std::size_t length = std::strspn(text, "0123456789.");
    if (length > MaxNumberLength)
        return NotANumber;
    // Copies the digits out so that the conversion sees nothing of the text behind them.
    return SKIV_Character::StringToDouble(std::string(text, length).c_str());
}

double CEquat::myfunct(char* text, int position) const {
    const int open = nextOpening(text, position);
    if (open < 0)
        return NotANumber;
    STRING name = stringOf({text + position, static_cast<std::size_t>(open - position)});
    name.ToUpperCase();
    for (const Function& function : Functions) {
        // Built-in functions come before those of the user. In "(ABS(0-2))" the argument -2 is
        // already stored at the inner '(', position 4.
        if (name == function.name)
            return function.evaluate(Recall(open));
    }
    return m_p_eqnUser ? m_p_eqnUser->GetFunctionValue(name, text, open) : NotANumber;
}

double CEquat::oper(double a, double b, char op) const {
    switch (op) {
    case '*':
        return a * b;
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '/':
        return a / b;
    case '~':
        return power(a, b);
    default:
        return 0;
    }
}

double CEquat::power(double a, double b) const {
    // Without this test the loop below would not run for NaN and `a` would come back as a valid
    // result.
    if (std::isnan(b))
        return NotANumber;
    // Rounding up matches the loop, which adds a factor for a fraction: 2~2.5 multiplies three
    // twos and gives 8.
    if (b > MaxMultipliedExponent)
        return std::pow(a, std::ceil(b));
    double product = a;
    for (int factors = 1; factors < b; ++factors)
        product *= a;
    return product;
}

// A character of no class comes back as its upper-case code.
int CEquat::type(int c) {
    if ((c >= '0' && c <= '9') || c == '.')
        return DIGIT;
    if (c == ' ' || c == '\t')
        return SPACE;
    if (c == '*' || c == '+' || c == '-' || c == '/' || c == '~')
        return OPERATOR;
    const char upper = SKIV_Character::toupper(static_cast<char>(c));
    return upper >= 'A' && upper <= 'Z' ? static_cast<int>(LETTER) : upper;
}

// Case matters here: 'E' and 'p' give 0.
double CEquat::constant(char c) {
    return c == 'e' ? 2.7182818 : c == 'P' ? 3.141592653589793 : 0;
}

// Unlike `type`, this counts '-' as part of a number.
bool CEquat::is_digit(int c) const {
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

double CEquat::Recall(int position) const {
    return position >= 0 && position < MaxLength ? m_regs[position] : NotANumber;
}

// Returns the stored value so that gaval can pass it on; outside the range nothing is stored.
double CEquat::Store(int position, double value) {
    if (position < 0 || position >= MaxLength)
        return NotANumber;
    return m_regs[position] = value;
}

} // namespace CKivScript
