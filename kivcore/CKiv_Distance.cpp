#include "kivcore/CKiv_Distance.h"

#include "kivcore/CKiv_String.h"

namespace CKiv {

char const* const DistanceNames[16] = {"Units", "Points", "Inches",     "Feet",   "Yards", "Miles",     "Microns",
                                       "mm",    "cm",     "decimeters", "meters", "km",    "LightYears"};

Distance::~Distance() = default;

bool Distance::Set(Value const& value, tagEKIV_DistanceUnits unit) {
    m_value = value;
    m_unit = unit;
    return true;
}

bool Distance::SetFromString(STRING const& text) {
    m_unit = EKIV_DISTANCEUNIT_INCH;
    return m_value.SetFromString(text);
}

bool Distance::GetAsString(STRING& text) const {
    constexpr double kInchesPerFoot = 12;
    const double length = m_value.GetValue_double();
    if (m_unit == EKIV_DISTANCEUNIT_INCH && length >= kInchesPerFoot) {
        const int feet = Value(length / kInchesPerFoot);
        return text.Format("%d %s, %f %s", feet, DistanceNames[EKIV_DISTANCEUNIT_FOOT], length - feet * kInchesPerFoot,
                           DistanceNames[EKIV_DISTANCEUNIT_INCH]);
    }
    return text.Format("%f %s", length, DistanceNames[m_unit]);
}

} // namespace CKiv
