#include "kivcore/CKiv_Value.h"

#include "kivcore/CKiv_String.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace CKiv {

UINT TruncateToUINT(double number) {
    constexpr double TwoToThe63 = 0x1p63;
    return std::fabs(number) < TwoToThe63 ? static_cast<UINT>(static_cast<long long>(number)) : 0;
}

bool Value::SetValue(const Value& other) {
    *this = other;
    return true;
}

Value::operator int() const {
    return std::isnan(m_d_value) ? 0 : static_cast<int>(std::clamp<double>(m_d_value, INT_MIN, INT_MAX));
}

bool Value::RenderToString(STRING& text) const {
    return text.Format("%g", m_d_value);
}

bool Value::SetFromString(const STRING& text) {
    return SetValue(SKIV_Character::StringToDouble(text.c_str()));
}

} // namespace CKiv
