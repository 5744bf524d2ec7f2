#include "Platform/Desktop/LoginItem.h"
#include "Platform/Runtime/EventLoop.h"
#include "soak/Footprint.h"
#include "soak/Soak.h"
#include "support/Program/ProgramRig.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>

namespace lq::soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float presetDB = -9;
constexpr double mainFrequency = 1000;
/// Far enough from 1 kHz that the preset moves them by less than 0.01 dB, and low enough that a resampler to 32 kHz
/// leaves them alone.
constexpr std::array extraFrequencies{100.0, 8000.0};
constexpr double inaudible = 1e-5;
constexpr double toleranceDB = 0.1;
/// What a measurement adds to the time that the sound takes to come back: the recording's latency, and a third of a
/// second that a player's buffer holds; more on a busy machine.
constexpr Duration measuring = 1000ms;
/// How long a miss is waited out, so that the run can go on after it.
constexpr Duration patience = 30s;

enum class Kind { switched, unplugged, rate, restart, players, systemVolume, appVolume };
constexpr std::array kinds{Kind::switched, Kind::unplugged,    Kind::rate,     Kind::restart,
                           Kind::players,  Kind::systemVolume, Kind::appVolume};

const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::switched: return "output switched";
    case Kind::unplugged: return "output unplugged";
    case Kind::rate: return "sample rate";
    case Kind::restart: return "server restarted";
    case Kind::players: return "players";
    case Kind::systemVolume: return "system volume";
    case Kind::appVolume: return "app volume";
    }
    return "";
}

/// How long docs/recovery.md lets the path take to come back after each kind of fault.
Duration recoveryLimit(Kind kind) {
    switch (kind) {
    case Kind::switched:
    case Kind::unplugged:
    case Kind::rate: return 2500ms;  // The rebuild waits 2.5 s at most for the output to settle.
    case Kind::restart: return 20s;  // 10 attempts over 20 s.
    case Kind::players: return 2s;   // A new stream is rebuilt after 150 ms, under old taps that go after 2 s at most.
    case Kind::systemVolume:
    case Kind::appVolume: return 0s;  // Nothing is rebuilt.
    }
    return 0s;
}

/// A restarted server comes back before the program does, without its taps: until the rebuild the apps play on the
/// output without the equalizer. Through any other change the old taps keep them muted.
bool mayPlayUnequalized(Kind kind) {
    return kind == Kind::restart;
}

const std::array outputs{
    VirtualDevice{.uid = PrivateSoundServer::speakers, .name = "Speakers", .priority = 1000},
    VirtualDevice{.uid = PrivateSoundServer::headphones, .name = "Headphones", .priority = 900},
};

struct Player {
    PlayerOptions options;
    double volume = 1;
    std::unique_ptr<TonePlayer> process;

    /// While the output is parked the preset is not heard.
    [[nodiscard]] double expectedAmplitude(bool isParked) const {
        const double gainDB = options.frequency == mainFrequency && !isParked ? presetDB : 0;
        return options.amplitude * volume * std::pow(10, gainDB / 20);
    }
};

/// One fault's figures.
struct Recovery {
    Kind kind;
    std::vector<Duration> times;  ///< One for each time that the sound had to come back; a fault may ask twice.
    Duration unequalized{};       ///< How long, meanwhile, the equalized player was heard without the equalizer.
    bool isMissed = false;
};

class FaultRun {
public:
    FaultRun(std::uint64_t seed, int count) : random_(seed), count_(count) {
        rig_.completeFirstRun();
        rig_.storeState(stateAt1kHz(presetDB));
        startRecorders();
        startPlayer(main_, mainFrequency);
        // Started as the login item starts it, so that no window is open: what it holds is the audio path's alone.
        program_.emplace(rig_.server, std::vector{rig_.executable.string(), std::string(LoginItem::startArgument)},
                         rig_.environment);
    }

    Outcome run();

private:
    [[nodiscard]] PlayerOptions freshOptions(double frequency) {
        const bool isNative = std::bernoulli_distribution(0.5)(random_);
        return {.frequency = frequency,
                .kind = isNative ? PlayerKind::native : PlayerKind::pulseAudio,
                .appKey = fmt::format("org.example.Player{}", ++playerCount_)};
    }

    void startRecorders() {
        for (const auto& device : present_)
            recorders_[device.uid] = std::make_unique<OutputRecorder>(rig_.server, device.uid);
    }

    /// Below 44.1 kHz the output cannot be equalized: the path parks, and the sound plays without the equalizer.
    [[nodiscard]] bool isParked() const { return rate_ != 0 && rate_ < 44100; }

