/*
 * Tests that tModelingApp binds a plug-in library's entry points from an image read off disk,
 * under plain or underscore-prefixed names, and reports a missing entry point as an EHostError.
 * Each parameterised case captures the host log and records the plug-in's calls through a trace
 * file whose path the fixtures read from FIXTURE_TRACE. Afterwards it checks through
 * /proc/self/maps that neither the file nor its in-memory copy stays mapped. Other tests cover the
 * done call on destruction, a dependency found beside the plug-in, files that are no library, and
 * an image taken before its file changed.
 */
#include "core/HostError.h"
#include "core/ModelingApp.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

using testing::ElementsAre;
using testing_support::CapturedLog;
using testing_support::CopyFile;
using testing_support::Fixture;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// True while the file of that path, or a copy named after it, is mapped
// into this process.
bool IsMapped(const std::string& path)
{
    // A loaded library shows up in the maps either under its canonical path or, when loaded from
    // an anonymous copy, as a deleted memfd named after the file, e.g. "/memfd:plain.mdl
    // (deleted)".
    const std::string maps = ReadFile("/proc/self/maps");
    const std::string copy = "/memfd:" + std::filesystem::path(path).filename().string() + " (deleted)";
    return maps.find(std::filesystem::canonical(path).string()) != std::string::npos ||
           maps.find(copy) != std::string::npos;
}

std::unique_ptr<tModelingApp> Load(const std::string& path)
{
    // The file is read into an image first and the app binds from that image; binding failures
    // surface as the EHostError the tests catch.
    return std::make_unique<tModelingApp>(platform::ReadLibraryImage(path));
}

// Collects the plug-in's calls (the fixtures append each to FIXTURE_TRACE).
class Trace {
public:
    // The last argument 1 overwrites any earlier value; the trace file lives in this object's own
    // temporary folder, so each Trace starts empty.
    Trace() { setenv("FIXTURE_TRACE", (dir_ / "trace").c_str(), 1); }
    ~Trace() { unsetenv("FIXTURE_TRACE"); }
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        std::string text = ReadFile(dir_ / "trace");
        // Splits on '\n' only: a last line without a line end is dropped, and an empty file yields
        // no calls.
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            calls.push_back(text.substr(start, end - start));
        return calls;
    }

private:
    TempDir dir_;
};

struct BindingCase {
    const char* fixture;
    const char* kindLine;
    const char* error;  // empty: binds
    std::vector<std::string> callsWhileBinding;
};

class Binding : public testing::TestWithParam<BindingCase> {};

