/*
 * Checks the in-memory model of C++ declarations: arguments, functions and classes are filled from
 * strings, then compared, printed, copied and looked up. The lookup tests build functions with the
 * two helpers below and pass them to foundAt, which turns the pointer from FunctionExists into an
 * array position. The tests change m_Functions and its elements directly, without telling the
 * class, so FunctionExists has to agree with the array's present contents whatever an earlier
 * lookup has remembered.
 */
#include "kivscript/CPlusPlus_FunctionDefinition.h"
#include "tests/kivscript/Reading.h"

#include <functional>
#include <memory>

using CKiv::STRING;
using namespace CKivScript;

namespace {

// The parameters go through the model's own parser, so the tests depend on SetArgumentsFromString
// as well as on the comparison or printing under test.
CPlusPlus_FunctionDefinition function(char const* name, char const* parameters) {
    CPlusPlus_FunctionDefinition definition;
    definition.m_cs_FunctionName = name;
    definition.SetArgumentsFromString(parameters);
    return definition;
}

// Takes its argument by value, so that a definition passed in stays as it was and only the
// returned one is const.
CPlusPlus_FunctionDefinition constant(CPlusPlus_FunctionDefinition definition) {
    definition.m_b_const = true;
    return definition;
}

/// Where `FunctionExists` finds a function among the class's own, or -1 for none. A function from anywhere else fails.
std::int64_t foundAt(CPlusPlus_ClassDefinition& cls, const CPlusPlus_FunctionDefinition& probe) {
    const CPlusPlus_FunctionDefinition* found = cls.FunctionExists(probe);
    if (!found)
        return -1;
    for (unsigned index = 0; index < cls.m_Functions.GetCount(); ++index) {
        // Compares addresses, not contents: an equal function that belongs to another class must
        // not pass for this one's own.
        if (cls.m_Functions[index] == found)
            return index;
    }
    ADD_FAILURE() << "found outside the class's functions";
    // Neither an array position nor the -1 for none, so the caller's comparison fails too.
    return -2;
}

TEST(DeclarationModel, NamesGiveTheirLastComponents) {
    // The using-declaration makes GetName a public member of this local type, so that the test can
    // call it.
    struct Name : CPlusPlus_FunctionName {
        using CPlusPlus_FunctionName::GetName;
    } name;
    name += "X::A::B";
    Texts tails;
    // The number of tails so far is the next argument: 0 gives "B", 1 gives "A::B", 2 gives
    // "X::A::B", and 3 asks for more components than there are, which ends the loop.
    for (STRING tail; name.GetName(tail, tails.size());)
        tails.push_back(tail);
    EXPECT_EQ(tails, (Texts{"B", "A::B", "X::A::B"}));
}

TEST(DeclarationModel, TakesArgumentsApart) {
    // Expected texts read type|name|default|marks, with c for const, v for volatile, * for pointer
    // and & for reference. "unsigned int" is shortened to uint, and blanks around :: vanish.
    const std::pair<char const*, char const*> cases[] = {
        {"const unsigned int * p = 0", "uint|p|0|c*"},
        {" volatile std ::string&s", "std::string|s||v&"},
        {"con T t", "T|t||c"},
        {"char*", "char|||*"},
        // A const after the type is not understood, as the manual says.
        {"char const* y", "char|const||"},
        {"std::string const& s", "std::string|const&||"},
    };
    // One object serves every case, so SetFromString must also clear what the case before has set,
    // such as the default value 0 of the first.
    CPlusPlus_Argument argument;
    for (const auto& [text, expected] : cases) {
        // "char*" has no name and is the one case that returns false, yet its type and pointer
        // mark are still filled in.
        EXPECT_EQ(argument.SetFromString(text), text != std::string("char*"));
        EXPECT_EQ(str(argument.m_cs_Type + "|" + argument.m_cs_ArgumentName + "|" + argument.m_cs_DefaultValue + "|" +
                      (argument.m_b_const ? "c" : "") + (argument.m_b_volatile ? "v" : "") +
                      (argument.m_b_pointer ? "*" : "") + (argument.m_b_reference ? "&" : "")),
                  expected);
    }
}

TEST(DeclarationModel, PrintsArgumentLists) {
    // The opening bracket is never closed, and none of the printed lists shows it.
    const auto mixed = function("f", "(int& n, char* b, Foo& f");
    STRING list;
    EXPECT_TRUE(mixed.MakeArgumentList(list, true));
    EXPECT_EQ(str(list), "int &n, char *b, Foo &f");
    // The Sharp form writes int& as "ref int", drops the & of Foo& and leaves the pointer alone.
    EXPECT_TRUE(mixed.MakeArgumentList_Sharp(list, true));
    EXPECT_EQ(str(list), "ref int n, char *b, Foo f");
    EXPECT_TRUE(mixed.MakeArgumentList(list, false));
    EXPECT_EQ(str(list), "n, b, f");
    // A lone void counts as no parameters: the result is false, and the list, which still held "n,
    // b, f", is emptied.
    EXPECT_FALSE(function("f", "void").MakeArgumentList_Sharp(list, true));
    EXPECT_EQ(str(list), "");
}

TEST(DeclarationModel, FunctionsAreEqualByNameConstnessAndTypes) {
    // Parameter names do not count, and an unqualified T equals A::T, while B::T does not. An
    // index keyed by the full spelling of the types would therefore miss matches.
    auto get = function("Get", "int a, A::T x");
    EXPECT_TRUE(get == function("Get", "int b, T y"));
    EXPECT_FALSE(get == function("Get", "int a, B::T x"));
    EXPECT_FALSE(get == function("Get", "int a"));
    EXPECT_FALSE(get == function("GetAll", "int a, A::T x"));
    get.m_b_const = true;
    EXPECT_FALSE(get == function("Get", "int a, A::T x"));
}

// Functions of one name that differ by constness or parameter types, after each change that a caller may make to
// the array, all found where a walk of the array finds them.
TEST(DeclarationModel, FindsTheFirstEqualFunctionAfterEachChange) {
    // A name that comes in first, so that an index which missed it is not set right by the lookups of the others.
    const CPlusPlus_FunctionDefinition probes[] = {
        function("F", ""),       function("f", ""),       constant(function("f", "")),
        function("f", "int a"),  function("f", "long a"), function("f", "T t"),
        function("f", "B::T t"), function("g", "int a"),  function("f", "int, int")};
    CPlusPlus_ClassDefinition cls;
    // The definitions passed in last only until the call is over, so the later lookups rely on the
    // array not keeping these pointers.
    const auto add = [&](std::initializer_list<CPlusPlus_FunctionDefinition> functions) {
        for (const CPlusPlus_FunctionDefinition& added : functions)
            cls.m_Functions.Add(&added);
    };
    // Holds two functions, as many as the class has before the last step, so that an unchanged
    // count cannot pass for an unchanged array.
    CPlusPlus_ClassDefinition other;
    other.m_Functions.Add(&probes[0]);
    other.m_Functions.Add(&probes[3]);
    // The steps build on one another: each starts from the array that the one before has left, so
    // their order matters.
    const std::pair<char const*, std::function<void()>> steps[] = {
        {"none", [] {}},
        {"overloads",
         [&] {
             add({function("f", "long a"), constant(function("f", "")), function("f", "A::T x"), function("f", ""),
                  function("g", "int a")});
         }},
        {"a second of each",
         [&] {
             add({function("f", ""), function("f", "long b"), function("f", "C::A::T y")});
         }},
        {"the first removed", [&] { cls.m_Functions.RemoveAt(0); }},
        {"one removed and one appended",
         [&] {
             // The f() at 2 goes, the next f() moves from 4 to 3, and the append brings the count
             // back to seven. Comparing counts would not notice this step.
             cls.m_Functions.RemoveAt(2);
             add({function("F", "")});
         }},
        {"constness changed in place", [&] { cls.m_Functions[0]->m_b_const = false; }},
        {"parameters changed in place",
         [&] {
             // Turns f(A::T x) into f(int a) while the array keeps its length and the function its
             // name, so only the parameters themselves show the change.
             cls.m_Functions[1]->m_Parameters.Empty();
             cls.m_Functions[1]->SetArgumentsFromString("int a");
         }},
        {"a slot without a function, then one",
         [&] {
             // The lookup has to get past the empty slot to reach the function behind it.
             cls.m_Functions.Add();
             add({function("f", "int a")});
         }},
        {"emptied and filled anew",
         [&] {
             // g and f swap no entries with the old array: positions remembered from before are
             // meaningless here.
             cls.m_Functions.Empty();
             add({function("g", "int a"), function("f", "int a")});
         }},
        {"assigned as many functions", [&] { cls.m_Functions = other.m_Functions; }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Find walks the array and serves as the reference; a probe that equals several functions
        // must give the first of them.
        for (const CPlusPlus_FunctionDefinition& probe : probes)
            EXPECT_EQ(foundAt(cls, probe), cls.m_Functions.Find(probe))
                << what << ": " << str(probe.m_cs_FunctionName) << "(" << str(probe.m_cs_parameters) << ")"
                << (probe.m_b_const ? " const" : "");
    }
}

TEST(DeclarationModel, AFunctionRenamedInPlaceIsNoLongerFoundByItsOldName) {
    CPlusPlus_ClassDefinition cls;
    for (char const* name : {"f", "g", "f"}) {
        const auto added = function(name, "int a");
        cls.m_Functions.Add(&added);
    }
    // This lookup comes before the rename on purpose, so that there is something remembered that
    // can go stale.
    EXPECT_EQ(foundAt(cls, function("f", "int a")), 0);
    cls.m_Functions[0]->m_cs_FunctionName = "h";
    EXPECT_EQ(foundAt(cls, function("f", "int a")), 2);
    // Looking up the old name has built the index afresh.
    EXPECT_EQ(foundAt(cls, function("h", "int a")), 0);
    // The array goes from h, g, f to h, f: the name f must now lead to 1 and not to the removed
    // third place, and g to nothing.
    cls.m_Functions[1]->m_cs_FunctionName = "f";
    cls.m_Functions.RemoveAt(2);
    EXPECT_EQ(foundAt(cls, function("f", "int a")), 1);
    EXPECT_EQ(foundAt(cls, function("g", "int a")), -1);
}

TEST(DeclarationModel, ACopiedClassFindsItsOwnFunctions) {
    auto original = std::make_unique<CPlusPlus_ClassDefinition>();
    for (char const* name : {"f", "g"}) {
        const auto added = function(name, "int a");
        original->m_Functions.Add(&added);
    }
    // Looks up in the original before it is copied, so that a copy which took over remembered
    // pointers would be caught below.
    ASSERT_EQ(foundAt(*original, function("g", "int a")), 1);
    CPlusPlus_ClassDefinition copy(*original);
    CPlusPlus_ClassDefinition fromPointer(original.get());
    CPlusPlus_ClassDefinition assigned;
    // The target has its own remembered position for g, which is 0; after the assignment g must be
    // found at 1.
    assigned.m_Functions.Add(&*original->m_Functions[1]);
    ASSERT_EQ(foundAt(assigned, function("g", "int a")), 0);
    assigned = *original;
    // Removing a function and then destroying the original ensures that the copies cannot lean on
    // its array.
    original->m_Functions.RemoveAt(0);
    original.reset();
    for (CPlusPlus_ClassDefinition* cls : {&copy, &fromPointer, &assigned}) {
        EXPECT_EQ(foundAt(*cls, function("f", "int a")), 0);
        EXPECT_EQ(foundAt(*cls, function("g", "int a")), 1);
    }
}

TEST(DeclarationModel, AssignmentReplacesTheParameters) {
    auto source = function("operator +", "int a, long b");
    source.m_b_operator = true;
    auto target = function("f", "char c");
    target = source;
    // Self-assignment: emptying the target before reading the source would lose both parameters.
    target = *&target;
    STRING list;
    target.MakeArgumentList(list, true);
    EXPECT_EQ(str(list), "int a, long b");
    EXPECT_TRUE(target.m_b_operator);
}

TEST(DeclarationModel, ReadsAClassHead) {
    const std::pair<char const*, char const*> cases[] = {
        {"class Foo : public Bar", "Foo|public Bar "},
        {"Foo", "Foo|old"},
        {"class Foo:A<T*>, B(=", "Foo|A<T * >, B ( = "},
    };
    for (const auto& [text, expected] : cases) {
        CPlusPlus_ClassDefinition cls;
        // Shows whether the base classes were touched: the bare "Foo" has no colon and leaves
        // "old" in place, while the other two heads replace it with their tokens joined by blanks.
        cls.m_cs_BaseClasses = "old";
        cls.SetFromClassDef(text);
        const CPlusPlus_ClassDefinition copy(&cls);
        EXPECT_EQ(str(copy.m_cs_ClassName + "|" + copy.m_cs_BaseClasses), expected);
    }
}

} // namespace
