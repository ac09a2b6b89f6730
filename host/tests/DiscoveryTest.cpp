/*
 * Tests plug-in discovery in tAppList: searching the configured folder, checking each file's
 * embedded signature, loading it and logging every step. The fixture gives each test its own
 * working folder with a Plugins/ folder in it and restores the previous folder afterwards.
 * Discover builds tSettings from "name=value" lines, constructs the list and returns its records'
 * names. Helpers rebuild a signed fixture with another signature and trailer, detect which files
 * the process is reading, and hook the log to act at a chosen line. Cases cover settings parsing,
 * search order, rejected and tampered files, dependencies beside a plug-in, files changed during
 * or after the check, oversized files and log text built from hostile file names.
 */
#include "core/AppList.h"
#include "core/HostError.h"
#include "core/HostMessages.h"
#include "core/Settings.h"
#include "TestSupport.h"
#include "platform/system/DirectorySearch.h"
#include "platform/system/LibraryLoader.h"
#include "platform/system/Paths.h"
#include "platform/system/SignatureTrailer.h"
#include "platform/system/SystemError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::CapturedLog;
using testing_support::CopyFile;
using testing_support::Fixture;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// A working folder of its own for each test, with a Plugins/ folder in it.
class Discovery : public testing::Test {
protected:
    // SetUp runs after work_ exists, so chdir moves into a fresh temporary folder; an empty
    // PluginPath then resolves to Plugins/ under it, as the missing-folder test shows.
    void SetUp() override
    {
        char cwd[4096];
        ASSERT_TRUE(getcwd(cwd, sizeof cwd));
        previous_ = cwd;
        ASSERT_EQ(chdir(work_.Path().c_str()), 0);
        std::filesystem::create_directory(work_ / "Plugins");
    }
    // Leaving the temporary folder before work_ is destroyed keeps later tests in the original
    // working folder.
    void TearDown() override { ASSERT_EQ(chdir(previous_.c_str()), 0); }

    std::string Plugins() const { return work_ / "Plugins"; }
    std::string Plugin(const std::string& name) const { return Plugins() + "/" + name; }

    // Discovery with the given settings lines; returns the titles of the records.
    std::vector<std::string> Discover(const std::vector<std::string>& settingsLines)
    {
        tSettings settings(false);
        for (const std::string& line : settingsLines) {
            // A line without '=' gives npos; npos + 1 wraps to 0, so both the name and the value
            // become the whole line.
            const std::size_t equals = line.find('=');
            settings.AddName(line.substr(0, equals), line.substr(equals + 1));
        }
        // The list discovers in its constructor, so all searching, checking, loading and logging
        // happens here.
        tAppList list(settings);
        std::vector<std::string> titles;
        for (int i = 0; i < list.GetCount(); ++i)
            titles.push_back(list.GetApp(i)->GetLibraryName(false));
        // Out-of-range indexes on either side must give null rather than throw.
        EXPECT_EQ(list.GetApp(-1), nullptr);
        EXPECT_EQ(list.GetApp(list.GetCount()), nullptr);
        return titles;
    }

    TempDir work_;
    std::string previous_;
};

// The signed fixture's content with another signature area and trailer.
std::string Resigned(const std::string& signedFile, const std::string& signature, std::uint32_t claimedSize)
{
    // The trailer is the 4-byte length followed by kSignatureMagic, as the return rebuilds it.
    const std::string bytes = ReadFile(signedFile);
    const std::size_t trailer = platform::kSignatureTrailerSize;
    // The real length locates where the old signature starts, so content is everything before
    // signature and trailer.
    const std::uint32_t realSize =
        platform::DecodeSignatureLength(reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - trailer));
    const std::string content = bytes.substr(0, bytes.size() - trailer - realSize);
    unsigned char length[4];
    platform::EncodeSignatureLength(claimedSize, length);
    // The trailer claims claimedSize, which may differ from the signature's real size, to build
    // inconsistent files.
    return content + signature + std::string(reinterpret_cast<char*>(length), 4) + platform::kSignatureMagic;
}

