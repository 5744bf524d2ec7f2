// What the real program costs with the Studio closed and the wave off, on a private sound server, beside two others
// that run the same ten bands on the same server at the same time: PipeWire's own filter-chain, and sox equalizing a
// tone that it plays through `pw-play`.

#include "AppState/Preferences/DisplayStores.h"
#include "Platform/Desktop/LoginItem.h"
#include "Platform/Runtime/FileDescriptor.h"
#include "support/EqualizerFixtures.h"
#include "support/Program/ProgramRig.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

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

    /// As the login item starts it, so that no window opens: what it costs is then the audio path's alone.
    [[nodiscard]] RunningProgram launchWithoutWindow() { return launch({std::string(LoginItem::startArgument)}); }

    /// Plays a tone until the program has had time to equalize it, and says so in `state` if it has not.
    void checkEqualizes(benchmark::State& state);

    void forceQuantum(int quantum) {
        server.run({"pw-metadata", "--name", "settings", "0", "clock.force-quantum", std::to_string(quantum)});
    }

    /// The same ten biquads in a process of PipeWire's own, as the sink "chain" that plays to the headphones.
    [[nodiscard]] std::unique_ptr<ChildProcess> startFilterChain();
};

/// sox making a tone and sending it through `effects` into `pw-play`, which plays it to the headphones. `pw-play`
/// takes the sound as the server asks for it, so sox works at the pace of the sound.
class SoxPlayer {
public:
    SoxPlayer(CostRig& rig, double frequency, const std::string& effects);

    [[nodiscard]] pid_t soxPID() const { return sox_->pid(); }
    [[nodiscard]] pid_t playerPID() const { return player_->pid(); }

private:
    std::unique_ptr<ChildProcess> player_;
    std::unique_ptr<ChildProcess> sox_;
};

SoxPlayer::SoxPlayer(CostRig& rig, double frequency, const std::string& effects) {
    const std::filesystem::path pipe = rig.server.newFile();
    if (mkfifo(pipe.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), "mkfifo");
    // Opened here before either end's program starts, so that neither waits for the other to open it.
    const FileDescriptor reading(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    fcntl(reading.get(), F_SETFL, fcntl(reading.get(), F_GETFL) & ~O_NONBLOCK);
    const std::string nodeName = "sox-" + pipe.filename().string();

    auto playing = rig.server.clientOptions();
    playing.input = reading.get();
    player_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pw-play", "--target=headphones", "--format=f32", "--rate=48000", "--channels=2",
                                 fmt::format(R"(--properties={{ node.name="{}" application.id="sox" }})", nodeName),
                                 "-"},
        playing);

    std::vector<std::string> command{"sox",
                                     "-n",
                                     "-t",
                                     "raw",
                                     "-r",
                                     "48000",
                                     "-c",
                                     "2",
                                     "-b",
                                     "32",
                                     "-e",
                                     "floating-point",
                                     "-",
                                     "synth",
                                     "86400",
                                     "sine",
                                     fmt::format("{}", frequency),
                                     "vol",
                                     "0.1"};
    std::istringstream words(effects);
    for (std::string word; words >> word;)
        command.push_back(word);
    auto making = rig.server.clientOptions();
    making.output = pipe;
    sox_ = std::make_unique<ChildProcess>(command, making);
    rig.server.waitFor(nodeName + " to be linked", [&] { return !rig.server.linkedNodes(nodeName).empty(); });
}

/// The ten bands as sox's `equalizer` effects.
std::string soxEffects() {
    std::string effects;
    for (const EqualizerBand& band : busyPreset().bands)
        effects += fmt::format(" equalizer {} {}q {}", band.freqHz, band.q, band.gainDb);
    return effects;
}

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

/// Whether a player's tone arrives `decibels` above its own level, give or take what the bands add.
bool isAt(double amplitude, double decibels) {
    return std::abs(20 * std::log10(amplitude / PlayerOptions{}.amplitude) - decibels) < 1.5;
}

/// Between the tone's own level and silence, at the preamp's.
bool isEqualized(double amplitude) {
    return isAt(amplitude, preampDB);
}

void CostRig::checkEqualizes(benchmark::State& state) {
    const TonePlayer first(server, {});
    wait(warmUp);
    if (!isEqualized(OutputRecorder(server).amplitudeAt(1000)))
        state.SkipWithError("the program did not equalize");
}

/// All play at the same time, ours to an output of its own and the others to the other, so all meet the same load.
/// sox's share is that of the equalizing sox and its `pw-play`, less that of a sox that makes the same tone with no
/// effects: what equalizing to the server costs it, without the making of the tone, which neither of the others does.
void PlayingAgainstFilterChain(benchmark::State& state) {
    constexpr double soxFrequency = 2000;
    constexpr double plainSoxFrequency = 3000;
    CostRig rig;
    const auto chain = rig.startFilterChain();
    const TonePlayer ourPlayer(rig.server, {});
    const TonePlayer theirPlayer(rig.server, {.appKey = "org.example.Other", .device = "chain"});
    const SoxPlayer sox(rig, soxFrequency, soxEffects());
    const SoxPlayer plainSox(rig, plainSoxFrequency, "");
    const RunningProgram program = rig.launchWithoutWindow();
    rig.wait(warmUp);

    const ProcessorShare ours(rig.loop, program.pid());
    const ProcessorShare theirs(rig.loop, chain->pid());
    const ProcessorShare soxEqualizing(rig.loop, sox.soxPID());
    const ProcessorShare soxPlaying(rig.loop, sox.playerPID());
    const ProcessorShare soxMakingTheTone(rig.loop, plainSox.soxPID());
    while (state.KeepRunning())
        rig.wait(measuredTime);
    state.counters["ours %"] = ours.percentOfACore();
    state.counters["filter-chain %"] = theirs.percentOfACore();
    state.counters["sox %"] =
        soxEqualizing.percentOfACore() + soxPlaying.percentOfACore() - soxMakingTheTone.percentOfACore();
    state.counters["ratio to filter-chain"] = ours.percentOfACore() / theirs.percentOfACore();
    state.counters["ours MB"] = residentMegabytes(program.pid());
    state.counters["filter-chain MB"] = residentMegabytes(chain->pid());
    state.counters["sox MB"] = residentMegabytes(sox.soxPID()) + residentMegabytes(sox.playerPID());

    OutputRecorder headphones(rig.server, PrivateSoundServer::headphones);
    if (!isEqualized(OutputRecorder(rig.server).amplitudeAt(1000)) || headphones.amplitudeAt(1000) == 0 ||
        headphones.amplitudeAt(soxFrequency) == 0)
        state.SkipWithError("one of them was not at work");
}
BENCHMARK(PlayingAgainstFilterChain)->Iterations(1)->Unit(benchmark::kSecond);

