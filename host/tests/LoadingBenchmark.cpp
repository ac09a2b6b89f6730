// Discovery, signature check and binding of ten signed 2 MB plug-ins.
// Run with the development CA trusted:
//   SSL_CERT_DIR=build/signing/trust build/host/tests/host-loading-benchmark

#include "core/AppList.h"
#include "core/Settings.h"
#include "TestSupport.h"
#include "platform/system/LibraryLoader.h"
#include "platform/system/TrustVerifier.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using testing_support::CopyFile;
using testing_support::TempDir;

namespace {

constexpr int kPlugins = 10;

// Ten copies of the 2 MB fixture in <dir>/Plugins.
class PluginFolder {
public:
    PluginFolder()
    {
        std::filesystem::create_directory(dir_ / "Plugins");
        for (int i = 0; i < kPlugins; ++i)
            CopyFile(testing_support::Fixture("payload.mdl"), dir_ / ("Plugins/model" + std::to_string(i) + ".mdl"));
    }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
};

// The check of one plug-in: its sealed copy made and verified.
void VerifyOnePlugin(benchmark::State& state)
{
    PluginFolder folder;
    const std::string path = folder.Dir() / "Plugins/model0.mdl";
    struct stat info;
    stat(path.c_str(), &info);
    for (auto _ : state) {
        const platform::SealedFile file = platform::SealedFile::Copy(path, platform::kMaxLibraryFileSize);
        if (platform::VerifyTrust(file).status != platform::trust::kSuccess)
            state.SkipWithError("the plug-in did not verify; is the development CA trusted?");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * info.st_size);
}
BENCHMARK(VerifyOnePlugin)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The sealed copy alone, the part of the check that reads the file.
void SealOnePlugin(benchmark::State& state)
{
    PluginFolder folder;
    const std::string path = folder.Dir() / "Plugins/model0.mdl";
    for (auto _ : state) {
        const platform::SealedFile file = platform::SealedFile::Copy(path, platform::kMaxLibraryFileSize);
        if (!file.IsOpen())
            state.SkipWithError("the plug-in could not be copied");
    }
}
BENCHMARK(SealOnePlugin)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// SHA-256 of the same bytes, the measure the check is compared with.
void Sha256OfOnePlugin(benchmark::State& state)
{
    const std::string bytes = testing_support::ReadFile(testing_support::Fixture("payload.mdl"));
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        unsigned size = 0;
        EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(Sha256OfOnePlugin)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void DiscoverTenPlugins(benchmark::State& state)
{
    PluginFolder folder;
    char previous[4096];
    if (!getcwd(previous, sizeof previous) || chdir(folder.Dir().Path().c_str()) != 0) {
        state.SkipWithError("cannot enter the plug-in folder");
        return;
    }
    tSettings settings(false);
    for (auto _ : state) {
        tAppList list(settings);
        if (list.GetCount() != kPlugins)
            state.SkipWithError("not every plug-in was loaded; is the development CA trusted?");
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kPlugins);
    if (chdir(previous) != 0)
        state.SkipWithError("cannot leave the plug-in folder");
}
BENCHMARK(DiscoverTenPlugins)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