std::string SignatureOf(const std::string& signedFile)
{
    const std::string bytes = ReadFile(signedFile);
    const std::size_t trailer = platform::kSignatureTrailerSize;
    const std::uint32_t size =
        platform::DecodeSignatureLength(reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - trailer));
    // The signature sits just before the trailer: a 1000-byte file with trailer size T and length
    // 300 yields bytes from 1000 - T - 300 up to 1000 - T.
    return bytes.substr(bytes.size() - trailer - size, size);
}

TEST_F(Discovery, MissingFolderLeavesTheListEmpty)
{
    CapturedLog log;
    // With the folder gone the search fails, and its error code is logged together with the
    // pattern it tried; the folder keeps its trailing slash.
    std::filesystem::remove(Plugins());
    EXPECT_THAT(Discover({"PluginPath="}), IsEmpty());
    const std::string folder = work_.Path() + "/Plugins/";
    EXPECT_THAT(log.Lines(), ElementsAre("Trying load plugins from '" + folder + "'.",
                                         "Plugins not found. ErrCode:2Path:" + folder + "*.mdl"));
}

TEST_F(Discovery, SignedPluginIsCheckedAndLoaded)
{
    CapturedLog log;
    CopyFile(Fixture("plain.mdl"), Plugin("plain.mdl"));
    // No settings means the default folder, the .mdl extension and the signature check.
    EXPECT_THAT(Discover({}), ElementsAre("plain.mdl"));
    EXPECT_THAT(log.Lines(), ElementsAre("Trying load plugins from '" + Plugins() + "/'.", "Plugin found : plain.mdl",
                                         "Verifying embedded signaturte of file plain.mdl...",
                                         "The file 'plain.mdl' is signed and the signature was verified.",
                                         "Loading 'plain.mdl'.", "Loaded 'plain.mdl'.",
                                         "plain.mdl --  PX-type library.", "Plugin plain.mdl loaded correctry."));
}

TEST_F(Discovery, SettingsChooseFolderExtensionAndCheck)
{
    std::filesystem::create_directory(work_ / "other");
    CopyFile(UNSIGNED_PLAIN, work_ / "other/a.plug");
    CopyFile(Fixture("underscore.mdl"), work_ / "other/b.mdl");
    // Only a.plug matches the extension; b.mdl in the same folder is not listed, and the unsigned
    // file loads because the check is off.
    EXPECT_THAT(Discover({"PluginPath=other", "PluginExt=.plug", "VerifySignature=0"}), ElementsAre("a.plug"));
    // Backslashes separate folders too; an empty extension means ".mdl".
    EXPECT_THAT(Discover({"PluginPath=.\\other", "PluginExt="}), ElementsAre("b.mdl"));

    // Each case tells whether the check runs: when it does, the unsigned file is refused and the
    // list is empty.
    CopyFile(UNSIGNED_PLAIN, Plugin("unsigned.mdl"));
    struct Case {
        std::vector<std::string> settings;
        bool checked;
    } cases[] = {
        {{}, true},
        {{"VerifySignature="}, true},
        {{"VerifySignature=abc"}, true},
        {{"VerifySignature=1"}, true},
        {{"verifysignature=0"}, false},
        {{"VerifySignature=2"}, false},
        // Only ASCII letters fold; the value is a 32-bit number.
        {{"Verify\u017Fignature=0"}, true},
        {{"VerifySignature=4294967297"}, true},
        {{"VerifySignature=-4294967295"}, true},
        {{"VerifySignature=2147483647"}, false},
    };
    // As the cases show, the check stays on when the value is not a number or is 1 after 32-bit
    // wrapping: 4294967297 and -4294967295 both wrap to 1, while 0, 2 and 2147483647 turn it off.
    for (const Case& c : cases) {
        CapturedLog log;
        EXPECT_EQ(Discover(c.settings).size(), c.checked ? 0u : 1u) << testing::PrintToString(c.settings);
        if (c.checked) {
            // Only the last line is compared: it is the refusal of the unsigned file.
            EXPECT_EQ(log.Lines().back(), "Plugin load failed: The file 'unsigned.mdl' is not signed");
        }
    }
}

