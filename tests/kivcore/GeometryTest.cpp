/*
 * Checks how pairs, rectangles, ranges and matrices compute by turning the results into short
 * texts and comparing those. The show overloads print a pair or a rectangle as position and size,
 * and walk records a cursor's path through a step function. Typed suites run the same cases over
 * unsigned and floating-point components, and separate tests pin down where these differ, such as
 * wrapping, rounding and division by zero.
 */
#include "kivcore/CKiv_Matrix.h"
#include "kivcore/CKiv_Range2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace CKiv;

namespace {

template <class S, class N>
std::string show(const Pair2d<S, N>& pair) {
    // The casts to double make pairs of different component types print alike. Ten digits are
    // enough for 4294967295, which the stream's default of six would show as 4.29497e+09.
    std::ostringstream out;
    out.precision(10);
    out << static_cast<double>(pair.GetX()) << ',' << static_cast<double>(pair.GetY());
    return out.str();
}

template <class R, class P, class N>
std::string show(const Rectangle2d<R, P, N>& rect) {
    return show(rect.TopLeft()) + " " + show(rect.GetSize());
}

/// Every point of a walk, then after a bar where the cursor is left.
template <class S, class Step>
std::string walk(S cursor, Step step) {
    // The start is noted before the first step, so a walk without further cells still shows one
    // point. The length limit ends the loop when a step keeps returning true.
    std::string points;
    do
        points += show(cursor) + " ";
    while (step(cursor) && points.size() < 100);
    return points + "| " + show(cursor);
}

template <class S>
class Pair : public testing::Test {};
using Pairs = testing::Types<Size2d, Size2dU, Size2dF>;
TYPED_TEST_SUITE(Pair, Pairs);

TYPED_TEST(Pair, ComputesByComponent) {
    using S = TypeParam;
    EXPECT_EQ(show(S(8, 12) / S(2, 4)), "4,3");
    EXPECT_EQ(show(S(8, 12) / 4.0), "2,3");
    EXPECT_EQ(show(S::Minimum(S(2, 9), S(5, 1))), "2,1");
    EXPECT_EQ(show(S::Maximum(S(2, 9), S(5, 1))), "5,9");

    S pair;
    pair += S(8, 12);
    pair -= S(2, 4);
    pair *= S(2, 3);
    pair *= 0.5;
    EXPECT_EQ(show(pair), "6,12");
    pair.IncrementX();
    pair.DecrementY();
    EXPECT_EQ(show(pair), "7,11");
    pair.DecrementX();
    pair.IncrementY();
    pair.Set(pair.GetY(), pair.GetX());
    EXPECT_EQ(show(pair), "12,6");
}

TYPED_TEST(Pair, OrdersByEitherComponent) {
    // An ordering holds as soon as one component satisfies it: 2 < 5 makes a < b, and 1 < 9 makes
    // b < a. Sorting and ordered containers cannot rely on these operators. Equality needs both
    // components to match.
    const TypeParam a(2, 9), b(5, 1), same(a), above(3, 10);
    EXPECT_TRUE(a < b && b < a && a > b && b > a && a <= b && b <= a && a >= b && b >= a);
    EXPECT_TRUE(a == same && a <= same && a >= same);
    EXPECT_FALSE(a < same || a > same || a >= above || above <= a || a == TypeParam(2, 1) || a == TypeParam(1, 9));
}

TYPED_TEST(Pair, ServesAsTheExtentOfARaster) {
    const TypeParam extent(10, 5);
    EXPECT_EQ(extent.GetIndex({3, 2}), 23u);
    EXPECT_TRUE(extent.Encapsulates({0, 0}) && extent.Encapsulates({9, 4}));
    EXPECT_FALSE(extent.Encapsulates({10, 0}) || extent.Encapsulates({0, 5}));
    EXPECT_FALSE(extent.Encapsulates(TypeParam(0, 2) - TypeParam(1, 0)));
}

TEST(PairOfUnsigned, WrapsTruncatesAndNeverTraps) {
    EXPECT_EQ(show(Size2dU(1, 1) - Size2dU(2, 0)), "4294967295,1");
    EXPECT_EQ(show(Size2dU(7, 7) * 0.5), "3,3");
    // -7 comes out modulo 2^32 as 4294967289. C++ leaves a direct conversion of a negative double
    // to an unsigned type undefined, so this result needs a deliberate route.
    EXPECT_EQ(show(Size2dU(7, 1) * -1.0), "4294967289,4294967295");
    // A zero divisor yields 0 in its own component and leaves the other one computed: 7 / 2 is 3,
    // and 7 % 4 is 3.
    EXPECT_EQ(show(Size2dU(7, 7) / Size2dU(2, 0)), "3,0");
    EXPECT_EQ(show(Size2dU(7, 7) % Size2dU(0, 4)), "0,3");
    EXPECT_EQ(show(Size2dU(7, 0) / 0.0), "0,0");
    UINT product = 1;
    // 65536 * 65536 is 2^32, which wraps to 0; that 0 is stored although the call returns false.
    EXPECT_FALSE(Size2dU(65536, 65536).Product(product));
    EXPECT_EQ(product, 0u);
}

TEST(PairOfValues, RoundsWhereItNeedsWholeNumbers) {
    const Size2d pair(2.5, 3.25);
    EXPECT_EQ(show(Size2dU(pair)), "3,3");
    EXPECT_EQ(show(Size2dF(pair)), "2.5,3.25");
    EXPECT_EQ(show(Size2d(Size2dU(4294967295, 1))), "4294967295,1");
    // Both operands are rounded first: 8 % 5 is 3, where truncation would give 7 % 5 = 2. The 0.4
    // becomes a zero divisor, which yields 0.
    EXPECT_EQ(show(Size2d(7.5, 7) % Size2d(5, 0.4)), "3,0");
    EXPECT_EQ(show(pair / Size2d(0, 1)), "inf,3.25");
    EXPECT_EQ(Size2d(10, 5).GetIndex({3.5, 2}), 24u);
    EXPECT_EQ(Size2d(1, 1).DistanceTo({4, -3}), 5);

    UINT whole = 0;
    double exact = 0;
    Value untouched(99);
    EXPECT_TRUE(pair.Product(whole) && pair.Product(exact) && !pair.Product(untouched));
    EXPECT_EQ(whole, 9u);
    EXPECT_EQ(exact, 8.125);
    EXPECT_EQ(untouched.GetValue_double(), 99);
}

TEST(PairOfFloats, TruncatesItsIndexAndSurvivesNaN) {
    EXPECT_EQ(Size2dF(10, 5).GetIndex({3.9f, 2}), 23u);
    EXPECT_EQ(Size2dF(10, 5).GetIndex({NAN, 2}), 0u);
    float product = 0;
    EXPECT_TRUE(Size2dF(NAN, 0).Product(product));
    EXPECT_EQ(show(Size2dF::IMaximum({NAN, 0x1p100f}, {1, 1}) / Size2dF(1, 0x1p100f)), "1,1");
}

TEST(PairAsIntegers, ComparesSignedWholePartsAndTiesGoToTheSecond) {
    EXPECT_EQ(show(Size2dU::Minimum({4294967295, 5}, {1, 6})), "1,5");
    // Read as a signed integer, 4294967295 is -1 and so the smaller one, while Minimum above
    // compares it as unsigned.
    EXPECT_EQ(show(Size2dU::IMinimum({4294967295, 5}, {1, 6})), "4294967295,5");
    EXPECT_EQ(show(Size2dU::IMaximum({4294967295, 5}, {1, 6})), "1,6");
    // -0.5 and 0.25 both have the whole part 0, so the second argument's 0.25 is taken although it
    // is larger; 1 < 2 keeps 1.75.
    EXPECT_EQ(show(Size2dF::IMinimum({-0.5, 1.75}, {0.25, 2.25})), "0.25,1.75");
    EXPECT_EQ(show(Size2dF::IMaximum({3.5, 2.75}, {0.25, 2.25})), "3.5,2.25");
}

template <class R>
class Rectangles : public testing::Test {};
using RectangleTypes = testing::Types<Rect2d, Rect2dU>;
TYPED_TEST_SUITE(Rectangles, RectangleTypes);

TYPED_TEST(Rectangles, TheirPairsWalkRowByRow) {
    const TypeParam rect(1, 2, 2, 2);
    using S = decltype(rect.TopLeft());
    // x moves first, and the step that runs off the last row returns false and puts the cursor
    // back at the start.
    EXPECT_EQ(walk(S(), [](S& at) { return at.Iterate(S(3, 2)); }), "0,0 1,0 2,0 0,1 1,1 2,1 | 0,0");
    EXPECT_EQ(walk(S(), [](S& at) { return at.Iterate(S(3, 4), S(2, 3)); }), "0,0 2,0 0,3 2,3 | 0,0");
    EXPECT_EQ(walk(rect.TopLeft(), [&](S& at) { return at.Iterate(rect); }), "1,2 2,2 1,3 2,3 | 1,2");
}

TYPED_TEST(Rectangles, HoldWhatLiesInsideWithEdgesTouching) {
    using R = TypeParam;
    R rect(2, 3, 4, 5);
    EXPECT_EQ(show(rect.BottomRight()), "6,8");
    EXPECT_TRUE(rect.Encapsulates(rect) && rect.Encapsulates(R(3, 4, 1, 1)));
    for (R outside : {R(1, 3, 4, 5), R(2, 2, 4, 5), R(2, 3, 5, 5), R(2, 3, 4, 6)})
        EXPECT_FALSE(rect.Encapsulates(outside) || rect == outside) << show(outside);

    rect.Set(rect.GetSize());
    EXPECT_EQ(show(rect), "0,0 4,5");
    rect.Set(R(1, 2, 3, 4));
    rect.Set(rect.GetSize(), rect.TopLeft());
    UINT x, y, width, height;
    rect.Get(x, y, width, height);
    EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(3u, 4u, 1u, 2u));
}

