#pragma once

#include "kivcore/CKiv_Filename.h"
#include "kivcore/CKiv_Value.h"

namespace CKiv {

/// The interface of a settings store. It stores NOTHING: every operation gives true and leaves its arguments alone,
/// so a value that is read keeps whatever default the caller put in it.
class Registry {
public:
    explicit Registry(const STRING& name) : m_csRegname(name) {}

    bool PutValue(const STRING& /*key*/, const Value&) { return true; }
    bool PutDouble(const STRING& /*key*/, double) { return true; }
    bool PutString(const STRING& /*key*/, const STRING&) { return true; }
    bool PutUINT(const STRING& /*key*/, unsigned) { return true; }
    bool GetValue(const STRING& /*key*/, Value&) const { return true; }
    bool GetDouble(const STRING& /*key*/, double&) const { return true; }
    bool GetString(const STRING& /*key*/, STRING&) const { return true; }
    bool GetUINT(const STRING& /*key*/, unsigned&) const { return true; }

private:
    STRING m_csRegname;
    Filename m_RegistryFile;
};

} // namespace CKiv