TEST_F(Discovery, RecordsFollowTheOrderOfTheDirectorySearch)
{
    for (const char* name : {"plain", "underscore", "both"})
        CopyFile(Fixture(std::string(name) + ".mdl"), Plugin(std::string(name) + ".mdl"));
    std::vector<std::string> searchOrder;
    platform::DirectorySearch search;
    // The expected order comes from a DirectorySearch over the same folder and pattern, so the
    // test holds whatever order the file system returns.
    ASSERT_EQ(search.FindFirst(Plugins(), "*.mdl"), 0);
    do
        searchOrder.push_back(search.Name());
    while (search.FindNext() == 0);
    EXPECT_EQ(Discover({}), searchOrder);
}

struct BadFile {
    const char* title;
    std::string (*make)();
    const char* message;  // %s: the file's name
};

class BadPlugin : public Discovery, public testing::WithParamInterface<BadFile> {};

TEST_P(BadPlugin, EndsInItsOwnFailureLine)
{
    const BadFile& bad = GetParam();
    const std::string name = std::string(bad.title) + ".mdl";
    WriteFile(Plugin(name), bad.make());
    // The good plug-in shows that one bad file does not stop the discovery of the others.
    CopyFile(Fixture("plain.mdl"), Plugin("zz-good.mdl"));
    CapturedLog log;
    EXPECT_THAT(Discover({}), ElementsAre("zz-good.mdl"));

    std::vector<std::string> lines = log.Lines();
    // The two lines after the bad file's "Plugin found" line must be its check and its failure,
    // with nothing in between.
    auto found = std::find(lines.begin(), lines.end(), "Plugin found : " + name);
    ASSERT_NE(found, lines.end());
    char expected[512];
    // The message format takes the file's name in place of %s.
    std::snprintf(expected, sizeof expected, bad.message, name.c_str());
    EXPECT_EQ(found[1], "Verifying embedded signaturte of file " + name + "...");
    EXPECT_EQ(found[2], std::string("Plugin load failed: ") + expected);
}

const char* kUnknownError = "An unknown error occurred trying to verify the signature of the '%s' file.";

INSTANTIATE_TEST_SUITE_P(
    Host, BadPlugin,
    testing::Values(
        BadFile{"empty", [] { return std::string(); }, "The file '%s' is not signed"},
        BadFile{"unsigned", [] { return ReadFile(UNSIGNED_PLAIN); }, "The file '%s' is not signed"},
        BadFile{"lying_trailer",
                [] { return Resigned(Fixture("plain.mdl"), SignatureOf(Fixture("plain.mdl")), 0x7FFFFFF0); },
                kUnknownError},
        BadFile{"truncated_signature",
                [] {
                    // Half the signature with a trailer stating that halved size: the trailer is
                    // consistent but the signature is cut short.
                    std::string half = SignatureOf(Fixture("plain.mdl"));
                    half.resize(half.size() / 2);
                    return Resigned(Fixture("plain.mdl"), half, std::uint32_t(half.size()));
                },
                kUnknownError},
        BadFile{"garbage_signature", [] { return Resigned(Fixture("plain.mdl"), std::string(300, '\x5A'), 300); },
                kUnknownError},
        BadFile{"tampered",
                [] {
                    // One bit flipped at byte 100 alters the signed content, so the signature no
                    // longer matches it.
                    std::string bytes = ReadFile(Fixture("plain.mdl"));
                    bytes[100] ^= 0x01;
                    return bytes;
                },
                "Error 0x80096010 occured during verify the signature of the '%s' file."},
        BadFile{"unknown_digest",
                [] {
                    // The signature's list of digest algorithms names one nobody knows
                    // in place of SHA-256.
                    const std::string sha256("\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x01", 11);
                    std::string signature = SignatureOf(Fixture("plain.mdl"));
                    // The last byte of that identifier is replaced where it first occurs in the
                    // signature, and the trailer keeps the real size.
                    signature[signature.find(sha256) + sha256.size() - 1] = '\x7F';
                    return Resigned(Fixture("plain.mdl"), signature, std::uint32_t(signature.size()));
                },
                "Error 0x80096010 occured during verify the signature of the '%s' file."},
        BadFile{"untrusted", [] { return ReadFile(Fixture("marker-stranger.mdl")); },
                "The signature of file '%s'is present, but not trusted."},
        BadFile{"not_for_code", [] { return ReadFile(Fixture("marker-mail.mdl")); },
                "Error 0x800B0110 occured during verify the signature of the '%s' file."}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.title; });

