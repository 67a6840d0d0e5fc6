#pragma once

#include "kivcore/CKiv_String.h"

#include <gtest/gtest.h>

#include <string>

/// For exact comparison: STRING's own operator== with a text would also pass for a prefix.
inline std::string text(const CKiv::STRING& string) {
    EXPECT_EQ(string.GetLength(), std::char_traits<char>::length(string.c_str())) << string.c_str();
    return string;
}

/// Notes each hook as it is called: "E" for Empty(), and "C" with the new length for Changed().
template <class Base = CKiv::STRING>
class Watched : public Base {
public:
    explicit Watched(const CKiv::STRING& start) : Base(start) {}
    using Base::operator=;

    void Empty() override {
        Base::Empty();
        hooks += "E";
    }
    void Changed() override { hooks += "C" + std::to_string(this->GetLength()); }

    std::string hooks;
};
