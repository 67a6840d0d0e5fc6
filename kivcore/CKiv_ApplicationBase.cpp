#include "kivcore/CKiv_ApplicationBase.h"

namespace CKiv {

void ApplicationBase::Initialize(int argc, char const** argv, const STRING& resourceFolder) {
    const Filename program = STRING(argc > 0 ? argv[0] : "");
    m_BaseFolder = program.GetPath();
    m_ResourceFolder = resourceFolder;
    if (m_ResourceFolder.IsEmpty())
        m_ResourceFolder = m_BaseFolder;
    else if (m_ResourceFolder[0] != '/')
        m_ResourceFolder.SetPath(m_BaseFolder);
    m_argc = argc;
    m_argv = argv;
}

} // namespace CKiv