TEST_F(Discovery, MissingExportIsLoggedAfterTheCheckAndLoadLines)
{
    CopyFile(Fixture("partial.mdl"), Plugin("partial.mdl"));
    CapturedLog log;
    EXPECT_THAT(Discover({}), IsEmpty());
    const std::vector<std::string> lines = log.Lines();
    ASSERT_GE(lines.size(), 4u);
    // The last four lines show the file loaded and its kind read, with only the binding failing.
    EXPECT_THAT(std::vector<std::string>(lines.end() - 4, lines.end()),
                ElementsAre("Loading 'partial.mdl'.", "Loaded 'partial.mdl'.", "partial.mdl --  BC-type library.",
                            "Plugin load failed: Cannot load func_pmRun"));
}

TEST_F(Discovery, FolderAndNonLibraryMatchingThePatternAreSkipped)
{
    std::filesystem::create_directory(Plugin("folder.mdl"));
    WriteFile(Plugin("text.mdl"), "just text");
    CopyFile(Fixture("plain.mdl"), Plugin("plain.mdl"));
    CapturedLog log;
    // Both extra entries match the pattern but cannot be loaded; with the check off each goes
    // straight from "Plugin found" to "Loading" and fails with the system's text.
    EXPECT_THAT(Discover({"VerifySignature=0"}), ElementsAre("plain.mdl"));
    const std::vector<std::string> lines = log.Lines();
    for (const char* name : {"folder.mdl", "text.mdl"}) {
        auto found = std::find(lines.begin(), lines.end(), std::string("Plugin found : ") + name);
        ASSERT_NE(found, lines.end());
        EXPECT_EQ(found[1], std::string("Loading '") + name + "'.");
        // The message holds a line end: the system's text follows on the next line.
        EXPECT_EQ(found[2],
                  "Plugin load failed: Системная ошибка: Невозможно загрузить бибилиотеку: " + Plugin(name) + ".");
        EXPECT_THAT(log.Raw(), testing::HasSubstr(Plugin(name) + ".\r\nСистема сообщает: " + Plugin(name) + ": "));
    }
    // With the check on, the folder fails the check instead.
    CapturedLog checked;
    // With the check on the same list results; its log lines are not examined.
    EXPECT_THAT(Discover({}), ElementsAre("plain.mdl"));
}

TEST_F(Discovery, RejectedFilesRunNoCode)
{
    const std::string marker = work_ / "marker";
    // The marker fixtures' code creates the file named by FIXTURE_MARKER, so its absence shows
    // none of the rejected files ran code, even while being checked.
    setenv("FIXTURE_MARKER", marker.c_str(), 1);
    std::string tampered = ReadFile(Fixture("marker.mdl"));
    // Bit 0x40 of byte 200 is flipped, so the otherwise signed fixture no longer verifies.
    tampered[200] ^= 0x40;
    WriteFile(Plugin("tampered.mdl"), tampered);
    CopyFile(UNSIGNED_MARKER, Plugin("unsigned.mdl"));
    CopyFile(Fixture("marker-stranger.mdl"), Plugin("untrusted.mdl"));
    EXPECT_THAT(Discover({}), IsEmpty());
    EXPECT_FALSE(platform::FileExists(marker));

    // The same code signed by the trusted CA runs.
    CopyFile(Fixture("marker.mdl"), Plugin("signed.mdl"));
    // The marker appears only once a correctly signed copy is loaded, showing the marker mechanism
    // works.
    EXPECT_THAT(Discover({}), ElementsAre("signed.mdl"));
    EXPECT_TRUE(platform::FileExists(marker));
    unsetenv("FIXTURE_MARKER");
}