    [[nodiscard]] std::vector<const Player*> players() const {
        std::vector<const Player*> all{&main_};
        for (const Player& extra : extras_)
            all.push_back(&extra);
        return all;
    }

    /// Whether, in the next 0.4 s, the default output plays every player at its level, equalized, and no other output
    /// plays any.
    bool soundsRight(std::string& what) {
        const std::string current = rig_.server.defaultOutput();
        const auto found = recorders_.find(current);
        if (found == recorders_.end()) {
            what = fmt::format("the default output is {}", current);
            rig_.loop.runUntil([] { return false; }, OutputRecorder::measurement);
            return false;
        }
        std::map<std::string, Duration> marks;
        for (const auto& [uid, recorder] : recorders_)
            marks[uid] = recorder->position();
        const Recording heard = found->second->record(OutputRecorder::measurement);
        for (const Player* player : players()) {
            const double frequency = player->options.frequency;
            const double offDB =
                20 * std::log10(heard.medianAmplitudeAt(frequency) / player->expectedAmplitude(isParked()));
            if (!(std::abs(offDB) <= toleranceDB)) {
                what = fmt::format("{} Hz is {:+.1f} dB off on {}", frequency, offDB, current);
                return false;
            }
            for (const auto& [uid, recorder] : recorders_) {
                if (uid != current && recorder->since(marks[uid]).medianAmplitudeAt(frequency) > inaudible) {
                    what = fmt::format("{} Hz is also heard on {}", frequency, uid);
                    return false;
                }
            }
        }
        return true;
    }

    /// Notes where each recording stands and how loud the equalized player is meant to be, before a fault.
    void markRecordings() {
        marks_.clear();
        for (const auto& [uid, recorder] : recorders_)
            marks_[uid] = recorder->position();
        expectedBefore_ = main_.expectedAmplitude(isParked());
    }

    /// Listens until the sound is right, and gives the time from `since` at which it came back; a miss has waited out
    /// the patience. What was heard is judged from the marks on.
    Duration awaitSound(Clock::time_point since, Recovery& recovery) {
        const std::map<std::string, Duration> marks = std::exchange(marks_, {});
        std::string what;
        while (!soundsRight(what)) {
            if (Clock::now() - since > patience) {
                recovery.isMissed = true;
                failures_.push_back(what);
                break;
            }
        }
        Duration took = Clock::now() - since;
        if (!recovery.isMissed) {
            took = std::max<Duration>(took - timeSettled(marks), 0s);
            recovery.unequalized += timeUnequalized(marks);
        }
        recovery.times.push_back(took);
        if (took > recoveryLimit(recovery.kind) + measuring && !recovery.isMissed) {
            recovery.isMissed = true;
            failures_.push_back(fmt::format("came back only after {:.2f} s", toSeconds(took)));
        }
        if (recovery.unequalized > 0s && !mayPlayUnequalized(recovery.kind) && !recovery.isMissed) {
            recovery.isMissed = true;
            failures_.emplace_back("the equalized player was heard without the equalizer");
        }
        return took;
    }

    /// For how long the current output played the equalized player louder than it was meant to be before the fault
    /// and after it, by more than half the preset: as it sounds without the equalizer.
    [[nodiscard]] Duration timeUnequalized(const std::map<std::string, Duration>& marks) {
        constexpr Duration stretch = 50ms;
        const double limit =
            std::max(expectedBefore_, main_.expectedAmplitude(isParked())) * std::pow(10, -presetDB / 2 / 20);
        const std::string current = rig_.server.defaultOutput();
        const auto mark = marks.find(current);
        const Recording heard = recorders_.at(current)->since(mark == marks.end() ? 0s : mark->second);
        Duration loud{};
        for (Duration start{}; start + stretch <= heard.duration(); start += stretch)
            loud += heard.slice(start, stretch).amplitudeAt(mainFrequency) > limit ? stretch : 0s;
        return loud;
    }

