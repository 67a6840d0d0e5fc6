/*
 * Checks the library's smaller services: tracing, exception logs, dynamic linking, folder lookup
 * and some interfaces that leave their caller's data as it was. Printed output is captured and
 * compared whole. The built library is also examined from outside, by looking up symbols through
 * DynamicLink and by reading the run paths from its ELF dynamic section.
 */
#include "kivcore/CKiv_ApplicationBase.h"
#include "kivcore/CKiv_CompressionAlgorythm.h"
#include "kivcore/CKiv_Distance.h"
#include "kivcore/CKiv_DynamicLink.h"
#include "kivcore/CKiv_Exception.h"
#include "kivcore/CKiv_File.h"
#include "kivcore/CKiv_LinkedList.h"
#include "kivcore/CKiv_Matrix.h"
#include "kivcore/CKiv_PointSpaceTime.h"
#include "kivcore/CKiv_Registry.h"
#include "kivcore/CKiv_String8.h"
#include "kivcore/Kiv_DebugStatic.h"
#include "tests/kivcore/Texts.h"
#include "tests/support/ElfFile.h"

#include <elf.h>

#include <typeinfo>

using namespace CKiv;

namespace {

TEST(Trace, OnlyTheDebugFormPrints) {
    testing::internal::CaptureStderr();
    KivDebugStatic_Trace("%s %I64d\n", "debug", 5000000000LL);
    KivRelease_Trace("%s\n", "release");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "debug 5000000000\n");
}

TEST(Exception, LogsThePlaceAndTheDescription) {
    struct Described : Exception {
        using Exception::Exception;
        char const* GetDescription() const override { return "Out of data"; }
    };
    testing::internal::CaptureStdout();
    Exception(Exception::EKIV_EXC_UNKNOWN).Log("Load");
    // The place is printed as data and not used as a format, so "100%s" comes out unchanged.
    Described(Exception::EKIV_EXC_END_OF_FILE).Log("100%s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nBad Exception!\n\nLoad\n\n(null).\n\n"
                                                      "\nBad Exception!\n\n100%s\n\nOut of data.\n\n");
}

TEST(DynamicLink, FindsSymbolsOnlyWhileItHoldsALibrary) {
    DynamicLink link;
    // glibc's dlsym searches the whole program when it gets a null handle and would find malloc,
    // so a link without a library has to answer by itself.
    EXPECT_EQ(link.getFunc("malloc"), nullptr);

    ASSERT_TRUE(link.OpenLibrary(QUELM_DIST_DIR "\\libkivcore.so"));
    EXPECT_EQ(link.getFunc("KivRelease_Trace"), reinterpret_cast<void*>(&KivRelease_Trace));
    EXPECT_EQ(link.getFunc("NoSuchSymbol"), nullptr);

    // A failed open also gives up the library held before, which is why the symbol found above is
    // now missing.
    EXPECT_FALSE(link.OpenLibrary("no-such-library.so"));
    EXPECT_EQ(link.getFunc("KivRelease_Trace"), nullptr);
    EXPECT_FALSE(link.OpenLibrary(""));
}

/// The type information and the virtual table of each class, which a user of the library must find in it.
template <class... Classes>
void expectExportedFrom(const DynamicLink& link) {
    // With the Itanium C++ ABI, name() is the mangled type name, so the prefixes _ZTI and _ZTV
    // turn it into the symbols of the type information and the virtual table.
    for (char const* name : {typeid(Classes).name()...}) {
        EXPECT_NE(link.getFunc(("_ZTI" + std::string(name)).c_str()), nullptr) << name;
        EXPECT_NE(link.getFunc(("_ZTV" + std::string(name)).c_str()), nullptr) << name;
    }
}

TEST(DynamicLink, FindsEveryPolymorphicClassOfTheLibrary) {
    DynamicLink link;
    ASSERT_TRUE(link.OpenLibrary(QUELM_DIST_DIR "/libkivcore.so"));
    expectExportedFrom<STRING, StringBuffer, STRING8, STRINGEX, Filename, CKiv_ReferencedObject, CKiv_ReferencedPointer,
                       CKiv_ReferencedAllocation, FileHandle, StreamSource, StreamSource_File, StreamSource_Memory,
                       Stream, CKiv_File, Distance, Exception, Position3d, PointSpaceTime, CKiv_LinkedObject,
                       CKiv_LinkedList, CKiv_MatrixDoubles>(link);
}

/// The run paths that a shared library names, each followed by ':'.
std::string runPathsOf(const std::string& path) {
    const ElfFile library(path);
    std::string paths;
    // Depending on its options, the linker records run paths under either tag, so both are read.
    for (const std::int64_t tag : {DT_RUNPATH, DT_RPATH})
        for (const std::string& text : library.dynamicTexts(tag))
            paths += text + ":";
    return paths;
}

TEST(Library, NeverLooksForLibrariesInTheWorkingFolder) {
    // The loader takes an empty entry for the working folder.
    const std::string paths = ":" + runPathsOf(QUELM_DIST_DIR "/libkivcore.so");
    // The colon in front exposes an empty first entry: an empty run path gives "::", while "/a"
    // gives ":/a:" and no run path at all gives ":".
    EXPECT_EQ(paths.find("::"), std::string::npos) << paths;
}

TEST(ApplicationBase, LocatesTheResourceFolder) {
    // The base folder runs up to the last separator of either kind. An absolute resource folder
    // stands as given, while a relative one contributes its last part, so "other/media" next to
    // /opt/run becomes /opt/media.
    char const* const cases[][4] = {
        {"D:\\game\\run.exe", "", "D:\\game\\", "D:\\game\\"},
        {"D:\\game\\run.exe", "media", "D:\\game\\", "D:\\game\\media"},
        {"/opt/run", "/data", "/opt/", "/data"},
        {"/opt/run", "other/media", "/opt/", "/opt/media"},
        {"run", "media", "", "media"},
    };
    for (const auto& [program, given, base, resources] : cases) {
        char const* arguments[] = {program, nullptr};
        ApplicationBase application;
        application.Initialize(1, arguments, given);
        EXPECT_EQ(text(application.m_BaseFolder), base);
        EXPECT_EQ(text(application.m_ResourceFolder), resources);
    }
}

TEST(IdleInterfaces, LeaveTheCallersDataAlone) {
    Registry registry("settings");
    double setting = 1.5;
    // Both calls report success although nothing is read back: setting stays 1.5 and does not
    // become 2.
    EXPECT_TRUE(registry.PutDouble("key", 2) && registry.GetDouble("key", setting));
    EXPECT_EQ(setting, 1.5);

    unsigned char bytes[] = {7, 7, 7};
    long length = 3;
    EXPECT_FALSE(CKiv_CompressionRLE().CompressBytes(bytes, 3, bytes, length));
    EXPECT_EQ(length, 3);

    CKiv_LinkedObject object;
    EXPECT_TRUE(CKiv_LinkedList().InsertSibling(&object, &object));
}

} // namespace