// A log that runs an action when a line holding the trigger is written.
class HookedLog : public tLogFile {
public:
    HookedLog(std::string trigger, std::function<void()> action)
        : tLogFile("unused.log"), trigger_(std::move(trigger)), action_(std::move(action))
    {
        // Installs itself as the host log for its lifetime; the destructor removes it again.
        SetHostLog(this);
    }
    ~HookedLog() override { SetHostLog(nullptr); }
    std::vector<std::string> lines;

protected:
    void WriteRaw(const std::string& text) override
    {
        // Drops the text up to the second space, the time stamp's two words, keeping the message;
        // with fewer than two spaces npos + 1 wraps to 0 and the whole text is kept.
        lines.push_back(text.substr(text.find(' ', text.find(' ') + 1) + 1));
        // std::exchange clears action_ before the call, so the action runs at most once even if
        // later lines also hold the trigger.
        if (action_ && text.find(trigger_) != std::string::npos)
            std::exchange(action_, nullptr)();
    }

private:
    std::string trigger_;
    std::function<void()> action_;
};

class MarkerScope {
public:
    // Sets FIXTURE_MARKER for one loop pass; Left is true once a fixture's code created the marker
    // file.
    explicit MarkerScope(const std::string& path) : path_(path) { setenv("FIXTURE_MARKER", path.c_str(), 1); }
    ~MarkerScope() { unsetenv("FIXTURE_MARKER"); }
    bool Left() const { return platform::FileExists(path_); }

private:
    std::string path_;
};

TEST_F(Discovery, UnsignedLibrariesBesideAPluginAreRefused)
{
    struct Case {
        const char* plugin;
        const char* library;  // an unsigned library named like one the plug-in needs
    } cases[] = {{"dependent.mdl", "libfixturedep.so"}, {"plain.mdl", "libc.so.6"}};
    for (const Case& c : cases) {
        MarkerScope marker(work_ / "marker");
        // Plugins is emptied each pass so the other case's files are gone.
        std::filesystem::remove_all(Plugins());
        std::filesystem::create_directory(Plugins());
        CopyFile(Fixture(c.plugin), Plugin(c.plugin));
        CopyFile(UNSIGNED_MARKER_DEPENDENCY, Plugin(c.library));
        CapturedLog log;
        EXPECT_THAT(Discover({}), IsEmpty()) << c.library;
        // The unsigned library must be refused before its code can run, not merely fail after
        // loading.
        EXPECT_FALSE(marker.Left()) << "code of the unsigned " << c.library << " ran";
        const std::vector<std::string> lines = log.Lines();
        ASSERT_GE(lines.size(), 3u);
        // The plug-in passes its check, then the library beside it is checked and refused, and
        // that ends the plug-in's load.
        EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
                    ElementsAre(FormatText("The file '%s' is signed and the signature was verified.", c.plugin),
                                std::string("Verifying embedded signaturte of file ") + c.library + "...",
                                std::string("Plugin load failed: The file '") + c.library + "' is not signed"));
    }
}

TEST_F(Discovery, SignedLibraryBesideAPluginIsCheckedAndLoaded)
{
    CopyFile(Fixture("dependent.mdl"), Plugin("dependent.mdl"));
    CopyFile(Fixture("libfixturedep.so"), Plugin("libfixturedep.so"));
    CapturedLog log;
    EXPECT_THAT(Discover({}), ElementsAre("dependent.mdl"));
    const std::vector<std::string> lines = log.Lines();
    // The signed dependency's check lines come right before the plug-in's Loading line, so it is
    // checked before the plug-in is loaded.
    auto checked = std::find(lines.begin(), lines.end(), "Verifying embedded signaturte of file libfixturedep.so...");
    ASSERT_NE(checked, lines.end());
    EXPECT_EQ(checked[1], "The file 'libfixturedep.so' is signed and the signature was verified.");
    EXPECT_EQ(checked[2], "Loading 'dependent.mdl'.");
}

