// Linked into the sanitizer builds of programs that start the engine, so that a leak report is always one of ours.

// Keeps the engine's plug-ins and the graphics driver loaded. Once unloaded, all that their globals hold would be
// reported as leaked, without a name to suppress it by.
extern "C" int dlclose(void*) {
    return 0;
}

// The engine's font loader leaves its FreeType library behind when a font file can't be read. Nothing of ours calls
// FreeType itself.
extern "C" char const* __lsan_default_suppressions() {
    return "leak:libfreetype.so\n";
}

// The thread-local blocks of a library loaded later, such as the one the graphics driver compiles its shaders with, are
// heap blocks that the C library's loader allocates, and the leak checker scans every block the loader allocated. Left
// to watch for them itself, the checker also guesses each block's bounds, from a header that this C library no longer
// writes: where a block starts 16 bytes into a page it reads the allocator's own header instead, and dies scanning
// the bounds it found there ("Tracer caught signal 11") before any leak was checked.
extern "C" char const* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
