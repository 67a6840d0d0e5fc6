#pragma once

#include "kivcore/CKiv_String.h"

namespace CKivScript {

/// Gives an equation the values that it doesn't know itself. `text` is the whole legalized equation, for reading only.
class CEquat_User {
public:
    /// The value of the variable whose name starts at `position`.
    virtual double GetVariableValue(char* text, int position) = 0;
    /// The value of the function `name`, whose argument is to be read after the '(' at `position`.
    virtual double GetFunctionValue(const CKiv::STRING& name, char* text, int position) = 0;
    virtual ~CEquat_User() = default;
};

/// Evaluates an arithmetic text such as "(2*X1+SIN(A1))", with + - * /, ~ for a power, and the functions LOG, LOG10,
/// SIN, COS, ABS and EXP. A call's name stands for the first of these, in that order, that begins with it: "S" is SIN,
/// and "L" and "LOG" are LOG, so LOG10 takes at least "LOG1". The callback is asked for any other function.
///
/// There is no precedence: an operator takes everything to its right, so "(2*3+4)" is 14 and "(8-2-1)" is 7. Numbers
/// have no sign and no exponent; a sign with nothing before it is asked for as a variable. An operand with a letter, or
/// the end of the text, two places after its start is a function whose name runs up to the next '('; so "(X+1)" and
/// "(1+XY)" hold a variable, but "(1+X)" and "(ABC)" hold a function that lacks its argument.
///
/// The result is NaN unless the text is legalized (as `Set` and `equat` leave it, and `Set_Legalized` trusts it to be),
/// has at most 160 characters, is wrapped in one pair of parentheses and balanced, has no number of more than 19
/// characters and no function without argument, and needs no missing callback.
class CEquat {
public:
    enum { LETTER, DIGIT, SPACE, OPERATOR };

    /// The callback is borrowed, and may be null.
    CEquat(CEquat_User* user);
    CEquat(CEquat_User* user, const CKiv::STRING& equation);

    /// Stores the equation legalized. A null callback keeps the present one.
    void Set(CEquat_User* user, const CKiv::STRING& equation);
    /// Stores the equation as it is.
    void Set_Legalized(const CKiv::STRING& equation);
    void Get(CKiv::STRING& out) const;
    /// The value of the stored equation.
    double Calculate();

    /// Legalizes the caller's text in place and evaluates it.
    double equat(CKiv::STRING& equation);
    double equat_legalized(const CKiv::STRING& equation);
    /// Removes all white space and upper-cases the rest.
    bool Legalize_Equation(CKiv::STRING& equation) const;

    /// The class of a character, or its code when it has none; NUL counts as a LETTER.
    static int type(int c);
    /// 'e' is Euler's number and 'P' is pi; anything else gives 0. The evaluator does not use it: in an equation, "E"
    /// and "P" are names like any other.
    static double constant(char c);
    /// Digits, '.' and '-'.
    bool is_digit(int c) const;

protected:
    /// The value of the group whose ')' is at `close`.
    double gaval(char* text, int close);
    /// The value of the operand at `position`, combined with all that follows it in its group.
    double varval(char* text, int position);
    /// The partner of the parenthesis at `position`, or -1.
    int findopen(char const* text, int position) const;
    int findclose(char const* text, int position) const;
    /// The number at the start of `text`.
    double myatof(char const* text) const;
    /// The value of the call at `position`, whose argument has been evaluated.
    double myfunct(char* text, int position) const;
    double oper(double a, double b, char op) const;
    /// `a` to the power of `b` rounded up; `a` itself for every `b` up to 1, zero and negative ones included.
    double power(double a, double b) const;

private:
    static constexpr int MaxLength = 160;

    /// NaN for a position that has no register.
    double Recall(int position) const;
    double Store(int position, double value);

    CEquat_User* m_p_eqnUser;
    CKiv::STRING m_str_equation;
    /// The value of each group and operand, at the position where it starts.
    double m_regs[MaxLength] = {};
};

} // namespace CKivScript