TEST(RectangleOfCells, KnowsItsFirstAndLastCell) {
    Rect2dU rect(2, 3, 4, 5);
    EXPECT_TRUE(rect.Encapsulates(Size2dU(2, 3)) && rect.Encapsulates(Size2dU(5, 7)));
    for (Size2dU outside : {Size2dU(6, 3), Size2dU(2, 8), Size2dU(1, 3)})
        EXPECT_FALSE(rect.Encapsulates(outside)) << show(outside);
    EXPECT_EQ(show(rect * 0.5), "1,1 2,2");

    // GetAbsolute gives inclusive edges, so a width of 0 puts right one before left: 2 + 0 - 1 =
    // 1.
    rect.SetWidth(0);
    rect.SetHeight(2);
    UINT left, top, right, bottom;
    rect.GetAbsolute(left, top, right, bottom);
    EXPECT_EQ(std::tuple(left, top, right, bottom), std::tuple(2u, 3u, 1u, 4u));
}

TEST(RectangleOfCells, MergesIntoTheBoundingRectangle) {
    // In the first case the outer edges 1,0 and 15,15 give the size 14,15. An empty second
    // rectangle still pulls the result to its corner 0,0. When the first one has no height, OR
    // takes the second alone, whereas + still spans both.
    const struct {
        Rect2dU first, second;
        char const* sum;
        char const* merged;
    } cases[] = {
        {{10, 0, 5, 5}, {1, 10, 5, 5}, "1,0 14,15", "1,0 14,15"},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, "0,0 10,10", "0,0 10,10"},
        {{10, 10, 5, 5}, {}, "0,0 15,15", "0,0 15,15"},
        {{0, 0, 9, 0}, {4, 4, 2, 2}, "0,0 9,6", "4,4 2,2"},
    };
    for (auto [first, second, sum, merged] : cases) {
        EXPECT_EQ(show(first + second), sum);
        first.OR(second);
        EXPECT_EQ(show(first), merged);
    }
}

