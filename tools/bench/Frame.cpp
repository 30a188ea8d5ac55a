#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "bench/Cases.h"
#include "bench/Race.h"
#include "engine/platform/Offscreen.h"
#include "services/SteadyClock.h"

namespace bench {
namespace {

/// Every frame of the race is run, and one in this many drawn and timed, to keep the case short.
constexpr int framesPerSample = 10;

double WallMs() {
    return 1000 * services::SteadySeconds();
}

/// Of all the threads of the process, the renderer's among them.
double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

services::Table Frame() {
    // The software renderer even where there is a graphics card, with no shader compiled before.
    setenv("LIBGL_ALWAYS_SOFTWARE", "true", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);

    // So far the process has only been loaded, on one thread.
    const double launchedAt = WallMs() - CpuMs();
    engine::Offscreen screen;
    Race race;
    const auto draw = [&screen] { return screen.Draw(engine::NewShaders::AsTimeAllows); };
    bool complete = draw().complete;
    const double startMs = WallMs() - launchedAt, startCpuMs = CpuMs();
    while (!complete) complete = draw().complete;
    const double completeMs = WallMs() - launchedAt;

    race.ComeToTheLine();
    // A player has been looking at the sailing screen since long before the gun.
    screen.Draw();

    std::vector<double> wallMs, cpuMs;
    engine::FrameStats most;
    int frame = 0;
    double wallStart = 0, cpuStart = 0;
    race.Sail([&] {
        if (++frame % framesPerSample == 0) {
            const engine::FrameStats stats = draw();
            wallMs.push_back(WallMs() - wallStart);
            cpuMs.push_back(CpuMs() - cpuStart);
            most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
            most.triangles = std::max(most.triangles, stats.triangles);
        }
        wallStart = WallMs();
        cpuStart = CpuMs();
    });
    return {{"medianMs", Percentile(wallMs, 0.5)},
            {"p99Ms", Percentile(wallMs, 0.99)},
            {"slowestMs", Percentile(wallMs, 1)},
            {"medianCpuMs", Percentile(cpuMs, 0.5)},
            {"drawCalls", most.drawCalls},
            {"triangles", most.triangles},
            {"peakMb", PeakMb()},
            {"startMs", startMs},
            {"startCpuMs", startCpuMs},
            {"completeMs", completeMs}};
}

}  // namespace bench
