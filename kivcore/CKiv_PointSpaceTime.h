#pragma once

#include "kivcore/CKiv_PointTime.h"
#include "kivcore/CKiv_Position3d.h"

namespace CKiv {

/// A position together with a time.
class PointSpaceTime : public Position3d, public PointTime {
public:
    ~PointSpaceTime() override;

    /// Goes to the origin, at midnight on 1 January of the year 0.
    bool Reset();
};

} // namespace CKiv
