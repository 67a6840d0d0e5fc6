#pragma once

#include "kivcore/CKiv_Value.h"

#include <type_traits>

namespace CKiv {

class Size2d;
class Size2dU;
class Rect2d;
class Rect2dU;

/// What the three pairs Size2d, Size2dU and Size2dF have in common; S is the pair and N the type of its components.
/// A pair serves as a size, a position or the extent of a raster. Arithmetic goes component by component.
///
/// UINT components wrap around, are truncated with TruncateToUINT() after scaling, and give 0 when divided by 0.
/// Value and float components give an infinity or NaN there.
template <class S, class N>
class Pair2d : public CKiv_Object {
public:
    /// How a component is passed: a Value by reference, a number as it is.
    using Component = std::conditional_t<std::is_class_v<N>, const N&, N>;

    Pair2d() = default;
    Pair2d(Component x, Component y) : m_dimensionX(x), m_dimensionY(y) {}

    Component GetX() const { return m_dimensionX; }
    Component GetY() const { return m_dimensionY; }
    void Get(N& x, N& y) const {
        x = m_dimensionX;
        y = m_dimensionY;
    }
    bool Set(Component x, Component y) {
        *this = Pair2d(x, y);
        return true;
    }
    bool Set(const S& other) { return Set(other.GetX(), other.GetY()); }
    void SetX(Component x) { m_dimensionX = x; }
    void SetY(Component y) { m_dimensionY = y; }
    void IncrementX() { m_dimensionX += N(1); }
    void IncrementY() { m_dimensionY += N(1); }
    void DecrementX() { m_dimensionX -= N(1); }
    void DecrementY() { m_dimensionY -= N(1); }

    S operator+(const S& other) const { return S(GetX() + other.GetX(), GetY() + other.GetY()); }
    S operator-(const S& other) const { return S(GetX() - other.GetX(), GetY() - other.GetY()); }
    S operator*(const S& other) const { return S(GetX() * other.GetX(), GetY() * other.GetY()); }
    S operator/(const S& other) const { return S(Divide(GetX(), other.GetX()), Divide(GetY(), other.GetY())); }
    S operator*(double factor) const { return Narrow(double(GetX()) * factor, double(GetY()) * factor); }
    S operator/(double divisor) const { return Narrow(double(GetX()) / divisor, double(GetY()) / divisor); }
    void operator+=(const S& other) { Set(*this + other); }
    void operator-=(const S& other) { Set(*this - other); }
    void operator*=(const S& other) { Set(*this * other); }
    void operator*=(double factor) { Set(*this * factor); }

    bool operator==(const S& other) const { return GetX() == other.GetX() && GetY() == other.GetY(); }
    /// True when EITHER component is in that relation, so a < b and b < a can both hold. This is no order to sort by.
    bool operator<(const S& other) const { return GetX() < other.GetX() || GetY() < other.GetY(); }
    bool operator>(const S& other) const { return GetX() > other.GetX() || GetY() > other.GetY(); }
    bool operator<=(const S& other) const { return GetX() <= other.GetX() || GetY() <= other.GetY(); }
    bool operator>=(const S& other) const { return GetX() >= other.GetX() || GetY() >= other.GetY(); }

    /// The index of a point in a raster of this extent, row by row. Size2d rounds it; Size2dF truncates.
    UINT GetIndex(const S& point) const {
        const N index = point.GetX() + point.GetY() * GetX();
        if constexpr (std::is_floating_point_v<N>)
            return TruncateToUINT(index);
        else
            return static_cast<UINT>(index);
    }
    /// True for a point from (0, 0) up to, not including, this extent.
    bool Encapsulates(const S& point) const { return !(point >= S(GetX(), GetY())) && !(point < S()); }

    /// Component by component; a tie takes b's.
    static S Minimum(const S& a, const S& b) {
        return Choose(a, b, [](N x, N y) { return x < y; });
    }
    static S Maximum(const S& a, const S& b) {
        return Choose(a, b, [](N x, N y) { return x > y; });
    }

protected:
    template <class Wins>
    static S Choose(const S& a, const S& b, Wins wins) {
        return S((wins(a.GetX(), b.GetX()) ? a : b).GetX(), (wins(a.GetY(), b.GetY()) ? a : b).GetY());
    }

private:
    static N Divide(N dividend, N divisor) {
        if constexpr (std::is_integral_v<N>)
            return divisor == 0 ? 0 : dividend / divisor;
        else
            return dividend / divisor;
    }
    static S Narrow(double x, double y) {
        if constexpr (std::is_integral_v<N>)
            return S(TruncateToUINT(x), TruncateToUINT(y));
        else
            return S(static_cast<N>(x), static_cast<N>(y));
    }