TEST(Range, WalksTheCellsOfItsMode) {
    // These walks go down a column before moving right, except with EKIV_RANGE_ROWS, which goes
    // along the rows. The column and row modes start at 0 in the direction they fill. Unlike
    // Iterate, a walk does not return to its start: apart from EKIV_RANGE_NONE, the cursor ends
    // one past the last cell.
    const std::pair<Range2dU, char const*> cases[] = {
        {Range2dU({1, 1, 2, 2}, Range2dU::EKIV_RANGE_NONE), "1,1 | 1,1"},
        {Range2dU({1, 1, 2, 2}, Range2dU::EKIV_RANGE_RANGE), "1,1 1,2 2,1 2,2 | 3,1"},
        {Range2dU({1, 1, 2, 2}, Range2dU::EKIV_RANGE_COLUMNS), "1,0 1,1 1,2 2,0 2,1 2,2 | 3,0"},
        {Range2dU({1, 1, 2, 2}, Range2dU::EKIV_RANGE_ROWS), "0,1 1,1 2,1 0,2 1,2 2,2 | 0,3"},
        {Range2dU({4, 5, 0, 0}), "4,5 | 5,5"},
    };
    for (const auto& row : cases) {
        Size2dU start;
        EXPECT_TRUE(row.first.StartIteration(start));
        EXPECT_EQ(walk(start, [&](Size2dU& at) { return row.first.GetNext(at); }), row.second);
    }
}

TEST(Matrix, HasASizeThatNothingChanges) {
    CKiv_MatrixDoubles matrix(Size2d(3, 2));
    const CKiv_MatrixDoubles turned(Size2d(2, 3));
    matrix *= turned;
    matrix = turned;
    EXPECT_FALSE(matrix.IsSameSize(turned));
    EXPECT_TRUE(matrix.IsSameSize(CKiv_MatrixDoubles(Size2d(3, 2))));
    Size2d size;
    EXPECT_TRUE(matrix.GetSize(size));
    EXPECT_EQ(show(size), "3,2");
}

} // namespace