    /// For how long, up to now, the current output has played every player at its level: the last measurement heard
    /// 0.4 s of that, but the sound may have come back before. It is found to 50 ms.
    [[nodiscard]] Duration timeSettled(const std::map<std::string, Duration>& marks) {
        constexpr Duration stretch = 50ms;
        constexpr double stretchToleranceDB = 0.5;
        const std::string current = rig_.server.defaultOutput();
        const auto mark = marks.find(current);
        const Recording heard = recorders_.at(current)->since(mark == marks.end() ? 0s : mark->second);
        const auto isRight = [&](const Recording& part) {
            return std::ranges::all_of(players(), [&](const Player* player) {
                const double amplitude = part.amplitudeAt(player->options.frequency);
                return std::abs(20 * std::log10(amplitude / player->expectedAmplitude(isParked()))) <=
                       stretchToleranceDB;
            });
        };
        Duration settled{};
        for (Duration start = heard.duration() - stretch; start >= 0s && isRight(heard.slice(start, stretch));
             start -= stretch)
            settled = heard.duration() - start;
        return settled;
    }

    /// Each fault gives the moment from which the sound is awaited: when the fault has come about.
    Recovery inflict(Kind kind);
    Clock::time_point switchOutput();
    Clock::time_point unplugOutput(Recovery& recovery);
    Clock::time_point changeRate();
    Clock::time_point restartServer();
    Clock::time_point changePlayers();
    Clock::time_point changeSystemVolume();
    Clock::time_point changeAppVolume();
    void startPlayer(Player& player, double frequency);

    /// Two outputs, the speakers the default, no rate forced, every volume whole and one player. False when the sound
    /// did not come back.
    bool comeToRest();
    [[nodiscard]] Footprint steadyFootprint();
    [[nodiscard]] Footprint settledFootprint(const Footprint& baseline);

    ProgramRig rig_;
    Random random_;
    int count_ = 0;
    std::vector<VirtualDevice> present_{outputs.begin(), outputs.end()};
    std::map<std::string, std::unique_ptr<OutputRecorder>> recorders_;
    Player main_;
    std::vector<Player> extras_;
    int playerCount_ = 0;
    int rate_ = 0;
    std::optional<RunningProgram> program_;
    std::vector<std::string> failures_;
    std::string detail_;  ///< What the last fault did.
    std::map<std::string, Duration> marks_;
    double expectedBefore_ = 0;
};

Recovery FaultRun::inflict(Kind kind) {
    Recovery recovery{kind};
    failures_.clear();
    detail_.clear();
    markRecordings();
    const Clock::time_point since = [&] {
        switch (kind) {
        case Kind::switched: return switchOutput();
        case Kind::unplugged: return unplugOutput(recovery);
        case Kind::rate: return changeRate();
        case Kind::restart: return restartServer();
        case Kind::players: return changePlayers();
        case Kind::systemVolume: return changeSystemVolume();
        case Kind::appVolume: return changeAppVolume();
        }
        return Clock::now();
    }();
    awaitSound(since, recovery);
    return recovery;
}

Clock::time_point FaultRun::switchOutput() {
    const std::string current = rig_.server.defaultOutput();
    const auto other = std::ranges::find_if(present_, [&](const auto& device) { return device.uid != current; });
    rig_.server.setDefaultOutput(other->uid);
    detail_ = "to " + other->uid;
    return Clock::now();
}

Clock::time_point FaultRun::unplugOutput(Recovery& recovery) {
    const std::string current = rig_.server.defaultOutput();
    const auto device = std::ranges::find_if(present_, [&](const auto& each) { return each.uid == current; });
    const VirtualDevice unplugged = *device;
    present_.erase(device);
    recorders_.erase(unplugged.uid);
    rig_.server.removeDevice(unplugged.uid);
    detail_ = unplugged.uid + ", and back";
    awaitSound(Clock::now(), recovery);

    rig_.server.addOutput(unplugged);
    const Clock::time_point pluggedIn = Clock::now();
    markRecordings();
    present_.push_back(unplugged);
    recorders_[unplugged.uid] = std::make_unique<OutputRecorder>(rig_.server, unplugged.uid);
    return pluggedIn;
}

Clock::time_point FaultRun::changeRate() {
    constexpr std::array rates{44100, 48000, 96000, 32000};
    int rate = rate_;
    while (rate == rate_)
        rate = rates.at(std::uniform_int_distribution<std::size_t>(0, rates.size() - 1)(random_));
    rate_ = rate;
    detail_ = fmt::format("{} Hz{}", rate, isParked() ? ", parks" : "");
    rig_.server.setSampleRate(rate);
    return Clock::now();
}

void FaultRun::startPlayer(Player& player, double frequency) {
    player.process.reset();
    player.options = freshOptions(frequency);
    player.volume = 1;
    player.process = std::make_unique<TonePlayer>(rig_.server, player.options);
}

