/*
 * Gives a path a new extension, then prints parts of it.
 */
#include "kivcore/CKiv_Filename.h"

#include <cstdio>

int main() {
    CKiv::Filename file("media/cave.txt");
    file.SetExtention("cfg");
    std::printf("%s is in %s\n", file.GetNameExtension().GetPtr(), file.GetPath().GetPtr());
}