TEST_P(Binding, KindFailureAndCalls)
{
    const BindingCase& c = GetParam();
    const std::string name = std::string(c.fixture) + ".mdl";
    CapturedLog log;
    Trace trace;
    std::unique_ptr<tModelingApp> app;
    std::string error;
    // A failed bind leaves app null, so only successful cases go on to the name and unload checks.
    try {
        app = Load(Fixture(name));
    } catch (const EHostError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(trace.Calls(), c.callsWhileBinding);
    // Even when binding then fails, both loading lines and the kind line are logged, so the kind
    // is decided before the entry points are bound.
    EXPECT_THAT(log.Lines(), ElementsAre("Loading '" + name + "'.", "Loaded '" + name + "'.", name + c.kindLine));
    if (app) {
        EXPECT_EQ(app->GetLibraryName(false), name);
        EXPECT_EQ(app->GetLibraryName(true), Fixture(name));
        // Unload is called twice: the second call must not fail, and the name then reads empty.
        app->Unload();
        app->Unload();
        EXPECT_EQ(app->GetLibraryName(false), "");
    }
    // Holds on both paths: a failed bind must leave nothing mapped, and so must a successful one
    // after Unload.
    EXPECT_FALSE(IsMapped(Fixture(name)));
}

// Cases are named after their fixture; "partial" shows that a failed bind still calls the _pmDone
// it found while binding.
INSTANTIATE_TEST_SUITE_P(
    Host, Binding,
    testing::Values(BindingCase{"plain", " --  PX-type library.", "", {}},
                    BindingCase{"underscore", " --  BC-type library.", "", {}},
                    BindingCase{"both", " --  PX-type library.", "", {}},
                    BindingCase{"partial", " --  BC-type library.", "Cannot load func_pmRun", {"_pmDone"}},
                    BindingCase{"noname", " --  BC-type library.", "Cannot load func_pmGetName", {}},
                    BindingCase{"noinit", " --  PX-type library.", "Cannot load funcpmInit", {}}),
    [](const testing::TestParamInfo<BindingCase>& info) { return info.param.fixture; });

TEST(Binding, UnloadCallsTheDoneOfTheBoundNames)
{
    Trace trace;
    for (const char* fixture : {"plain", "underscore", "both"}) {
        auto app = Load(Fixture(std::string(fixture) + ".mdl"));
        std::int32_t size = 256;
        char title[512] = {};
        // The stated size, 256, is half the buffer, so the title written stays within the buffer.
        EXPECT_EQ(app->pmGetName(title, &size), 0);
        EXPECT_EQ(app->pmGetHandle(), -1);
    }
    // Each app is destroyed at the end of its loop pass, which calls the done function under the
    // same prefix as the names it bound; "both" uses the plain names.
    EXPECT_THAT(trace.Calls(), ElementsAre("pmGetName", "pmGetHandle", "pmDone", "_pmGetName", "_pmGetHandle",
                                           "_pmDone", "pmGetName", "pmGetHandle", "pmDone"));
}

TEST(Binding, DependencyBesideThePluginIsFound)
{
    TempDir elsewhere;  // neither the program's nor the working folder
    CopyFile(Fixture("dependent.mdl"), elsewhere / "dependent.mdl");
    CopyFile(Fixture("libfixturedep.so"), elsewhere / "libfixturedep.so");
    {
        auto app = Load(elsewhere / "dependent.mdl");
        std::int32_t size = 256;
        char title[512] = {};
        EXPECT_EQ(app->pmGetName(title, &size), 0);
    }
    // Leaving the block destroyed the app, and the dependency must be unmapped with it.
    EXPECT_FALSE(IsMapped(elsewhere / "libfixturedep.so"));

    TempDir alone;
    CopyFile(Fixture("dependent.mdl"), alone / "dependent.mdl");
    try {
        // Without the dependency beside it the load must throw, and the system's text names the
        // missing library.
        Load(alone / "dependent.mdl");
        FAIL() << "loaded without its dependency";
    } catch (const EHostError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Системная ошибка: Невозможно загрузить бибилиотеку: " +
                                                      (alone / "dependent.mdl") + ".\r\nСистема сообщает: "));
        EXPECT_THAT(error.what(), testing::HasSubstr("libfixturedep.so"));
    }
}

TEST(Binding, FilesThatAreNoLibraryFailToLoad)
{
    TempDir dir;
    WriteFile(dir / "text.mdl", "not a library");
    WriteFile(dir / "empty.mdl", "");
    std::filesystem::create_directory(dir / "folder.mdl");
    for (const char* name : {"text.mdl", "empty.mdl", "folder.mdl", "missing.mdl"}) {
        try {
            Load(dir / name);
            ADD_FAILURE() << name << " loaded";
        } catch (const EHostError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Системная ошибка: Невозможно загрузить бибилиотеку: " +
                                                          (dir / name) + ".\r\nСистема сообщает: "))
                << name;
        }
    }
}

TEST(Binding, TheCopyIsLoadedWhateverBecomesOfTheFile)
{
    TempDir dir;
    CopyFile(Fixture("plain.mdl"), dir / "model.mdl");
    // The image is taken before the file is replaced and rewritten; the app built from it
    // afterwards must still be the PX-type plain fixture, not the underscore content now on disk.
    platform::LibraryImage image = platform::ReadLibraryImage(dir / "model.mdl");
    // Replaced under its name, then rewritten in place.
    CopyFile(Fixture("underscore.mdl"), dir / "other.mdl");
    std::filesystem::rename(dir / "other.mdl", dir / "model.mdl");
    WriteFile(dir / "model.mdl", ReadFile(Fixture("underscore.mdl")));
    tModelingApp app(std::move(image));
    EXPECT_EQ(app.GetKind(), kPxType);
}

}  // namespace
