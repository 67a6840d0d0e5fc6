#include "kivcore/CKiv_File.h"

CKiv_File::CKiv_File(char const* name, bool readOnly, bool) : Stream(CKiv::STRING(name), readOnly) {}

CKiv_File::~CKiv_File() = default;