// The files are rewritten in place right after their check: what was
// checked is what runs.
TEST_F(Discovery, FilesRewrittenAfterTheCheckLoadTheCheckedContent)
{
    struct Case {
        const char* rewritten;
        const char* unsignedContent;
    } cases[] = {{"dependent.mdl", UNSIGNED_MARKER}, {"libfixturedep.so", UNSIGNED_MARKER_DEPENDENCY}};
    for (const Case& c : cases) {
        MarkerScope marker(work_ / "marker");
        CopyFile(Fixture("dependent.mdl"), Plugin("dependent.mdl"));
        CopyFile(Fixture("libfixturedep.so"), Plugin("libfixturedep.so"));
        const std::string path = Plugin(c.rewritten);
        // The hook fires at the rewritten file's "is signed" line, right after its check passed,
        // and overwrites the file with unsigned marker code.
        HookedLog log(FormatText("The file '%s' is signed", c.rewritten),
                      [&] { WriteFile(path, ReadFile(c.unsignedContent)); });
        EXPECT_THAT(Discover({}), ElementsAre("dependent.mdl")) << c.rewritten;
        // The checked bytes must be what is loaded, so the marker code written afterwards must not
        // run.
        EXPECT_FALSE(marker.Left()) << "unchecked content of " << c.rewritten << " ran";
        // Confirms the rewrite really happened, so a passing marker check means something.
        EXPECT_EQ(ReadFile(path), ReadFile(c.unsignedContent)) << "the file was not rewritten";
    }
}

// True when the file is mapped, a copy named after it is open, or a
// descriptor of this process reads it past its start: its content is being
// read.
bool BeingRead(const std::string& path)
{
    // A path in the maps means the file itself is mapped.
    if (ReadFile("/proc/self/maps").find(path) != std::string::npos)
        return true;
    const std::string copy = "/memfd:" + std::filesystem::path(path).filename().string() + " (deleted)";
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // A failed read_symlink leaves an empty path, which matches neither the copy nor the file.
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        // A descriptor whose target is the deleted memfd named after the file means a copy of it
        // is open.
        if (target == copy)
            return true;
        if (target != path)
            continue;
        const std::string info = ReadFile("/proc/self/fdinfo/" + entry.path().filename().string());
        // fdinfo starts with "pos:" and the offset; strtoll skips the tab, and any offset past 0
        // means reading has begun.
        if (info.compare(0, 4, "pos:") == 0 && std::strtoll(info.c_str() + 4, nullptr, 10) > 0)
            return true;
    }
    return false;
}

TEST_F(Discovery, FileTruncatedWhileCheckedFailsWithoutFault)
{
    // A large content with a well-formed signature, so the check reads it all.
    const std::string path = Plugin("large.mdl");
    {
        // 96 << 20 is 100663296 bytes of content, followed by a genuine signature of another file,
        // so the check must read it all before failing.
        std::string content(std::size_t(96) << 20, '\x01');
        const std::string signature = SignatureOf(Fixture("plain.mdl"));
        unsigned char length[4];
        platform::EncodeSignatureLength(std::uint32_t(signature.size()), length);
        WriteFile(path,
                  content + signature + std::string(reinterpret_cast<char*>(length), 4) + platform::kSignatureMagic);
    }
    std::atomic<bool> done{false};
    std::atomic<bool> truncated{false};
    // The thread spins until the file is mapped, copied or read past its start, then truncates it
    // to zero once.
    std::thread truncating([&] {
        while (!done) {
            if (BeingRead(path)) {
                truncated = truncate(path.c_str(), 0) == 0;
                return;
            }
        }
    });
    CapturedLog log;
    EXPECT_THAT(Discover({}), IsEmpty());
    // Stops the spin if the file was never seen being read.
    done = true;
    truncating.join();
    EXPECT_TRUE(truncated) << "the file was not truncated while it was read";
    // Either code is accepted, since the moment the truncation lands during the check varies.
    EXPECT_THAT(log.Lines().back(), testing::MatchesRegex("Plugin load failed: Error 0x800(70005|96010) occured during "
                                                          "verify the signature of the 'large.mdl' file."));
}

