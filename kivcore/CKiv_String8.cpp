#include "kivcore/CKiv_String8.h"

namespace CKiv {

char* STRING8::GetPtr8() const {
    return GetPtr();
}

} // namespace CKiv
