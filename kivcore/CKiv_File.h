#pragma once

#include "kivcore/CKiv_Stream.h"

/// A stream opened on a file whose name is given as a text of any length. Check IsAttached() after construction.
class CKiv_File : public CKiv::Stream {
public:
    /// The last argument has no effect.
    CKiv_File(char const* name, bool readOnly, bool = false);
    ~CKiv_File() override;
};
