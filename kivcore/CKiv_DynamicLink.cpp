#include "kivcore/CKiv_DynamicLink.h"

#include "kivcore/CKiv_Platform.h"

#include <utility>

namespace CKiv {

DynamicLink::~DynamicLink() {
    Release();
}

bool DynamicLink::OpenLibrary(char const* name) {
    Release();
    m_libhandle = Platform::OpenLibrary(name);
    return m_libhandle != nullptr;
}

void* DynamicLink::getFunc(char const* name) const {
    return m_libhandle && name ? Platform::FindSymbol(m_libhandle, name) : nullptr;
}

void DynamicLink::Release() {
    if (m_libhandle)
        Platform::CloseLibrary(std::exchange(m_libhandle, nullptr));
}

} // namespace CKiv
