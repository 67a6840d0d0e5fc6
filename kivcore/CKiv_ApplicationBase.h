#pragma once

#include "kivcore/CKiv_Filename.h"

namespace CKiv {

/// Where a program and its resources lie, and the arguments that it was started with.
class ApplicationBase {
public:
    /// The base folder is that of argv[0]. An empty `resourceFolder` means the base folder, one that begins with '/'
    /// stands as it is, and of any other only the LAST name counts, inside the base folder. `argv` is borrowed.
    void Initialize(int argc, char const** argv, const STRING& resourceFolder);

    Filename m_BaseFolder;
    Filename m_ResourceFolder;
    int m_argc = 0;
    char const** m_argv = nullptr;
};

} // namespace CKiv
