#include "kivcore/CKiv_String8.h"

namespace CKiv {

STRING8::~STRING8() = default;

char* STRING8::GetPtr8() const {
    return GetPtr();
}

} // namespace CKiv
