#pragma once

#include "kivcore/CKiv_Value.h"

namespace CKiv {

/// The names of the units, indexed by Distance::tagEKIV_DistanceUnits; the last three entries are null.
extern char const* const DistanceNames[16];

/// A length with its unit. There is no conversion between units.
class Distance {
public:
    enum tagEKIV_DistanceUnits : int {
        EKIV_DISTANCEUNIT_UNIT,
        EKIV_DISTANCEUNIT_POINT,
        EKIV_DISTANCEUNIT_INCH,
        EKIV_DISTANCEUNIT_FOOT,
        EKIV_DISTANCEUNIT_YARD,
        EKIV_DISTANCEUNIT_MILE,
        EKIV_DISTANCEUNIT_MICRON,
        EKIV_DISTANCEUNIT_MILLIMETER,
        EKIV_DISTANCEUNIT_CENTIMETER,
        EKIV_DISTANCEUNIT_DECIMETER,
        EKIV_DISTANCEUNIT_METER,
        EKIV_DISTANCEUNIT_KILOMETER,
        EKIV_DISTANCEUNIT_LIGHTYEAR,
    };

    Distance() = default;
    Distance(const Value& value, tagEKIV_DistanceUnits unit) : m_value(value), m_unit(unit) {}
    Distance(const Distance& other) = default;
    Distance& operator=(const Distance& other) = default;
    virtual ~Distance();

    bool Set(const Value& value, tagEKIV_DistanceUnits unit);
    /// Takes the leading number as INCHES, whatever unit the text names.
    bool SetFromString(const STRING& text);
    /// Such as "3.000000 meters" or, from 12 inches on, "2 Feet, 6.000000 Inches".
    bool GetAsString(STRING& text) const;

private:
    Value m_value;
    tagEKIV_DistanceUnits m_unit = EKIV_DISTANCEUNIT_UNIT;
};

} // namespace CKiv
