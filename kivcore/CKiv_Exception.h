#pragma once

#include "kivcore/CKiv_String.h"

namespace CKiv {

/// The library's error object, thrown by value. It is not a std::exception.
class Exception {
public:
    enum tagKCE_Exception : int {
        EKIV_EXC_UNKNOWN,
        EKIV_EXC_COMPOUND,
        EKIV_EXC_FILEOPEN,
        EKIV_EXC_OUTOFMEMORY,
        EKIV_EXC_UNEVEN_REFERENCECOUNT,
        EKIV_EXC_CANT_DELETE_DUETO_REFERENCECOUNT,
        EKIV_EXC_STRING_LIMITATION, ///< A constant text above 2046 bytes; the only code that this library throws.
        EKIV_EXC_OUT_OF_RANGE,
        EKIV_EXC_ILLEGAL_ACCESS_UNLOCKED_CONSTANT,
        EKIV_EXC_ILLEGAL_ACCESS_ALREADYLOCKED,
        EKIV_EXC_END_OF_FILE, ///< A reader has run out of data.
    };

    Exception(tagKCE_Exception code) : m_type(code) {}
    Exception(const Exception& other) = default;
    Exception& operator=(const Exception& other) = default;
    virtual ~Exception();

    tagKCE_Exception GetType() const { return m_type; }
    /// Null in this class.
    virtual char const* GetDescription() const;
    /// Prints a banner, `where` and the description on standard output.
    bool Log(char const* where) const;

protected:
    tagKCE_Exception m_type;
    STRING m_description;
};

} // namespace CKiv
