#include "kivcore/Kiv_DebugStatic.h"

#include "kivcore/CKiv_String.h"

#include <cstdio>

void KivDebugStatic_Trace(char const* format, ...) {
    CKiv::STRING text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

void KivRelease_Trace(char const*, ...) {}
