#include "kivcore/CKiv_Exception.h"

#include <cstdio>

namespace CKiv {

Exception::~Exception() = default;

char const* Exception::GetDescription() const {
    return nullptr;
}

bool Exception::Log(char const* where) const {
    const auto printable = [](char const* text) { return text ? text : "(null)"; };
    std::printf("\nBad Exception!\n\n%s\n\n%s.\n\n", printable(where), printable(GetDescription()));
    return true;
}

} // namespace CKiv