Clock::time_point FaultRun::restartServer() {
    // Its players and recorders end with it. As after a real crash, the apps are started again.
    recorders_.clear();
    marks_.clear();
    main_.process.reset();
    for (Player& extra : extras_)
        extra.process.reset();
    rig_.server.restart();
    const Clock::time_point restarted = Clock::now();
    rate_ = 0;
    startRecorders();
    startPlayer(main_, mainFrequency);
    for (Player& extra : extras_)
        startPlayer(extra, extra.options.frequency);
    return restarted;
}

Clock::time_point FaultRun::changePlayers() {
    std::bernoulli_distribution coin(0.5);
    const Clock::time_point started = Clock::now();
    if (extras_.size() < extraFrequencies.size() && coin(random_)) {
        const auto* const free = std::ranges::find_if(extraFrequencies, [&](double frequency) {
            return std::ranges::none_of(extras_,
                                        [&](const Player& extra) { return extra.options.frequency == frequency; });
        });
        startPlayer(extras_.emplace_back(), *free);
        detail_ = fmt::format("{} Hz started", *free);
    } else if (!extras_.empty() && coin(random_)) {
        extras_.erase(extras_.begin() +
                      std::uniform_int_distribution<std::ptrdiff_t>(0, std::ssize(extras_) - 1)(random_));
        detail_ = "one killed";
    } else {
        // The equalized player itself ends, and another app starts.
        startPlayer(main_, mainFrequency);
        detail_ = "1000 Hz replaced";
    }
    return started;
}

Clock::time_point FaultRun::changeSystemVolume() {
    const double volume = std::uniform_int_distribution(4, 20)(random_) / 20.0;
    rig_.server.setVolume(rig_.server.defaultOutput(), volume);
    detail_ = fmt::format("{:.2f}", volume);
    return Clock::now();
}

/// As the desktop's mixer sets a stream's volume, linearly.
void setStreamVolume(PrivateSoundServer& server, const Player& player) {
    server.run({"pw-cli", "set-param", server.nodeID(player.process->nodeName()), "Props",
                fmt::format("{{ channelVolumes: [ {0}, {0} ] }}", player.volume)});
}

Clock::time_point FaultRun::changeAppVolume() {
    main_.volume = std::uniform_int_distribution(5, 20)(random_) / 20.0;
    setStreamVolume(rig_.server, main_);
    detail_ = fmt::format("{:.2f}", main_.volume);
    return Clock::now();
}

bool FaultRun::comeToRest() {
    markRecordings();
    const Clock::time_point since = Clock::now();
    extras_.clear();
    if (main_.volume != 1) {
        main_.volume = 1;
        setStreamVolume(rig_.server, main_);
        // Before the path changes the player is meant to sound at its whole volume now: on a parked path, without the
        // equalizer. Judged by its lower volume of before, that sound counted as unequalized.
        expectedBefore_ = main_.expectedAmplitude(isParked());
    }
    if (rate_ != 0) {
        // The clock keeps a forced rate while it runs; the speakers' own is forced first.
        rig_.server.setSampleRate(48000);
        rig_.server.setSampleRate(0);
        rate_ = 0;
    }
    for (const auto& device : present_)
        rig_.server.setVolume(device.uid, 1);
    if (rig_.server.defaultOutput() != PrivateSoundServer::speakers)
        rig_.server.setDefaultOutput(PrivateSoundServer::speakers);
    Recovery rest{Kind::switched};
    awaitSound(since, rest);
    if (rest.isMissed)
        fmt::print("MISS: at rest, {}\n", failures_.back());
    return !rest.isMissed;
}

Footprint FaultRun::steadyFootprint() {
    // The sound comes back while the rebuild may still be handing buffers from one link to another, and for a few
    // milliseconds the program then holds some more or some fewer. The baseline is what it holds once two readings a
    // second apart agree.
    Footprint last = Footprint::of(program_->pid(), rig_.server);
    for (int reading = 0; reading < 15; ++reading) {
        rig_.loop.runUntil([] { return false; }, 1s);
        Footprint now = Footprint::of(program_->pid(), rig_.server);
        if (now.holdsAsMuchAs(last))
            return now;
        last = std::move(now);
    }
    return last;
}

Footprint FaultRun::settledFootprint(const Footprint& baseline) {
    // What the last rebuild let go of may take a moment to be released.
    Footprint now;
    rig_.loop.runUntil(
        [&] {
            now = Footprint::of(program_->pid(), rig_.server);
            return now.holdsAsMuchAs(baseline);
        },
        15s);
    return now;
}

