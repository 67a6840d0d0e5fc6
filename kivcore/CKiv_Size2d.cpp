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

constexpr auto kLessAsInt = [](auto a, auto b) { return asInt(a) < asInt(b); };
constexpr auto kGreaterAsInt = [](auto a, auto b) { return asInt(a) > asInt(b); };

} // namespace

Size2d::Size2d(Size2dU const& other) : Size2d(other.GetX(), other.GetY()) {}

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

double Size2d::DistanceTo(Size2d const& other) const {
    const Size2d way = other - *this;
    return std::sqrt((way.GetX() * way.GetX() + way.GetY() * way.GetY()).GetValue_double());
}

Size2dU::Size2dU(Size2d const& other) : Size2dU(other.GetX().GetValue_UINT(), other.GetY().GetValue_UINT()) {}

Size2dU Size2dU::IMinimum(Size2dU const& a, Size2dU const& b) {
    return Choose(a, b, kLessAsInt);
}

Size2dU Size2dU::IMaximum(Size2dU const& a, Size2dU const& b) {
    return Choose(a, b, kGreaterAsInt);
}

Size2dF::Size2dF(Size2d const& other)
    : Size2dF(static_cast<float>(other.GetX().GetValue_double()), static_cast<float>(other.GetY().GetValue_double())) {}

Size2dF Size2dF::IMinimum(Size2dF const& a, Size2dF const& b) {
    return Choose(a, b, kLessAsInt);
}

Size2dF Size2dF::IMaximum(Size2dF const& a, Size2dF const& b) {
    return Choose(a, b, kGreaterAsInt);
}

} // namespace CKiv
