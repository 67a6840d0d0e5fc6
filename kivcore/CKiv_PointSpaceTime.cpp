#include "kivcore/CKiv_PointSpaceTime.h"

namespace CKiv {

PointSpaceTime::~PointSpaceTime() = default;

bool PointSpaceTime::Reset() {
    return Set(0, 0, 0) && SetDate(1, 1, 0) && SetTime(0, 0, 0, 0);
}

} // namespace CKiv
