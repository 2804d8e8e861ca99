// Writing the program's files: what may be replaced, what is refused, and
// that a failed write leaves the old file exactly as it was.
#include "app/CommandLine.h"
#include "kit/OutputFile.h"

#include "TempFolder.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

// Each test works in the folder `dir` that TempFolderTest supplies for the name "output-file".
// `Names()` is used as the list of file names in that folder, so leftover temporary files can be
// detected.
class OutputFile : public TempFolderTest {
protected:
    OutputFile() : TempFolderTest("output-file") {}
};

TEST_F(OutputFile, ReplacesRegularFilesAndFollowsLinks)
{
    const fs::path fresh = dir / "fresh.csv";
    // An empty string back means the write succeeded. Any other value is the reason it was
    // refused, which the later tests match against.
    EXPECT_EQ(ReplaceFile(fresh, "new"), "");
    EXPECT_EQ(ReadFileText(fresh), "new");

    const fs::path old = dir / "old.csv";
    WriteFileText(old, "old contents");
    // The mode is set to 0640 before replacing. The check after the write then shows that
    // `ReplaceFile` carries the existing file's permissions over to the new contents.
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    EXPECT_EQ(ReplaceFile(old, "replaced"), "");
    EXPECT_EQ(ReadFileText(old), "replaced");
    EXPECT_EQ(fs::status(old).permissions(), fs::perms(0640)) << "the old file's permissions stay";

    const fs::path link = dir / "link.csv";
    // The relative target "old.csv" resolves inside `dir`. Writing through the link must change
    // old.csv while the link entry itself survives as a link.
    fs::create_symlink("old.csv", link);
    EXPECT_EQ(ReplaceFile(link, "through the link"), "");
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadFileText(old), "through the link");

    // Empty contents must still create the file rather than skip the write.
    EXPECT_EQ(ReplaceFile(dir / "empty.csv", ""), "");
    EXPECT_TRUE(fs::exists(dir / "empty.csv"));
    // Only the four targets may remain, in this order. Any extra name would be a temporary file
    // left behind by a successful write.
    EXPECT_EQ(Names(), (std::vector<std::string>{"empty.csv", "fresh.csv", "link.csv", "old.csv"}));
}

TEST_F(OutputFile, RefusesWhatIsNoRegularFile)
{
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    fs::create_symlink("missing", dir / "dangling");
    // Creating a character device needs root, so the device case and the expected file count both
    // depend on the effective user being 0.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    struct Case {
        const char* name;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"pipe", "Není to obyčejný soubor"},
        {"folder", "Is a directory"},
        {"dangling", "Symbolický odkaz na chybějící soubor"},
        {"missing-folder/out.csv", "No such file or directory"},
    };
    if (root) cases.push_back({"null", "Není to obyčejný soubor"}); // a device like /dev/null
    for (const Case& c : cases) {
        const std::string reason = ReplaceFile(dir / c.name, "bytes");
        // Only a substring of the reason is required, so the reason may carry more text around the
        // matched phrase.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
    // After each refusal the object keeps its type, so nothing was put in its place.
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    if (root) {
        EXPECT_TRUE(fs::is_character_file(dir / "null"));
    }
    // Pipe, folder and dangling link, plus the device when running as root, are the only entries.
    // missing-folder never existed, so any further name is a leftover temporary file.
    EXPECT_EQ(Names().size(), root ? 4u : 3u) << "a temporary file stayed";

    // Root ignores mode bits, so the read-only case runs only without root. It expects exactly the
    // system's reason and the untouched contents.
    if (!root) {
        WriteFileText(dir / "read-only.csv", "kept");
        ASSERT_EQ(::chmod((dir / "read-only.csv").c_str(), 0444), 0);
        EXPECT_EQ(ReplaceFile(dir / "read-only.csv", "bytes"), "Permission denied");
        EXPECT_EQ(ReadFileText(dir / "read-only.csv"), "kept");
    }
}

// The file-size limit makes every write beyond it fail; the old file must
// not be touched and the reason must be the system's.
TEST_F(OutputFile, AFailedWriteKeepsTheOldFile)
{
    const fs::path target = dir / "big.csv";
    WriteFileText(target, "old contents");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past `RLIMIT_FSIZE` raises `SIGXFSZ`, whose default action ends the process. Ignoring
    // it makes the write fail with an error instead, and that error's text is checked below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, to 2048 bytes, so the saved limit can be restored
    // afterwards. The 10000-byte contents go well past it.
    small.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string reason = ReplaceFile(target, std::string(10000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadFileText(target), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"big.csv"});
}

