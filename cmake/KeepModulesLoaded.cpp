// Linked into the sanitizer builds of programs that start the engine, so that a leak report is always one of ours.

// Keeps the engine's plug-ins and the graphics driver loaded. Once unloaded, all that their globals hold would be
// reported as leaked, without a name to suppress it by.
extern "C" int dlclose(void*) {
    return 0;
}
