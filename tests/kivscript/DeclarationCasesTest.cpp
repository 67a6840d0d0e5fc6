// Declarations that real headers write, each a small fixture: what the reader must find in it.

#include "kivscript/Script_CPlusPlus.h"
#include "tests/kivscript/Reading.h"

#include <functional>
#include <memory>

using namespace CKivScript;

namespace {

struct Header : Reading<Script_CPlusPlus> {
    template <class Text>
    explicit Header(Text text) : Reading(std::move(text), "", "", "") {
        ShowErrors(false, false);
        LoadSources_Local();
    }

    /// Each class as "name: function function ...", in the order met.
    Texts found() const {
        Texts classes;
        for (unsigned long cursor = 0; const auto* cls = GetClasses()->GetNext(cursor);) {
            std::string line = str(cls->m_cs_ClassName) + ":";
            for (unsigned long at = 0; const auto* f = cls->m_Functions.GetNext(at);)
                line += " " + str(f->m_cs_FunctionName) + (f->m_b_const ? "c" : "");
            classes.push_back(line);
        }
        return classes;
    }

    /// Each function as "access return-type name", in the order met.
    Texts members() const {
        constexpr char const* access[] = {"private", "protected", "public"};
        Texts found;
        for (unsigned long cursor = 0; const auto* cls = GetClasses()->GetNext(cursor);) {
            for (unsigned long at = 0; const auto* f = cls->m_Functions.GetNext(at);)
                found.push_back(std::string(access[f->m_e_scope]) + " " + str(f->m_cs_ReturnType) + " " +
                                str(f->m_cs_FunctionName));
        }
        return found;
    }

