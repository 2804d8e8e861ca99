// The program's command line as users and scripts meet it: which arguments
// open windows, how bad ones are told, and what happens to the files it is
// told to write when the file system says no. Runs the real program, without
// a display.
#include "RunProgram.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <functional>
#include <utility>

namespace {

namespace fs = std::filesystem;

class CommandLine : public TempFolderTest {
protected:
    CommandLine() : TempFolderTest("command-line") {}

    // Sets the run's folder to the test's temporary directory, so relative file names in the
    // arguments resolve inside it.
    TRun Run(const std::vector<std::string>& args, TRunSetting setting = {}, std::vector<std::string> environment = {})
    {
        setting.folder = dir;
        return RunProgram(args, setting, std::move(environment));
    }
};

// compare with a length works when text is shorter than head: it returns non-zero instead of
// reading past the end.
bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

// Whether text holds the CSI control 0x9B, as a byte of its own or as U+009B
// in UTF-8; the same byte inside a letter such as "ě" (C4 9B) is no control.
bool HasC1Control(const std::string& text)
{
    // Walks the text one UTF-8 sequence at a time. The sequence length comes from the lead byte:
    // below 0x80 gives 1, C2–DF gives 2, E0–EF gives 3, F0–F4 gives 4, and anything else gives 0.
    // For example, C4 9B ("ě") is a whole two-byte sequence and is skipped, C2 9B is U+009B and
    // counts, and a lone 9B has length 0 and counts.
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(at);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        bool whole = length > 0 && at + length <= text.size();
        // Each continuation byte must have the bit pattern 10xxxxxx. A bad or truncated sequence
        // is treated byte by byte.
        for (std::size_t k = 1; whole && k < length; ++k) whole = (byte(at + k) & 0xC0) == 0x80;
        if (!whole) {
            if (lead == 0x9B) return true;
            ++at;
            continue;
        }
        if (length == 2 && lead == 0xC2 && byte(at + 1) == 0x9B) return true;
        at += length;
    }
    return false;
}

