/*
 * Runs header text through Script_CPlusPlus and checks which classes and functions it records and
 * what it prints meanwhile. Header holds the reader, load() reads the text and keeps the printed
 * report, and classes() and functions() flatten the recorded model into strings, so that one
 * comparison covers names, order and number. A test has to load before it looks anything up; one
 * test steps through ProcessNext and PopSource itself instead.
 */
#include "kivscript/Script_CPlusPlus.h"
#include "tests/kivscript/Reading.h"
#include "tests/support/TempFolder.h"

using CKiv::STRING;
using namespace CKivScript;
using testing::HasSubstr;

namespace {

struct Header : Reading<Script_CPlusPlus> {
    explicit Header(std::string text) : Reading(std::move(text), "", "", "") {}

    void load() {
        report = printed([&] { LoadSources_Local(); });
    }

    /// The recorded classes, each with its namespace.
    Texts classes() const {
        // A class outside any namespace has an empty prefix and comes out as "::E".
        Texts found;
        // The cursor starts at 0 and is moved on by GetNext, which gives null after the last
        // class.
        for (unsigned long cursor = 0; const auto* cls = GetClasses()->GetNext(cursor);)
            found.push_back(cls->m_cs_NameSpace + "::" + cls->m_cs_ClassName);
        return found;
    }

    /// The functions of a class, each as "<scope and modifiers> [return type] name(parameters) code".
    Texts functions(char const* name) {
        Texts found;
        const auto* cls = LocateClass(name);
        // An unknown class name gives an empty list, so the caller's comparison fails instead of
        // the test crashing.
        for (unsigned long cursor = 0; const auto* f = cls ? cls->m_Functions.GetNext(cursor) : nullptr;) {
            // The scope value picks its mark by position, which relies on private, protected and
            // public being 0, 1 and 2. The further marks come in the fixed order s, v, f, c, o, so
            // a pure virtual const function in a public section starts with "+vc".
            const std::string marks = std::string(1, "-#+"[f->m_e_scope]) + (f->m_b_static ? "s" : "") +
                                      (f->m_b_virtual ? "v" : "") + (f->m_b_friend ? "f" : "") +
                                      (f->m_b_const ? "c" : "") + (f->m_b_operator ? "o" : "");
            found.push_back(marks + str(" [" + f->m_cs_ReturnType + "] " + f->m_cs_FunctionName + "(" +
                                        f->m_cs_parameters + ")" + f->m_cs_code));
        }
        return found;
    }

