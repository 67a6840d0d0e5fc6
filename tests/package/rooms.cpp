/*
 * Parses a script held in memory and prints each room's name, its two dimensions multiplied
 * together, and its floor.
 */
#include "kivscript/CKivScript.h"

#include <cstdio>

int main() {
    char text[] = "%% name (width, depth) floor\n"
                  "Room hall (40, 30) stone\n"
                  "Room cellar (10, 6) earth\n";
    CKiv::Stream stream(false);
    // The subtraction leaves out the terminating null that sizeof counts.
    stream.AttachMemory(text, sizeof text - 1);
    CKivScript::Script script(stream);

    char const* keys[] = {"Room", nullptr};
    int key = 0;
    CKiv::STRING name, floor;
    CKiv::Size2dU size;
    // The reads run left to right, in the order of the fields on a line.
    while (script.MatchScriptKey(keys, key, 1) && key == 0 && script.ReadScriptWord(name) &&
           script.ReadScript_ArgumentList_2dPair(size)) {
        // The blank after ')' is still under the cursor; a word read there would be empty.
        script.SkipWhiteSpace();
        script.ReadScriptWord(floor);
        std::printf("%s: %u, %s\n", name.GetPtr(), size.Product(), floor.GetPtr());
    }
}