/// How often a thread has gone to sleep: each time, something had to wake it again. Being put aside for another
/// thread, which a busy machine does, is not counted.
std::uint64_t sleepsOf(pid_t process, pid_t thread) {
    constexpr std::string_view key = "voluntary_ctxt_switches:";
    std::ifstream status(fmt::format("/proc/{}/task/{}/status", process, thread));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return std::stoull(line.substr(key.size()));
    }
    throw std::runtime_error("The thread has ended.");
}

/// How often the threads of a process have gone to sleep, all together: unlike the time that they take, a count that
/// does not depend on how busy the machine is.
std::uint64_t sleepsOf(pid_t process) {
    std::uint64_t sleeps = 0;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process)))
        sleeps += sleepsOf(process, std::stoi(thread.path().filename().string()));
    return sleeps;
}

/// `count` players on one server, all playing to `device`, the default output when empty.
class Players {
public:
    Players(CostRig& rig, int count, const std::string& device) {
        playing_.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            playing_.push_back(std::make_unique<TonePlayer>(
                rig.server, PlayerOptions{.frequency = 1000.0 + 50 * index,
                                          .amplitude = 0.1 / count,
                                          .appKey = fmt::format("org.example.Player{}", index),
                                          .device = device}));
    }

private:
    std::vector<std::unique_ptr<TonePlayer>> playing_;
};

/// The processors that this thread may run on, which every process that it starts inherits.
class ProcessorSet {
public:
    /// Those that this thread may run on now.
    static ProcessorSet ofThisThread() {
        ProcessorSet set;
        if (sched_getaffinity(0, sizeof set.cpus_, &set.cpus_) != 0)
            throw std::system_error(errno, std::generic_category(), "sched_getaffinity");
        return set;
    }

    /// Those of a thread, or none once it has ended.
    static ProcessorSet of(pid_t thread) {
        ProcessorSet set;
        if (sched_getaffinity(thread, sizeof set.cpus_, &set.cpus_) != 0)
            CPU_ZERO(&set.cpus_);
        return set;
    }

    /// The first of these, or the one in the middle.
    [[nodiscard]] ProcessorSet single(int which) const {
        const int wanted = which == 0 ? 0 : CPU_COUNT(&cpus_) / 2;
        ProcessorSet set;
        for (int cpu = 0, seen = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &cpus_) && seen++ == wanted) {
                CPU_SET(cpu, &set.cpus_);
                break;
            }
        }
        return set;
    }

    void applyToThisThread() const { applyTo(0); }

    /// A thread that has ended in between is left alone.
    void applyTo(pid_t thread) const {
        if (!tryApplyTo(thread))
            throw std::system_error(errno, std::generic_category(), "sched_setaffinity");
    }

    /// The same, false where it failed.
    [[nodiscard]] bool tryApplyTo(pid_t thread) const noexcept {
        return sched_setaffinity(thread, sizeof cpus_, &cpus_) == 0 || errno == ESRCH;
    }

    [[nodiscard]] bool operator==(const ProcessorSet& other) const { return CPU_EQUAL(&cpus_, &other.cpus_) != 0; }

private:
    ProcessorSet() { CPU_ZERO(&cpus_); }

    cpu_set_t cpus_{};
};

/// Keeps what this thread starts, while it lasts, on `set`.
class StartingOn {
public:
    explicit StartingOn(const ProcessorSet& set) { set.applyToThisThread(); }
    ~StartingOn() {
        // A destructor must not throw: the run goes on where it is, and says so.
        if (!before_.tryApplyTo(0))
            std::perror("sched_setaffinity");
    }
    StartingOn(const StartingOn&) = delete;
    StartingOn& operator=(const StartingOn&) = delete;

private:
    ProcessorSet before_ = ProcessorSet::ofThisThread();
};

/// Moves every thread of the processes that this one started from the one set to the other, both ways.
void swapProcessors(const ProcessorSet& first, const ProcessorSet& second) {
    namespace fs = std::filesystem;
    const std::string parent = std::to_string(getpid());
    for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
        std::ifstream stat(process.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // After the name: the state, then the parent's id.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        std::string state;
        std::string processParent;
        if (!(fields >> state >> processParent) || processParent != parent)
            continue;
        std::error_code ignored;
        for (const fs::directory_entry& task : fs::directory_iterator(process.path() / "task", ignored)) {
            const pid_t thread = std::stoi(task.path().filename().string());
            const ProcessorSet now = ProcessorSet::of(thread);
            if (now == first)
                second.applyTo(thread);
            else if (now == second)
                first.applyTo(thread);
        }
    }
}

/// What a design's process, its server and the plain server beside it take from the moment that this is made.
class DesignShares {
public:
    DesignShares(const Scheduler& clock, pid_t process, pid_t server, pid_t plain)
        : process_(clock, process), server_(clock, server), plain_(clock, plain),
          sleepsAtStart_(sleeps(process, server, plain)), processes_{process, server, plain} {}

