#pragma once

namespace CKiv {

/// A date and a time of day, as a plain record. No operation sets the day of the week.
class PointTime {
public:
    /// Clamps the month to 1..12 and the day to 1..31, whatever the month.
    bool SetDate(unsigned short month, unsigned short day, unsigned short year);
    /// Clamps to at most 24, 60, 60 and 1000, each of which is itself let through.
    bool SetTime(unsigned short hour, unsigned short minute, unsigned short second, unsigned short millisecond);
    /// Despite its name, sets only the DATE, to today's in UTC.
    void SetToLocalTime();
    unsigned short GetYear() const { return m_wYear; }

    unsigned short m_wYear = 0;
    unsigned short m_wMonth = 0;
    unsigned short m_wDayOfWeek = 0;
    unsigned short m_wDay = 0;
    unsigned short m_wHour = 0;
    unsigned short m_wMinute = 0;
    unsigned short m_wSecond = 0;
    unsigned short m_wMillisecond = 0;
};

} // namespace CKiv
