#include "kivscript/CPlusPlus_FunctionDefinition.h"
#include "tests/kivscript/Reading.h"

using CKiv::STRING;
using namespace CKivScript;

namespace {

CPlusPlus_FunctionDefinition function(char const* name, char const* parameters) {
    CPlusPlus_FunctionDefinition definition;
    definition.m_cs_FunctionName = name;
    definition.SetArgumentsFromString(parameters);
    return definition;
}

TEST(DeclarationModel, NamesGiveTheirLastComponents) {
    struct Name : CPlusPlus_FunctionName {
        using CPlusPlus_FunctionName::GetName;
    } name;
    name += "X::A::B";
    Texts tails;
    for (STRING tail; name.GetName(tail, tails.size());)
        tails.push_back(tail);
    EXPECT_EQ(tails, (Texts{"B", "A::B", "X::A::B"}));
}

TEST(DeclarationModel, TakesArgumentsApart) {
    const std::pair<char const*, char const*> cases[] = {
        {"const unsigned int * p = 0", "uint|p|0|c*"},
        {" volatile std ::string&s", "std::string|s||v&"},
        {"con T t", "T|t||c"},
        {"char*", "char|||*"},
        // A const after the type is not understood, as the manual says.
        {"char const* y", "char|const||"},
        {"std::string const& s", "std::string|const&||"},
    };
    CPlusPlus_Argument argument;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(argument.SetFromString(text), text != std::string("char*"));
        EXPECT_EQ(str(argument.m_cs_Type + "|" + argument.m_cs_ArgumentName + "|" + argument.m_cs_DefaultValue + "|" +
                      (argument.m_b_const ? "c" : "") + (argument.m_b_volatile ? "v" : "") +
                      (argument.m_b_pointer ? "*" : "") + (argument.m_b_reference ? "&" : "")),
                  expected);
    }
}

TEST(DeclarationModel, PrintsArgumentLists) {
    const auto mixed = function("f", "(int& n, char* b, Foo& f");
    STRING list;
    EXPECT_TRUE(mixed.MakeArgumentList(list, true));
    EXPECT_EQ(str(list), "int &n, char *b, Foo &f");
    EXPECT_TRUE(mixed.MakeArgumentList_Sharp(list, true));
    EXPECT_EQ(str(list), "ref int n, char *b, Foo f");
    EXPECT_TRUE(mixed.MakeArgumentList(list, false));
    EXPECT_EQ(str(list), "n, b, f");
    EXPECT_FALSE(function("f", "void").MakeArgumentList_Sharp(list, true));
    EXPECT_EQ(str(list), "");
}

TEST(DeclarationModel, FunctionsAreEqualByNameConstnessAndTypes) {
    auto get = function("Get", "int a, A::T x");
    EXPECT_TRUE(get == function("Get", "int b, T y"));
    EXPECT_FALSE(get == function("Get", "int a, B::T x"));
    EXPECT_FALSE(get == function("Get", "int a"));
    EXPECT_FALSE(get == function("GetAll", "int a, A::T x"));
    get.m_b_const = true;
    EXPECT_FALSE(get == function("Get", "int a, A::T x"));
}

TEST(DeclarationModel, AssignmentReplacesTheParameters) {
    auto source = function("operator +", "int a, long b");
    source.m_b_operator = true;
    auto target = function("f", "char c");
    target = source;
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
        cls.m_cs_BaseClasses = "old";
        cls.SetFromClassDef(text);
        const CPlusPlus_ClassDefinition copy(&cls);
        EXPECT_EQ(str(copy.m_cs_ClassName + "|" + copy.m_cs_BaseClasses), expected);
    }
}

} // namespace