    std::string report;
};

TEST(DeclarationReader, AnnouncesWhatItRecords) {
    // Baz is never declared, so its class is added on account of the member definition alone. The
    // free function at the end leaves no trace, which the check on the end of the report proves.
    Header header("class Foo : public Bar { public: int Get()const; }; void Baz::Set(int v) {} void free() {}");
    header.load();
    EXPECT_THAT(header.report, HasSubstr(" !!Adding Class class Foo : public Bar .\n"));
    EXPECT_THAT(header.report, HasSubstr(" Class Declaration Foo : public Bar .\n"));
    EXPECT_THAT(header.report, HasSubstr(" F_Decl Foo::Get const ().\n"));
    EXPECT_THAT(header.report, HasSubstr(" !!Adding Class Baz.\n"));
    EXPECT_THAT(header.report, testing::EndsWith(" F_Decl Baz::Set (int v).\n"));
    EXPECT_EQ(str(header.LocateClass("Foo")->m_cs_BaseClasses), "public Bar ");
}

TEST(DeclarationReader, ReadsMemberFunctions) {
    // Without a label the scope is private, hence the leading "-". Modifiers such as static,
    // inline and virtual go into the marks or vanish, but do not stay in the return type. Of two
    // labels in a row the later one counts, and "= 0" is not kept as code.
    const std::pair<std::string, char const*> cases[] = {
        {"int Get() const;", "-c [int] Get()"},
        {"protected: static inline char * Name(int a, int b);", "#s [char*] Name(int a, int b)"},
        {"private:\npublic:\nvirtual std::string\nText() const = 0;", "+vc [std::string] Text()"},
        {"friend bool operator ==(Foo& f);", "-fo [bool] operator ==(Foo& f)"},
        {"operator int();", "-o [] operator int()"},
        {"explicit Foo(int x) : m(x) { go(); }", "- [] Foo(int x): m(x) \n{ go(); }"},
        {"virtual ~Foo() {\n}", "-v [] ~Foo(){\n}"},
        {"template <class T> T Make() {}", "- [T] Make(){}"},
        {"typedef void (*F)(int); using G = int(); Foo();", "- [] Foo()"},
    };
    for (const auto& [members, expected] : cases) {
        Header header("class Foo {" + members + "};");
        header.load();
        // Compares with a list of one, so a typedef or using alias that was taken for a function
        // would fail here.
        EXPECT_EQ(header.functions("Foo"), Texts{expected}) << members;
    }
}

TEST(DeclarationReader, MergesDefinitionsIntoTheirDeclarations) {
    // A definition finds its declaration by parameter types, so the body of Set(int v) goes to
    // Set(int) and Set(long) stays bare. The later redeclaration neither adds an entry nor wipes
    // the body. The destructor was not declared in the class, so it is appended, with public
    // scope.
    Header header("class Foo { Foo(); static void Set(int); void Set(long); };\n"
                  "void Foo::Set(int v) { x = v; }\n"
                  "void Foo::Set(int again);\n"
                  "Foo::Foo() {}\n"
                  "Foo::~Foo() {}\n");
    header.load();
    EXPECT_EQ(header.functions("Foo"),
              (Texts{"- [] Foo(){}", "-s [void] Set(int){ x = v; }", "- [void] Set(long)", "+ [] ~Foo(){}"}));
}

TEST(DeclarationReader, FollowsNesting) {
    // Only the innermost namespace is recorded, so C gives "M::C", and a nested class gets the
    // namespace and not its outer class. After M closes, D belongs to N again. Structs are passed
    // over together with the classes inside them, and surplus closing braces do no harm to what
    // follows.
    const std::pair<char const*, Texts> cases[] = {
        {"namespace N { class A { class B {}; }; namespace M { class C {}; } class D {}; } class E {};",
         {"N::A", "N::B", "M::C", "N::D", "::E"}},
        {"template<class T> class A {}; template <class T>class B {};", {"::A", "::B"}},
        {"namespace N { class A { public: }; class {}; } class B {};", {"N::A", "N::", "::B"}},
        {"struct S { class Hidden {}; }; // S\n#if 0\nclass A {};\n#endif /* 0 */\nclass B {};", {"::B"}},
        {"#define END };\n#define API\nclass API A {\nEND\nAPI\n#if 0\nclass B {};\n#endif", {"::A"}},
        {"#define AGAIN ;AGAIN\nAGAIN;\n}} class A {", {"::A"}},
        {"__BEGIN_DECLS\n#define X 1\n#ifdef X\nclass A {};\n#endif\nDECL(B)\n  #if 0\nclass B {};\n#endif", {"::A"}},
        {"/* Licence\n   <https://www.gnu.org/licenses/>.  */\n#ifndef H\n#define H\nclass A {};\n#endif", {"::A"}},
    };
    for (const auto& [input, expected] : cases) {
        Header header(input);
        header.load();
        EXPECT_EQ(header.classes(), expected) << input;
        // Such a message would mean that an opening conditional was swallowed as part of a
        // declaration or comment, leaving its #endif alone.
        EXPECT_THAT(header.report, testing::Not(HasSubstr("without #if"))) << input;
    }
}

TEST(DeclarationReader, KeepsMemberTextAndComments) {
    // A comment belongs to the declaration that follows it, and text outside the class does not
    // count as a member. The array with an initializer is reported as unsupported and left out of
    // the member text.
    Header header("int outside;\n// A thing.\nclass Foo {\nint x;\nenum E { A };\nint t[] = {1};\n"
                  "/* Runs. */\nvoid Run();\n};");
    header.load();
    const auto* foo = header.LocateClass("Foo");
    ASSERT_NE(foo, nullptr);
    EXPECT_EQ(str(foo->m_cs_members), "int x;\nenum E { A }");
    EXPECT_EQ(str(foo->m_cs_comments), "// A thing.\n");
    EXPECT_EQ(str(foo->m_Functions.GetLast()->m_cs_comments), "/* Runs. */\n");
    EXPECT_THAT(header.report, HasSubstr("UNSUPPORTED data definition."));
}

TEST(DeclarationReader, IncludedClassesAreNotLocalAndCanBeLeftOut) {
    const TempFolder folder;
    // Makes the folder current, so that the bare name in the include directive is found there.
    const WorkingFolder working(folder.path());
    folder.write("base.h", "class Base { void f(); };");
    const std::string text = "#include \"base.h\"\nclass Own {};";

    Header all(text);
    // load() records Base in spite of this setting; the stepwise reading further down obeys it.
    all.SkipIncludedClassdefs(true);
    all.load();
    ASSERT_EQ(all.classes(), (Texts{"::Base", "::Own"}));
    EXPECT_FALSE(all.LocateClass("Base")->m_b_local);
    EXPECT_TRUE(all.LocateClass("Own")->m_b_local);
    EXPECT_EQ(all.AddClass("Late", true), nullptr);

    Header own(text);
    own.ShowErrors(true, false);
    own.SkipIncludedClassdefs(true);
    // PopSource is tried only when ProcessNext has nothing more to do in the present source. It
    // returns to the including text, and reading ends when both fail.
    while (own.ProcessNext() || own.PopSource()) {
    }
    EXPECT_EQ(own.classes(), Texts{"::Own"});
}

TEST(DeclarationReader, ReadsAfreshAfterAReset) {
    // Each part leaves something behind that Reset must clear: the macro would turn class A into
    // class B on the second reading, the class left open would upset the nesting, and classes kept
    // from the first reading would show up twice.
    Header header("int x;\nclass A {};\n#define A B\nclass Open {");
    header.load();
    header.Reset();
    header.load();
    EXPECT_EQ(header.classes(), (Texts{"::A", "::Open"}));
}

} // namespace