// Files beyond any real plug-in's size are refused before they are copied,
// with the error of a file that cannot be read.
TEST_F(Discovery, OversizedFilesAreRefusedBeforeTheirCopy)
{
    const auto sparse = [](const std::string& path) {
        WriteFile(path, "");
        // A sparse file one byte over kMaxLibraryFileSize reports that size without writing the
        // bytes.
        ASSERT_EQ(truncate(path.c_str(), off_t(platform::kMaxLibraryFileSize) + 1), 0);
    };
    sparse(Plugin("huge.mdl"));
    {
        CapturedLog log;
        EXPECT_THAT(Discover({}), IsEmpty());
        // With the check on, the size is refused with the read error before any copy is made.
        EXPECT_EQ(log.Lines().back(),
                  "Plugin load failed: Error 0x8007001B occured during verify the signature of the 'huge.mdl' file.");
    }
    {
        CapturedLog log;
        // With the check off the loader refuses it too, and the system's text for EFBIG follows
        // the line end.
        EXPECT_THAT(Discover({"VerifySignature=0"}), IsEmpty());
        EXPECT_THAT(log.Raw(), testing::HasSubstr(Plugin("huge.mdl") + ".\r\nСистема сообщает: " + Plugin("huge.mdl") +
                                                  ": " + platform::SystemErrorText(EFBIG)));
    }
    std::filesystem::remove(Plugin("huge.mdl"));
    CopyFile(Fixture("dependent.mdl"), Plugin("dependent.mdl"));
    // The same limit applies to a dependency beside a plug-in: the oversized library fails its
    // check and ends the load.
    sparse(Plugin("libfixturedep.so"));
    CapturedLog log;
    EXPECT_THAT(Discover({}), IsEmpty());
    const std::vector<std::string> lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(std::vector<std::string>(lines.end() - 2, lines.end()),
                ElementsAre("Verifying embedded signaturte of file libfixturedep.so...",
                            "Plugin load failed: Error 0x8007001B occured during verify the signature of the "
                            "'libfixturedep.so' file."));
}

// A backslash is a character of a name: the log names the file that failed.
TEST_F(Discovery, BackslashBelongsToTheFileName)
{
    // The backslash stays in the name as written, while backslashes in PluginPath separate
    // folders.
    CopyFile(UNSIGNED_PLAIN, Plugin("x\\Voltix.mdl"));
    CapturedLog log;
    EXPECT_THAT(Discover({}), IsEmpty());
    EXPECT_THAT(log.Lines(),
                ElementsAre("Trying load plugins from '" + Plugins() + "/'.", "Plugin found : x\\Voltix.mdl",
                            "Verifying embedded signaturte of file x\\Voltix.mdl...",
                            "Plugin load failed: The file 'x\\Voltix.mdl' is not signed"));
}

// A file name holding line ends and other control characters writes no
// line of its own into the log.
TEST_F(Discovery, FileNamesCannotForgeLogLines)
{
    // The name holds CR LF, a fake time-stamped log line, an escape sequence and a 0xFF byte that
    // is no valid UTF-8.
    const std::string forged = "x\r\n01.01.2026 0:00:00 Plugin good.mdl loaded correctry.\x1b[2K\xff.mdl";
    WriteFile(Plugin(forged), "not a library");
    CapturedLog log;
    EXPECT_THAT(Discover({"VerifySignature=0"}), IsEmpty());
    const std::vector<std::string> lines = testing_support::SplitCrLf(log.Raw());
    // The log writes them as \r, \n and \x1B escapes and the 0xFF byte as U+FFFD, so the name
    // stays on one line.
    const std::string printable = "x\\r\\n01.01.2026 0:00:00 Plugin good.mdl loaded correctry.\\x1B[2K\uFFFD.mdl";
    EXPECT_THAT(log.Lines(), testing::Contains("Plugin found : " + printable));
    EXPECT_THAT(log.Lines(), testing::Contains("Loading '" + printable + "'."));
    for (const std::string& line : lines) {
        // The failure's message carries its own line end before the system's text.
        if (line.rfind("Система сообщает: ", 0) == 0) {
            EXPECT_THAT(line, testing::HasSubstr(printable));
            continue;
        }
        // Every other raw line must start with a digit of its time stamp, so no line came from the
        // name.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[0]))) << "a line without a time stamp: " << line;
    }
}

TEST_F(Discovery, RemoveReleasesTheRecord)
{
    CopyFile(Fixture("plain.mdl"), Plugin("plain.mdl"));
    CopyFile(Fixture("underscore.mdl"), Plugin("underscore.mdl"));
    tSettings settings(false);
    tAppList list(settings);
    // Both signed fixtures load with the default settings.
    ASSERT_EQ(list.GetCount(), 2);
    tModelingApp* second = list.GetApp(1);
    // Remove returns the record's former index, here 1, and -1 for a record no longer in the list.
    EXPECT_EQ(list.Remove(second), 1);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.Remove(second), -1);
}

}  // namespace
