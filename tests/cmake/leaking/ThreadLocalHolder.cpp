// A library that the leaking program loads at run time. Its one thread-local variable makes the C library give each
// thread that touches it a block of its own, taken from the heap.
#include <cstdlib>

/// Visible, so that the compiler keeps what is stored in it.
extern "C" {
thread_local void* heldBlock = nullptr;
}

/// Keeps a new block of this size, for this thread, where only the thread-local variable points at it.
extern "C" void holdBlock(std::size_t size) {
    heldBlock = std::malloc(size);
}
