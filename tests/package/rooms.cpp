#include "kivscript/CKivScript.h"

#include <cstdio>

int main() {
    char text[] = "%% name (width, depth)\n"
                  "Room hall (40, 30)\n"
                  "Room cellar (10, 6)\n";
    CKiv::Stream stream(false);
    stream.AttachMemory(text, sizeof text - 1);
    CKivScript::Script script(stream);

    char const* keys[] = {"Room", nullptr};
    int key = 0;
    CKiv::STRING name;
    CKiv::Size2dU size;
    while (script.MatchScriptKey(keys, key, 1) && key == 0 && script.ReadScriptWord(name) &&
           script.ReadScript_ArgumentList_2dPair(size))
        std::printf("%s: %u\n", name.GetPtr(), size.Product());
}
