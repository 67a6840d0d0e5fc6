#pragma once

#include "kivscript/CKivScript_XML.h"

namespace CKivScript {

/// The base of the readers for particular languages. It reads exactly like a `Script`.
class Script_Source : public Script_XML {
public:
    Script_Source(CKiv::Stream& stream) : Script_XML(stream) {}

    /// Stores the flag for derived readers; it changes nothing here.
    void SkippingStrings(bool skipping) { m_b_skipping_strings = skipping; }

protected:
    bool m_b_skipping_strings = false;
};

} // namespace CKivScript