    [[nodiscard]] double processPercent() const { return process_.percentOfACore(); }
    [[nodiscard]] double serverPercent() const { return server_.percentOfACore(); }
    [[nodiscard]] double plainPercent() const { return plain_.percentOfACore(); }
    /// How many more times the process and its server went to sleep than the plain server.
    [[nodiscard]] double sleeps() const { return sleeps(processes_[0], processes_[1], processes_[2]) - sleepsAtStart_; }

private:
    static double sleeps(pid_t process, pid_t server, pid_t plain) {
        return static_cast<double>(sleepsOf(process)) + static_cast<double>(sleepsOf(server)) -
               static_cast<double>(sleepsOf(plain));
    }

    ProcessorShare process_;
    ProcessorShare server_;
    ProcessorShare plain_;
    double sleepsAtStart_;
    std::array<pid_t, 3> processes_;
};

/// The middle of `values`, or the mean of the two in the middle.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// A design on a server of its own and a plain server beside it, whose players, alike, play straight to their output:
/// what a server costs by itself. All of it is started on one processor.
struct DesignSide {
    DesignSide(const ProcessorSet& processor, int quantum) : startingOn(std::in_place, processor), quantum(quantum) {
        rig.forceQuantum(quantum);
    }

    /// Once the design plays.
    void startPlainServer(int players) {
        plain.emplace();
        plain->forceQuantum(quantum);
        plainPlayers.emplace(*plain, players, "");
        startingOn.reset();
    }

    /// Stops the plain server's output for a moment and starts it again, so that its cycles fall anew against those of
    /// the design's server, which the design drives on.
    void restartPlainCycles() {
        plain->server.run({"pactl", "suspend-sink", PrivateSoundServer::speakers, "1"});
        plain->server.run({"pactl", "suspend-sink", PrivateSoundServer::speakers, "0"});
    }

    std::optional<StartingOn> startingOn;
    int quantum;
    CostRig rig;
    std::optional<Players> players;
    std::optional<CostRig> plain;
    std::optional<Players> plainPlayers;
};

struct OurSide : DesignSide {
    OurSide(const ProcessorSet& processor, int quantum, int playerCount, benchmark::State& state)
        : DesignSide(processor, quantum), program(rig.launchWithoutWindow()) {
        rig.checkEqualizes(state);
        players.emplace(rig, playerCount, "");
        startPlainServer(playerCount);
    }

    [[nodiscard]] pid_t pid() const { return program.pid(); }

    RunningProgram program;
};

struct FilterChainSide : DesignSide {
    FilterChainSide(const ProcessorSet& processor, int quantum, int playerCount, benchmark::State& state)
        : DesignSide(processor, quantum), chain(rig.startFilterChain()) {
        players.emplace(rig, playerCount, "chain");
        if (OutputRecorder(rig.server, PrivateSoundServer::headphones).amplitudeAt(1000) == 0)
            state.SkipWithError("the filter-chain was not heard");
        startPlainServer(playerCount);
    }

    [[nodiscard]] pid_t pid() const { return chain->pid(); }

    std::unique_ptr<ChildProcess> chain;
};

/// Both designs, ours on the first processor and the filter-chain's on the second, one side set up after the other,
/// in the order given.
struct CostSetup {
    CostSetup(const std::array<ProcessorSet, 2>& sides, int quantum, int players, bool oursFirst,
              benchmark::State& state) {
        const auto setUpOurs = [&] { ours.emplace(sides[0], quantum, players, state); };
        const auto setUpTheirs = [&] { theirs.emplace(sides[1], quantum, players, state); };
        if (oursFirst) {
            setUpOurs();
            setUpTheirs();
        } else {
            setUpTheirs();
            setUpOurs();
        }
    }

    std::optional<OurSide> ours;
    std::optional<FilterChainSide> theirs;
};