// Each row says what the run must say and leave. Files named old.* hold "old"
// before the run.
TEST_F(CommandLine, FilesAreReplacedWholeOrNotAtAll)
{
    // Only root can make a character device with mknod, so the device check at the end depends on
    // this flag.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* title;
        std::vector<std::string> args;
        TRunSetting setting;
        int status;
        // An empty part is found at offset 0 of any text, so rows with "" place no demand on
        // standard error.
        const char* err; // a part of standard error
        std::function<void(const TRun&)> check;
    };
    // Rows that end with status 2 expect no output file to have been created or changed. The check
    // therefore happens before anything is written. Rows that end with status 1 fail while writing
    // and must leave the old contents in place.
    const Case cases[] = {
        {"a file-size limit", {"--export", "old.png", "--csv", "old.csv"}, {{}, 2048, ""}, 1, "File too large",
         [&](const TRun&) {
             EXPECT_EQ(ReadFileText(dir / "old.png"), "old");
             EXPECT_EQ(ReadFileText(dir / "old.csv"), "old");
         }},
        {"the lab over a file-size limit", {"--lab", "--table", "old.csv", "--export", "old.png"}, {{}, 2048, ""}, 1,
         "File too large", [&](const TRun&) { EXPECT_EQ(ReadFileText(dir / "old.csv"), "old"); }},
        {"a pipe", {"--csv", "pipe"}, {}, 1, "Not a regular file",
         [&](const TRun&) { EXPECT_TRUE(fs::is_fifo(dir / "pipe")); }},
        {"the lab into a pipe", {"--lab", "--errors", "pipe"}, {}, 1, "Not a regular file",
         [&](const TRun&) { EXPECT_TRUE(fs::is_fifo(dir / "pipe")); }},
        {"a folder", {"--export", "folder"}, {}, 1, "Is a directory",
         [&](const TRun&) { EXPECT_TRUE(fs::is_directory(dir / "folder")); }},
        {"one file twice", {"--export", "same.png", "--csv", "same.png"}, {}, 2, "are the same file",
         [&](const TRun&) { EXPECT_FALSE(fs::exists(dir / "same.png")); }},
        {"one file through a link", {"--export", "old.png", "--csv", "link.png"}, {}, 2, "are the same file",
         [&](const TRun&) { EXPECT_EQ(ReadFileText(dir / "old.png"), "old"); }},
        {"the lab's one file twice", {"--lab", "--table", "t.csv", "--errors", "./t.csv"}, {}, 2, "are the same file",
         [&](const TRun&) { EXPECT_FALSE(fs::exists(dir / "t.csv")); }},
        {"a dangling link to the other output", {"--lab", "--nodes", "0,1;0.5,3;1,2", "--table", "t.csv", "--solution", "sol.md"},
         {}, 2, "are the same file",
         [&](const TRun&) {
             EXPECT_FALSE(fs::exists(dir / "t.csv"));
             EXPECT_TRUE(fs::is_symlink(dir / "sol.md"));
         }},
        {"the other output through a dangling link", {"--lab", "--table", "a.csv", "--errors", "l.csv"}, {}, 2,
         "are the same file", [&](const TRun&) { EXPECT_FALSE(fs::exists(dir / "a.csv")); }},
        {"the classic outputs through a dangling link", {"--export", "p.png", "--csv", "p.csv"}, {}, 2,
         "are the same file", [&](const TRun&) { EXPECT_FALSE(fs::exists(dir / "p.png")); }},
        {"standard output named twice", {"--lab", "--table", "-", "--errors", "/dev/stdout"}, {}, 2,
         "--table standard output and --errors '/dev/stdout' are the same file",
         [&](const TRun& run) { EXPECT_EQ(run.out, ""); }},
        {"the classic standard output named twice", {"--csv", "/dev/stdout", "--export", "-"}, {}, 2, "are the same file",
         [&](const TRun& run) { EXPECT_EQ(run.out, ""); }},
        {"standard output twice", {"--export", "-", "--csv", "-"}, {}, 2, "cannot both write to standard output", {}},
        {"a CSV to standard output", {"--csv", "-"}, {}, 0, "",
         [&](const TRun& run) {
             EXPECT_TRUE(StartsWith(run.out, "curve,x,y\nnodes,-3,2\n")) << run.out;
             EXPECT_FALSE(fs::exists(dir / "-"));
         }},
        {"a picture to standard output", {"--export", "-"}, {}, 0, "",
         [&](const TRun& run) { EXPECT_TRUE(StartsWith(run.out, "\x89PNG")); }},
        {"standard output on a full device", {"--csv", "-"}, {{}, -1, "/dev/full"}, 1,
         "cannot write to standard output: No space left on device", {}},
        {"JPEG by the name", {"--export", "out.jpg"}, {}, 0, "",
         [&](const TRun&) { EXPECT_TRUE(StartsWith(ReadFileText(dir / "out.jpg"), "\xff\xd8\xff")); }},
        {"BMP by the name", {"--export", "out.BMP"}, {}, 0, "",
         [&](const TRun&) { EXPECT_TRUE(StartsWith(ReadFileText(dir / "out.BMP"), "BM")); }},
        {"PNG without an extension", {"--export", "picture"}, {}, 0, "",
         [&](const TRun&) { EXPECT_TRUE(StartsWith(ReadFileText(dir / "picture"), "\x89PNG")); }},
        {"a format there is none for", {"--export", "out.gif"}, {}, 2, ".png, .bmp or .jpg",
         [&](const TRun&) { EXPECT_FALSE(fs::exists(dir / "out.gif")); }},
        {"an empty name", {"--export", ""}, {}, 2, "--export needs a file name", {}},
        {"the lab's empty name", {"--lab", "--table", ""}, {}, 2, "--table needs a file name", {}},
        {"names that are no UTF-8", {"--export", "\xff.png", "--csv", "\xfe.png"}, {}, 0, "",
         [&](const TRun&) {
             EXPECT_TRUE(StartsWith(ReadFileText(dir / "\xff.png"), "\x89PNG"));
             EXPECT_TRUE(StartsWith(ReadFileText(dir / "\xfe.png"), "curve,x,y"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from the same fresh directory: a folder, two files holding "old", the
        // links and a FIFO.
        fs::remove_all(dir);
        fs::create_directories(dir / "folder");
        WriteFileText(dir / "old.png", "old");
        WriteFileText(dir / "old.csv", "old");
        // The link target is relative, so link.png and old.png name the same file.
        fs::create_symlink("old.png", dir / "link.png");
        // Links to files that do not exist yet, which another output creates.
        fs::create_symlink("t.csv", dir / "sol.md");
        fs::create_symlink("a.csv", dir / "l.csv");
        // Unlike the other links, this one has an absolute target. p.png does not exist until
        // --export would create it.
        fs::create_symlink(dir / "p.png", dir / "p.csv");
        // With no reader on the other end, opening the FIFO for writing would wait. The checks
        // expect it to be refused and still be a FIFO afterwards.
        ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
        // --lang en makes the messages match the English texts in the err column.
        std::vector<std::string> args = {"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TRun run = Run(args, c.setting);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        if (c.check) c.check(run);
        // After any case, successful or not, no name beginning with .interpolace may remain in the
        // directory.
        for (const std::string& name : Names())
            EXPECT_FALSE(StartsWith(name, ".interpolace")) << "a temporary file stayed: " << name;
    }

    // A character device such as /dev/null: a copy of it, made here so that
    // a fault could harm nothing else.
    if (root) {
        // Makes a character device with the numbers of /dev/null inside the temporary directory.
        // Exporting to it must be refused, and the device node must remain.
        ASSERT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        const TRun run = Run({"--lang", "en", "--export", "null"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("Not a regular file"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_character_file(dir / "null"));
    }
}

TEST_F(CommandLine, AFullDiskKeepsTheOldFiles)
{
    // Mounts a 12k file system, too small for the outputs below. Without root nothing is mounted
    // and the test is skipped.
    const TSmallDisk disk(dir / "disk", "size=12k");
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system needs root";
    WriteFileText(disk.path / "old.csv", "old");
    WriteFileText(disk.path / "old.png", "old");
    // The preset with all four curves makes the outputs large enough to fill the small disk.
    const TRun run = RunProgram({"--lang", "en", "--preset", "runge", "--draw", "nodes,function,lagrange,spline", "--export", "old.png",
                                 "--csv", "old.csv"},
                                {disk.path});
    const std::string csv = ReadFileText(disk.path / "old.csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write 'old.csv': No space left on device"), std::string::npos) << run.err;
    EXPECT_EQ(csv, "old");
}

TEST_F(CommandLine, ArgumentsAreReadOnceInOrder)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err; // a part of standard error
        const char* out; // the start of standard output
    };
    // These rows pass no --lang, so the expected messages are the program's Czech texts.
    const Case cases[] = {
        // Windows open only with no arguments; anything else is a command line.
        {{}, 1, "okna se nemají kde otevřít: není displej", ""},
        {{"--lab", "--count", "20"}, 1, "okna se nemají kde otevřít: není displej", ""},
        {{"-h", "--export", "o.png"}, 0, "", "Použití: interpolace"},
        {{"--export", "o.png", "--help"}, 0, "", "Použití: interpolace"},
        {{"--version"}, 0, "", "interpolace 1.0.0\n"},
        {{"-export", "o.png"}, 2, "neznámá volba „-export“", ""},
        {{"o.png", "--export", "o.png"}, 2, "neznámá volba „o.png“", ""},
        {{"-platform", "offscreen"}, 2, "neznámá volba „-platform“", ""},
        {{"--preset"}, 2, "za --preset chybí hodnota", ""},
        {{"--window", "0", "1", "0"}, 2, "za --window chybí další hodnoty", ""},
        // A value is a value, whatever it looks like.
        {{"--formula", "--preset", "--csv", "-"}, 1, "Chybny vyraz", "curve,x,y\n"},
        {{"--domain", "-1", "--help", "--csv", "-"}, 2, "--domain: „--help“ není číslo", ""},
        {{"--csv", "-", "--preset", "runge"}, 0, "", "curve,x,y\nnodes,-1,"},
        // The modes keep to their own options.
        {{"--csv", "-", "--family", "chebyshev"}, 2, "--family patří k laboratoři uzlů", ""},
        {{"--lab", "--table", "-", "--csv", "x.csv"}, 2, "--csv není volba laboratoře uzlů", ""},
        {{"--table", "-", "--max-count", "2", "--lab"}, 0, "", "n,family,method,max_error,rounding_floor,reading\n"},
        // What the user typed is shown, never acted on by the terminal.
        {{"--preset", "\x1b]0;T\a"}, 2, "neznámý příklad „\\x1B]0;T\\x07“", ""},
        {{"--export", "-", "--csv", "\x1b[2J/x.csv", "--formula", "\x9b"}, 1, "soubor „\\x1B[2J/x.csv“ nelze zapsat", "\x89PNG"},
    };
    for (const Case& c : cases) {
        const TRun run = Run(c.args);
        std::string shown;
        for (const std::string& arg : c.args) shown += "'" + arg + "' ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_TRUE(StartsWith(run.out, c.out)) << run.out.substr(0, 200);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "a raw escape reached standard error";
        EXPECT_FALSE(HasC1Control(run.err)) << "a raw C1 control reached standard error";
    }
    EXPECT_FALSE(fs::exists(dir / "o.png")) << "help wrote a file";
}

// A display that is named but that nobody serves: Qt alone would abort the
// program (exit 134); the user gets the reason and exit status 1 instead.
TEST_F(CommandLine, ADisplayNobodyServesIsAMessage)
{
    // Starts from a fixed display number and steps past any that has an X socket or lock file in
    // /tmp, so no server answers on the chosen display.
    int number = 7919;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        ++number;
    const std::string display = ":" + std::to_string(number);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--lang", "en"}, {"--lang", "en", "--lab"}, {"--lang", "en", "--lab", "--count", "20"}}) {
        // Only DISPLAY is set here, so the program tries the named display and cannot reach it.
        const TRun run = Run(args, {}, {"DISPLAY=" + display});
        SCOPED_TRACE(args.size() == 2 ? "the classic windows" : "the lab");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("interpolace: cannot open the windows: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(display), std::string::npos) << run.err;
        // The message must not contain the word "Reinstalling".
        EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << run.err;
    }
}

TEST_F(CommandLine, AFailedAnswerOnStandardOutputIsAFailure)
{
    for (const char* ask : {"--help", "--version"}) {
        // With standard output on /dev/full the help or version text cannot be written, and the
        // run must report this with status 1.
        const TRun run = Run({ask}, {{}, -1, "/dev/full"});
        EXPECT_EQ(run.status, 1) << ask;
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    }
}

} // namespace
