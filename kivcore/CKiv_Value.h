#pragma once

#include "kivcore/CKiv_Object.h"

namespace CKiv {

class STRING;

/// Truncates toward zero to 64 bits and keeps the low 32, so -1 gives 4294967295. NaN, and a number beyond 64 bits,
/// give 0.
UINT TruncateToUINT(double number);

/// A placeholder: values carry no unit.
struct MeasureUnit {};

/// A number held as a double. It converts both to and from the built-in numbers, so an expression that mixes the two
/// must say which it means: `value * Value(2)` or `value.GetValue_double() * 2`.
class Value : public CKiv_Object {
public:
    Value() = default;
    Value(double number) : m_d_value(number) {}
    Value(int number) : m_d_value(number) {}
    Value(unsigned number) : m_d_value(number) {}

    bool SetValue(double number) { return SetValue(Value(number)); }
    bool SetValue(int number) { return SetValue(Value(number)); }
    bool SetValue(unsigned number) { return SetValue(Value(number)); }
    bool SetValue(const Value& other);

    double GetValue_double() const { return m_d_value; }
    operator double() const { return m_d_value; }
    /// ROUNDS: TruncateToUINT() of the number plus 0.5.
    UINT GetValue_UINT() const { return TruncateToUINT(m_d_value + 0.5); }
    operator unsigned() const { return GetValue_UINT(); }
    /// TRUNCATES toward zero. A number beyond the range gives the nearest int, and NaN gives 0.
    operator int() const;

    Value operator+(const Value& other) const { return m_d_value + other.m_d_value; }
    Value operator-(const Value& other) const { return m_d_value - other.m_d_value; }
    Value operator*(const Value& other) const { return m_d_value * other.m_d_value; }
    /// Dividing by zero gives an infinity or NaN.
    Value operator/(const Value& other) const { return m_d_value / other.m_d_value; }
    Value& operator+=(const Value& other) { return *this = *this + other; }
    Value& operator-=(const Value& other) { return *this = *this - other; }
    Value& operator*=(const Value& other) { return *this = *this * other; }

    bool operator==(const Value& other) const { return m_d_value == other.m_d_value; }
    bool operator<(const Value& other) const { return m_d_value < other.m_d_value; }
    bool operator<=(const Value& other) const { return m_d_value <= other.m_d_value; }
    bool operator>(const Value& other) const { return m_d_value > other.m_d_value; }
    bool operator>=(const Value& other) const { return m_d_value >= other.m_d_value; }

    /// As "%g" prints it: six significant digits.
    bool RenderToString(STRING& text) const;
    /// The number that the text begins with, or 0, as `atof` reads it in the "C" locale ("nan" and "inf" included).
    bool SetFromString(const STRING& text);

protected:
    MeasureUnit m_MeasureUnit;
    double m_d_value = 0;
};

} // namespace CKiv