/// Ours and the filter-chain at one quantum with one player or with eight. What a design costs is its own process plus
/// what its server spends beyond the plain one beside it in the same moments. Each side is kept on one processor, and
/// the two sides change processors after every round, so that neither design is measured only where the machine is
/// busier. On one processor each, a side's hand-overs from thread to thread cost alike in every run: on a share of a
/// larger machine, a hand-over between two of the processors that the guest sees may take ten times as long as between
/// two others, the near pairs change within minutes, and the guest's scheduler knows none of it, so that where a
/// setup's threads came to run made its cycles cost up to half as much again, on either side. The plain servers also
/// show how much more the same work costs on the one processor than on the other over the whole run, and each round is
/// taken as if both designs had run on the same one: its quotient of ours over the filter-chain's.
///
/// A setup keeps what it costs for its life, on either side: our program against a copy of itself came out at 0.72,
/// 0.97 and 0.88 in three setups, and the design set up first had the cheaper server in each. So the designs are set up
/// afresh more than once, each going first in half of the setups. Reported are the quotient of the two designs' costs
/// over all rounds and over each setup, and the rounds' median and worst quotient. A design's share in its server is a
/// small difference of two large numbers, and where the plain server beside it spent more in those moments, the share
/// nets to nearly nothing and that round's quotient to ten or more: a mean of the rounds' quotients would take it
/// whole, where the costs summed over the rounds weigh each round by what it cost.
///
/// Two servers doing the same work on the same processor do not cost the same either. They wake at the same pace on the
/// one processor, and where one wakes while the other runs, it waits and runs after it, on what the other has left in
/// the caches; as their cycles drift against each other, what each pays for that changes. Two plain servers with eight
/// players each at 256 came out 0.01 to 0.21 % of a core apart over eight looks of 10 s, the first always the cheaper;
/// with the second one's output stopped and started again before each look, which sets its cycles elsewhere against the
/// first one's, between 0.07 below and 0.26 above, 0.02 above on the mean. Second by second, with nothing changed, the
/// difference went from 0.04 to 0.48 and stayed there, as much as either design adds to its server. So the plain
/// server's output is started again before every round, and each round meets the two servers' cycles where they fall
/// anew: over many rounds, neither side of the difference is favoured. A difference measured with the designs stopped,
/// once a setup's rounds were done, and taken off them, followed none of this: such offsets came out between 0.51 below
/// and 0.44 above, and in the same two runs the four cases' quotients came out between 0.69 and 1.22 with them and
/// at about 0.70 to 0.96 without them. The time goes into more rounds instead.
void CostAtQuantum(benchmark::State& state) {
    constexpr int setups = 4;
    constexpr int roundsPerSetup = 4;
    // Even, so that the rounds' numbers tell where each side was across setups as well, as below.
    static_assert(roundsPerSetup % 2 == 0);
    constexpr Duration measured = 10s;
    // For a plain server's players to play on after its output starts again.
    constexpr Duration restarting = 2s;
    // That of the private servers' clock.
    constexpr double serverRate = 48000;
    const auto quantum = static_cast<int>(state.range(0));
    const auto players = static_cast<int>(state.range(1));
    const ProcessorSet all = ProcessorSet::ofThisThread();
    const std::array sides{all.single(0), all.single(1)};

    struct Shares {
        double process = 0;
        double server = 0;
        double plain = 0;
    };
    struct Round {
        Shares ours;
        Shares theirs;
    };
    std::vector<Round> measuredRounds;
    double ourSleeps = 0;
    double theirSleeps = 0;
    double cycles = 0;
    double wakeUps = 0;
    double ourMegabytes = 0;
    for (auto _ : state) {
        for (int setupNumber = 0; setupNumber < setups; ++setupNumber) {
            CostSetup setup(sides, quantum, players, setupNumber % 2 == 0, state);
            OurSide& ours = *setup.ours;
            FilterChainSide& theirs = *setup.theirs;
            const Scheduler& clock = ours.rig.loop;
            ours.rig.wait(warmUp);
            // Rounds start on the first processor in every setup, so that a round's number tells where each side is.
            for (int round = 0; round < roundsPerSetup; ++round) {
                const std::size_t ourSide = round % 2;
                if (round > 0)
                    swapProcessors(sides[0], sides[1]);
                ours.restartPlainCycles();
                theirs.restartPlainCycles();
                ours.rig.wait(restarting);
                if (!(ProcessorSet::of(ours.pid()) == sides[ourSide] &&
                      ProcessorSet::of(ours.plain->server.serverPID()) == sides[ourSide] &&
                      ProcessorSet::of(theirs.pid()) == sides[1 - ourSide] &&
                      ProcessorSet::of(theirs.plain->server.serverPID()) == sides[1 - ourSide])) {
                    state.SkipWithError("a design left its processor");
                    return;
                }
                const DesignShares ourShares(clock, ours.pid(), ours.rig.server.serverPID(),
                                             ours.plain->server.serverPID());
                const DesignShares theirShares(clock, theirs.pid(), theirs.rig.server.serverPID(),
                                               theirs.plain->server.serverPID());
                const std::uint64_t sleeps = sleepsOf(ours.pid(), ours.pid());
                const Instant start = clock.now();
                ours.rig.wait(measured);
                const auto sharesOf = [](const DesignShares& shares) {
                    return Shares{shares.processPercent(), shares.serverPercent(), shares.plainPercent()};
                };
                measuredRounds.push_back({sharesOf(ourShares), sharesOf(theirShares)});
                ourSleeps += ourShares.sleeps();
                theirSleeps += theirShares.sleeps();
                const double seconds = toSeconds(clock.now() - start);
                cycles += seconds * serverRate / quantum;
                wakeUps = std::max(wakeUps, static_cast<double>(sleepsOf(ours.pid(), ours.pid()) - sleeps) / seconds);
            }
            ourMegabytes = std::max(ourMegabytes, residentMegabytes(ours.pid()));
        }
    }
    const std::size_t rounds = static_cast<std::size_t>(setups) * roundsPerSetup;
    if (measuredRounds.size() != rounds)
        return;

    // How much more a plain server costs on each processor than on both, over all rounds: the same for the designs'
    // work.
    std::array<double, 2> onProcessor{};
    for (std::size_t round = 0; round < measuredRounds.size(); ++round) {
        onProcessor[round % 2] += measuredRounds[round].ours.plain;
        onProcessor[1 - round % 2] += measuredRounds[round].theirs.plain;
    }
    const double both = onProcessor[0] + onProcessor[1];
    const std::array processorFactors{2 * onProcessor[0] / both, 2 * onProcessor[1] / both};
    // In each round, what a design adds to its server is what that server spent beyond the plain one beside it, on the
    // same processor in the same moments: a processor's speed drifts from round to round when others share the
    // machine, and a share in the server is a small difference of two large numbers. Each round's quotient is then
    // taken as if both designs had run on the same processor.
    std::vector<double> ratios;
    std::array<std::array<double, 2>, setups> setupCosts{};
    // What each design added to its server in each setup, so that a setup far off the others tells which side it was.
    std::array<std::array<double, 2>, setups> setupServerShares{};
    double ourSum = 0;
    double ourServerSum = 0;
    double theirSum = 0;
    double theirServerSum = 0;
    double plainSum = 0;
    for (std::size_t round = 0; round < measuredRounds.size(); ++round) {
        const auto& [ourShares, theirShares] = measuredRounds[round];
        const double plain = (ourShares.plain + theirShares.plain) / 2;
        const double ourFactor = processorFactors[round % 2];
        const double theirFactor = processorFactors[1 - round % 2];
        const double ourInServer = ourShares.server - ourShares.plain;
        const double theirInServer = theirShares.server - theirShares.plain;
        const double ourCost = ourShares.process + ourInServer;
        const double theirCost = theirShares.process + theirInServer;
        ratios.push_back((ourCost / ourFactor) / (theirCost / theirFactor));
        state.counters[fmt::format("round {} ratio", round + 1)] = ratios.back();
        auto& [ourSetupCost, theirSetupCost] = setupCosts[round / roundsPerSetup];
        ourSetupCost += ourCost / ourFactor;
        theirSetupCost += theirCost / theirFactor;
        auto& [ourSetupServer, theirSetupServer] = setupServerShares[round / roundsPerSetup];
        ourSetupServer += ourInServer / roundsPerSetup;
        theirSetupServer += theirInServer / roundsPerSetup;
        ourSum += ourCost;
        ourServerSum += ourInServer;
        theirSum += theirCost;
        theirServerSum += theirInServer;
        plainSum += plain;
    }
    double ourTotal = 0;
    double theirTotal = 0;
    for (std::size_t setup = 0; setup < setupCosts.size(); ++setup) {
        const auto [ourSetupCost, theirSetupCost] = setupCosts[setup];
        state.counters[fmt::format("setup {} ratio", setup + 1)] = ourSetupCost / theirSetupCost;
        state.counters[fmt::format("setup {} ours in the server %", setup + 1)] = setupServerShares[setup][0];
        state.counters[fmt::format("setup {} filter-chain in the server %", setup + 1)] = setupServerShares[setup][1];
        ourTotal += ourSetupCost;
        theirTotal += theirSetupCost;
    }
    state.counters["ours %"] = ourSum / rounds;
    state.counters["ours in the server %"] = ourServerSum / rounds;
    state.counters["filter-chain %"] = theirSum / rounds;
    state.counters["filter-chain in the server %"] = theirServerSum / rounds;
    state.counters["server alone %"] = plainSum / rounds;
    state.counters["second processor slower"] = processorFactors[1] / processorFactors[0];
    state.counters["ours wake-ups/cycle"] = ourSleeps / cycles;
    state.counters["filter-chain wake-ups/cycle"] = theirSleeps / cycles;
    state.counters["ratio"] = ourTotal / theirTotal;
    state.counters["median ratio"] = median(ratios);
    state.counters["worst ratio"] = std::ranges::max(ratios);
    state.counters["main-thread wake-ups/s"] = wakeUps;
    state.counters["ours MB"] = ourMegabytes;
}
BENCHMARK(CostAtQuantum)
    ->ArgNames({"quantum", "players"})
    ->ArgsProduct({{256, 1024}, {1, 8}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// What one thread has done since it started, as the kernel counts it.
struct ThreadWork {
    double runNanoseconds = 0;  ///< Exact, unlike the two below, which are sampled at the kernel's tick.
    double userTicks = 0;
    double systemTicks = 0;
    double sleeps = 0;       ///< Went to sleep: something had to wake it again.
    double preemptions = 0;  ///< Was put aside for another thread.
    double systemCalls = 0;
};

/// The numbers after a key in a `/proc` status file.
double statusField(const std::string& status, std::string_view key) {
    const std::size_t at = status.find(key);
    return at == std::string::npos ? 0 : std::stod(status.substr(at + key.size()));
}

/// Every thread of a process by its id, or none of one that has ended.
std::map<pid_t, ThreadWork> threadsOf(pid_t process) {
    namespace fs = std::filesystem;
    std::map<pid_t, ThreadWork> threads;
    std::error_code ended;
    for (const fs::directory_entry& task : fs::directory_iterator(fmt::format("/proc/{}/task", process), ended)) {
        const auto slurp = [&](const char* file) {
            std::ostringstream text;
            text << std::ifstream(task.path() / file).rdbuf();
            return text.str();
        };
        ThreadWork work;
        std::istringstream(slurp("schedstat")) >> work.runNanoseconds;
        const std::string stat = slurp("stat");
        if (stat.rfind(')') == std::string::npos)
            continue;
        // After the name: the state and ten more fields, then the user and system time.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string skipped;
        for (int field = 0; field < 11; ++field)
            fields >> skipped;
        fields >> work.userTicks >> work.systemTicks;
        const std::string status = slurp("status");
        work.sleeps = statusField(status, "voluntary_ctxt_switches:");
        work.preemptions = statusField(status, "nonvoluntary_ctxt_switches:");
        threads[std::stoi(task.path().filename().string())] = work;
    }
    return threads;
}

/// The system calls of each thread of a process over `time`, counted by the kernel's own tracepoint through `perf`,
/// which slows nothing down the way tracing each call does. Empty where `perf` cannot count them.
std::map<pid_t, double> systemCallsOf(ProgramRig& rig, pid_t process, Duration time) {
    const std::filesystem::path counts = rig.server.newFile();
    ChildProcess perf({"perf", "stat", "--per-thread", "-x", ",", "-e", "raw_syscalls:sys_enter", "-o", counts.string(),
                       "-p", std::to_string(process), "--", "sleep", fmt::format("{}", toSeconds(time))},
                      {});
    rig.loop.runUntil([&] { return perf.exitStatus().has_value(); }, time + 5s);
    // Lines like "data-loop.0-1234,5678,,raw_syscalls:sys_enter,...": the thread's name and id, then the count.
    std::map<pid_t, double> calls;
    std::ifstream file(counts);
    for (std::string line; std::getline(file, line);) {
        const std::size_t comma = line.find(',');
        const std::size_t dash = line.rfind('-', comma);
        if (comma == std::string::npos || dash == std::string::npos)
            continue;
        try {
            calls[std::stoi(line.substr(dash + 1, comma - dash - 1))] = std::stod(line.substr(comma + 1));
        } catch (const std::exception&) {
            // A count that perf could not take ("<not counted>") is left out.
        }
    }
    return calls;
}

/// What a process's threads have done since `before`: those of its main thread, of its busiest other thread, of the
/// other threads, and of all. The audio thread has no name of its own in either process: it is the one that ran the
/// longest, after the main thread.
std::map<std::string, ThreadWork> workByRole(pid_t process, const std::map<pid_t, ThreadWork>& before,
                                             const std::map<pid_t, ThreadWork>& now,
                                             const std::map<pid_t, double>& calls) {
    const auto since = [&](pid_t thread) {
        const auto then = before.find(thread);
        return then == before.end() ? ThreadWork{} : then->second;
    };
    const auto workSince = [&](pid_t thread) { return now.at(thread).runNanoseconds - since(thread).runNanoseconds; };
    std::optional<pid_t> busiest;
    for (const auto& [thread, work] : now) {
        if (thread != process && (!busiest || workSince(thread) > workSince(*busiest)))
            busiest = thread;
    }
    std::map<std::string, ThreadWork> byRole;
    ThreadWork total;
    for (const auto& [thread, after] : now) {
        const ThreadWork from = since(thread);
        const auto counted = calls.find(thread);
        ThreadWork& named = byRole[thread == process ? "main" : thread == busiest ? "busiest other" : "other threads"];
        for (ThreadWork* sum : {&named, &total}) {
            sum->runNanoseconds += after.runNanoseconds - from.runNanoseconds;
            sum->userTicks += after.userTicks - from.userTicks;
            sum->systemTicks += after.systemTicks - from.systemTicks;
            sum->sleeps += after.sleeps - from.sleeps;
            sum->preemptions += after.preemptions - from.preemptions;
            sum->systemCalls += counted == calls.end() ? 0 : counted->second;
        }
    }
    byRole.emplace("all", total);
    return byRole;
}

/// Per graph cycle, for each thread of ours and of the filter-chain's process and for their servers: time on the
/// processor, of it in the kernel, sleeps, times put aside and system calls. Unlike the shares above, the counts do
/// not depend on how busy the machine is.
void PerCycle(benchmark::State& state) {
    constexpr Duration measured = 20s;
    constexpr double serverRate = 48000;
    const auto quantum = static_cast<int>(state.range(0));
    const auto players = static_cast<int>(state.range(1));

    CostRig ours;
    ours.forceQuantum(quantum);
    const RunningProgram program = ours.launchWithoutWindow();
    ours.checkEqualizes(state);
    const Players ourPlayers(ours, players, "");
    CostRig theirs;
    theirs.forceQuantum(quantum);
    const auto chain = theirs.startFilterChain();
    const Players theirPlayers(theirs, players, "chain");
    ours.wait(warmUp);

    const std::array<std::pair<std::string, pid_t>, 4> processes{
        {{"ours", program.pid()},
         {"our server", ours.server.serverPID()},
         {"filter-chain", chain->pid()},
         {"filter-chain's server", theirs.server.serverPID()}}};
    for (auto _ : state) {
        std::vector<std::map<pid_t, ThreadWork>> before;
        before.reserve(processes.size());
        for (const auto& [name, pid] : processes)
            before.push_back(threadsOf(pid));
        const Instant start = ours.loop.now();
        std::vector<std::map<pid_t, double>> calls(processes.size());
        // Each counted in a part of the time, one after the other, so that only one perf runs at once.
        for (std::size_t index = 0; index < processes.size(); ++index)
            calls[index] = systemCallsOf(ours, processes[index].second, measured / processes.size());
        const double cycles = toSeconds(ours.loop.now() - start) * serverRate / quantum;
        const double countedCycles = toSeconds(measured / processes.size()) * serverRate / quantum;
        const double tick = 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));

        for (std::size_t index = 0; index < processes.size(); ++index) {
            const auto& [process, pid] = processes[index];
            for (const auto& [role, work] : workByRole(pid, before[index], threadsOf(pid), calls[index])) {
                if (work.sleeps == 0 && work.systemCalls == 0 && role != "all")
                    continue;
                const std::string prefix = fmt::format("{} {} ", process, role);
                state.counters[prefix + "us/cycle"] = work.runNanoseconds / 1e3 / cycles;
                state.counters[prefix + "user us/cycle"] = work.userTicks * tick / cycles;
                state.counters[prefix + "system us/cycle"] = work.systemTicks * tick / cycles;
                state.counters[prefix + "sleeps/cycle"] = work.sleeps / cycles;
                state.counters[prefix + "put aside/cycle"] = work.preemptions / cycles;
                if (!calls[index].empty())
                    state.counters[prefix + "system calls/cycle"] = work.systemCalls / countedCycles;
            }
        }
    }
}
BENCHMARK(PerCycle)
    ->ArgNames({"quantum", "players"})
    ->ArgsProduct({{256}, {1, 8}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// After the last player has gone.
void AtRest(benchmark::State& state) {
    CostRig rig;
    const RunningProgram program = rig.launchWithoutWindow();
    {
        const TonePlayer player(rig.server, {});
        rig.wait(warmUp / 2);
    }
    rig.wait(warmUp);

    const ProcessorShare ours(rig.loop, program.pid());
    while (state.KeepRunning())
        rig.wait(measuredTime);
    state.counters["ours %"] = ours.percentOfACore();
    state.counters["ours MB"] = residentMegabytes(program.pid());
}
BENCHMARK(AtRest)->Iterations(1)->Unit(benchmark::kSecond);

/// A player's own sound on the left and the left channel of an output on the right, recorded together. Both ports feed
/// the one recorder in the same graph cycles, so the time that a sound takes from the one to the other is what the
/// path between them adds.
class PathRecorder {
public:
    PathRecorder(PrivateSoundServer& server, const std::string& playerNode, const std::string& deviceUID)
        : file_(server.newFile()) {
        const std::string name = "path-" + file_.filename().string();
        auto options = server.clientOptions();
        options.output = file_;
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"pw-record", "--format=f32", "--rate=48000", "--channels=2", "--target=0",
                                     fmt::format("--properties={{ node.name=\"{}\" }}", name), "-"},
            options);
        server.waitFor(name + "'s ports", [&] {
            return server.run({"pw-link", "--input"}).find(name + ":") != std::string::npos;
        });
        server.run({"pw-link", playerNode + ":output_FL", name + ":input_FL"});
        server.run({"pw-link", deviceUID + ":monitor_FL", name + ":input_FR"});
        server.waitFor("the recording of " + name + " to begin", [&] { return frameCount() > 0; });
    }

    [[nodiscard]] std::size_t frameCount() const { return std::filesystem::file_size(file_) / frameBytes; }

    /// From the frame `mark` on.
    [[nodiscard]] Recording since(std::size_t mark) const {
        Recording recording{.samples = std::vector<float>(2 * (frameCount() - mark))};
        std::ifstream file(file_, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(mark * frameBytes));
        file.read(reinterpret_cast<char*>(recording.samples.data()),
                  static_cast<std::streamsize>(recording.samples.size() * sizeof(float)));
        return recording;
    }

private:
    static constexpr std::size_t frameBytes = 2 * sizeof(float);
    std::filesystem::path file_;
    std::unique_ptr<ChildProcess> process_;
};

