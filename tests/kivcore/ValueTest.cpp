#include "kivcore/CKiv_Angle.h"
#include "kivcore/CKiv_Distance.h"
#include "kivcore/CKiv_PointSpaceTime.h"
#include "tests/kivcore/Texts.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <vector>

using namespace CKiv;
using testing::ElementsAre;

namespace {

std::vector<int> fieldsOf(const PointTime& t) {
    return {t.GetYear(), t.m_wMonth, t.m_wDay, t.m_wHour, t.m_wMinute, t.m_wSecond, t.m_wMillisecond};
}

TEST(Value, RoundsToUnsignedAndTruncatesToInt) {
    const std::tuple<double, unsigned, int> cases[] = {
        {2.5, 3, 2},
        {2.49, 2, 2},
        {-0.4, 0, 0},
        {-3.7, 4294967293, -3},
        {0x1p32 + 7, 7, INT_MAX},
        {1e30, 0, INT_MAX},
        {-1e30, 0, INT_MIN},
        {HUGE_VAL, 0, INT_MAX},
        {std::nan(""), 0, 0},
    };
    for (auto [number, asUnsigned, asInt] : cases) {
        EXPECT_EQ(static_cast<unsigned>(Value(number)), asUnsigned) << number;
        EXPECT_EQ(static_cast<int>(Value(number)), asInt) << number;
    }
}

TEST(Value, ComputesAsADouble) {
    Value value(7);
    ((value += 2) *= 3) -= 20;
    EXPECT_EQ((value / Value(2)).GetValue_double(), 3.5);
    EXPECT_EQ((value / Value()).GetValue_double(), HUGE_VAL);
    const Value notANumber = Value() / Value();
    EXPECT_FALSE(notANumber == notANumber || notANumber <= value || notANumber >= value);
}

TEST(Value, ReadsAndRendersText) {
    const std::pair<char const*, char const*> cases[] = {
        {"0.1", "0.1"}, {" -2.50", "-2.5"}, {"12abc", "12"}, {"abc", "0"}, {"", "0"}, {"1234567", "1.23457e+06"}};
    for (auto [written, rendered] : cases) {
        Value value(99);
        STRING string;
        EXPECT_TRUE(value.SetFromString(written) && value.RenderToString(string));
        EXPECT_EQ(text(string), rendered);
    }
}

TEST(Angle, ConvertsIntoAValueButNotIntoAnAngle) {
    CKiv_Angle angle, copy;
    Value result;
    angle.SetInRadians(M_PI);
    angle.GetInDegrees(copy);
    EXPECT_EQ(copy.GetValue_double(), M_PI);
    copy.GetInDegrees(result);
    EXPECT_NEAR(result.GetValue_double(), 180.00000000056, 1e-11);

    angle.SetInDegrees(180);
    angle.GetInRadians(result);
    EXPECT_DOUBLE_EQ(result.GetValue_double(), 3.14159265358);
    angle.GetInDegrees(result);
    EXPECT_EQ(result.GetValue_double(), 180);
}

TEST(Distance, RendersWithItsUnit) {
    Distance parsed(1, Distance::EKIV_DISTANCEUNIT_MILE);
    parsed.SetFromString("12 km");
    const std::pair<Distance, char const*> cases[] = {
        {{}, "0.000000 Units"},
        {{30, Distance::EKIV_DISTANCEUNIT_INCH}, "2 Feet, 6.000000 Inches"},
        {{5, Distance::EKIV_DISTANCEUNIT_INCH}, "5.000000 Inches"},
        {{30, Distance::EKIV_DISTANCEUNIT_METER}, "30.000000 meters"},
        {{1, Distance::EKIV_DISTANCEUNIT_LIGHTYEAR}, "1.000000 LightYears"},
        {parsed, "1 Feet, 0.000000 Inches"},
    };
    for (const auto& [distance, expected] : cases) {
        STRING string;
        EXPECT_TRUE(distance.GetAsString(string));
        EXPECT_EQ(text(string), expected);
    }
}

TEST(PointTime, ClampsAndResets) {
    PointSpaceTime point;
    point.Set(1, 2, 3);
    point.SetDate(13, 0, 2024);
    point.SetTime(25, 61, 61, 1001);
    EXPECT_THAT(fieldsOf(point), ElementsAre(2024, 12, 1, 24, 60, 60, 1000));
    point.SetDate(0, 32, 5);
    point.SetTime(1, 2, 3, 4);
    EXPECT_THAT(fieldsOf(point), ElementsAre(5, 1, 31, 1, 2, 3, 4));

    EXPECT_TRUE(point.Reset());
    EXPECT_THAT(fieldsOf(point), ElementsAre(0, 1, 1, 0, 0, 0, 0));
    EXPECT_TRUE(point == Position3d());
}

TEST(PointTime, TakesOnlyTheDateFromTheClock) {
    const auto expectedNow = [] {
        const std::time_t now = std::time(nullptr);
        const std::tm utc = *std::gmtime(&now);
        return std::vector{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, 1, 2, 3, 4};
    };
    PointTime time;
    time.SetTime(1, 2, 3, 4);
    const auto before = expectedNow();
    time.SetToLocalTime();
    EXPECT_THAT(fieldsOf(time), testing::AnyOf(before, expectedNow()));
}

TEST(Position3d, ComparesEveryComponentAndRounds) {
    const Position3d position(2.5, 2.4, 0);
    for (Position3d other : {Position3d(0, 2.4, 0), Position3d(2.5, 0, 0), Position3d(2.5, 2.4, 1)}) {
        EXPECT_FALSE(other == position);
        EXPECT_TRUE(other.Set(position) && other == position);
    }
    std::vector<UINT> rounded(3, 99);
    position.Get(rounded[0], rounded[1], rounded[2]);
    EXPECT_THAT(rounded, ElementsAre(3, 2, 0));
}

} // namespace
