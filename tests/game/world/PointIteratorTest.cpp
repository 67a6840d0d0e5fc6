/*
 * Walks circles of several radii and checks how many points come, that none comes twice, and in
 * what order. Next hands out one point per call until it returns false.
 */
#include "game/world/PointIterator.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Point = std::pair<int, int>;

std::vector<Point> walk(PointIterator& iterator) {
    std::vector<Point> points;
    for (int x = 0, y = 0; iterator.Next(x, y);)
        points.emplace_back(x, y);
    return points;
}

// Radius 1 gives just the centre, like 0. A negative radius of -8 gives 121 points, as many as the
// inner square for 8.
TEST(CirclePointIterator, GivesEachPointOfTheCircleOnce) {
    const std::pair<int, size_t> countByRadius[] = {{0, 1},  {1, 1},   {2, 9},    {3, 25},  {4, 45},
                                                    {5, 69}, {8, 189}, {10, 301}, {-8, 121}};
    for (const auto& [radius, count] : countByRadius) {
        CirclePointIterator circle(40, -7, radius);
        const std::vector<Point> points = walk(circle);
        EXPECT_EQ(points.size(), count) << radius;
        EXPECT_EQ(std::set(points.begin(), points.end()).size(), count) << radius;
    }
}

TEST(CirclePointIterator, WalksTheSquareAndThenTheBands) {
    CirclePointIterator circle(2, 2, 8);
    const std::vector<Point> points = walk(circle);
    ASSERT_EQ(points.size(), 189u);
    EXPECT_EQ(points[0], Point(-3, -3));
    EXPECT_EQ(points[1], Point(-2, -3));
    // The square reaches 5 from the centre 2, from -3 to 7, so its 11 x 11 points end at index
    // 120. The bands then take the four sides in turn.
    EXPECT_THAT(std::vector(&points[120], &points[125]),
                testing::ElementsAre(Point(7, 7), Point(-3, -4), Point(-3, 8), Point(8, -3), Point(-4, -3)));
    EXPECT_EQ(points.back(), Point(-5, 5));

    int x = 77, y = 78;
    // At the end x and y keep their values.
    EXPECT_FALSE(circle.Next(x, y));
    EXPECT_EQ(Point(x, y), Point(77, 78));
    circle.Reset();
    EXPECT_EQ(walk(circle), points);
}

} // namespace