/// The first frame of a channel at which a tone that grew louder has passed halfway from its old level to its new one,
/// or none.
std::optional<std::size_t> onset(const Recording& sound, std::size_t channel) {
    constexpr std::size_t edge = 480;
    if (sound.frameCount() < 2 * edge)
        return std::nullopt;
    const auto loudest = [&](std::size_t first, std::size_t end) {
        float peak = 0;
        for (std::size_t frame = first; frame < end; ++frame)
            peak = std::max(peak, std::abs(sound.sample(frame, channel)));
        return peak;
    };
    const float before = loudest(0, edge);
    const float after = loudest(sound.frameCount() - edge, sound.frameCount());
    if (after < 2 * before)
        return std::nullopt;
    for (std::size_t frame = 0; frame < sound.frameCount(); ++frame) {
        if (std::abs(sound.sample(frame, channel)) > (before + after) / 2)
            return frame;
    }
    return std::nullopt;
}

/// The delay that each path adds to a tone that grows louder: ours from a player to the speakers, the filter-chain's
/// from another to the headphones. Each is set against a third player's, straight to an output of its own, since a
/// device's monitor reaches the recorder a cycle after its player's port does. The slowest of the rounds.
void LatencyAdded(benchmark::State& state) {
    constexpr double quiet = 0.05;
    constexpr double loud = 0.2;
    constexpr Duration heard = 1500ms;
    constexpr const char* monitors = "monitors";
    CostRig rig;
    rig.server.addOutput({.uid = monitors, .priority = 100});
    const auto chain = rig.startFilterChain();
    struct Path {
        TonePlayer player;
        std::unique_ptr<PathRecorder> recorder;
        std::size_t mark = 0;
    };
    std::array<Path, 3> paths{
        Path{{rig.server, {.frequency = 1000, .amplitude = quiet}}},
        Path{{rig.server, {.frequency = 2000, .amplitude = quiet, .appKey = "org.example.Other", .device = "chain"}}},
        Path{{rig.server, {.frequency = 3000, .amplitude = quiet, .appKey = "org.example.Third", .device = monitors}}}};
    const RunningProgram program = rig.launch();
    rig.wait(warmUp / 2);
    const std::array<const char*, 3> devices{PrivateSoundServer::speakers, PrivateSoundServer::headphones, monitors};
    for (std::size_t index = 0; index < paths.size(); ++index)
        paths[index].recorder =
            std::make_unique<PathRecorder>(rig.server, paths[index].player.nodeName(), devices[index]);

    std::array<double, 2> slowest{};
    for (auto _ : state) {
        for (Path& path : paths)
            path.player.setAmplitude(quiet);
        rig.wait(heard);
        for (Path& path : paths) {
            path.mark = path.recorder->frameCount();
            path.player.setAmplitude(loud);
        }
        rig.wait(heard);
        std::array<double, 3> delays{};
        for (std::size_t index = 0; index < paths.size(); ++index) {
            const Recording sound = paths[index].recorder->since(paths[index].mark);
            const auto from = onset(sound, 0);
            const auto to = onset(sound, 1);
            if (!from || !to) {
                state.SkipWithError("a path never grew louder");
                return;
            }
            delays[index] = 1e3 * (static_cast<double>(*to) - static_cast<double>(*from)) / sound.sampleRate;
        }
        for (std::size_t index = 0; index < slowest.size(); ++index)
            slowest[index] = std::max(slowest[index], delays[index] - delays.back());
    }
    state.counters["ours ms"] = slowest[0];
    state.counters["filter-chain ms"] = slowest[1];
}
BENCHMARK(LatencyAdded)->Iterations(5)->Unit(benchmark::kSecond);

