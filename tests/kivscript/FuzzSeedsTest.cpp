/*
 * Feeds each seed file to the fuzzing entry point once for every length from nothing to the whole
 * file, so the readers meet input that breaks off at any byte.
 */
#include "tests/kivscript/Reading.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A fault shows as a crash, a hang or a sanitizer's report.
TEST(FuzzSeeds, EveryReaderSurvivesEachSeedCutOffAnywhere) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUELM_SOURCE_DIR "/fuzz/seeds/readers")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> seed(std::istreambuf_iterator<char>(file), {});
        printed([&] {
            for (std::size_t size = 0; size <= seed.size(); ++size)
                LLVMFuzzerTestOneInput(seed.data(), size);
        });
        ++seeds;
    }
    // Without this, an empty folder would pass untested.
    EXPECT_GT(seeds, 0);
}

} // namespace
