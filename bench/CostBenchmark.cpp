// What the real program costs with the Studio closed and the wave off, on a private sound server.

#include "AppState/Preferences/DisplayStores.h"
#include "support/EqualizerFixtures.h"
#include "support/Program/ProgramRig.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>

namespace lq {
namespace {

/// Longer than the ten seconds after which the program takes the sound as settled.
constexpr Duration warmUp = 12s;
constexpr Duration measuredTime = 20s;
constexpr float preampDB = -12;

/// Ten bands that all do something, so that neither side can leave one out.
EqualizerPreset busyPreset() {
    EqualizerPreset preset = graphicPreset(1, "Busy");
    preset.autoGainComp = false;
    preset.preampDb = preampDB;
    for (std::size_t band = 0; band < preset.bands.size(); ++band)
        preset.bands[band].gainDb = band % 2 == 0 ? 1 : -1;
    return preset;
}

struct CostRig : ProgramRig {
    CostRig() {
        completeFirstRun();
        preferences().setString("menuBarWave.v1.mode", rawValue(MenuBarWaveMode::off));
        EqualizerState state = stateWith({busyPreset()});
        state.activePresetId = testID(1);
        storeState(state);
    }

    void wait(Duration time) {
        loop.runUntil([] { return false; }, time);
    }

    /// The same ten biquads in a process of PipeWire's own, as the sink "chain" that plays to the headphones.
    [[nodiscard]] std::unique_ptr<ChildProcess> startFilterChain();
};

std::unique_ptr<ChildProcess> CostRig::startFilterChain() {
    constexpr std::string_view configuration = R"(
        context.spa-libs = {{ audio.convert.* = audioconvert/libspa-audioconvert support.* = support/libspa-support }}
        context.modules = [
            {{ name = libpipewire-module-rt flags = [ ifexists nofail ] }}
            {{ name = libpipewire-module-protocol-native }}
            {{ name = libpipewire-module-client-node }}
            {{ name = libpipewire-module-adapter }}
            {{ name = libpipewire-module-filter-chain args = {{
                filter.graph = {{ nodes = [ {} ] links = [ {} ] }}
                audio.channels = 2
                audio.position = [ FL FR ]
                capture.props = {{ node.name = chain media.class = Audio/Sink }}
                playback.props = {{ node.name = chain-out node.passive = true target.object = headphones }}
            }} }}
        ])";
    std::string nodes;
    std::string links;
    for (int index = 0; const EqualizerBand& band : busyPreset().bands) {
        nodes += fmt::format(
            "{{ type = builtin name = b{} label = bq_peaking control = {{ Freq = {} Q = {} Gain = {} }} }}\n", index,
            band.freqHz, band.q, band.gainDb);
        if (index > 0)
            links += fmt::format("{{ output = \"b{}:Out\" input = \"b{}:In\" }}\n", index - 1, index);
        ++index;
    }
    const std::string file = home.write("chain.conf", fmt::format(configuration, nodes, links));
    auto chain =
        std::make_unique<ChildProcess>(std::vector<std::string>{"pipewire", "-c", file}, server.clientOptions());
    server.waitFor("the filter chain", [&] { return !server.linkedNodes("chain-out").empty(); });
    return chain;
}

/// The processor time of all of a process's threads, from the moment that it is made.
class ProcessorShare {
public:
    ProcessorShare(const Scheduler& clock, pid_t process) : clock_(clock), process_(process) {}

    [[nodiscard]] double percentOfACore() const {
        return 100 * toSeconds(used() - usedAtStart_) / toSeconds(clock_.now() - start_);
    }

private:
    [[nodiscard]] Duration used() const {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &time) != 0)
            throw std::runtime_error("The process has ended.");
        return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
    }

    const Scheduler& clock_;
    pid_t process_;
    Instant start_ = clock_.now();
    Duration usedAtStart_ = used();
};

double residentMegabytes(pid_t process) {
    double pages = 0;
    double residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Between the tone's own level and silence, give or take what the bands add to the preamp.
bool isEqualized(double amplitude) {
    return std::abs(20 * std::log10(amplitude / PlayerOptions{}.amplitude) - preampDB) < 1.5;
}

/// Both play at the same time, each to an output of its own, so both meet the same load.
void PlayingAgainstFilterChain(benchmark::State& state) {
    CostRig rig;
    const auto chain = rig.startFilterChain();
    const TonePlayer ourPlayer(rig.server, {});
    const TonePlayer theirPlayer(rig.server, {.appKey = "org.example.Other", .device = "chain"});
    const RunningProgram program = rig.launch();
    rig.wait(warmUp);

    const ProcessorShare ours(rig.loop, program.pid());
    const ProcessorShare theirs(rig.loop, chain->pid());
    while (state.KeepRunning())
        rig.wait(measuredTime);
    state.counters["% of a core"] = ours.percentOfACore();
    state.counters["filter-chain's"] = theirs.percentOfACore();
    state.counters["ratio (at most 1.5)"] = ours.percentOfACore() / theirs.percentOfACore();
    state.counters["MB (at most 60)"] = residentMegabytes(program.pid());

    if (!isEqualized(OutputRecorder(rig.server).amplitudeAt(1000)) ||
        OutputRecorder(rig.server, PrivateSoundServer::headphones).amplitudeAt(1000) == 0)
        state.SkipWithError("one of the two was not at work");
}
BENCHMARK(PlayingAgainstFilterChain)->Iterations(1)->Unit(benchmark::kSecond);

/// After the last player has gone.
void AtRest(benchmark::State& state) {
    CostRig rig;
    const RunningProgram program = rig.launch();
    {
        const TonePlayer player(rig.server, {});
        rig.wait(warmUp / 2);
    }
    rig.wait(warmUp);

    const ProcessorShare ours(rig.loop, program.pid());
    while (state.KeepRunning())
        rig.wait(measuredTime);
    state.counters["% of a core (under 0.1)"] = ours.percentOfACore();
    state.counters["MB (at most 60)"] = residentMegabytes(program.pid());
}
BENCHMARK(AtRest)->Iterations(1)->Unit(benchmark::kSecond);

/// Read off the recording. It should be under 1000 ms.
void LaunchToEqualizedSound(benchmark::State& state) {
    constexpr Duration step = 20ms;
    CostRig rig;
    OutputRecorder speakers(rig.server);
    const TonePlayer player(rig.server, {});
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(speakers.settledDecibels(1000, PlayerOptions{}.amplitude));
        RunningProgram program = rig.launch();
        const Recording sound = speakers.record(3s);
        const auto isEqualizedAt = [&](Duration time) {
            return isEqualized(sound.slice(time, step).amplitudeAt(1000));
        };

        // Two steps in a row, because the step in which the plain sound ends can have the same level.
        Duration time = 0s;
        while (time < sound.duration() && !(isEqualizedAt(time) && isEqualizedAt(time + step)))
            time += step;
        state.SetIterationTime(toSeconds(time));
        program.quit();
    }
}
BENCHMARK(LaunchToEqualizedSound)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq
