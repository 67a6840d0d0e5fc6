#include "kivcore/CKiv_Size2d.h"

#include <cmath>

namespace CKiv {
namespace {

int asInt(UINT bits) {
    return static_cast<int>(bits);
}

int asInt(float number) {
    return static_cast<int>(Value(double{number}));
}

constexpr auto LessAsInt = [](auto a, auto b) { return asInt(a) < asInt(b); };
constexpr auto GreaterAsInt = [](auto a, auto b) { return asInt(a) > asInt(b); };

} // namespace

Size2d::Size2d(const Size2dU& other) : Size2d(other.GetX(), other.GetY()) {}

void Size2d::Get(UINT& x, UINT& y) const {
    Size2dU(*this).Get(x, y);
}

bool Size2d::Product(UINT& product) const {
    return Size2dU(*this).Product(product);
}

bool Size2d::Product(double& product) const {
    product = GetX() * GetY();
    return product != 0;
}

double Size2d::DistanceTo(const Size2d& other) const {
    const Size2d way = other - *this;
    return std::sqrt((way.GetX() * way.GetX() + way.GetY() * way.GetY()).GetValue_double());
}

Size2dU::Size2dU(const Size2d& other) : Size2dU(other.GetX().GetValue_UINT(), other.GetY().GetValue_UINT()) {}

Size2dU Size2dU::IMinimum(const Size2dU& a, const Size2dU& b) {
    return Choose(a, b, LessAsInt);
}

Size2dU Size2dU::IMaximum(const Size2dU& a, const Size2dU& b) {
    return Choose(a, b, GreaterAsInt);
}

Size2dF::Size2dF(const Size2d& other)
    : Size2dF(static_cast<float>(other.GetX().GetValue_double()), static_cast<float>(other.GetY().GetValue_double())) {}

Size2dF Size2dF::IMinimum(const Size2dF& a, const Size2dF& b) {
    return Choose(a, b, LessAsInt);
}

Size2dF Size2dF::IMaximum(const Size2dF& a, const Size2dF& b) {
    return Choose(a, b, GreaterAsInt);
}

} // namespace CKiv
