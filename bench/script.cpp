// Reading a script word by word, against `std::ifstream >> std::string` on the same file. The argument is the file's
// size in megabytes. The script reader should take at most five times as long, in time proportional to the size and
// in memory independent of it.

#include "kivscript/CKivScript.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t Megabyte = 1000 * 1000;
constexpr std::size_t WordsBetweenSamples = 1000;

/// A script in the style of a spawn file, removed when the object goes.
class ScriptFile {
public:
    explicit ScriptFile(std::size_t size) {
        std::ofstream file(mPath);
        for (int number = 0; static_cast<std::size_t>(file.tellp()) < size; ++number) {
            file << "%% planted by hand\nEntity oak_" << number << " {\n    Mesh oak.mesh\n    Position ("
                 << number % 997 << ".5, 0, " << number % 1009 << ")\n    Rotation " << number % 360
                 << "\n    Scale 1.25\n}\n\n";
        }
    }
    ~ScriptFile() { std::filesystem::remove(mPath); }

    char const* path() const { return mPath.c_str(); }

private:
    std::filesystem::path mPath = std::filesystem::temp_directory_path() / ("script_bench_" + std::to_string(getpid()));
};

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void ifstreamWords(benchmark::State& state) {
    const ScriptFile file(state.range(0) * Megabyte);
    for (auto _ : state) {
        std::ifstream stream(file.path());
        for (std::string word; stream >> word;)
            benchmark::DoNotOptimize(word);
    }
}

/// Removed comments stay in the reader's cache until they are taken, so memory is constant only for a caller who does.
void scriptWords(benchmark::State& state, bool takeComments) {
    const ScriptFile file(state.range(0) * Megabyte);
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        CKiv::Stream stream(CKiv::Filename(file.path()), true);
        CKivScript::Script script(stream);
        CKiv::STRING word;
        CKiv::STRING comments;
        for (std::size_t count = 0; script.ReadScriptWord(word); ++count) {
            if (word.IsEmpty())
                script.SkipScriptCharacter();
            if (count % WordsBetweenSamples != 0)
                continue;
            peak = std::max(peak, std::max(heapInUse(), before) - before);
            if (takeComments)
                script.GetCommentCache(comments);
        }
    }
    state.counters["peak_heap"] = static_cast<double>(peak);
}

BENCHMARK(ifstreamWords)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scriptWords, commentsTaken, true)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scriptWords, commentsKept, false)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