/// How far into a recording the 1 kHz tone arrives `decibels` above its own level, or none. Two steps in a row,
/// because the step in which one level gives way to the other can have either.
std::optional<Duration> timeUntilAt(const Recording& sound, double decibels) {
    constexpr Duration step = 20ms;
    const auto isThereAt = [&](Duration time) { return isAt(sound.slice(time, step).amplitudeAt(1000), decibels); };
    for (Duration time = 0s; time < sound.duration(); time += step) {
        if (isThereAt(time) && isThereAt(time + step))
            return time;
    }
    return std::nullopt;
}

std::optional<Duration> timeUntilEqualized(const Recording& sound) {
    return timeUntilAt(sound, preampDB);
}

/// Read off the recording: the time of each launch, and the slowest.
void LaunchToEqualizedSound(benchmark::State& state) {
    CostRig rig;
    OutputRecorder speakers(rig.server);
    const TonePlayer player(rig.server, {});
    Duration slowest = 0s;
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(speakers.settledDecibels(1000, PlayerOptions{}.amplitude));
        RunningProgram program = rig.launch();
        const auto time = timeUntilEqualized(speakers.record(3s));
        if (!time) {
            state.SkipWithError("the sound was never equalized");
            break;
        }
        slowest = std::max(slowest, *time);
        state.SetIterationTime(toSeconds(*time));
        program.quit();
    }
    state.counters["slowest ms"] = 1e3 * toSeconds(slowest);
}
BENCHMARK(LaunchToEqualizedSound)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From `kill -9` of the program to its player's tone back at its own level, read off the recording.
void PlainAfterAKill(benchmark::State& state) {
    CostRig rig;
    OutputRecorder speakers(rig.server);
    const TonePlayer player(rig.server, {});
    Duration slowest = 0s;
    for (auto _ : state) {
        RunningProgram program = rig.launch();
        if (!timeUntilEqualized(speakers.record(3s))) {
            state.SkipWithError("the sound was never equalized");
            break;
        }
        const Duration mark = speakers.position();
        program.quit(SIGKILL);
        benchmark::DoNotOptimize(speakers.record(3s));
        const auto time = timeUntilAt(speakers.since(mark), 0);
        if (!time) {
            state.SkipWithError("the plain sound did not come back");
            break;
        }
        slowest = std::max(slowest, *time);
    }
    state.counters["slowest ms"] = 1e3 * toSeconds(slowest);
}
BENCHMARK(PlainAfterAKill)->Iterations(3)->Unit(benchmark::kSecond);

