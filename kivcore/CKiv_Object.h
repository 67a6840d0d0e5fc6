#pragma once

/// The library's unsigned 32-bit integer.
using UINT = unsigned int;

/// The empty common base of the value classes, the stream, the array and the counted objects. It is not polymorphic:
/// never delete through it.
class CKiv_Object {
public:
    CKiv_Object() = default;
};