    unsigned depth() const { return m_u_ifDepth; }
};

const std::string MacroRunInClass =
    "class W {\n  HAS_META\n  NO_COPY(W)\n#ifdef X\n  int x;\n#endif\npublic:\n  void f();\n  void g();\n};";
const std::string SpacedLabelsBeforeMembers = "class A {\npublic : void f();\nprotected  :  int g();\n};";
const std::string CapitalMember =
    "class A {\npublic:\n  UINT GET_X()\n#ifdef X\n  const\n#endif\n  ;\n  int g();\n};\n"
    "template <typename T>\nclass M {\npublic:\n  T MAX(T a)\n#if 1\n  const\n#endif\n  ;\n};";
const std::string TypeMacroAlone = "#define RET int\nclass K {\npublic:\n  RET\n#if 1\n  other();\n#endif\n};";
const std::string MemberTemplates =
    "class Bar {\npublic:\n  template <typename T> Bar(T x);\n"
    "  template <typename T, typename = typename std::enable_if<std::is_integral<T>::value>::type> int pick(T v);\n"
    "  template <class It>\n  void assign(It first, It last);\n  template <typename T> static T make();\n"
    "  template <typename T> T cast() const;\n  template <int N = sizeof(int)> struct Slot;\n};";
const std::string LabelsAfterCalls = "class Model {\n    DECLARE_META(Model, Base)\n  public:\n    Model();\n"
                                     "    int rows();\n};\nclass Q {\n  Q_OBJECT\nprotected :\n  void f();\n};";
const std::string HashLinesInComments = "class D {\npublic:\n  long f(long a /* was:\n#define long short\n */);\n"
                                        "  long g(long b /* old:\n#ifdef NEVER\n */);\n  long h();\n};";

struct Case {
    char const* what;
    std::string text;
    Texts classes;
};

TEST(DeclarationCases, ReadsWhatHeadersWrite) {
    const Case cases[] = {
        {"a directive between a class's name and its body",
         "class A\n#ifdef X\n : public X\n#endif\n{\npublic:\n  int g();\n};",
         {"A: g"}},
        {"a branch taken inside a class head",
         "#define X\nclass A\n#ifdef X\n : public B\n#else\n : C\n#endif\n{ int g(); };",
         {"A: g"}},
        {"a directive inside a member's declaration",
         "class A {\npublic:\n  virtual int f()\n#if 1\n const\n#endif\n;\n  int g();\n};",
         {"A: fc g"}},
        {"a skipped branch inside a member's declaration",
         "class A {\n  int f()\n#if 0\n const\n#endif\n;\n};",
         {"A: f"}},
        {"a digit separator before a comment",
         "const int k = 1'000; // it is\nclass B { public: int g(); };",
         {"B: g"}},
        {"a digit separator before a brace in a body",
         "class A {\npublic:\n  int f() { if (n > 1'000) {\n    return 1; }\n    return 0;\n  }\n  int g();\n};",
         {"A: f g"}},
        {"a digit separator before a comment in a body",
         "class A {\npublic:\n  int f() {\n    n = 1'000; // x /* c\n    return 0;\n  }\n  int g(); // note\n"
         "  int h();\n};\nclass B { public: int k(); };",
         {"A: f g h", "B: k"}},
        {"hexadecimal digits with separators",
         "class A { int f() { return __m128i{0xffe0'0000'0000'0000ull, 0}; } int g(); };",
         {"A: f g"}},
        {"a character literal holding a double quote",
         "class A { int f() { c = '\"'; s = \"/*\"; } int g(); };\nclass B { int k(); };",
         {"A: f g", "B: k"}},
        {"a raw string", "class A { int f() { a = R\"(x\")\"; // c \"{\n  } int g(); };", {"A: f g"}},
        {"a raw string with a delimiter, over two lines",
         "class A { int f() { a = R\"d(x\" {\n)d\"; } int g(); };",
         {"A: f g"}},
        {"a template head with a nested list, in a branch taken",
         "class S {\npublic:\n#if 1\n  template<typename = R<A>>\n#endif\n  S(const char* s) : p(s)\n  { }\n  int "
         "g();\n};",
         {"S: S g"}},
        {"a nested list in a class's template head",
         "template<typename T, template <typename, typename> class B>\nclass V : protected B<T, T> { int g(); };",
         {"V: g"}},
        {"two template heads",
         "template<typename T>\n  template<typename... A>\n  void S<T>::f(A&&... a)\n  { }",
         {"S<T>: f"}},
        {"an attribute in front of a member",
         "class A {\npublic:\n#if 1\n  [[deprecated(\"use g() instead\")]]\n#endif\n  void f();\n  [[nodiscard]] int "
         "h() const;\n  int g();\n};",
         {"A: f hc g"}},
        {"a directive after a constructor without parameters",
         "class S {\npublic:\n  S()\n#if X == 0\n  noexcept : p(0)\n#else\n  : p(1)\n#endif\n  { }\n  S(int n)\n#if 0\n"
         "  noexcept\n#endif\n  ;\n  int g();\n};",
         {"S: S S g"}},
        {"a return type alone before a directive",
         "class V {\npublic:\n  iterator\n#if 1\n  insert(const_iterator p, char c)\n#else\n  insert(iterator p, char "
         "c)\n"
         "#endif\n  { return p; }\n  int g();\n};",
         {"V: insert g"}},
        {"a destructor on the line after its specifier",
         "class L {\npublic:\n#if X\n  constexpr\n#endif\n  ~L() { }\n  int g();\n};\nclass M {\n  virtual\n  "
         "~M();\n};",
         {"L: ~L g", "M: ~M"}},
        {"access labels with a blank before the colon",
         "class B {\n  public :\n    void destroy() { if (m) d(); }\n  private :\n#if W(A, B(1))\n    void "
         "destroy_impl ( ) { }\n"
         "#endif\n    bool m ;\n};",
         {"B: destroy destroy_impl"}},
        {"a macro's call alone before a closing brace",
         "namespace N {\nclass A {\n  int f();\n  DECLARE(A)\n};\nEND_VERSION\n}\nclass B { int k(); };",
         {"A: f", "B: k"}},
        {"an expanded macro's call before a directive",
         "#define DECLARE(name) extern int name\nDECLARE(a)\n#undef DECLARE\nclass C { void f(); };",
         {"C: f"}},
        {"macro calls after a declaration on their line, before a directive",
         "#define DECLARE(name) extern int name\nint x; DECLARE(a) DECLARE(b)\n#undef DECLARE\nclass C { void f(); };",
         {"C: f"}},
        {"a macro's call whose expansion holds a declaration and the start of another",
         "#define TWO(a, b) int a; int b\nTWO(x, y)\n#ifdef X\n#endif\nclass C { void f(); };",
         {"C: f"}},
        {"a run of macro calls before a directive",
         "FOO(a)\nBAR(b)\n#ifdef X\n#endif\nclass C { void f(); };",
         {"C: f"}},
        {"a run of macro calls in a class, before a directive", MacroRunInClass, {"W: f g"}},
        {"a run of macro calls over several lines, and a comment, before a directive",
         "FOO(\n  a,\n  b\n)\n\nFOO(c, d)\nBAR\n/* c */\n#if 1\n#endif\nclass C { void f(); };",
         {"C: f"}},
        {"a run of macro calls before a namespace's closing brace",
         "namespace n {\nTAG(t)\nBEGIN_DECLS\n}\nclass C { void f(); };\ninline namespace m {\nTAG(t)\nBEGIN_DECLS\n}\n"
         "class D { void g(); };",
         {"C: f", "D: g"}},
        {"template heads and macro calls, in either order, before a directive",
         "DECLARE(v)\ntemplate <typename T>\n#undef X\nclass C { void f(); };\ntemplate <typename T>\nDECLARE(w)\n"
         "#undef X\nclass D { void g(); };\ntemplate <typename T>\nAPI\n#if 1\n#endif\nclass E { void h(); };",
         {"C: f", "D: g", "E: h"}},
        {"a template head and a macro's call before a namespace's closing brace",
         "namespace n {\ntemplate <typename T>\nDECLARE(v)\n}\nclass C { void f(); };",
         {"C: f"}},
        {"a macro's name alone in front of a member, before a directive",
         "#define RET int\nclass A {\n  RET f()\n#if 1\n const\n#endif\n;\n  int g();\n};",
         {"A: fc g"}},
        {"access labels with blanks before the colon and a member after it", SpacedLabelsBeforeMembers, {"A: f g"}},
        {"macro calls with small letters, a comment after them, and literals holding parentheses",
         "DECLARE_bool(verbose)\nDECLARE_int32(level)\n#ifdef X\n#endif\nclass A { int f(); };\n"
         "FOO(a) /* note { */\n#if 1\n#endif\nclass B { int g(); };\n"
         "FOO(\"a)b\") BAR(')')\n#if 1\n#endif\nclass C { int h(); };\nBAR /* two\n  lines */\n#if 1\n#endif\n"
         "class D { int k(); };",
         {"A: f", "B: g", "C: h", "D: k"}},
        {"a closing brace after what may be a declaration's head",
         "namespace N {\nHAS_META DECLARE(x)\n}\nclass B { int k(); };",
         {"B: k"}},
        {"a member in capitals with a directive inside", CapitalMember, {"A: GET_X g", "M: MAXc"}},
        {"a type macro alone before a directive", TypeMacroAlone, {"K: other"}},
        {"names alone in front of a namespace",
         "namespace N MARK(default)\n{\nBEGIN_VERSION\n\nnamespace D\n{\n  class A { int g(); };\n}\n"
         "inline namespace L { class B { int k(); }; }\nEND_VERSION\n}",
         {"A: g", "B: k"}},
        {"a macro continued onto an empty line, which ends it",
         "#define A 1 \\\n\n#define KLASS class\nKLASS V { public: void f(); };\n"
         "#define B 2 \\\n\ntemplate <typename T>\nclass W { void g(); };",
         {"V: f", "W: g"}},
        {"a macro continued onto a line of comment or blanks alone, which ends it",
         "#if 1\n#define M(T) \\\n  int T; \\\n  // no more\n#define N 1 \\\n   \n#endif\nclass A { int g(); };",
         {"A: g"}},
        // Comments that end in a backslash.
        {"a line comment continued onto a line of comment", "//\\\n//\nclass C { void f(); };", {"C: f"}},
        {"a macro commented out over two lines",
         "// #define TRACE(x) \\\n//     printf x\nclass Logger { public: void log(); };",
         {"Logger: log"}},
        {"continued line comments inside a class",
         "class W {\npublic:\n  void a();\n//\\\n//\n  void b();\n  // #define TRACE(x) \\\n  //     do { printf x; } "
         "while(0)\n  void c();\n};",
         {"W: a b c"}},
        {"a line comment continued onto a line of code, which it takes",
         "class W {\n  // note \\\n  void d();\n  void e();\n};",
         {"W: e"}},
        {"a line comment continued from a line that fills the line buffer",
         "class C {\n  // " + std::string(4089, 'x') + "\\\n  void hidden();\n  void shown();\n};",
         {"C: shown"}},
        {"line comments continued onto an empty line and a blank one, which end them",
         "// ends \\\n\nclass C {\n  // x \\\n   \n  void f();\n};",
         {"C: f"}},
        {"line comments continued inside a body",
         "class A {\npublic:\n  int f() {\n    // x \\\n    { /* \"\n    return 0;\n  }\n  int g();\n};\nclass B { "
         "void h(); };",
         {"A: f g", "B: h"}},
        // Strings continued by a backslash.
        {"a string continued onto its closing quote",
         "const char* s = \"abc\\\n\"; // x {\nclass X { void f(); };",
         {"X: f"}},
        {"an escaped backslash before the one that continues a string",
         "const char* s = \"a\\\\\n\"\"; // x {\nclass X { void f(); };",
         {"X: f"}},
        // Braces and semicolons in literals, outside bodies.
        {"a brace in a string", "const char* s = \"{\";\nclass C { void h(); };", {"C: h"}},
        {"a brace in a character literal", "const char c = '{';\nclass C { void h(); };", {"C: h"}},
        {"a brace in a raw string", "const char* s = R\"x({)x\";\nclass C { void h(); };", {"C: h"}},
        {"braces and semicolons in a raw string over lines",
         "const char* s = R\"x(;\n{ \" ;\n)x\";\nclass C { void h(); };",
         {"C: h"}},
        {"member templates declared with ';'", MemberTemplates, {"Bar: Bar pick assign make castc"}},
        {"access labels after macro calls without ';'", LabelsAfterCalls, {"Model: Model rows", "Q: f"}},
        {"comments opened on directives' lines",
         "class C {\npublic:\n#if 0\n  int x();\n#else /* not A:\n   the fallback */\n  int y();\n#endif /* e\n"
         "   more */\n  int z();\n#undef Q /* u\n   words */\n  int u();\n};",
         {"C: y z u"}},
        {"a comment opened in a branch not taken, which holds its '#endif'",
         "class C {\npublic:\n#if 0\n  int a; /* open\n#endif */\n  int x();\n#endif\n  int y();\n};",
         {"C: y"}},
        {"lines beginning with '#' in comments inside declarations", HashLinesInComments, {"D: f g h"}},
        // Classes and functions found again by name.
        {"classes met again, and named by their functions before they are declared",
         "void B::g() {}\nclass A {\npublic:\n  int f();\n};\nclass B {\npublic:\n  int h();\n};\nvoid A::k() {}\n"
         "class A {\npublic:\n  int m();\n  int f();\n};",
         {"B: g h", "A: f k m"}},
        {"functions of one name that differ by constness or parameter types, some declared twice",
         "class A {\npublic:\n  int f();\n  int f()const;\n  int f(int a);\n  int f(X::T t);\n  int f(long a);\n"
         "  int f(int b);\n  int f(T u);\n  int f()const;\n};\nint A::f(long b) { return 1; }",
         {"A: f fc f f f"}},
        {"a brace and a semicolon in default arguments",
         "class C {\n void h(const char* s = \"{\");\n void i(char c = ';', const char* t = \";{\");\n void j();\n};",
         {"C: h i j"}},
        // An empty line ends what a backslash continued, and the line after it is read again on its own.
        {"a backslash before an empty line in a declaration",
         "class C {\n  void a(int x = 1 \\\n\n  );\n  void b();\n};",
         {"C: a b"}},
    };
    for (const auto& [what, text, classes] : cases) {
        const Header header(text);
        EXPECT_EQ(header.found(), classes) << what << ":\n" << text;
        EXPECT_EQ(header.depth(), 0u) << what;
        // A source that cannot go back must give the same.
        EXPECT_EQ(Header(OneWay{text}).found(), classes) << what << ", read once:\n" << text;
    }
}

TEST(DeclarationCases, GivesEachMemberItsAccessAndReturnType) {
    const Case cases[] = {
        {"a run of macro calls in a class, before a directive", MacroRunInClass, {"public void f", "public void g"}},
        {"access labels with blanks before the colon and a member after it",
         SpacedLabelsBeforeMembers,
         {"public void f", "protected int g"}},
        {"a member in capitals with a directive inside",
         CapitalMember,
         {"public UINT GET_X", "public int g", "public T MAX"}},
        {"a type macro alone before a directive", TypeMacroAlone, {"public int other"}},
        {"member templates declared with ';'",
         MemberTemplates,
         {"public  Bar", "public int pick", "public void assign", "public T make", "public T cast"}},
        {"access labels after macro calls without ';'",
         LabelsAfterCalls,
         {"public  Model", "public int rows", "protected void f"}},
        {"lines beginning with '#' in comments inside declarations",
         HashLinesInComments,
         {"public long f", "public long g", "public long h"}},
    };
    for (const auto& [what, text, members] : cases)
        EXPECT_EQ(Header(text).members(), members) << what << ":\n" << text;
}

TEST(DeclarationCases, KeepsALiteralInADefaultArgumentWhole) {
    Header header("class C {\n  void h(const char* s = \"{ ;\", char c = '{');\n};");
    const CPlusPlus_ClassDefinition* cls = header.LocateClass("C");
    ASSERT_NE(cls, nullptr);
    ASSERT_EQ(cls->m_Functions.GetCount(), 1u);
    EXPECT_EQ(str(cls->m_Functions[0]->m_cs_parameters), "const char* s = \"{ ;\", char c = '{'");
}

/// A reader whose class list is changed as a derived reader may change it.
struct EditedClasses : Header {
    using Header::Header;

