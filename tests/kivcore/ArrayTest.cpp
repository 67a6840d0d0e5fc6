/*
 * Checks a growable array that owns its elements and hands out pointers to them. Each element is
 * an object of its own on the heap, so growing or removing does not move the others. Add copies a
 * value, AddDirect takes over an object, and copying the array copies its elements. The helpers
 * fill and read arrays through Add and GetNext, so a mistake in those two also shows in tests of
 * other things.
 */
#include "kivcore/CKiv_Array.h"
#include "tests/kivcore/Texts.h"

#include <gmock/gmock.h>

#include <vector>

using CKiv::ArrayInt;
using testing::ElementsAre;

namespace {

ArrayInt arrayOf(std::initializer_list<int> values) {
    ArrayInt array(16, 1);
    for (int value : values)
        array.Add(&value);
    return array;
}

std::vector<int> valuesOf(const ArrayInt& array) {
    std::vector<int> values;
    // GetNext moves the cursor on and gives null after the last element, which ends the loop. An
    // empty slot also gives null and would end it early.
    for (unsigned long cursor = array.StartIteration(); int* value = array.GetNext(cursor);)
        values.push_back(*value);
    return values;
}

TEST(Array, GivesNullOutsideItsElements) {
    for (ArrayInt array : {arrayOf({}), arrayOf({1, 2})}) {
        const int count = static_cast<int>(array.GetCount());
        unsigned long cursor = count;
        EXPECT_EQ(array.GetAt(-1), nullptr);
        EXPECT_EQ(array.GetAt(count), nullptr);
        // Cut to 32 bits this index would be 0, a valid one in the array of two.
        EXPECT_EQ(array.GetAt(1ULL << 32), nullptr);
        EXPECT_EQ(array.GetAt(count - 1), array.GetLast());
        // The cursor already stands at the end and must stay there instead of running on.
        EXPECT_EQ(array.GetNext(cursor), nullptr);
        EXPECT_EQ(cursor, array.GetCountAsULONG());
        EXPECT_EQ(array.RemoveAt(count) + array.RemoveAt(-1), 0u);
    }
}

TEST(Array, GrowsByItsStepWithOneSlotSpareAndNeverMovesAnElement) {
    for (unsigned step : {0u, 1u, 16u}) {
        ArrayInt array(step, 1);
        const int* first = nullptr;
        for (int count = 1; count <= 40; ++count) {
            ASSERT_TRUE(array.Add(&count));
            first = first ? first : array[0];
            // One slot stays spare: with a step of 16, 15 elements need 16 slots and the 16th
            // already raises that to (16 / 16 + 1) * 16 = 32. Steps of 0 and 1 both grow by single
            // slots.
            EXPECT_EQ(array.GetCapacity(), step > 1 ? (count / step + 1) * step : count + 1);
        }
        // The address taken after the first Add still holds after 40, so callers may keep pointers
        // to elements while the array grows.
        EXPECT_EQ(array[0], first);
        array.Empty();
        EXPECT_EQ(array.GetCapacity(), 0u);
    }
}

TEST(Array, RemovalKeepsTheOrder) {
    ArrayInt array = arrayOf({1, 2, 3, 4});
    EXPECT_EQ(array.RemoveAt(1), 1u);
    EXPECT_THAT(valuesOf(array), ElementsAre(1, 3, 4));
    array.RemoveLast();
    EXPECT_THAT(valuesOf(array), ElementsAre(1, 3));
    array.Empty();
    array.RemoveLast();
    EXPECT_TRUE(array.IsEmpty());
}

TEST(Array, CountsEveryChangeOfItsElementsButNoneInside) {
    ArrayInt array = arrayOf({1, 2});
    const auto changes = array.GetChangeCount();
    *array[0] = 5;
    // A removal that finds nothing does not count as a change.
    EXPECT_EQ(array.RemoveAt(7), 0u);
    EXPECT_EQ(array.GetChangeCount(), changes);
    // A replacement leaves the count of elements as it was, but not the count of changes.
    array.RemoveAt(0);
    array.Add();
    EXPECT_EQ(array.GetChangeCount(), changes + 2);
    array.Empty();
    // Empty counts as one change, although it drops two slots.
    EXPECT_EQ(array.GetChangeCount(), changes + 3);
}

TEST(Array, FindsAndCompares) {
    EXPECT_EQ(arrayOf({1, 2, 2}).Find(2), 1);
    EXPECT_EQ(arrayOf({1, 2, 2}).Find(3), -1);
    EXPECT_TRUE(arrayOf({}).ArrayEquals(arrayOf({})));
    EXPECT_TRUE(arrayOf({1, 2}).ArrayEquals(arrayOf({1, 2})));
    EXPECT_FALSE(arrayOf({1, 2}).ArrayEquals(arrayOf({1, 3})));
    EXPECT_FALSE(arrayOf({1, 2}).ArrayEquals(arrayOf({1})));
}

TEST(Array, ToleratesASlotWithoutElement) {
    ArrayInt array;
    // Add without a value makes a slot that counts but holds null. Find must not mistake it for
    // the number 0, and removing it reports no element.
    ASSERT_TRUE(array.Add());
    EXPECT_EQ(array.GetCount(), 1u);
    EXPECT_EQ(array.Find(0), -1);
    EXPECT_EQ(array.RemoveAt(0), 0u);
    EXPECT_TRUE(ArrayInt(array).ArrayEquals(array));
}

TEST(Array, CopiesAreDeep) {
    const CKiv::STRING word("word");
    CKiv::StringArray source(4, 1);
    source.Add(&word);
    const CKiv::StringArray copy(source);
    CKiv::StringArray assigned;
    assigned.Add(&word);
    assigned = source;
    // An assignment to itself, in a form that compilers do not warn about. Clearing the target
    // before copying would lose the elements.
    assigned = *std::addressof(assigned);

    *source[0] = "changed";
    source.Empty();
    EXPECT_EQ(text(*copy[0]), "word");
    EXPECT_TRUE(assigned.ArrayEquals(copy));
    EXPECT_EQ(assigned.GetCapacity(), 4u);
}

TEST(Array, DeletesItsObjectsInOrderButNotWhatItsPointersPointAt) {
    struct Base {
        // The array deletes through a pointer to Base, so the destructor has to be virtual for
        // Noted to write its name.
        virtual ~Base() = default;
    };
    struct Noted : Base {
        Noted(std::string& log, char name) : log(log), name(name) {}
        ~Noted() override { log += name; }
        std::string& log;
        char name;
    };
    std::string deleted;
    {
        CKiv::Array<Base> objects;
        CKiv::Array<Base*> pointers;
        for (char name : {'a', 'b', 'c'}) {
            Base* object = new Noted(deleted, name);
            // The array of objects takes over the object itself, while the other one stores a copy
            // of the pointer, so emptying the latter deletes nothing.
            objects.AddDirect(object);
            pointers.Add(&object);
        }
        pointers.Empty();
        EXPECT_EQ(deleted, "");
        objects.RemoveAt(1);
    }
    // RemoveAt(1) deletes b at once; a and c follow in order when the array goes out of scope.
    EXPECT_EQ(deleted, "bac");
}

TEST(Array, IsUnchangedWhenCopyingAnElementThrows) {
    struct Uncopyable {
        Uncopyable() = default;
        Uncopyable(const Uncopyable&) { throw 1; }
    } element;
    CKiv::Array<Uncopyable> array;
    // The copy has to succeed before the array changes, or a slot without an element would be left
    // behind.
    EXPECT_THROW(array.Add(&element), int);
    EXPECT_TRUE(array.IsEmpty());
}

} // namespace
