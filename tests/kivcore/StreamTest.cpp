/*
 * Checks reading, writing, seeking and sharing in file handles, in memory and file sources, and in
 * streams. The helper take reads through any of these and also checks that Read returns true
 * exactly when it delivered a byte. The file tests run in a temporary working folder, and their
 * fixture compares the open descriptors before and after, so a leaked one fails the test that left
 * it. Some tests also count descriptors midway, for instance while a source sleeps.
 */
#include "kivcore/CKiv_File.h"
#include "tests/kivcore/Texts.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace CKiv;

namespace {

/// Reads from a stream, a source or a handle.
template <class Reader>
std::string take(Reader& reader, unsigned count) {
    std::string bytes(count, '?');
    unsigned done = 0;
    const bool read = reader.Read(bytes.data(), count, &done);
    EXPECT_EQ(read, done > 0);
    return bytes.substr(0, done);
}

std::ptrdiff_t openDescriptors() {
    // Listing the folder opens a descriptor of its own, which is in both counts and cancels out in
    // the difference.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

/// Works in a folder that holds sub/digits, and checks that no descriptor is left open.
class Files : public testing::Test {
protected:
    void SetUp() override { mFolder.write("sub/digits", "0123456789"); }
    void TearDown() override { EXPECT_EQ(descriptorsInUse(), 0); }
    std::ptrdiff_t descriptorsInUse() const { return openDescriptors() - mDescriptorsBefore; }

    // Declaration order matters: the folder must exist before it is entered, and the descriptors
    // are counted after both, so whatever these two members hold open is not taken for a leak.
    const TempFolder mFolder;
    const WorkingFolder mInside{mFolder.path()};
    const std::ptrdiff_t mDescriptorsBefore = openDescriptors();
    const Filename mDigits{"sub\\digits"};
};

TEST(MemorySource, ReadsToTheEndOfItsCopyOfAString) {
    StreamSource_Memory source(STRING("0123456789"));
    EXPECT_EQ(source.GetStreamSource(), EKIV_STREAMSOURCE_MEMORY);
    EXPECT_EQ(take(source, 4), "0123");
    const std::unique_ptr<StreamSource> duplicate(source.Dup());
    EXPECT_EQ(take(source, 10), "456789");
    EXPECT_EQ(source.Tell(), 10);
    EXPECT_EQ(take(source, 1), "");

    source.Detach();
    // The duplicate was made at position 4 and keeps its own position, so it continues with "45"
    // after the original ran to the end and was detached.
    EXPECT_EQ(take(*duplicate, 2), "45");
    // Braces are needed, since STRING() in parentheses would make this the declaration of a
    // function.
    StreamSource_Memory empty{STRING()};
    EXPECT_EQ(take(empty, 1), "");
}

TEST(MemorySource, TouchesNothingOutsideItsBlock) {
    char memory[] = "<<0123456789>>";
    StreamSource_Memory source(memory + 2, 10);
    // The origin has no effect: 10 with SEEK_CUR after -1 lands on 10, not 9. Cut to 32 bits, 2^32
    // would become 0 and fall inside the block.
    for (long long position : {-1LL, 10LL, 11LL, 1LL << 32}) {
        EXPECT_TRUE(source.Seek(position, SEEK_CUR, nullptr));
        EXPECT_EQ(take(source, 1), "") << position;
        EXPECT_FALSE(source.Write("x", 1, nullptr)) << position;
        EXPECT_EQ(source.Tell(), position);
    }
    source.Seek(9, 0, nullptr);
    // One byte is left at position 9. A write that does not fit stores nothing and does not move,
    // so the next single byte still lands there.
    EXPECT_FALSE(source.Write("abc", 3, nullptr));
    EXPECT_STREQ(memory, "<<0123456789>>");
    EXPECT_TRUE(source.Write("x", 1, nullptr));
    EXPECT_STREQ(memory, "<<012345678x>>");
}

TEST_F(Files, AHandleReportsFailures) {
    FileHandle handle(mDigits, true);
    unsigned long long position = 0;
    EXPECT_TRUE(handle.Seek(3, SEEK_END, &position));
    EXPECT_EQ(position, 3u);
    EXPECT_FALSE(handle.Seek(-1, 0, &position));
    EXPECT_EQ(position, ~0ULL);

    unsigned done = 99;
    EXPECT_FALSE(handle.Write("x", 1, &done));
    EXPECT_EQ(done, 0u);
}

TEST_F(Files, APipeOrADeviceIsNoFileToRead) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    std::atomic<bool> done = false;
    std::thread reader([&] {
        EXPECT_FALSE(Filename("pipe").FileExists());
        StreamSource_File pipe(Filename("pipe"), true);
        EXPECT_FALSE(pipe.Open());
        EXPECT_FALSE(Filename("/dev/null").FileExists());
        done = true;
    });
    // The reader has its own thread because opening a pipe for reading can block until a writer
    // comes. If it is stuck, it must be released before the join, or the test would hang.
    const bool returned = waitUntil([&] { return done.load(); });
    if (!returned)
        close(open("pipe", O_WRONLY | O_NONBLOCK)); // A writer lets a waiting open return.
    reader.join();
    EXPECT_TRUE(returned) << "opening a pipe waited for a writer";
}

TEST_F(Files, ADefaultHandleLeavesStandardInputAlone) {
    const int standardInput = dup(STDIN_FILENO);
    close(STDIN_FILENO);
    {
        // With descriptor 0 free, the next open receives it. The default handle must not take 0
        // for its own, and onZero must still close it, as the -1 below shows.
        FileHandle onZero(mDigits, false);
        FileHandle none;
        EXPECT_FALSE(none.IsOpen());
        EXPECT_EQ(take(none, 1), "");
        EXPECT_FALSE(none.Write("x", 1, nullptr));
        EXPECT_EQ(take(onZero, 2), "01");
    }
    EXPECT_EQ(fcntl(STDIN_FILENO, F_GETFD), -1);
    dup2(standardInput, STDIN_FILENO);
    close(standardInput);
}

TEST_F(Files, AssigningAHandleGivesUpItsDescriptor) {
    FileHandle handle("other", false);
    handle = FileHandle(mDigits, true);
    handle = *std::addressof(handle);
    EXPECT_EQ(descriptorsInUse(), 1);
    EXPECT_EQ(take(handle, 2), "01");
}

TEST_F(Files, ASleepingSourceHoldsNoDescriptorAndResumesWhereItWas) {
    StreamSource_File source(mDigits, true, false);
    EXPECT_EQ(source.GetStreamSource(), EKIV_STREAMSOURCE_FILE);
    EXPECT_EQ(take(source, 1), "");
    ASSERT_TRUE(source.Open());
    EXPECT_EQ(take(source, 4), "0123");

    EXPECT_TRUE(source.Sleep() && source.Sleep());
    EXPECT_EQ(descriptorsInUse(), 0);
    EXPECT_EQ(source.Tell(), -1);
    EXPECT_TRUE(source.Awaken());
    EXPECT_EQ(take(source, 2), "45");

    // Waking opens the file by name again, so a file removed during the sleep cannot be resumed,
    // although an open descriptor would have kept it readable.
    source.Sleep();
    mDigits.UnLink();
    EXPECT_FALSE(source.Awaken());
}

TEST_F(Files, AFailedAttachLeavesTheStreamDetached) {
    const std::pair<char const*, bool> cases[] = {
        {"missing", true}, {"no/folder", false}, {"sub", true}, {"sub", false}};
    for (auto [name, readOnly] : cases) {
        SCOPED_TRACE(name);
        Stream stream(mDigits, true);
        STRING filename;
        EXPECT_FALSE(stream.AttachFile(name, readOnly));
        EXPECT_FALSE(stream.IsAttached() || stream.GetFilename(filename) || stream.Write("x") || stream.Rewind());
        EXPECT_EQ(take(stream, 1), "");
        EXPECT_EQ(stream.Tell(), -1);
    }
    EXPECT_FALSE(Stream().CreateAFile("sub"));
}

TEST_F(Files, EachWayOfOpeningForWriting) {
    Stream stream;
    EXPECT_TRUE(stream.AttachFile(mDigits, false) && stream.Write("abc"));
    EXPECT_EQ(mFolder.read("sub/digits"), "abc3456789");
    EXPECT_TRUE(stream.AppendToFile(mDigits) && stream.Write("def"));
    EXPECT_EQ(mFolder.read("sub/digits"), "abc3456789def");
    EXPECT_TRUE(stream.CreateAFile(mDigits) && stream.Write("g"));
    EXPECT_EQ(mFolder.read("sub/digits"), "g");
    EXPECT_TRUE(stream.AppendToFile("new") && stream.Write("h"));
    EXPECT_EQ(mFolder.read("new"), "h");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status("new").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Files, ACopyOfAStreamSharesTheFileAndOutlivesIt) {
    Stream assigned("other", false);
    {
        CKiv_File file("sub\\digits", true, false);
        Stream copy(file);
        assigned.AttachStream(copy);
        // The streams share one file position, so their reads continue each other: 01, then 23
        // and, after two of them are gone, 45.
        EXPECT_EQ(take(file, 2), "01");
        EXPECT_EQ(take(copy, 2), "23");
    }
    assigned.AttachStream(assigned);
    EXPECT_EQ(descriptorsInUse(), 1);
    EXPECT_EQ(take(assigned, 2), "45");
    STRING name;
    EXPECT_TRUE(assigned.IsAttached() && assigned.GetFilename(name));
    EXPECT_EQ(text(name), "sub\\digits");
}

TEST_F(Files, AppendStreamCopiesTheRestAndReportsAFullTarget) {
    std::string bytes;
    for (int i = 0; i < 1301; ++i)
        bytes += static_cast<char>(i % 251);
    Stream source;
    source.AttachMemory(bytes.data(), bytes.size());
    take(source, 1);
    EXPECT_TRUE(Stream("copy", false).AppendStream(source));
    EXPECT_EQ(mFolder.read("copy"), bytes.substr(1));

    // The copy goes in pieces of 512 bytes. The second piece does not fit into the remaining 600 -
    // 512 = 88 bytes and is refused whole, which leaves the target at 512.
    char small[600];
    Stream target;
    target.AttachMemory(small, sizeof small);
    source.Rewind();
    EXPECT_FALSE(target.AppendStream(source));
    EXPECT_EQ(target.Tell(), 512);
    STRING name;
    EXPECT_FALSE(target.GetFilename(name));
}

TEST_F(Files, ADerivedStreamSeesEveryAttachAndEveryMove) {
    struct Noting : Stream {
        bool Seek(const long long& offset, const unsigned long& origin, unsigned long long* position) override {
            calls += "Seek" + std::to_string(offset) + " ";
            return Stream::Seek(offset, origin, position);
        }
        long long Tell() override {
            calls += "Tell ";
            return Stream::Tell();
        }
        bool OnAttach() override {
            calls += "Attach ";
            return Stream::OnAttach();
        }
        std::string calls;
    } stream;

    char ahead[4] = {};
    stream.AttachMemory(ahead, sizeof ahead);
    stream.AppendToFile(mDigits);
    stream.Rewind();
    EXPECT_EQ(take(stream, 2), "01");
    EXPECT_TRUE(stream.ReadAhead(ahead, 3));
    EXPECT_STREQ(ahead, "234");
    EXPECT_EQ(take(stream, 1), "2");
    // AppendToFile seeks to the file's size, 10, after attaching. ReadAhead asks for the position,
    // 2, and seeks back to it after reading. A derived class sees these moves because they go
    // through the virtual methods.
    EXPECT_EQ(stream.calls, "Attach Attach Seek10 Seek0 Tell Seek2 ");
}

} // namespace