TEST_F(OutputFile, AFullDiskKeepsTheOldFile)
{
    // 200000 bytes cannot fit on a 64k file system, so the write runs out of space partway
    // through. Exactly one entry must be left on the disk.
    const TSmallDisk disk(dir / "disk", "size=64k");
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system needs root";
    WriteFileText(disk.path / "small.csv", "old contents");
    const std::string reason = ReplaceFile(disk.path / "small.csv", std::string(200000, 'x'));
    const std::string kept = ReadFileText(disk.path / "small.csv");
    const auto left = std::distance(fs::directory_iterator(disk.path), fs::directory_iterator());
    EXPECT_EQ(reason, "No space left on device");
    EXPECT_EQ(kept, "old contents");
    EXPECT_EQ(left, 1);
}

TEST_F(OutputFile, IdentityOfTheFileANameWrites)
{
    WriteFileText(dir / "a.csv", "a");
    fs::create_symlink("a.csv", dir / "link.csv");
    fs::create_hard_link(dir / "a.csv", dir / "hard.csv");
    const std::string a = (dir / "a.csv").string();
    // Each pair names one target: through ".", a symlink, a hard link, a ".." step, dangling links
    // and a chain of them pointing to a new.csv that does not exist yet, a relative link back into
    // its own folder, and "-" compared with itself.
    const std::pair<std::string, std::string> same[] = {
        {a, (dir / "." / "a.csv").string()},
        {a, (dir / "link.csv").string()},
        {a, (dir / "hard.csv").string()},
        {(dir / "new.csv").string(), (dir / "sub" / ".." / "new.csv").string()},
        {(dir / "new.csv").string(), (dir / "dangling.csv").string()},
        {(dir / "new.csv").string(), (dir / "chain.csv").string()},
        {(dir / "sub" / "deep.csv").string(), (dir / "sub" / "up.csv").string()},
        {"-", "-"},
    };
    // The folder and links are created after the table but before any `OutputIdentity` call, which
    // is all that needs them.
    fs::create_directories(dir / "sub");
    fs::create_symlink("new.csv", dir / "dangling.csv");
    fs::create_symlink("dangling.csv", dir / "chain.csv");
    fs::create_symlink("../sub/deep.csv", dir / "sub" / "up.csv");
    for (const auto& [one, other] : same) EXPECT_EQ(OutputIdentity(one), OutputIdentity(other)) << one << " " << other;
    // Names differing only in a non-ASCII byte must stay apart. A file literally named "-" is not
    // the same as "-" itself.
    const std::pair<std::string, std::string> different[] = {
        {a, (dir / "b.csv").string()},
        {(dir / "new.csv").string(), (dir / "sub" / "new.csv").string()},
        {(dir / "\xff.csv").string(), (dir / "\xfe.csv").string()},
        {"-", (dir / "-").string()},
        {(dir / "dangling.csv").string(), (dir / "sub" / "new.csv").string()},
    };
    for (const auto& [one, other] : different) EXPECT_NE(OutputIdentity(one), OutputIdentity(other)) << one << " " << other;
    // Links in a circle end where the system would give up too.
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    // A circular chain never reaches a real file. The call must still return, with an identity
    // different from a.csv's.
    EXPECT_NE(OutputIdentity((dir / "loop-a").string()), OutputIdentity(a));
}

TEST(Printable, EscapesWhatATerminalWouldActOn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain 'text', 1/(1+25*x^2)", "plain 'text', 1/(1+25*x^2)"},
        {"Záporný argument odmocniny", "Záporný argument odmocniny"},
        {"\x1b]0;T\a", "\\x1B]0;T\\x07"},
        {"a\nb\tc\rd", "a\\nb\\tc\\x0Dd"},
        {"\x7f", "\\x7F"},
        {"\xc2\x9b" "2J", "\\u009B2J"},                  // C1 control
        {"abc\xe2\x80\xae" "fdp.exe", "abc\\u202Efdp.exe"}, // right-to-left override
        {"\xff\xfe", "\\xFF\\xFE"},                      // no UTF-8
        {"\xc3", "\\xC3"},                               // cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                      // overlong '/'
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},             // a surrogate
        {"π ≈ 3.14 😀", "π ≈ 3.14 😀"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << shown;
}

} // namespace
