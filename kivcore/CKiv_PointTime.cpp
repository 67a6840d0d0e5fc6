#include "kivcore/CKiv_PointTime.h"

#include "kivcore/CKiv_Platform.h"

#include <algorithm>

namespace CKiv {

bool PointTime::SetDate(unsigned short month, unsigned short day, unsigned short year) {
    m_wYear = year;
    m_wMonth = std::clamp<unsigned short>(month, 1, 12);
    m_wDay = std::clamp<unsigned short>(day, 1, 31);
    return true;
}

bool PointTime::SetTime(unsigned short hour, unsigned short minute, unsigned short second, unsigned short millisecond) {
    m_wHour = std::min<unsigned short>(hour, 24);
    m_wMinute = std::min<unsigned short>(minute, 60);
    m_wSecond = std::min<unsigned short>(second, 60);
    m_wMillisecond = std::min<unsigned short>(millisecond, 1000);
    return true;
}

void PointTime::SetToLocalTime() {
    const std::tm today = Platform::UtcNow();
    SetDate(today.tm_mon + 1, today.tm_mday, today.tm_year + 1900);
}

} // namespace CKiv
