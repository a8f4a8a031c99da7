// The start of zrk-client up to its window on the screen, against a bare Qt window: each
// iteration starts one process of a probe program and waits for its end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace {

/// Starts `program` in an empty working folder once per iteration.
void RunProbe(benchmark::State& state, const char* program) {
    QTemporaryDir folder;
    QProcess probe;
    probe.setWorkingDirectory(folder.path());
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    for (auto _ : state) {
        probe.start(QString::fromLocal8Bit(program), {});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0) {
            state.SkipWithError("the probe did not end by itself");
            return;
        }
    }
}

void BM_StartClient(benchmark::State& state) {
    RunProbe(state, ZRK_START_CLIENT);
}

void BM_StartBareWindow(benchmark::State& state) {
    RunProbe(state, ZRK_START_BARE_WINDOW);
}

BENCHMARK(BM_StartClient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The probes draw offscreen unless a display is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
