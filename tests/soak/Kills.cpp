/*
 * Checks that a program killed around a settings save leaves either the old settings or the new
 * ones, and can be launched again from what is there. Each round reads the stored state, launches
 * the program, listens for that state at the speakers, presses the shortcut that toggles the
 * equalizer, sends SIGKILL after a random delay and inspects the files. What one kill leaves is
 * where the next round starts, so the rounds share one rig and run in order. A last launch quits
 * normally, and temporary files still there afterwards count as a miss.
 */
#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "Platform/Desktop/LoginItem.h"
#include "soak/Soak.h"
#include "support/Program/ProgramRig.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/PrivateDisplay.h"
#include "support/Server/TonePlayer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>

#include <chrono>
#include <cmath>

namespace lq::soak {
namespace {

using Clock = std::chrono::steady_clock;

// Far enough from 0 dB that an enabled and a disabled equalizer cannot be confused within the
// tolerance.
constexpr float presetDB = -9;
constexpr double toleranceDB = 0.1;

/// When, around the save, the program is killed.
enum class Moment {
    afterPress,  ///< 0 to 1 s after the shortcut is pressed: the save is due 0.5 s after it.
    inWrite      ///< 0 to 3 ms after the save has created its temporary file: while it is written, flushed or renamed.
};

/// What a kill left.
enum class Found { old, changed };

/// Waits for the program to create a temporary file beside the settings.
class SaveWatch {
public:
    // Non-blocking, so that a read with nothing queued returns at once and the deadline stays in
    // force.
    explicit SaveWatch(const std::filesystem::path& folder) : descriptor_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        if (descriptor_ < 0 || inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE) < 0)
            throw std::system_error(errno, std::generic_category(), "inotify");
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    ~SaveWatch() { ::close(descriptor_); }

    /// False when none came within `limit`.
    bool waitForTemporaryFile(Duration limit) {
        const auto deadline = Clock::now() + limit;
        // Aligned because the events are read in place through a pointer to `inotify_event`.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        while (Clock::now() < deadline) {
            pollfd ready{.fd = descriptor_, .events = POLLIN};
            ::poll(&ready, 1, 10);
            // With no event waiting this gives -1, and the loop below is skipped until the next
            // poll.
            const ssize_t length = ::read(descriptor_, buffer.data(), buffer.size());
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
                if (event->len > 0 && std::string_view(event->name).ends_with(".tmp"))
                    return true;
                // The name follows the fixed part and `len` counts its padding too, so this lands
                // on the next event.
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int descriptor_;
};

class KillRun {
public:
    KillRun(std::uint64_t seed, int count) : random_(seed), count_(count) {
        rig_.completeFirstRun();
        rig_.storeState(stateAt1kHz(presetDB));
        display_.addTo(rig_.environment);
    }

    Outcome run();

private:
    /// Whether the player comes to be heard `gainDB` above its level before patience runs out.
    bool hears(double gainDB) {
        // Decibels become a ratio of amplitudes: -9 dB gives 10^(-9/20), about 0.355 of the
        // player's amplitude, and 0 dB gives the amplitude itself.
        const double expected = PlayerOptions{}.amplitude * std::pow(10, gainDB / 20);
        return rig_.loop.runUntil(
            [&] { return std::abs(20 * std::log10(speakers_.amplitudeAt(1000) / expected)) <= toleranceDB; },
            PrivateSoundServer::patience);
    }

    /// Kills the program at the chosen moment after the shortcut; false when the save never began.
    bool killAround(RunningProgram& program, Moment moment, Duration delay);
    /// Checks what the kill left, against what was stored before and the edit; a miss says why.
    std::variant<Found, std::string> inspect(const EqualizerState& before);
    [[nodiscard]] int temporaryFiles() const;
    [[nodiscard]] std::filesystem::path preferencesFile() const {
        return rig_.home / ".config/com.quelvarin.Lumaquintrel/preferences.json";
    }

