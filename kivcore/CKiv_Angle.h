#pragma once

#include "kivcore/CKiv_Value.h"

/// A Value that knows whether it is in degrees or radians; a new one is 0 degrees. Conversion takes pi to eleven
/// decimals, so pi radians are 180.00000000056 degrees.
class CKiv_Angle : public CKiv::Value {
public:
    enum EKIV_AngleUnits { AngleUnits_Radians, AngleUnits_Degrees };

    void SetInDegrees(const CKiv::Value& degrees);
    void SetInRadians(const CKiv::Value& radians);
    void GetInDegrees(CKiv::Value& degrees) const;
    void GetInRadians(CKiv::Value& radians) const;
    /// Into another angle nothing is converted: both give a plain copy.
    void GetInDegrees(CKiv_Angle& angle) const { angle = *this; }
    void GetInRadians(CKiv_Angle& angle) const { angle = *this; }

private:
    EKIV_AngleUnits m_units = AngleUnits_Degrees;
};