    ClassList& list() { return *m_p_classes; }
    void add(char const* name) {
        CPlusPlus_ClassDefinition cls;
        cls.m_cs_ClassName = name;
        m_p_classes->Add(&cls);
    }
    /// Made while the old list still stands, as a list put in its place must be.
    void newList(std::initializer_list<char const*> names) {
        m_p_classes = std::make_unique<ClassList>();
        for (char const* name : names)
            add(name);
    }

    /// Where `LocateClass` finds a class in the list; -1 for none. A class from anywhere else fails.
    std::int64_t foundAt(char const* name) {
        const CPlusPlus_ClassDefinition* found = LocateClass(name);
        for (unsigned index = 0; found && index < list().GetCount(); ++index) {
            if (list()[index] == found)
                return index;
        }
        EXPECT_EQ(found, nullptr) << "found outside the list";
        return -1;
    }
    /// Where a walk of the list finds it: the first of that name before any slot without a class.
    std::int64_t walkedTo(char const* name) {
        for (unsigned long cursor = 0; const CPlusPlus_ClassDefinition* cls = list().GetNext(cursor);) {
            if (cls->m_cs_ClassName == CKiv::STRING(name))
                return cursor - 1;
        }
        return -1;
    }
};

TEST(DeclarationCases, FindsTheFirstClassOfANameAfterEachChangeToTheList) {
    EditedClasses reader("class A {};\nclass B {};\nclass C {};");
    Script_CPlusPlus::ClassList other;
    // A name that comes in first, so that an index which missed it is not set right by the lookups of the others.
    char const* const names[] = {"D", "A", "B", "C", "E"};
    const std::pair<char const*, std::function<void()>> steps[] = {
        {"as read", [] {}},
        {"a second A, and a D",
         [&] {
             reader.add("A");
             reader.add("D");
         }},
        {"the first removed", [&] { reader.list().RemoveAt(0); }},
        {"one removed and one appended",
         [&] {
             reader.list().RemoveAt(0);
             reader.add("E");
         }},
        {"emptied and filled anew",
         [&] {
             reader.list().Empty();
             reader.add("B");
             reader.add("B");
             other = reader.list();
         }},
        {"assigned as many classes",
         [&] {
             other.GetAt(0)->m_cs_ClassName = "D";
             reader.list() = other;
         }},
        {"a new list",
         [&] {
             reader.newList({"A", "B"});
         }},
        {"a new list of as many classes",
         [&] {
             reader.newList({"C", "D"});
         }},
        {"a slot without a class, then one",
         [&] {
             reader.list().Add();
             reader.add("E");
         }},
    };
    for (const auto& [what, step] : steps) {
        step();
        for (char const* name : names)
            EXPECT_EQ(reader.foundAt(name), reader.walkedTo(name)) << what << ": " << name;
    }
}

TEST(DeclarationCases, AClassRenamedInPlaceIsNoLongerFoundByItsOldName) {
    EditedClasses reader("class A {};\nclass B {};\nclass C {};");
    ASSERT_EQ(reader.foundAt("B"), 1);
    reader.list()[1]->m_cs_ClassName = "Z";
    EXPECT_EQ(reader.foundAt("B"), -1);
    // Looking up the old name has built the index afresh.
    EXPECT_EQ(reader.foundAt("Z"), 1);
    EXPECT_EQ(reader.foundAt("C"), 2);
}

TEST(DeclarationCases, FollowsAStringIntoItsContinuedLine) {
    Reading<Script_C> source("x = \"abc\\\n// d\"; y;\nz;", "", "", "");
    Texts lines;
    for (CKiv::STRING line; source.ReadScriptLine_skipcomments(line);)
        lines.push_back(str(line));
    EXPECT_EQ(lines, (Texts{"x = \"abc// d\"; y;", "z;"}));
}

} // namespace
