// Reading long declaration texts that directives or closing braces break up, against the same texts with comment
// lines in their place. Each should take time in proportion to its length, and no more than a few times as long as
// its counterpart: the reader judges a text as it comes in and never walks it again.
//
// Reading many classes, or many members of one class, each of a name of its own, against the same lines as comments.
// Each should take time in proportion to the count: classes and functions are found by name at the same cost at any
// size.

#include "kivscript/Script_CPlusPlus.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr char const* Directives = "#if 1\n#endif\n";
constexpr char const* Comments = "// if 1\n// endif\n";

struct Shape {
    char const* head;
    char const* line;
    char const* tail;
};

/// Macro calls, a brace after each call, an argument list that stays open, and a function's parameters.
constexpr Shape Calls{"class T {\npublic:\n  f(1) g(1)\n", "h(1)\n", ";\n  void f();\n};\n"};
constexpr Shape Braces{"", "h(1)\n}\n", "class C { void f(); };\n"};
constexpr Shape OpenList{"FOO(\n", "  a,\n", "  b)\nclass C { void f(); };\n"};
constexpr Shape Parameters{"class C {\n  int f(\n", "  int a,\n", "  int b);\n};\n"};

std::string text(const Shape& shape, char const* between, long count) {
    std::string text = shape.head;
    for (long line = 0; line < count; ++line)
        text.append(shape.line).append(between);
    return text + shape.tail;
}

/// Lines that differ by a number: `before`, the number, `after`.
struct Numbered {
    char const* head;
    char const* before;
    char const* after;
    char const* tail;
};

constexpr Numbered Classes{"", "class C", " { public: int f(); };\n", ""};
constexpr Numbered Members{"class C {\npublic:\n", "  int f", "();\n", "};\n"};

std::string numbered(const Numbered& shape, char const* lead, long count) {
    std::string text = shape.head;
    for (long line = 0; line < count; ++line)
        text.append(lead).append(shape.before).append(std::to_string(line)).append(shape.after);
    return text + shape.tail;
}

void read(benchmark::State& state, std::string bytes) {
    for (auto _ : state) {
        CKiv::Stream stream(false);
        stream.AttachMemory(bytes.data(), bytes.size());
        CKivScript::Script_CPlusPlus reader(stream, "", "", "");
        reader.ShowErrors(false, false);
        reader.LoadSources_Local();
    }
    state.SetComplexityN(state.range(0));
}

void readDeclarations(benchmark::State& state, const Shape& shape, char const* between) {
    read(state, text(shape, between, state.range(0)));
}

void readNumbered(benchmark::State& state, const Numbered& shape, char const* lead) {
    read(state, numbered(shape, lead, state.range(0)));
}

void lines(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(4)->Range(4096, 65536)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(readDeclarations, callsBeforeDirectives, Calls, Directives)->Apply(lines);
BENCHMARK_CAPTURE(readDeclarations, callsBeforeComments, Calls, Comments)->Apply(lines);
BENCHMARK_CAPTURE(readDeclarations, callsBeforeBraces, Braces, "")->Apply(lines);
BENCHMARK_CAPTURE(readDeclarations, openListWithDirectives, OpenList, Directives)->Apply(lines);
BENCHMARK_CAPTURE(readDeclarations, openListWithComments, OpenList, Comments)->Apply(lines);
BENCHMARK_CAPTURE(readDeclarations, parametersWithDirectives, Parameters, Directives)->Apply(lines);
BENCHMARK_CAPTURE(readDeclarations, parametersWithComments, Parameters, Comments)->Apply(lines);
BENCHMARK_CAPTURE(readNumbered, classes, Classes, "")->Apply(lines);
BENCHMARK_CAPTURE(readNumbered, classesAsComments, Classes, "// ")->Apply(lines);
BENCHMARK_CAPTURE(readNumbered, members, Members, "")->Apply(lines);
BENCHMARK_CAPTURE(readNumbered, membersAsComments, Members, "// ")->Apply(lines);

} // namespace

BENCHMARK_MAIN();
