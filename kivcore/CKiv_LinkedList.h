#pragma once

#include "kivcore/CKiv_Array.h"

namespace CKiv {
class Stream;
}

/// The base of whatever goes into a CKiv_LinkedList.
class CKiv_LinkedObject {
public:
    virtual ~CKiv_LinkedObject();
};

/// The interface of a tree of linked objects. It holds NOTHING: every operation gives true, takes no object and
/// leaves the stream alone.
class CKiv_LinkedList {
public:
    virtual ~CKiv_LinkedList();

    bool InsertSibling(CKiv_LinkedObject*, CKiv_LinkedObject*) { return true; }
    bool InsertChild(CKiv_LinkedObject*, CKiv_LinkedObject*, CKiv_LinkedObject*) { return true; }
    bool Serialize(bool, CKiv::Stream*) { return true; }

protected:
    UINT m_reserved = 0;
    CKiv::Array<unsigned char*> m_elements;
};