std::string timesOf(const Recovery& recovery) {
    std::string text;
    for (const Duration time : recovery.times)
        text += fmt::format("{}{:.2f} s", text.empty() ? "" : ", then ", toSeconds(time));
    return text;
}

Outcome FaultRun::run() {
    const auto start = Clock::now();
    Outcome outcome;
    Recovery first{Kind::switched};
    // Before the launch the player is heard as it plays.
    markRecordings();
    expectedBefore_ = PlayerOptions{}.amplitude;
    awaitSound(Clock::now(), first);
    fmt::print("launch: sound in {:.2f} s\n", toSeconds(first.times.front()));

    const int warmUp = std::max(1, count_ / 10);
    std::optional<Footprint> baseline;
    std::map<Kind, std::vector<Duration>> times;
    std::map<Kind, std::vector<Duration>> unequalized;
    std::map<Kind, int> counts;
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
    for (int number = 1; number <= count_; ++number) {
        const Kind kind = kinds.at(pick(random_));
        const std::size_t logMark = program_->log().size();
        const Recovery recovery = inflict(kind);
        ++counts[kind];
        for (const Duration time : recovery.times)
            times[kind].push_back(time);
        unequalized[kind].push_back(recovery.unequalized);
        fmt::print(
            "fault {:3}  {:<17} {:<22} sound back in {}{}{}\n", number, nameOf(kind), detail_, timesOf(recovery),
            recovery.unequalized > 0s ? fmt::format(", UNEQUALIZED for {:.2f} s", toSeconds(recovery.unequalized)) : "",
            recovery.isMissed ? fmt::format("  MISS: {}", failures_.empty() ? "" : failures_.front()) : "");
        if (recovery.isMissed)
            fmt::print("the program's log since the fault:\n{}\n", program_->log().substr(logMark));
        std::fflush(stdout);
        outcome.misses += recovery.isMissed ? 1 : 0;
        if (!program_->isRunning()) {
            fmt::print("the program has ended; its log:\n{}\n", program_->log());
            return {outcome.misses + 1};
        }
        if (number % warmUp == 0 && number != warmUp)
            fmt::print("after {} faults: RSS {:.1f} MiB\n", number,
                       static_cast<double>(Footprint::of(program_->pid(), rig_.server).residentKiB) / 1024);
        if (number == warmUp) {
            outcome.misses += comeToRest() ? 0 : 1;
            baseline = steadyFootprint();
            fmt::print("after the warm-up of {} faults: {}\n", warmUp, baseline->describe());
        }
    }

    outcome.misses += comeToRest() ? 0 : 1;
    const Footprint end = settledFootprint(*baseline);
    fmt::print("at the end: {}\n", end.describe());
    // Memory that the allocator keeps in its pools, and pages that a rebuild touches once, come and go by a few MiB.
    constexpr long residentToleranceKiB = 4L * 1024;
    if (!end.holdsAsMuchAs(*baseline)) {
        fmt::print("MISS: the program holds other resources than after the warm-up\n{}",
                   end.descriptorsApartFrom(*baseline));
        ++outcome.misses;
    }
    if (end.residentKiB > baseline->residentKiB + residentToleranceKiB) {
        fmt::print("MISS: its memory grew by {:.1f} MiB, more than the {} MiB that the allocator may keep\n",
                   static_cast<double>(end.residentKiB - baseline->residentKiB) / 1024, residentToleranceKiB / 1024);
        ++outcome.misses;
    }

    fmt::print("\n{:<17} {:>6} {:>9} {:>9} {:>9}   {}\n", "kind", "faults", "median", "slowest", "limit",
               "unequalized: faults, longest");
    for (const Kind kind : kinds) {
        auto& list = times[kind];
        if (list.empty())
            continue;
        std::ranges::sort(list);
        const auto& dry = unequalized[kind];
        fmt::print("{:<17} {:>6} {:>7.2f} s {:>7.2f} s {:>7.2f} s   {:>4} {:>7.2f} s\n", nameOf(kind), counts[kind],
                   toSeconds(list[list.size() / 2]), toSeconds(list.back()), toSeconds(recoveryLimit(kind) + measuring),
                   std::ranges::count_if(dry, [](Duration time) { return time > 0s; }),
                   toSeconds(std::ranges::max(dry)));
    }
    fmt::print("{} faults in {:.0f} s, {} missed\n", count_,
               std::chrono::duration<double>(Clock::now() - start).count(), outcome.misses);
    return outcome;
}

}  // namespace

Outcome runFaults(std::uint64_t seed, int count) {
    return FaultRun(seed, count).run();
}

}  // namespace lq::soak
