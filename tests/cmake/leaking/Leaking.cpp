// Meets the leak checker with the case in which it once died: a library loaded at run time whose thread-local block
// starts 16 bytes into a page, just behind the allocator's own header, and holds the only pointer to another block.
// With "leak" it also drops a block of 777 bytes. Run it without the allocator's quarantine, so that a block just
// freed is the next one given out; its status is 3 when the thread-local block could not be placed so.
//
// leaking <thread-local holder> hold|leak
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <thread>

namespace {

constexpr std::uintptr_t PageSize = 4096;
constexpr std::uintptr_t OffsetIntoPage = 16;
constexpr int MostTries = 100000;
constexpr int NotPlaced = 3;

void* kept[MostTries]; ///< Not a container of the heap, which would take blocks of the size being placed.

struct ThreadLocalSegment {
    std::size_t module;
    std::size_t size = 0;
};

int findSize(dl_phdr_info* info, std::size_t, void* data) {
    auto* segment = static_cast<ThreadLocalSegment*>(data);
    if (info->dlpi_tls_modid != segment->module)
        return 0;
    for (int header = 0; header < info->dlpi_phnum; ++header)
        if (info->dlpi_phdr[header].p_type == PT_TLS)
            segment->size = info->dlpi_phdr[header].p_memsz;
    return 1;
}

bool startsAtTheOffset(void* block) {
    return reinterpret_cast<std::uintptr_t>(block) % PageSize == OffsetIntoPage;
}

/// Takes blocks of this size until one lies at the offset, and frees that one only: it is the next to be given out.
int freeABlockAtTheOffset(std::size_t size) {
    int count = 0;
    for (; count < MostTries; ++count) {
        void* block = std::malloc(size);
        if (startsAtTheOffset(block)) {
            std::free(block);
            break;
        }
        kept[count] = block;
    }
    return count;
}

void* volatile dropped;

/// On a thread of its own, so that no register or stack of a thread still alive at the check holds the pointer.
__attribute__((noinline)) void plantLeak() {
    dropped = std::malloc(777);
    dropped = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    void* holder = dlopen(argv[1], RTLD_NOW);
    const auto holdBlock = holder ? reinterpret_cast<void (*)(std::size_t)>(dlsym(holder, "holdBlock")) : nullptr;
    ThreadLocalSegment segment{};
    if (!holdBlock || dlinfo(holder, RTLD_DI_TLS_MODID, &segment.module) != 0)
        return 2;
    dl_iterate_phdr(findSize, &segment);

    const int count = freeABlockAtTheOffset(segment.size);
    holdBlock(100);
    void* block = nullptr;
    dlinfo(holder, RTLD_DI_TLS_DATA, &block);
    for (int index = 0; index < count; ++index)
        std::free(kept[index]);
    if (!startsAtTheOffset(block)) {
        std::fprintf(stderr, "the thread-local block lies at %p\n", block);
        return NotPlaced;
    }

    if (std::strcmp(argv[2], "leak") == 0)
        std::thread(plantLeak).join();
    return 0;
}
