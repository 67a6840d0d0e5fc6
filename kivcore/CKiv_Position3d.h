#pragma once

#include "kivcore/CKiv_Value.h"

namespace CKiv {

/// Three Values that serve as a point, a volume or a direction. It stores and compares; it has no arithmetic.
class Position3d : public CKiv_Object {
public:
    Position3d() = default;
    Position3d(const Value& x, const Value& y, const Value& z) : m_positionX(x), m_positionY(y), m_positionZ(z) {}
    Position3d(const Position3d& other) = default;
    Position3d& operator=(const Position3d& other) = default;
    virtual ~Position3d();

    bool Set(const Value& x, const Value& y, const Value& z) { return Set(Position3d(x, y, z)); }
    bool Set(const Position3d& other);
    void Get(Value& x, Value& y, Value& z) const;
    /// The components, rounded.
    void Get(UINT& x, UINT& y, UINT& z) const;
    const Value& GetX() const { return m_positionX; }
    const Value& GetY() const { return m_positionY; }
    const Value& GetZ() const { return m_positionZ; }

    bool operator==(const Position3d& other) const;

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
