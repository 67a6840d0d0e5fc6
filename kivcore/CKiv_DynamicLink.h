#pragma once

namespace CKiv {

/// A shared library that is loaded at run time, and stays loaded as long as this object holds it.
class DynamicLink {
public:
    DynamicLink() = default;
    DynamicLink(const DynamicLink&) = delete;
    DynamicLink& operator=(const DynamicLink&) = delete;
    ~DynamicLink();

    /// Releases the library held before, even when the new one can't be loaded.
    bool OpenLibrary(char const* name);
    /// The address of an exported symbol; null when there is no such symbol or no library.
    void* getFunc(char const* name) const;

private:
    void Release();

    void* m_libhandle = nullptr;
};

} // namespace CKiv
