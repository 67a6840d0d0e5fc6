#include "kivcore/CKiv_Angle.h"

namespace {
constexpr double DegreesPerRadian = 57.295779513260925;
}

void CKiv_Angle::SetInDegrees(const CKiv::Value& degrees) {
    SetValue(degrees);
    m_units = AngleUnits_Degrees;
}

void CKiv_Angle::SetInRadians(const CKiv::Value& radians) {
    SetValue(radians);
    m_units = AngleUnits_Radians;
}

void CKiv_Angle::GetInDegrees(CKiv::Value& degrees) const {
    degrees.SetValue(m_units == AngleUnits_Degrees ? m_d_value : m_d_value * DegreesPerRadian);
}

void CKiv_Angle::GetInRadians(CKiv::Value& radians) const {
    radians.SetValue(m_units == AngleUnits_Radians ? m_d_value : m_d_value / DegreesPerRadian);
}
