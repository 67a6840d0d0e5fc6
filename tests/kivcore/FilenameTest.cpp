/*
 * Checks a file name class that also serves as a string: splitting, rebuilding, work on real files
 * and wildcard matching. Slash and backslash both separate folders when a path is split, but some
 * of the editing calls heed the backslash alone, and the tables hold on to that difference. The
 * tests on real files run inside a temporary working folder.
 */
#include "kivcore/CKiv_Exception.h"
#include "kivcore/CKiv_Filename.h"
#include "tests/kivcore/Texts.h"
#include "tests/support/TempFolder.h"

using CKiv::Filename;
using CKiv::STRING;

namespace {

TEST(Filename, SplitsIntoFolderNameAndExtension) {
    // The columns are the path, then its folder, name, extension, and name with extension. The
    // last separator of either kind ends the folder, and a dot before it starts no extension. A
    // dot at the very end stays in the name, and a path that ends in a separator counts entirely
    // as a name.
    char const* const cases[][5] = {
        {"dir\\sub/file.txt", "dir\\sub/", "file", "txt", "file.txt"},
        {"dir/sub\\file.txt", "dir/sub\\", "file", "txt", "file.txt"},
        {"archive.tar.gz", "", "archive.tar", "gz", "archive.tar.gz"},
        {"a.b.", "", "a.b.", "", "a.b."},
        {"a.b\\c", "a.b\\", "c", "", "c"},
        {"/.profile", "/", "", "profile", ".profile"},
        {"a/b.c\\", "", "a/b.c\\", "", "a/b.c\\"},
        {"", "", "", "", ""},
    };
    for (const auto& [path, folder, name, extension, file] : cases) {
        const Filename filename(path);
        EXPECT_EQ(text(filename.GetPath()), folder) << path;
        EXPECT_EQ(text(filename.GetName()), name) << path;
        EXPECT_EQ(text(filename.GetExtension()), extension) << path;
        EXPECT_EQ(text(filename.GetNameExtension()), file) << path;
    }
}

TEST(Filename, EmptiesTheOutputsOfMissingComponents) {
    // The outputs start with old text, so a missing component has to be emptied and not just left
    // alone.
    Watched<> folder("old"), name("old"), extension("old");
    Filename("file").GetComponents(folder, name, extension);
    EXPECT_EQ(folder.hooks + name.hooks + extension.hooks, "EC4E");
}

TEST(Filename, Rebuilds) {
    // Each row has the name before, one call, and the name after. SetName(f) passes the object to
    // itself, so the argument must be read in full before the text is rebuilt. A path of "." means
    // no folder, while "./a/" is kept. PrependPath looks for a backslash only, which is how "inc/"
    // leads to two separators in a row.
    const std::tuple<char const*, void (*)(Filename&), char const*> cases[] = {
        {"media\\a.txt", [](Filename& f) { f.SetExtention("cfg"); }, "media\\a.cfg"},
        {"media/a.txt", [](Filename& f) { f.SetExtention(STRING()); }, "media/a"},
        {"media/a.txt", [](Filename& f) { f.SetName(f); }, "media/media/a.txt.txt"},
        {"old/x.txt", [](Filename& f) { f.SetPath("data"); }, "data\\x.txt"},
        {"old/x.txt", [](Filename& f) { f.SetPath("."); }, "x.txt"},
        {"old/x.txt", [](Filename& f) { f.SetPath("./a/"); }, "./a/x.txt"},
        {"./x.txt", [](Filename& f) { f.SetComponents(nullptr, "y", "z"); }, "y.z"},
        {"a.h", [](Filename& f) { f.PrependPath("inc"); }, "inc\\a.h"},
        {"a.h", [](Filename& f) { f.PrependPath("inc\\"); }, "inc\\a.h"},
        {"a.h", [](Filename& f) { f.PrependPath("inc/"); }, "inc/\\a.h"},
        {"a/b/x.cfg", [](Filename& f) { f.RemovePath(); }, "x.cfg"},
        {"media\\x.cfg", [](Filename& f) { f.RemovePath("media"); }, "x.cfg"},
        {"media/x.cfg", [](Filename& f) { f.RemovePath("media/"); }, "x.cfg"},
        {"a\\media\\x", [](Filename& f) { f.RemovePath("media"); }, "a\\media\\x"},
        {"med", [](Filename& f) { f.RemovePath("media"); }, "med"},
        {"media", [](Filename& f) { f.RemovePath("media"); }, ""},
        {"dir/", [](Filename& f) { f.EnsureTrailingSlash(); }, "dir/"},
        {"", [](Filename& f) { f.EnsureTrailingSlash(); }, "\\"},
        {"dir\\/", [](Filename& f) { f.RemoveTrailingSlash(); }, "dir\\"},
        {"dir", [](Filename& f) { f.RemoveTrailingSlash(); }, "dir"},
    };
    for (auto [before, apply, after] : cases) {
        Filename filename(before);
        apply(filename);
        EXPECT_EQ(text(filename), after) << before;
    }
}

TEST(Filename, TakesOffFoldersAtBackslashesOnly) {
    Filename path("a\\b/c");
    Filename first;
    EXPECT_TRUE(path.GetNextSubdir(first));
    // The rest, "b/c", has no backslash, so nothing is taken off and the output keeps the folder
    // from the first call.
    EXPECT_FALSE(path.GetNextSubdir(first));
    EXPECT_EQ(text(first), "a\\");
    EXPECT_EQ(text(path), "b/c");
}

TEST(Filename, OnlyConstantTextIsLimited) {
    // 2047 characters are the first length tried that constant text may not have. A call to data()
    // on this string gives a char*, which picks the constructor without that limit.
    std::string name(2047, 'x');
    EXPECT_THROW(Filename{name.c_str()}, CKiv::Exception);
    Filename filename(name.data());
    // The limit does not apply to components either, though they are constant text. The null name
    // keeps the one already there.
    filename.SetComponents(name.c_str(), nullptr, name.c_str());
    EXPECT_EQ(text(filename), name + "\\" + name + "." + name);
}

TEST(Filename, ReachesFilesThroughEitherSeparator) {
    const TempFolder folder;
    // Locals are destroyed in reverse order, so the process leaves the folder before the folder
    // itself goes away.
    const WorkingFolder inside(folder.path());
    folder.write("inc/a.h", "a");
    folder.write("inc/taken.h", "taken");

    // This is the double separator that PrependPath can produce; it still has to reach the file.
    EXPECT_TRUE(Filename("inc/\\a.h").FileExists());
    EXPECT_FALSE(Filename("inc").FileExists());
    EXPECT_FALSE(Filename().FileExists());

    // A rename must not overwrite an existing target, so it fails and the target keeps its
    // content.
    EXPECT_FALSE(Filename::Rename("inc\\a.h", "inc\\taken.h"));
    EXPECT_EQ(folder.read("inc/taken.h"), "taken");
    EXPECT_TRUE(Filename::Rename("inc\\a.h", "inc\\b.h"));
    // The source is gone after the successful rename, so a second one has nothing to move.
    EXPECT_FALSE(Filename::Rename("inc\\a.h", "inc\\c.h"));
    EXPECT_EQ(folder.read("inc/b.h"), "a");

    EXPECT_TRUE(Filename("inc\\b.h").UnLink());
    EXPECT_FALSE(Filename("inc\\b.h").UnLink());
    EXPECT_FALSE(Filename("inc").UnLink());
}

TEST(Wildcard, MatchesTheWholeTextInEitherCase) {
    // The pattern has to cover the whole text. A star stands for any number of characters, even
    // none, and a question mark for exactly one. In "abcbcd" the first "bc" is followed by b
    // instead of d, so the star has to give up that attempt and take in more text.
    const std::tuple<char const*, char const*, bool> cases[] = {
        {"SPAWNS_MOBILE.cfg", "*.CFG", true},
        {"a.cfg.bak", "*.cfg", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"a", "a?", false},
        {"", "**", true},
        {"", "", true},
        {"a", "", false},
        {"abcbcd", "a*bcd", true},
        {"a*b", "a*", true},
        {"xaybz", "*a*b*?", true},
    };
    for (auto [name, pattern, matches] : cases)
        EXPECT_EQ(Filename(name).MatchesWildcard(pattern), matches) << name << " against " << pattern;
}

TEST(Wildcard, FinishesWithManyStars) {
    std::string pattern;
    // Fifty stars against 500 letters, with a final b that never comes: a matcher that tried each
    // way of dividing the text among the stars would practically never finish. Going back to the
    // latest star alone is enough to decide.
    for (int i = 0; i < 50; ++i)
        pattern += "*a";
    EXPECT_FALSE(CKiv::WildcardMatch(std::string(500, 'a').c_str(), (pattern + "b").c_str()));
}

} // namespace
