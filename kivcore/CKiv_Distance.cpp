#include "kivcore/CKiv_Distance.h"

#include "kivcore/CKiv_String.h"

namespace CKiv {

char const* const DistanceNames[16] = {"Units", "Points", "Inches",     "Feet",   "Yards", "Miles",     "Microns",
                                       "mm",    "cm",     "decimeters", "meters", "km",    "LightYears"};

Distance::~Distance() = default;

bool Distance::Set(const Value& value, tagEKIV_DistanceUnits unit) {
    m_value = value;
    m_unit = unit;
    return true;
}

bool Distance::SetFromString(const STRING& text) {
    m_unit = EKIV_DISTANCEUNIT_INCH;
    return m_value.SetFromString(text);
}

bool Distance::GetAsString(STRING& text) const {
    constexpr double InchesPerFoot = 12;
    const double length = m_value.GetValue_double();
    if (m_unit == EKIV_DISTANCEUNIT_INCH && length >= InchesPerFoot) {
        const int feet = Value(length / InchesPerFoot);
        return text.Format("%d %s, %f %s", feet, DistanceNames[EKIV_DISTANCEUNIT_FOOT], length - feet * InchesPerFoot,
                           DistanceNames[EKIV_DISTANCEUNIT_INCH]);
    }
    return text.Format("%f %s", length, DistanceNames[m_unit]);
}

} // namespace CKiv