/// How much of a player's sound reaches the output unprocessed when it starts while the program is at work: for how
/// long the output is louder than halfway, in decibels, between the equalized tone and the plain one. Another player
/// keeps the path from resting in between. Native and PulseAudio players take turns; the most of all the starts.
void UnprocessedAtAStreamStart(benchmark::State& state) {
    const double halfway = PlayerOptions{}.amplitude * std::pow(10, preampDB / 40);
    CostRig rig;
    OutputRecorder speakers(rig.server);
    const TonePlayer keeper(rig.server, {.frequency = 2000, .appKey = "org.example.Keeper"});
    const RunningProgram program = rig.launch();
    rig.wait(warmUp / 2);

    Duration most = 0s;
    int round = 0;
    for (auto _ : state) {
        const Duration mark = speakers.position();
        {
            const TonePlayer player(rig.server, {.kind = round % 2 == 0 ? PlayerKind::native : PlayerKind::pulseAudio,
                                                 .appKey = fmt::format("org.example.Player{}", round)});
            benchmark::DoNotOptimize(speakers.record(1s));
        }
        ++round;
        const Recording sound = speakers.since(mark);
        if (!timeUntilEqualized(sound)) {
            state.SkipWithError("the new player was never equalized");
            break;
        }
        most = std::max(most, sound.timeLouderThan(halfway, 1000));
        rig.wait(500ms);
    }
    state.counters["most ms"] = 1e3 * toSeconds(most);
}
BENCHMARK(UnprocessedAtAStreamStart)->Iterations(6)->Unit(benchmark::kSecond);