    N m_dimensionX{};
    N m_dimensionY{};
};

/// What Size2d and Size2dU add: the remainder, and walking a raster with the pair as the cursor. R is the matching
/// rectangle. Each step is true while the cursor is inside; a component that runs out goes back to its start.
///
///     Size2dU cursor;
///     do visit(cursor); while (cursor.Iterate(extent));
template <class S, class N, class R>
class RasterPair2d : public Pair2d<S, N> {
public:
    using Pair2d<S, N>::Pair2d;

    void Zero() { this->Set(S()); }
    /// The remainders of the components as UINTs (a Value rounds); 0 for a divisor of 0.
    S operator%(const S& other) const {
        return S(Remainder(this->GetX(), other.GetX()), Remainder(this->GetY(), other.GetY()));
    }

    bool IterateX(const S& bound) { return StepX(S(), bound, N(1)); }
    bool IterateY(const S& bound) { return StepY(S(), bound, N(1)); }
    /// Row by row, x fastest.
    bool Iterate(const S& bound) { return IterateX(bound) || IterateY(bound); }
    bool Iterate(const S& bound, const S& step) {
        return StepX(S(), bound, step.GetX()) || StepY(S(), bound, step.GetY());
    }
    bool IterateX(const R& rect) { return StepX(rect.TopLeft(), rect.BottomRight(), N(1)); }
    bool IterateY(const R& rect) { return StepY(rect.TopLeft(), rect.BottomRight(), N(1)); }
    bool Iterate(const R& rect) { return IterateX(rect) || IterateY(rect); }

private:
    static UINT Remainder(UINT dividend, UINT divisor) { return divisor == 0 ? 0 : dividend % divisor; }

    bool StepX(const S& start, const S& end, N step) {
        const bool inside = this->GetX() + step < end.GetX();
        this->SetX(inside ? this->GetX() + step : start.GetX());
        return inside;
    }
    bool StepY(const S& start, const S& end, N step) {
        const bool inside = this->GetY() + step < end.GetY();
        this->SetY(inside ? this->GetY() + step : start.GetY());
        return inside;
    }
};

/// A pair of Values.
class Size2d : public RasterPair2d<Size2d, Value, Rect2d> {
public:
    using RasterPair2d::RasterPair2d;
    Size2d() = default;
    Size2d(const Size2dU& other);

    using RasterPair2d::Get;
    /// The components, rounded.
    void Get(UINT& x, UINT& y) const;

    /// The product of the rounded components; true unless it is 0.
    bool Product(UINT& product) const;
    bool Product(double& product) const;
    /// Does nothing and gives false.
    bool Product(Value&) const { return false; }
    double DistanceTo(const Size2d& other) const;
};

/// A pair of unsigned 32-bit integers.
class Size2dU : public RasterPair2d<Size2dU, UINT, Rect2dU> {
public:
    using RasterPair2d::RasterPair2d;
    Size2dU() = default;
    /// Rounds.
    Size2dU(const Size2d& other);

    UINT Product() const { return GetX() * GetY(); }
    /// True unless the product is 0.
    bool Product(UINT& product) const { return (product = Product()) != 0; }

    /// As Minimum() and Maximum(), with the bits read as signed integers.
    static Size2dU IMinimum(const Size2dU& a, const Size2dU& b);
    static Size2dU IMaximum(const Size2dU& a, const Size2dU& b);
};

/// A pair of floats.
class Size2dF : public Pair2d<Size2dF, float> {
public:
    using Pair2d::Pair2d;
    Size2dF() = default;
    Size2dF(const Size2d& other);

    float Product() const { return GetX() * GetY(); }
    /// True unless the product is 0.
    bool Product(float& product) const { return (product = Product()) != 0; }

    /// As Minimum() and Maximum(), comparing whole parts as Value's int conversion gives them. The component that is
    /// chosen keeps its fraction.
    static Size2dF IMinimum(const Size2dF& a, const Size2dF& b);
    static Size2dF IMaximum(const Size2dF& a, const Size2dF& b);
};

using Area2d = Size2d;
using Position2d = Size2d;
using Point2d = Size2d;
using ValuePair = Size2d;
using Area2dU = Size2dU;
using Position2dU = Size2dU;
using Point2dU = Size2dU;
using ValuePairU = Size2dU;
using Position2dF = Size2dF;

} // namespace CKiv
