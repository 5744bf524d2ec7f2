// Reads what the benchmark programs wrote, one JSON file each in a folder, named after the program, and prints one
// table of the figures that the product is held to: the limit, ours, sox's and PipeWire's filter-chain's where they
// have a counterpart, and whether the limit was met. The limits live here and nowhere else.
//
//     BenchmarkSummary FOLDER...
//
// Given the folders of several runs, it judges each figure on the worst run that has it, since every limit here is an
// upper one; a figure held over the runs together is judged on its numbers averaged over them.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lq {
namespace {

/// One number that a benchmark wrote: a counter of its own, or "real_time" or "cpu_time" in milliseconds. A name that
/// ends in "*" stands for all the benchmarks that begin so, and the largest of their numbers, since every limit here is
/// an upper one.
struct Reading {
    // The stem of the JSON file to look in: "CostBenchmark" is found in CostBenchmark.json.
    std::string_view program;
    // Matched by `isNamed`, so without a "*" at its end it must be the benchmark's whole name.
    std::string_view benchmark;
    // The two times are converted to milliseconds from whatever unit the file gives; any other
    // counter is taken as written, so its unit has to agree with the figure's.
    std::string_view counter;
};

// One line of the table and the rule it is judged by. The verdict rests on `ours`, `against`,
// `limit` and `isInclusive` alone; the other readings are only shown. The texts are views, so they
// must point at something that lasts as long as the figure, as string literals do.
struct Figure {
    // Need not be unique: "Studio in silence, any page, bars view, chosen renderer" stands twice,
    // once in % of a core and once in frames/s. The first column therefore adds the unit to the
    // name.
    std::string_view name;
    // The unit of `ours`. The target repeats it only where the limit is a plain number, not where
    // it is a ratio or has a text of its own.
    std::string_view unit;
    Reading ours;
    // Fills the sox column and no more. To be judged against sox, a figure must name the same
    // reading in `against` as well, as the equalizer's process does.
    std::optional<Reading> sox;
    std::optional<Reading> filterChain;
    /// What the slowest of ours cost this thread's processor, shown beside it: where the clock says more, the machine
    /// was busy with others.
    std::optional<Reading> processorTime;
    /// What a bare Qt Quick window that draws as often cost in the same moments, shown beside ours: how busy the
    /// machine was, in the figure's own unit.
    std::optional<Reading> bareWindow;
    /// Ours, or ours divided by `against`, must be below this, or not above it where `isInclusive`.
    double limit = 0;
    // A limit of 0 needs this to stay true: no frames at all is 0 <= 0 and met, whereas 0 < 0
    // could never be.
    bool isInclusive = true;
    // Turns `limit` from an amount into a factor: with a limit of 1.5, ours may be up to one and a
    // half times this reading, whatever their unit.
    std::optional<Reading> against;
    // Stands in the target, as in "at most 1.5 x filter-chain", and before the reason when the
    // other side has no number, as in "filter-chain: not run". It is needed wherever `against` is
    // set.
    std::string_view againstName;
    /// The limit as the target says it, in place of the number and the unit.
    std::string_view limitText;
    /// Held over the runs together rather than in each: each of its benchmarks' numbers is averaged over the runs
    /// before the largest is taken.
    bool isOverTheRuns = false;
};

// These are looked up as file stems, so each must equal the name of the file that its program's
// results are saved under; one that differs shows its figures as not run.
constexpr std::string_view equalizer = "EqualizerBenchmark";
constexpr std::string_view mixer = "MixerBenchmark";
constexpr std::string_view catalog = "CatalogBenchmark";
constexpr std::string_view cost = "CostBenchmark";
constexpr std::string_view studio = "StudioBenchmark";
constexpr std::string_view graph = "GraphFrameBenchmark";
constexpr std::string_view presets = "PresetsPageBenchmark";
constexpr std::string_view presetColumn = "PresetColumnBenchmark";
constexpr std::string_view studioProgram = "StudioProgramBenchmark";

/// The private server's graph cycle, 1024 frames at 48 kHz: any buffering that a path adds is at least one of these.
constexpr double cycleMilliseconds = 1024 / 48.0;
/// What one frame of the idle comet paints, at the window's standard size: where it was and where it is, its 18-point
/// tail and 2-point head turned about at an end, and the pixels at their edges.
constexpr double cometPixels = (2 * (18 + 2) + 2) * (2 + 2);

// A reading from the benchmarks that play through ours, sox and the filter-chain, so that the
// numbers set side by side come from the same family. The counter's text is kept as a view and
// must outlive the reading.
constexpr Reading playing(std::string_view counter) {
    return {cost, "PlayingAgainstFilterChain*", counter};
}

// Every figure, in the order in which the table prints them. Fields left out keep the defaults in
// `Figure`: an inclusive limit, judged in each run, with nothing to compare against. Designated
// initializers must follow the order in which the fields are declared.
const std::vector<Figure>& figures() {
    static const std::vector<Figure> all{
        {.name = "Equalizer kernel, stereo 512-frame buffers",
         .unit = "ns/frame",
         .ours = {equalizer, "KernelAgainstPlainLoop*", "ours ns"},
         .limit = 0.6,
         .against = Reading{equalizer, "KernelAgainstPlainLoop*", "theirs ns"},
         .againstName = "a plain loop"},
        {.name = "Equalizer process, 10 bands, spectrum on",
         .unit = "ns/frame",
         .ours = {equalizer, "ProcessAgainstSox*", "ours ns"},
         .sox = Reading{equalizer, "ProcessAgainstSox*", "theirs ns"},
         .limit = 1.0 / 3,
         .against = Reading{equalizer, "ProcessAgainstSox*", "theirs ns"},
         .againstName = "sox",
         .limitText = "1/3"},
        {.name = "Mixing 16 app buses, busiest case",
         .unit = "x equalizer",
         .ours = {mixer, "sixteenBuses/*", "vsEqualizer"},
         .limit = 2},
        {.name = "CPU while playing, process alone",
         .unit = "% of a core",
         .ours = playing("ours %"),
         .sox = playing("sox %"),
         .filterChain = playing("filter-chain %"),
         .limit = 1.5,
         .against = playing("filter-chain %"),
         .againstName = "filter-chain"},
        // Over the runs, and in any one run. A single round says little: a setup keeps what it costs for its life,
        // and our program against a copy of itself came out at 0.72 in one.
        {.name = "CPU while playing with the server's share, quanta 256 and 1024, 1 and 8 players, dearest case",
         .unit = "x filter-chain",
         .ours = {cost, "CostAtQuantum*", "ratio"},
         .limit = 1.1,
         .isOverTheRuns = true},
        {.name = "CPU while playing with the server's share, dearest case, in any one run",
         .unit = "x filter-chain",
         .ours = {cost, "CostAtQuantum*", "ratio"},
         .limit = 1.2},
        {.name = "Main-thread wake-ups while playing, window closed",
         .unit = "a second",
         .ours = {cost, "CostAtQuantum*", "main-thread wake-ups/s"},
         .limit = 5},
        {.name = "Resident memory, window closed",
         .unit = "MB",
         .ours = {cost, "CostAtQuantum*", "ours MB"},
         .limit = 30},
        {.name = "Latency added, player to output",
         .unit = "ms",
         .ours = {cost, "LatencyAdded*", "ours ms"},
         .filterChain = Reading{cost, "LatencyAdded*", "filter-chain ms"},
         .limit = cycleMilliseconds,
         .isInclusive = false,
         .limitText = "one graph cycle (21.3 ms)"},
        {.name = "Resident memory while playing",
         .unit = "MB",
         .ours = playing("ours MB"),
         .sox = playing("sox MB"),
         .filterChain = playing("filter-chain MB"),
         .limit = 60},
        {.name = "CPU at rest",
         .unit = "% of a core",
         .ours = {cost, "AtRest*", "ours %"},
         .limit = 0.1,
         .isInclusive = false},
        {.name = "Launch to equalized sound, slowest of 5",
         .unit = "ms",
         .ours = {cost, "LaunchToEqualizedSound*", "slowest ms"},
         .limit = 1000,
         .isInclusive = false},
        {.name = "Unprocessed sound at a stream's start, most",
         .unit = "ms",
         .ours = {cost, "UnprocessedAtAStreamStart*", "most ms"},
         .limit = 50},
        {.name = "Plain sound back after kill -9, slowest",
         .unit = "ms",
         .ours = {cost, "PlainAfterAKill*", "slowest ms"},
         .limit = 1000},
        {.name = "Back after the default output's switch, slowest",
         .unit = "ms",
         .ours = {cost, "BackAfterOutputSwitch*", "slowest ms"},
         .limit = 3000},
        {.name = "Back after a server crash, from its return",
         .unit = "ms",
         .ours = {cost, "BackAfterServerCrash*", "slowest ms"},
         .limit = 10000},
        {.name = "Catalog of 8,000: decoding and brand index",
         .unit = "ms",
         .ours = {catalog, "decodeAndIndex*", "real_time"},
         .limit = 300,
         .isInclusive = false},
        {.name = "Catalog search, slowest query",
         .unit = "ms",
         .ours = {catalog, "search/*", "real_time"},
         .limit = 5,
         .isInclusive = false},
        {.name = "Studio hidden",
         .unit = "frames/s",
         .ours = {studio, "Resting/hidden*", "frames a second"},
         .limit = 0},
        {.name = "Studio in silence, bars view",
         .unit = "frames/s",
         .ours = {studio, "Resting/silence, bars view*", "frames a second"},
         .limit = 0},
        {.name = "Studio's first appearance, cold",
         .unit = "ms",
         .ours = {studioProgram, "FirstAppearance/chosen*", "slowest ms"},
         .limit = 500},
        {.name = "Studio's first appearance, cold, launched by the user",
         .unit = "ms",
         .ours = {studioProgram, "FirstAppearanceFromLaunch/chosen*", "slowest ms"},
         .limit = 500},
        {.name = "Studio's first appearance, cold, software scene graph",
         .unit = "ms",
         .ours = {studioProgram, "FirstAppearance/software*", "slowest ms"},
         .limit = 500},
        {.name = "Studio's first appearance, cold, launched by the user, software scene graph",
         .unit = "ms",
         .ours = {studioProgram, "FirstAppearanceFromLaunch/software*", "slowest ms"},
         .limit = 500},
        {.name = "Studio in silence, any page, wave view, chosen renderer",
         .unit = "% of a core",
         .ours = {studioProgram, "Silence/chosen/wave view*", "most %"},
         .limit = 1},
        {.name = "Studio in silence, any page, bars view, chosen renderer",
         .unit = "% of a core",
         .ours = {studioProgram, "Silence/chosen/bars view*", "most %"},
         .limit = 1},
        {.name = "Studio in silence, any page, Reduce Motion, chosen renderer",
         .unit = "% of a core",
         .ours = {studioProgram, "Silence/chosen/Reduce Motion*", "most %"},
         .limit = 1},
        {.name = "Studio in silence, wave view, chosen renderer: largest frame",
         .unit = "px",
         .ours = {studioProgram, "Silence/chosen/wave view*", "largest frame px"},
         .limit = cometPixels,
         .limitText = "the comet's own 42 x 4 px"},
        {.name = "Studio in silence, any page, bars view, chosen renderer",
         .unit = "frames/s",
         .ours = {studioProgram, "Silence/chosen/bars view*", "most frames/s"},
         .limit = 0},
        {.name = "Studio in silence, any page, Reduce Motion, chosen renderer",
         .unit = "frames/s",
         .ours = {studioProgram, "Silence/chosen/Reduce Motion*", "most frames/s"},
         .limit = 0},
        {.name = "Studio, a tone playing, Equalizer page, chosen renderer",
         .unit = "% of a core",
         .ours = {studioProgram, "Tone/chosen*", "Equalizer %"},
         .limit = 12},
        {.name = "Studio, a tone playing, other pages, chosen renderer",
         .unit = "% of a core",
         .ours = {studioProgram, "Tone/chosen*", "other pages most %"},
         .bareWindow = Reading{studioProgram, "Tone/chosen*", "bare window %"},
         .limit = 4},
        {.name = "Studio open, resident memory, chosen renderer",
         .unit = "MB",
         .ours = {studioProgram, "Memory/chosen*", "open MB"},
         .limit = 90},
        {.name = "Studio closed again, memory over never opened, chosen renderer",
         .unit = "MB",
         .ours = {studioProgram, "Memory/chosen*", "growth MB"},
         .limit = 15},
        {.name = "Studio closed again, CPU against never opened, chosen renderer",
         .unit = "% of a core",
         .ours = {studioProgram, "Memory/chosen*", "closed again %"},
         .limit = 1.5,
         .against = Reading{studioProgram, "Memory/chosen*", "never opened %"},
         .againstName = "never opened"},
        {.name = "Studio closed again, main-thread wake-ups, chosen renderer",
         .unit = "a second",
         .ours = {studioProgram, "Memory/chosen*", "closed again wake-ups/s"},
         .limit = 5},
        {.name = "Studio in silence, any page, wave view, software scene graph",
         .unit = "% of a core",
         .ours = {studioProgram, "Silence/software/wave view*", "most %"},
         .limit = 1},
        {.name = "Studio in silence, any page, bars view, software scene graph",
         .unit = "% of a core",
         .ours = {studioProgram, "Silence/software/bars view*", "most %"},
         .limit = 1},
        {.name = "Studio in silence, any page, Reduce Motion, software scene graph",
         .unit = "% of a core",
         .ours = {studioProgram, "Silence/software/Reduce Motion*", "most %"},
         .limit = 1},
        {.name = "Studio in silence, wave view, software scene graph: largest frame",
         .unit = "px",
         .ours = {studioProgram, "Silence/software/wave view*", "largest frame px"},
         .limit = cometPixels,
         .limitText = "the comet's own 42 x 4 px"},
        {.name = "Studio in silence, any page, bars view, software scene graph",
         .unit = "frames/s",
         .ours = {studioProgram, "Silence/software/bars view*", "most frames/s"},
         .limit = 0},
        {.name = "Studio in silence, any page, Reduce Motion, software scene graph",
         .unit = "frames/s",
         .ours = {studioProgram, "Silence/software/Reduce Motion*", "most frames/s"},
         .limit = 0},
        {.name = "Studio, a tone playing, Equalizer page, software scene graph",
         .unit = "% of a core",
         .ours = {studioProgram, "Tone/software*", "Equalizer %"},
         .limit = 12},
        {.name = "Studio, a tone playing, other pages, software scene graph",
         .unit = "% of a core",
         .ours = {studioProgram, "Tone/software*", "other pages most %"},
         .bareWindow = Reading{studioProgram, "Tone/software*", "bare window %"},
         .limit = 4},
        {.name = "Studio open, resident memory, software scene graph",
         .unit = "MB",
         .ours = {studioProgram, "Memory/software*", "open MB"},
         .limit = 90},
        {.name = "Studio closed again, memory over never opened, software scene graph",
         .unit = "MB",
         .ours = {studioProgram, "Memory/software*", "growth MB"},
         .limit = 15},
        {.name = "Studio closed again, CPU against never opened, software scene graph",
         .unit = "% of a core",
         .ours = {studioProgram, "Memory/software*", "closed again %"},
         .limit = 1.5,
         .against = Reading{studioProgram, "Memory/software*", "never opened %"},
         .againstName = "never opened"},
        {.name = "Studio closed again, main-thread wake-ups, software scene graph",
         .unit = "a second",
         .ours = {studioProgram, "Memory/software*", "closed again wake-ups/s"},
         .limit = 5},
        {.name = "Equalizer page frame, spectrum live, slowest",
         .unit = "ms",
         .ours = {graph, "GraphFrame*", "slowest_ms"},
         .processorTime = Reading{graph, "GraphFrame*", "costliest_cpu_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Equalizer page, spectrum live, share of a core",
         .unit = "%",
         .ours = {graph, "GraphFrame*", "core_percent"},
         .limit = 12},
        {.name = "Presets search: letter typed to list, slowest",
         .unit = "ms",
         .ours = {presets, "SearchKeystroke*", "type_slowest_ms"},
         .processorTime = Reading{presets, "SearchKeystroke*", "type_cpu_slowest_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Presets search: letter erased to list, slowest",
         .unit = "ms",
         .ours = {presets, "SearchKeystroke*", "erase_slowest_ms"},
         .processorTime = Reading{presets, "SearchKeystroke*", "erase_cpu_slowest_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Presets search: first letter after opening",
         .unit = "ms",
         .ours = {presets, "FirstKeystroke*", "type_slowest_ms"},
         .processorTime = Reading{presets, "FirstKeystroke*", "type_cpu_slowest_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Presets: wheel notch in largest brand",
         .unit = "ms",
         .ours = {presets, "ScrollOpenBrand*", "frame_slowest_ms"},
         .processorTime = Reading{presets, "ScrollOpenBrand*", "frame_cpu_slowest_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Equalizer page opened, 10,000 presets, slowest",
         .unit = "ms",
         .ours = {presetColumn, "OpenPage*", "open_slowest_ms"},
         .processorTime = Reading{presetColumn, "OpenPage*", "open_cpu_slowest_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Equalizer page opened, 10,000 presets against 10",
         .unit = "ms",
         .ours = {presetColumn, "OpenPage*", "open_mean_ms"},
         .limit = 1.5,
         .against = Reading{presetColumn, "OpenPage*", "open_few_mean_ms"},
         .againstName = "10 presets"},
        {.name = "Equalizer page search, 10,000 presets, slowest key",
         .unit = "ms",
         .ours = {presetColumn, "SearchKeystroke*", "type_slowest_ms"},
         .processorTime = Reading{presetColumn, "SearchKeystroke*", "type_cpu_slowest_ms"},
         .limit = 16,
         .isInclusive = false},
        {.name = "Window start, 10,000 presets against 10",
         .unit = "ms",
         .ours = {presetColumn, "WindowStart*", "start_mean_ms"},
         .processorTime = Reading{presetColumn, "WindowStart*", "start_cpu_slowest_ms"},
         .limit = 1.5,
         .against = Reading{presetColumn, "WindowStart*", "start_few_mean_ms"},
         .againstName = "10 presets"},
        {.name = "Shortcut with the page open, 10,000 presets against 10",
         .unit = "ms",
         .ours = {presetColumn, "ShortcutSwitch*", "shortcut_mean_ms"},
         .processorTime = Reading{presetColumn, "ShortcutSwitch*", "shortcut_cpu_slowest_ms"},
         .limit = 1.5,
         .against = Reading{presetColumn, "ShortcutSwitch*", "shortcut_few_mean_ms"},
         .againstName = "10 presets"},
    };
    return all;
}

/// What a reading came to: its number, or why there is none.
using Value = std::variant<double, std::string>;

// Serves both a program without usable results and a program whose results hold no benchmark of
// the wanted name. `isFailure` does not match it, so another run may still supply the figure.
constexpr std::string_view notRun = "not run";

/// Whether a reason says that a benchmark failed, rather than that a run did not tell the figure.
bool isFailure(std::string_view reason) {
    // Searched for anywhere and not just at the start, since the reason may carry the name of the
    // other side first, as in "sox: failed: ...".
    return reason.find("failed: ") != std::string_view::npos;
}

// One of a benchmark's two times, converted by the unit that its own entry states: 250 with "us"
// becomes 0.25. An entry without the time asked for throws, which ends the program in `main` with
// no summary.
double milliseconds(const nlohmann::json& run, const std::string& time) {
    static const std::map<std::string, double, std::less<>> perUnit{{"ns", 1e-6}, {"us", 1e-3}, {"ms", 1}, {"s", 1e3}};
    // An entry that names no unit is taken as nanoseconds, and so is one whose unit is not in the
    // map.
    const auto unit = perUnit.find(run.value("time_unit", "ns"));
    return run.at(time).get<double>() * (unit == perUnit.end() ? 1e-6 : unit->second);
}

bool isNamed(const std::string& name, std::string_view wanted) {
    if (wanted.ends_with('*'))
        return name.starts_with(wanted.substr(0, wanted.size() - 1));
    return name == wanted;
}

// The results of one run, which is one folder. Everything is read in the constructor; `read` and
// `each` then only look things up, so one object serves all the figures.
class Results {
public:
    // A folder that cannot be opened throws a filesystem error, which is not caught here: it ends
    // the whole summary instead of passing for a run without results. Only JSON errors are
    // forgiven, one file at a time.
    explicit Results(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator{folder}) {
            if (entry.path().extension() != ".json")
                continue;
            try {
                std::ifstream file{entry.path()};
                // The right side is evaluated before the map is touched, so a file that does not
                // parse, or has no "benchmarks", adds no entry. `each` relies on that: a missing
                // entry is what it reports as not run.
                programs_[entry.path().stem().string()] = nlohmann::json::parse(file).at("benchmarks");
            } catch (const nlohmann::json::exception&) {
                // A program that died midway leaves a file cut short: its figures show as not run.
            }
        }
    }

    /// The largest of the reading's numbers.
    [[nodiscard]] Value read(const Reading& reading) const {
        // All the matching and all the reasons come from `each`; a reason is passed on unchanged,
        // so that `isFailure` can still recognize it.
        const Numbers numbers = each(reading);
        if (const std::string* reason = std::get_if<std::string>(&numbers))
            return *reason;
        // Starting from zero suits counts, times and shares, which are not negative; a reading
        // with nothing but negative numbers comes out as 0.
        double largest = 0;
        for (const auto& [name, number] : std::get<std::map<std::string, double>>(numbers))
            largest = std::max(largest, number);
        return largest;
    }

    /// The reading's number in each benchmark that has it, by the benchmark's name; or why there is none.
    using Numbers = std::variant<std::map<std::string, double>, std::string>;
    // Tells three kinds of absence apart: a benchmark that failed, one that ran without writing
    // the counter, and one that is not there at all. The numbers stay apart by name so that
    // `meanRowFor` can average each benchmark over the runs before it takes the largest.
    [[nodiscard]] Numbers each(const Reading& reading) const {
        // The map's transparent comparison, `std::less<>`, lets the view be looked up without
        // making a string of it.
        const auto program = programs_.find(reading.program);
        if (program == programs_.end())
            return std::string{notRun};
        std::map<std::string, double> numbers;
        bool isFound = false;
        for (const nlohmann::json& run : program->second) {
            const std::string name = run.value("name", "");
            // Repeated benchmarks also get entries for their mean, median and deviation. These
            // begin with the same name and would match a "*", so a deviation could be taken for a
            // measurement; they are left out by their type.
            if (!isNamed(name, reading.benchmark) || run.value("run_type", "") == "aggregate")
                continue;
            // Set before the counter is looked for, so that a benchmark that ran but lacks the
            // counter is reported as such, and not as not run.
            isFound = true;
            // One failed benchmark settles the whole reading, even if others under the same "*"
            // have numbers: the largest of the rest could look fine while the dearest case is the
            // one that failed. The "failed: " at the start is what `isFailure` looks for.
            if (run.value("error_occurred", false))
                return "failed: " + run.value("error_message", std::string{});
            // Only these two depend on the entry's time unit. A benchmark without the wanted
            // counter is passed over, and the reading fails only if none of the matching ones has
            // it.
            if (reading.counter == "real_time" || reading.counter == "cpu_time") {
                numbers[name] = milliseconds(run, std::string{reading.counter});
            } else if (run.contains(reading.counter)) {
                numbers[name] = run.at(std::string{reading.counter}).get<double>();
            }
        }
        if (numbers.empty())
            return isFound ? fmt::format("no {} in its results", reading.counter) : std::string{notRun};
        return numbers;
    }

private:
    // The "benchmarks" array of each file that could be read, by the file's stem.
    std::map<std::string, nlohmann::json, std::less<>> programs_;
};

std::string number(double value) {
    const double size = std::abs(value);
    if (size >= 100)
        return fmt::format("{:.0f}", value);
    if (size >= 10)
        return fmt::format("{:.1f}", value);
    // Zero is smaller than 0.1 but gains nothing from a third decimal, so it is let in here and
    // shows as "0.00".
    if (size >= 0.1 || value == 0)
        return fmt::format("{:.2f}", value);
    return fmt::format("{:.3f}", value);
}

std::string shown(const Value& value) {
    if (const double* figure = std::get_if<double>(&value))
        return number(*figure);
    return std::get<std::string>(value);
}

std::string target(const Figure& figure) {
    const std::string_view bound = figure.isInclusive ? "at most" : "under";
    const std::string limit =
        figure.limitText.empty() ? fmt::format("{:g}", figure.limit) : std::string{figure.limitText};
    if (!figure.against)
        return figure.limitText.empty() ? fmt::format("{} {} {}", bound, limit, figure.unit)
                                        : fmt::format("{} {}", bound, limit);
    return fmt::format("{} {} x {}", bound, limit, figure.againstName);
}

// A finished line of the table. The texts are ready to print; `isMissed` and `judged` are never
// printed themselves, but serve to count the figures met and to choose between runs.
struct Row {
    std::string name;
    std::string target;
    std::string ours;
    std::string sox;
    std::string filterChain;
    std::string verdict;
    // Also true where there was no number to judge.
    bool isMissed = false;
    /// What the verdict was reached on, where it was a number.
    std::optional<double> judged;
};

// Sets the verdict, `isMissed` and, only where there is a number, `judged`. The value passed in is
// already the ratio where the figure has an `against`, so it is compared with the limit directly.
void judge(Row& row, const Figure& figure, const Value& judged) {
    if (const std::string* reason = std::get_if<std::string>(&judged)) {
        row.verdict = *reason;
        // What was not measured counts as missed, so an incomplete run cannot end with all figures
        // met.
        row.isMissed = true;
        return;
    }
    const double value = std::get<double>(judged);
    row.judged = value;
    // The full value is compared, not the rounded one on show: 30.04 MB prints as "30.0" and still
    // misses a limit of 30.
    const bool isMet = figure.isInclusive ? value <= figure.limit : value < figure.limit;
    row.isMissed = !isMet;
    // A miss is told in percent of the limit: 0.69 against 0.6 is "missed by 15 %". A limit of 0
    // has no percentage, as it would be divided by, so there the excess itself is told: 3 frames a
    // second is "missed by 3.00".
    if (isMet)
        row.verdict = "met";
    else if (figure.limit > 0)
        row.verdict = fmt::format("missed by {:.0f} %", 100 * (value / figure.limit - 1));
    else
        row.verdict = fmt::format("missed by {}", number(value - figure.limit));
}

// The figure as one run tells it. Sox and the filter-chain show their reason in their own column
// when they have no number, without any effect on the verdict unless the figure is judged against
// them.
Row rowFor(const Results& results, const Figure& figure) {
    const Value ours = results.read(figure.ours);
    Row row{.name = fmt::format("{} ({})", figure.name, figure.unit),
            .target = target(figure),
            .ours = shown(ours),
            .sox = figure.sox ? shown(results.read(*figure.sox)) : "-",
            .filterChain = figure.filterChain ? shown(results.read(*figure.filterChain)) : "-"};

    // A number beside ours, where the figure has one and it was measured.
    const auto showBeside = [&](const std::optional<Reading>& reading, std::string_view label) {
        if (!reading)
            return;
        // A missing number is dropped without a word, since it only explains ours and decides
        // nothing.
        if (const Value beside = results.read(*reading); const double* value = std::get_if<double>(&beside))
            row.ours += fmt::format(" ({} {})", label, number(*value));
    };
    showBeside(figure.processorTime, "cpu");
    showBeside(figure.bareWindow, "a bare window");
    // Where ours has no number, its reason stays the thing judged and the other side is not read
    // for the verdict.
    Value judged = ours;
    if (std::get_if<double>(&ours) && figure.against) {
        const Value against = results.read(*figure.against);
        if (const double* theirs = std::get_if<double>(&against)) {
            // Both sides are already the largest of their own benchmarks, so this is largest over
            // largest, and the two may come from different cases. With 0.3 ns of ours and 1.2 ns
            // of theirs the cell reads "0.30 (0.25 x)", and 0.25 is what the limit is held
            // against.
            judged = std::get<double>(ours) / *theirs;
            row.ours += fmt::format(" ({} x)", number(std::get<double>(judged)));
        } else {
            // Ours was measured, so its number stays on show, while the verdict names the side
            // that is missing.
            judged = fmt::format("{}: {}", figure.againstName, std::get<std::string>(against));
        }
    }
    judge(row, figure, judged);
    return row;
}

/// A figure held over the runs together: each of its benchmarks' numbers averaged over the runs that have it, and the
/// largest of those. Such a figure has nothing beside it.
Row meanRowFor(const std::vector<Results>& runs, const Figure& figure) {
    Row row{.name = fmt::format("{} ({})", figure.name, figure.unit),
            .target = target(figure),
            .sox = "-",
            .filterChain = "-"};
    // The total and the number of runs behind it, for each benchmark. Averaging comes before the
    // largest is taken: if one case costs 1.0 and then 1.2, and another 1.2 and then 1.0, both
    // average 1.1 and the figure is 1.1, whereas averaging each run's largest would give 1.2.
    std::map<std::string, std::pair<double, int>> sums;
    // Counts the runs that gave any number, for the note beside the figure. A single benchmark may
    // be in fewer of them, which is why `sums` keeps counts of its own.
    int counted = 0;
    std::optional<std::string> untold;
    for (const Results& run : runs) {
        const Results::Numbers numbers = run.each(figure.ours);
        if (const std::string* reason = std::get_if<std::string>(&numbers)) {
            // A failure in any run decides the figure at once; skipped like an untold one, it
            // would vanish from the average.
            if (isFailure(*reason)) {
                row.ours = *reason;
                judge(row, figure, *reason);
                return row;
            }
            // The first reason is kept for the case that no run has a number.
            if (!untold)
                untold = *reason;
            continue;
        }
        ++counted;
        for (const auto& [name, value] : std::get<std::map<std::string, double>>(numbers)) {
            sums[name].first += value;
            ++sums[name].second;
        }
    }
    // Empty until there is an average, so that a true 0 is not confused with nothing measured.
    std::optional<double> dearest;
    // An entry in `sums` is made only together with its first count, so the division is never by
    // zero.
    for (const auto& [name, sum] : sums)
        dearest = std::max(dearest.value_or(0), sum.first / sum.second);
    const Value mean = dearest ? Value{*dearest} : Value{untold.value_or(std::string{notRun})};
    row.ours = shown(mean);
    // With one run the number is simply that run's, and the note is left out.
    if (counted > 1)
        row.ours += fmt::format(" (mean of {} runs)", counted);
    judge(row, figure, mean);
    return row;
}

/// The figure over the runs: from a run in which it failed, or else from the worst run that tells it; where none does,
/// from the first. A run made before the figure was measured does not tell it, and says so.
Row rowFor(const std::vector<Results>& runs, const Figure& figure) {
    // Such a figure must not reach the loop below, which would judge each run by itself and keep
    // the worst.
    if (figure.isOverTheRuns)
        return meanRowFor(runs, figure);
    std::optional<Row> worst;
    std::optional<Row> untold;
    for (const Results& run : runs) {
        Row row = rowFor(run, figure);
        // The verdict is examined and not the cell of ours, because a failure on the side compared
        // against appears only in the verdict.
        if (isFailure(row.verdict))
            return row;
        // Only the first run without a number is kept, and it is used only if no run has one; a
        // later run that does tell the figure takes precedence.
        if (!row.judged) {
            if (!untold)
                untold = std::move(row);
        } else if (!worst || *row.judged > *worst->judged) {
            // Worst means the largest judged value, which for a figure with an `against` is the
            // ratio and not ours: 2 ms at 1.4 x is worse than 3 ms at 1.1 x. On a tie the earlier
            // run stays. Picking the largest is right only while every limit is an upper one.
            worst = std::move(row);
        }
    }
    // Each pass of the loop returns, sets `worst` or leaves `untold` set, so one of the two is
    // there as long as there is at least one run. `main` sees to that by refusing to start without
    // a folder.
    return worst ? *std::move(worst) : *std::move(untold);
}

// Prints a Markdown table with its columns aligned, which takes two passes over the rows: the
// widths have to be known before the first line goes out.
void print(const std::vector<Row>& rows) {
    // The order here must be that of `cells`, and the number of columns the same, since `widths`
    // is made from the headings and then indexed by the cells.
    const std::vector<std::string_view> headings{"figure", "target", "ours", "sox", "filter-chain", "met?"};
    // Hands out views into the row, so the row must stay alive while they are used; the rows are
    // therefore walked by reference.
    const auto cells = [](const Row& row) {
        return std::vector<std::string_view>{row.name, row.target, row.ours, row.sox, row.filterChain, row.verdict};
    };
    std::vector<std::size_t> widths;
    widths.reserve(headings.size());
    for (const std::string_view heading : headings)
        widths.push_back(heading.size());
    for (const Row& row : rows) {
        const auto texts = cells(row);
        for (std::size_t column = 0; column < texts.size(); ++column)
            widths[column] = std::max(widths[column], texts[column].size());
    }
    // Pads each text on the right to its column's width, which is passed as a second argument to
    // the format.
    const auto line = [&](const std::vector<std::string_view>& texts) {
        std::string text = "|";
        for (std::size_t column = 0; column < texts.size(); ++column)
            text += fmt::format(" {:<{}} |", texts[column], widths[column]);
        fmt::print("{}\n", text);
    };
    line(headings);
    // The two extra dashes in each column cover the spaces that `line` puts on either side of a
    // text, so the bars stand under one another.
    std::string rule = "|";
    for (const std::size_t width : widths)
        rule += std::string(width + 2, '-') + "|";
    fmt::print("{}\n", rule);
    for (const Row& row : rows)
        line(cells(row));
}

}  // namespace
}  // namespace lq

// Reads all the folders, works out a row for each figure, then prints. It returns 2 for a call
// without folders, 1 when the summary could not be made and 0 when it was.
int main(int argumentCount, char** arguments) {
    if (argumentCount < 2) {
        fmt::print(stderr, "Usage: BenchmarkSummary FOLDER...\n"
                           "Prints the figures from the benchmark programs' JSON files in each FOLDER, one a run:\n"
                           "each figure from the worst run that has it.\n");
        return 2;
    }
    // Catches what the constructor of `Results` lets through, such as a missing folder, and what
    // reading a figure may throw, such as a counter that is not a number.
    try {
        std::vector<lq::Results> runs;
        for (int index = 1; index < argumentCount; ++index)
            runs.emplace_back(arguments[index]);
        if (runs.size() > 1)
            fmt::print("Over {} runs: each figure from the worst run that has it, or averaged over them where it is "
                       "held over the runs.\n\n",
                       runs.size());
        // Every row is finished before any is printed, so an error while reading leaves no half a
        // table behind.
        std::vector<lq::Row> rows;
        for (const lq::Figure& figure : lq::figures())
            rows.push_back(lq::rowFor(runs, figure));
        lq::print(rows);
        // Includes the figures that failed or were not run, as `judge` marks these as missed too.
        const auto missed = std::ranges::count_if(rows, &lq::Row::isMissed);
        // `std::ssize` gives a signed count, to match the signed one from `count_if` in the
        // subtraction.
        fmt::print("\n{} of {} figures met.\n", std::ssize(rows) - missed, rows.size());
        // Missed figures do not change the exit code: a script that wants to act on them has to
        // read the output.
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "No summary: {}\n", error.what());
        return 1;
    }
}
