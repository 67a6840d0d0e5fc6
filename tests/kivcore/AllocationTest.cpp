/*
 * Checks a block of bytes that several holders share through one reference count. Copying, Dup and
 * SetToAllocation add a holder, while resizing or freeing detaches just the holder it is called
 * on. Memory that is merely borrowed follows rules of its own, which are checked as well.
 */
#include "kivcore/CKiv_ReferencedAllocation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using Allocation = CKiv_ReferencedAllocation;

Allocation holding(const std::string& bytes) {
    Allocation allocation;
    allocation.SetToData(bytes.data(), bytes.size());
    return allocation;
}

std::string contents(const Allocation& allocation) {
    return {allocation.GetPtr(), allocation.GetEndPtr()};
}

TEST(Allocation, GrowsToTheRequestPlusFourUpToALimit) {
    Allocation allocation;
    EXPECT_TRUE(allocation.EnsureBytesAllocated(10));
    // The request for 10 already gave 14 bytes, so this one fits and must not grow the block to
    // 18. The refused request after it leaves the 14 bytes as they are.
    EXPECT_TRUE(allocation.EnsureBytesAllocated(14));
    EXPECT_FALSE(allocation.EnsureBytesAllocated(640000001));
    EXPECT_EQ(allocation.GetBytesAllocated(), 14u);
    EXPECT_TRUE(allocation.EnsureBytesAllocated(640000000));
    EXPECT_EQ(allocation.GetBytesAllocated(), 640000004u);
}

TEST(Allocation, TheLastHolderFreesTheBlock) {
    Allocation first = holding("shared");
    const std::unique_ptr<Allocation> duplicate(first.Dup());
    Allocation assigned = holding("given up");
    assigned.SetToAllocation(first);
    // Setting a holder to itself must neither free the block nor count it twice.
    assigned.SetToAllocation(assigned);
    EXPECT_EQ(first.GetReferenceCount(), 3);
    EXPECT_EQ(assigned.GetPtr(), first.GetPtr());

    // False says that others still hold the block. This holder is left empty with a fresh count of
    // 1, and of the remaining two only the last to let go returns true.
    EXPECT_FALSE(first.Delete());
    EXPECT_EQ(first.GetPtr(), nullptr);
    EXPECT_EQ(first.GetBytesAllocated(), 0u);
    EXPECT_EQ(first.GetReferenceCount(), 1);
    EXPECT_FALSE(duplicate->Free());
    EXPECT_EQ(contents(assigned), "shared");
    EXPECT_TRUE(assigned.Free());
}

TEST(Allocation, ResizingLeavesTheOtherHoldersValid) {
    const Allocation first = holding("shared");
    Allocation second(first);
    // A shared block cannot be resized in place, as the other holder's pointer would dangle. The
    // second holder moves to a block of its own with the old bytes copied, and the first one's
    // count falls back from 2 to 1.
    ASSERT_TRUE(second.EnsureBytesAllocated(100000));
    EXPECT_EQ(contents(second).substr(0, 6), "shared");
    EXPECT_EQ(contents(first), "shared");
    EXPECT_EQ(first.GetReferenceCount(), 1);
}

TEST(Allocation, CanBeSetToAPartOfItself) {
    Allocation allocation = holding(std::string(1000, '.') + "end");
    // The source lies inside the block being replaced, so its bytes have to be taken over before
    // that block is freed or overwritten.
    ASSERT_TRUE(allocation.SetToData(allocation.GetEndPtr() - 3, 3));
    EXPECT_EQ(contents(allocation), "end");
}

TEST(Allocation, BorrowedMemoryIsNeitherResizedNorFreed) {
    char memory[] = "mine";
    Allocation allocation = holding("freed first");
    allocation.SetToMemory(memory, 4);
    EXPECT_FALSE(allocation.SetBytesAllocated(2));
    // The temporary copy shares the borrowed array, and its destruction must not try to free it.
    EXPECT_EQ(contents(Allocation(allocation)), "mine");

    // After this the count is 0, and such a holder refuses to allocate until SetToMemory brings
    // the count back to 1.
    EXPECT_TRUE(allocation.Delete());
    EXPECT_EQ(allocation.GetReferenceCount(), 0);
    EXPECT_FALSE(allocation.EnsureBytesAllocated(1));

    allocation.SetToMemory(memory, 2);
    EXPECT_EQ(Allocation(allocation).GetReferenceCount(), 2);
    EXPECT_EQ(allocation.GetReferenceCount(), 1);
    EXPECT_EQ(contents(allocation), "mi");
}

TEST(Allocation, ReferencesBytesOnlyInsideTheBlock) {
    const Allocation allocation = holding("twelve bytes");
    // Offset 5 with 7 bytes ends exactly at 12 and is allowed, one byte more is not. The pointer
    // is set even on refusal: to the offset if that lies inside, otherwise to the start. 1ULL <<
    // 32 would become 0 if cut to 32 bits and then pass as valid.
    const std::tuple<unsigned long long, unsigned, bool, int> cases[] = {
        {5, 7, true, 5}, {5, 8, false, 5}, {12, 0, true, 12}, {13, 0, false, 0}, {1ULL << 32, 0, false, 0}};
    for (auto [offset, count, inside, pointsAt] : cases) {
        char* bytes = nullptr;
        EXPECT_EQ(allocation.ReferenceBytes(offset, count, bytes), inside) << offset;
        EXPECT_EQ(static_cast<void*>(bytes), allocation.GetPtr() + pointsAt) << offset;
    }
}

TEST(ReferenceCounter, StaysAtZeroAndThrowsWhenMissing) {
    // Deriving gives access to the counter, so that its absence can be staged.
    struct Holder : Allocation {
        void loseCounter() { delete std::exchange(m_pReferenceCount, nullptr); }
    } holder;
    holder.IncrementReference();
    // The count goes from 2 to 1, then to 0, and the third decrement leaves it at 0 instead of
    // going below.
    EXPECT_FALSE(holder.DecrementReference());
    EXPECT_TRUE(holder.DecrementReference());
    EXPECT_TRUE(holder.DecrementReference());
    EXPECT_EQ(holder.GetReferenceCount(), 0);

    holder.loseCounter();
    EXPECT_THROW(holder.IncrementReference(), int);
    EXPECT_THROW(holder.DecrementReference(), int);
}

} // namespace
