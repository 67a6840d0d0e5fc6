#include "kivcore/CKiv_LinkedList.h"

CKiv_LinkedObject::~CKiv_LinkedObject() = default;

CKiv_LinkedList::~CKiv_LinkedList() = default;
