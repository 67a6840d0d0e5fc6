#include "kivcore/CKiv_Position3d.h"

namespace CKiv {

Position3d::~Position3d() = default;

bool Position3d::Set(const Position3d& other) {
    *this = other;
    return true;
}

void Position3d::Get(Value& x, Value& y, Value& z) const {
    x = m_positionX;
    y = m_positionY;
    z = m_positionZ;
}

void Position3d::Get(UINT& x, UINT& y, UINT& z) const {
    x = m_positionX.GetValue_UINT();
    y = m_positionY.GetValue_UINT();
    z = m_positionZ.GetValue_UINT();
}

bool Position3d::operator==(const Position3d& other) const {
    return m_positionX == other.m_positionX && m_positionY == other.m_positionY && m_positionZ == other.m_positionZ;
}

} // namespace CKiv
