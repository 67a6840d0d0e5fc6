#pragma once

#include "kivcore/CKiv_Value.h"

namespace CKiv {

/// Three Values that serve as a point, a volume or a direction. It stores and compares; it has no arithmetic.
class Position3d : public CKiv_Object {
public:
    Position3d() = default;
    Position3d(Value const& x, Value const& y, Value const& z) : m_positionX(x), m_positionY(y), m_positionZ(z) {}
    Position3d(Position3d const& other) = default;
    Position3d& operator=(Position3d const& other) = default;
    virtual ~Position3d();

    bool Set(Value const& x, Value const& y, Value const& z) { return Set(Position3d(x, y, z)); }
    bool Set(Position3d const& other);
    void Get(Value& x, Value& y, Value& z) const;
    /// The components, rounded.
    void Get(UINT& x, UINT& y, UINT& z) const;
    Value const& GetX() const { return m_positionX; }
    Value const& GetY() const { return m_positionY; }
    Value const& GetZ() const { return m_positionZ; }

    bool operator==(Position3d const& other) const;

private:
    Value m_positionX;
    Value m_positionY;
    Value m_positionZ;
};

using Volume3d = Position3d;
using ValueTriplet = Position3d;
using PointSpace = Position3d;
using PointSpace3d = Position3d;
using Direction3d = Position3d;

} // namespace CKiv
