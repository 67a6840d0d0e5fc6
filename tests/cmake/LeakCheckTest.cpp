#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int NotPlaced = 3;

/// Runs the leaking program to its end and keeps its status and what the leak checker wrote.
struct LeakCheck : testing::Test {
    void run(char const* words) {
        Process leaking({QUELM_LEAKING, QUELM_THREAD_LOCAL_HOLDER, words}, [&] {
            dup2(open((folder.path() / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            // Without the quarantine, a block just freed is the next one of its size given out.
            const char* options = getenv("ASAN_OPTIONS");
            const std::string withoutQuarantine = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
            setenv("ASAN_OPTIONS", (options ? options + (":" + withoutQuarantine) : withoutQuarantine).c_str(), 1);
        });
        status = leaking.wait();
        report = folder.read("stderr.txt");
        ASSERT_NE(status, NotPlaced) << report;
    }

    TempFolder folder;
    std::optional<int> status;
    std::string report;
};

TEST_F(LeakCheck, FinishesWhereAThreadLocalBlockLiesAndSeesWhatItHolds) {
    run("hold");
    EXPECT_EQ(status, 0) << report;
    EXPECT_THAT(report, Not(HasSubstr("Sanitizer")));
}

TEST_F(LeakCheck, ReportsAPlantedLeakAndNothingElse) {
    run("leak");
    EXPECT_NE(status, 0);
    EXPECT_THAT(report, AllOf(Not(HasSubstr("fatal error")), HasSubstr("777 byte(s) leaked in 1 allocation(s)"),
                              HasSubstr("plantLeak")));
}

} // namespace
