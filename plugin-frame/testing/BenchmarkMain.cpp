// The main of the plug-in benchmarks: Qt on its offscreen platform, then
// Google Benchmark; the shared fixture is released before the process ends.
#include "SharedFixture.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    SharedFixture::release();
    benchmark::Shutdown();
    return 0;
}
