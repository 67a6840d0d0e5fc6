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
