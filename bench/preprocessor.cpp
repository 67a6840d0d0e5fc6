// Reading a real header and everything that it includes with the declaration reader, whose time goes mostly into
// expanding macros. The header is QUELM_BENCH_HEADER, or boost/beast.hpp, looked up on the compiler's search path;
// the counters give the macros and files that were read.

#include "kivscript/Script_CPlusPlus.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr char const* SearchPath =
    "/usr/include/x86_64-linux-gnu;/usr/include/c++/12;/usr/include/x86_64-linux-gnu/c++/12;/usr/include/c++/12/tr1";

std::filesystem::path header() {
    const char* chosen = std::getenv("QUELM_BENCH_HEADER");
    const std::filesystem::path name = chosen ? chosen : "boost/beast.hpp";
    return name.is_absolute() ? name : "/usr/include" / name;
}

class Reader : public CKivScript::Script_CPlusPlus {
public:
    using Script_CPlusPlus::Script_CPlusPlus;
    unsigned macros() const { return m_defines.GetCount(); }
    unsigned files() const { return m_includedFiles.GetCount() + 1; }
};

void readHeader(benchmark::State& state) {
    const std::filesystem::path path = header();
    if (!std::filesystem::is_regular_file(path)) {
        state.SkipWithError(("no header " + path.string()).c_str());
        return;
    }
    for (auto _ : state) {
        CKiv::Stream stream(CKiv::Filename(path.c_str()), true);
        Reader reader(stream, SearchPath, "", "");
        reader.ShowErrors(false, false);
        reader.LoadSources_Local();
        state.counters["macros"] = reader.macros();
        state.counters["files"] = reader.files();
    }
}

BENCHMARK(readHeader)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
