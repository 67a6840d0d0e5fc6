#pragma once

#include "kivcore/CKiv_Filename.h"
#include "kivcore/CKiv_Value.h"

namespace CKiv {

/// The interface of a settings store. It stores NOTHING: every operation gives true and leaves its arguments alone,
/// so a value that is read keeps whatever default the caller put in it.
class Registry {
public:
    explicit Registry(STRING const& name) : m_csRegname(name) {}

    bool PutValue(STRING const& /*key*/, Value const&) { return true; }
    bool PutDouble(STRING const& /*key*/, double) { return true; }
    bool PutString(STRING const& /*key*/, STRING const&) { return true; }
    bool PutUINT(STRING const& /*key*/, unsigned) { return true; }
    bool GetValue(STRING const& /*key*/, Value&) const { return true; }
    bool GetDouble(STRING const& /*key*/, double&) const { return true; }
    bool GetString(STRING const& /*key*/, STRING&) const { return true; }
    bool GetUINT(STRING const& /*key*/, unsigned&) const { return true; }

private:
    STRING m_csRegname;
    Filename m_RegistryFile;
};

} // namespace CKiv