/// From the default output's switch to the equalized tone on the new one, read off its recording, switching to and
/// fro. Both outputs have the same preset, so that the level tells equalized from plain sound on either.
void BackAfterOutputSwitch(benchmark::State& state) {
    CostRig rig;
    EqualizerState stored = rig.storedState();
    stored.deviceProfiles = {{PrivateSoundServer::speakers, "Speakers", testID(1)},
                             {PrivateSoundServer::headphones, "Headphones", testID(1)}};
    rig.storeState(stored);
    const TonePlayer player(rig.server, {});
    const RunningProgram program = rig.launch();
    OutputRecorder speakers(rig.server);
    OutputRecorder headphones(rig.server, PrivateSoundServer::headphones);
    if (!timeUntilEqualized(speakers.record(3s)))
        state.SkipWithError("the sound was never equalized");

    Duration slowest = 0s;
    int round = 0;
    for (auto _ : state) {
        const bool isToHeadphones = round++ % 2 == 0;
        OutputRecorder& output = isToHeadphones ? headphones : speakers;
        const Duration mark = output.position();
        rig.server.setDefaultOutput(isToHeadphones ? PrivateSoundServer::headphones : PrivateSoundServer::speakers);
        benchmark::DoNotOptimize(output.record(5s));
        const auto time = timeUntilEqualized(output.since(mark));
        if (!time) {
            state.SkipWithError("the sound did not come back");
            break;
        }
        slowest = std::max(slowest, *time);
    }
    state.counters["slowest ms"] = 1e3 * toSeconds(slowest);
}
BENCHMARK(BackAfterOutputSwitch)->Iterations(4)->Unit(benchmark::kSecond);

/// From the server's return after a crash to the equalized tone, read off a recording that begins as soon as the
/// server is back. Players do not outlive the server, so a new one starts then, as a user's would.
void BackAfterServerCrash(benchmark::State& state) {
    CostRig rig;
    const RunningProgram program = rig.launch();
    Duration slowest = 0s;
    for (auto _ : state) {
        {
            OutputRecorder speakers(rig.server);
            const TonePlayer player(rig.server, {});
            if (!timeUntilEqualized(speakers.record(5s))) {
                state.SkipWithError("the sound was never equalized");
                break;
            }
        }
        rig.server.restart();
        const Instant returned = rig.loop.now();
        OutputRecorder speakers(rig.server);
        const Duration recordingBegan = rig.loop.now() - returned;
        const TonePlayer player(rig.server, {});
        const auto time = timeUntilEqualized(speakers.record(12s));
        if (!time) {
            state.SkipWithError("the sound did not come back");
            break;
        }
        slowest = std::max(slowest, recordingBegan + *time);
    }
    state.counters["slowest ms"] = 1e3 * toSeconds(slowest);
}
BENCHMARK(BackAfterServerCrash)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lq