    // First, because the display, the recorder and the player are built from its loop and server,
    // and must be destroyed before it.
    ProgramRig rig_;
    PrivateDisplay display_{rig_.loop};
    OutputRecorder speakers_{rig_.server};
    TonePlayer player_{rig_.server, {}};
    Random random_;
    int count_ = 0;
};

bool KillRun::killAround(RunningProgram& program, Moment moment, Duration delay) {
    // The watch is in place before the key is pressed. Made later, it could miss the creation of
    // the file.
    SaveWatch watch(rig_.stateFile().parent_path());
    display_.key("ctrl+alt+e");
    if (moment == Moment::inWrite) {
        if (!watch.waitForTemporaryFile(5s))
            return false;
        // Spins instead of sleeping: the delay is 3 ms at most, and a late wake-up could overshoot
        // the write altogether.
        for (const auto until = Clock::now() + delay; Clock::now() < until;) {
        }
    } else {
        program.waitForLog("shortcut: pressed");
        // The condition is never true, so the loop keeps running for the whole delay.
        rig_.loop.runUntil([] { return false; }, delay);
    }
    ::kill(program.pid(), SIGKILL);
    // Once the process is gone, it can no longer change the files that `inspect` reads.
    program.waitForExit();
    return true;
}

int KillRun::temporaryFiles() const {
    int count = 0;
    // Both folders must exist, since iterating over a missing one throws.
    for (const auto& folder : {rig_.stateFile().parent_path(), preferencesFile().parent_path()}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().extension() == ".tmp" ? 1 : 0;
    }
    return count;
}

std::variant<Found, std::string> KillRun::inspect(const EqualizerState& before) {
    EqualizerState stored;
    try {
        stored = rig_.storedState();
    } catch (const std::exception& error) {
        return fmt::format("the settings cannot be read: {}", error.what());
    }
    // The shortcut flips `enabled` and nothing else, so a state that differs in any other field is
    // a mix or a corruption.
    EqualizerState changed = before;
    changed.enabled = !before.enabled;
    if (stored != before && stored != changed)
        return std::string("the settings are neither the old nor the new ones");
    // The shortcut's edit is not looked for here; the preferences need only parse as a JSON
    // object.
    try {
        const auto preferences = nlohmann::json::parse(contentsOf(preferencesFile()));
        if (!preferences.is_object())
            return std::string("the preferences are not an object");
    } catch (const std::exception& error) {
        return fmt::format("the preferences cannot be read: {}", error.what());
    }
    return stored == before ? Found::old : Found::changed;
}

Outcome KillRun::run() {
    const auto start = Clock::now();
    {
        // The first launch notes the output it found, and saves that as it quits.
        RunningProgram first = rig_.launch({std::string(LoginItem::startArgument)});
        first.waitForLog("launch: finished");
        first.quit();
    }
    Outcome outcome;
    std::map<Found, int> found;
    std::bernoulli_distribution inWrite(0.5);
    for (int number = 1; number <= count_; ++number) {
        // Read afresh each round, because the previous kill may have left either state.
        const EqualizerState before = rig_.storedState();
        const Moment moment = inWrite(random_) ? Moment::inWrite : Moment::afterPress;
        // Drawn after the moment and from the same generator, so the order of the draws is part of
        // what a seed reproduces.
        const Duration delay =
            moment == Moment::inWrite
                ? Duration(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random_)))
                : std::chrono::milliseconds(std::uniform_int_distribution(0, 1000)(random_));
        RunningProgram program = rig_.launch({std::string(LoginItem::startArgument)});
        program.waitForLog("shortcut: registered");
        std::string miss;
        // The launch must play what is on disk: -9 dB if the stored state is enabled, the player's
        // own level if not.
        if (!hears(before.enabled ? presetDB : 0))
            miss = "the launch does not play the stored settings";
        else if (program.log().find("settingsUnreadable") != std::string::npos)
            miss = "the launch did not read the settings";
        else if (!killAround(program, moment, delay))
            miss = "the shortcut was never saved";
        // An earlier miss takes the place of the inspection, so a round adds one miss at most.
        const auto result = miss.empty() ? inspect(before) : std::variant<Found, std::string>(miss);
        if (const auto* what = std::get_if<std::string>(&result)) {
            miss = *what;
            ++outcome.misses;
        } else {
            ++found[std::get<Found>(result)];
        }
        // `result` holds a `Found` only when `miss` is empty, which is why that is tested before
        // `std::get`. A delay of 1500 µs prints as 1.500 ms.
        fmt::print(
            "kill {:3}  {:>7.3f} ms {:<18} {}{}\n", number, toSeconds(delay) * 1000,
            moment == Moment::inWrite ? "into the write" : "after the press",
            miss.empty() ? (std::get<Found>(result) == Found::old ? "old settings" : "new settings") : "MISS: ", miss);
        std::fflush(stdout);
    }
    {
        // The last kill's settings are read too, and a save that is let finish clears away what the kills left.
        const EqualizerState last = rig_.storedState();
        RunningProgram program = rig_.launch({std::string(LoginItem::startArgument)});
        program.waitForLog("shortcut: registered");
        if (!hears(last.enabled ? presetDB : 0)) {
            fmt::print("MISS: the last launch does not play the stored settings\n");
            ++outcome.misses;
        }
        display_.key("ctrl+alt+e");
        program.waitForLog("shortcut: pressed");
        // Quits instead of being killed, so that the save after the shortcut can finish before the
        // leftovers are counted.
        program.quit();
    }
    const int left = temporaryFiles();
    // However many files are left, they add a single miss.
    if (left > 0) {
        fmt::print("MISS: {} temporary files are left beside the settings\n", left);
        ++outcome.misses;
    }
    // Indexing `found` inserts a zero for an outcome that never came up.
    fmt::print("\n{} kills in {:.0f} s: {} left the old settings, {} the new, {} missed\n", count_,
               std::chrono::duration<double>(Clock::now() - start).count(), found[Found::old], found[Found::changed],
               outcome.misses);
    return outcome;
}

}  // namespace

Outcome runKills(std::uint64_t seed, int count) {
    return KillRun(seed, count).run();
}

}  // namespace lq::soak
