#pragma once

#include "kivcore/CKiv_String.h"

namespace CKiv {

/// A string for interfaces that want to say that their text is 8-bit. It behaves exactly as STRING does.
class STRING8 : public STRING {
public:
    STRING8() = default;
    STRING8(const STRING* other) : STRING(other) {}
    STRING8(char const* text) : STRING(text) {}
    STRING8(const STRING& other) : STRING(other) {}
    using STRING::operator=;
    ~STRING8() override;

    char* GetPtr8() const;
};

} // namespace CKiv
