#pragma once

extern "C" {

/// Prints on standard error at once, formatted as CKiv::STRING::Format does.
void KivDebugStatic_Trace(char const* format, ...);
/// Takes the same arguments and does nothing.
void KivRelease_Trace(char const* format, ...);
}
