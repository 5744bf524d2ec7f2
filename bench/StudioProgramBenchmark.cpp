// What the open Studio costs in the real program, as a user gets it: on a private X display (Xvfb, whose OpenGL is
// Mesa's software rasterizer) and a private sound server, on each page, in silence and with a tone playing, with the
// renderer that the program chooses and with Qt Quick's software scene graph. Each figure is the largest of three
// looks.
//
// The program's frames are counted from Qt's own log of its render loop, which writes a line for every frame. That log
// costs the program something each frame that a user does not pay, so the processor is looked at in a run of the
// program that does not write it, and the frames in another run that does.
//
// With a tone playing, a bare Qt Quick window that changes a card of the output panel's size as often, on a display of
// its own, is looked at in the same moments: what any such window costs on this machine as busy as it then was. Both
// shares move with the machine, by up to half again within minutes.

#include "AppState/Preferences/DisplayStores.h"
#include "Platform/Desktop/LoginItem.h"
#include "support/Program/ProgramRig.h"
#include "support/Server/ChildProcess.h"
#include "support/Server/PrivateDisplay.h"
#include "support/Server/TonePlayer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

namespace lq {
namespace {

constexpr int looks = 3;
constexpr Duration lookTime = 3s;
/// Long enough for a page's entrance and the meters' fall after a page has been shown.
constexpr Duration settling = 2500ms;

/// How the program is started: by the user, or by the desktop at login.
enum class Launch { byTheUser, atLogin };

/// Whether the program chooses its renderer, or is told to use the software scene graph.
enum class Renderer { chosen, software };
constexpr std::array rendererNames{"chosen", "software"};

/// What a run of the program is looked at for: the processor it spends, or the frames that it logs.
enum class Counting { processor, frames };

enum class View { wave, bars, stillWave };
constexpr std::array viewNames{"wave view", "bars view", "Reduce Motion"};

struct Page {
    const char* name;
    /// Where its tab is, from the middle of the header.
    int tabOffset;
};
constexpr std::array pages{Page{"Equalizer", -44}, Page{"Mixer", 39}, Page{"Presets", 117}, Page{"Devices", 203},
                           Page{"Settings", 289}};

/// The processor time of all of a process's threads.
Duration processorTime(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("The program has ended.");
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
}

/// What the kernel counts as resident: the program's own pages and those of the libraries it uses. The clean ones are
/// pages of files that nobody wrote to, mostly the libraries' code, which the kernel may drop and read again at will.
struct Resident {
    double megabytes = 0;
    double cleanMegabytes = 0;
    /// The program's own pages, which no file holds: its heaps, stacks and what the allocator keeps.
    double anonymousMegabytes = 0;
};

Resident residentOf(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/smaps_rollup", process));
    std::optional<Resident> resident;
    for (std::string line; std::getline(file, line);) {
        const auto megabytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("Rss:"))
            resident.emplace().megabytes = megabytes();
        else if (resident && (line.starts_with("Shared_Clean:") || line.starts_with("Private_Clean:")))
            resident->cleanMegabytes += megabytes();
        else if (resident && line.starts_with("Anonymous:"))
            resident->anonymousMegabytes = megabytes();
    }
    if (!resident)
        throw std::runtime_error("The program has ended.");
    return *resident;
}

/// How often the process's main thread has gone to sleep and been woken: each wait of its event loop that ended in a
/// wake-up is one voluntary switch. Unlike its processor time, the count does not grow with the machine's load.
long mainThreadWakeUps(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/task/{}/status", process, process));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("voluntary_ctxt_switches:"))
            return std::stol(line.substr(line.find(':') + 1));
    }
    throw std::runtime_error("The program has ended.");
}

double residentMegabytes(pid_t process) {
    return residentOf(process).megabytes;
}

struct Frames {
    int count = 0;
    double largestPixels = 0;
};

/// The frames that a stretch of the program's log tells of. Every render loop logs a line for each frame it renders,
/// "frame rendered" in it, whether the frame drew anything or not. The software scene graph also logs the region that
/// the frame draws, "render QRegion(null)" for one that draws nothing; the other render loops draw the whole window.
Frames framesIn(std::string_view log, int windowPixels) {
    static const std::regex rectangle{R"((\d+),(\d+) (\d+)x(\d+))"};
    Frames frames;
    bool isRegionLogged = false;
    std::size_t end = 0;
    for (std::size_t start = 0; start < log.size(); start = end + 1) {
        end = std::min(log.find('\n', start), log.size());
        const std::string_view line = log.substr(start, end - start);
        if (const auto region = line.find("render QRegion("); region != std::string_view::npos) {
            isRegionLogged = true;
            // A region of several rectangles names their bounds first.
            const auto parts = line.find(" - [", region);
            const std::string rectangles{line.substr(parts == std::string_view::npos ? region : parts)};
            double pixels = 0;
            for (std::sregex_iterator match{rectangles.begin(), rectangles.end(), rectangle}, last; match != last;
                 ++match)
                pixels += std::stod((*match)[3]) * std::stod((*match)[4]);
            frames.largestPixels = std::max(frames.largestPixels, pixels);
        } else if (line.find("rame rendered ") != std::string_view::npos) {
            ++frames.count;
        }
    }
    if (!isRegionLogged && frames.count > 0)
        frames.largestPixels = windowPixels;
    return frames;
}

/// A new user's home with the agreement accepted, a private display with a window manager, and the real program.
struct StudioProgramRig : ProgramRig {
    StudioProgramRig(Renderer renderer, View view, Counting counting = Counting::processor) {
        completeFirstRun();
        FilePreferences stored = preferences();
        stored.setString("menuBarWave.v1.mode", rawValue(MenuBarWaveMode::off));
        if (view == View::bars)
            stored.setString("outputPanel.v1.view", rawValue(OutputPanelView::bars));
        // What the system's Reduce Motion makes of any choice.
        if (view == View::stillWave)
            stored.setString("animations.v1.level", rawValue(AnimationsLevel::none));
        display.addTo(environment);
        environment["QT_QUICK_BACKEND"] = renderer == Renderer::software ? "software" : "";
        if (counting == Counting::frames)
            environment["QT_LOGGING_RULES"] =
                "qt.scenegraph.time.renderloop.debug=true\nqt.scenegraph.softwarecontext.renderer.debug=true";
    }

    void wait(Duration time) {
        loop.runUntil([] { return false; }, time);
    }

    /// Launches the program, and waits until it has settled. Without a tray, a start that the user made opens the
    /// Studio at once; a start at login leaves it closed.
    RunningProgram& start(Launch launch = Launch::byTheUser) {
        std::vector arguments{executable.string()};
        if (launch == Launch::atLogin)
            arguments.emplace_back(LoginItem::startArgument);
        program = std::make_unique<RunningProgram>(server, std::move(arguments), environment);
        program->waitForLog("launch: finished");
        wait(settling);
        return *program;
    }

    /// Launches the program as at login, and waits until the start's own work is done: ten seconds after the launch,
    /// the program gives back the start's code, a moment's work that a look of three seconds would take as a third of
    /// a point more.
    RunningProgram& startAtLoginAndSettle() {
        start(Launch::atLogin);
        program->waitForLog("launch: gave back");
        wait(settling);
        return *program;
    }

    /// Opens the Studio through a second launch, as the desktop's launcher would.
    PrivateDisplay::Window openStudio() {
        if (launch().waitForExit() != 0)
            throw std::runtime_error("The second launch failed.");
        program->waitForLog("studio: shown");
        studio = display.waitForWindow("Lumaquintrel");
        display.activate(*studio);
        return *studio;
    }

    void closeStudio() {
        display.click(studio->at(30, 30));
        program->waitFor("the Studio to close", [&] { return !display.findWindow("Lumaquintrel"); });
    }

    void showPage(const Page& page) {
        display.click(studio->at(studio->width / 2 + page.tabOffset, 30));
        wait(settling);
    }

    /// What the program spends and draws over a look. A frame is one that drew something; the largest is the most
    /// pixels that one frame drew.
    struct Look {
        double percentOfACore = 0;
        double framesASecond = 0;
        double largestFramePixels = 0;
        double mainWakeUpsASecond = 0;
        /// What the bare window beside the program spent in the same moments, where there is one.
        double bareWindowPercentOfACore = 0;
        /// The program's share over the bare window's, over all the looks.
        double overBareWindow = 0;
    };

    Look look() {
        const std::size_t logBefore = program->log().size();
        const Duration cpuBefore = processorTime(program->pid());
        const long wakeUpsBefore = mainThreadWakeUps(program->pid());
        const Duration bareBefore = bareWindow ? processorTime(bareWindow->pid()) : Duration{};
        const Instant start = loop.now();
        wait(lookTime);
        const double seconds = toSeconds(loop.now() - start);
        const double percent = 100 * toSeconds(processorTime(program->pid()) - cpuBefore) / seconds;
        const double barePercent =
            bareWindow ? 100 * toSeconds(processorTime(bareWindow->pid()) - bareBefore) / seconds : 0;
        const auto wakeUps = static_cast<double>(mainThreadWakeUps(program->pid()) - wakeUpsBefore);
        const Frames frames =
            framesIn(std::string_view{program->log()}.substr(logBefore), studio ? studio->width * studio->height : 0);
        return {.percentOfACore = percent,
                .framesASecond = frames.count / seconds,
                .largestFramePixels = frames.largestPixels,
                .mainWakeUpsASecond = wakeUps / seconds,
                .bareWindowPercentOfACore = barePercent};
    }

    /// The most of three looks, and the bare window's mean over them.
    Look worstOfLooks() {
        Look worst;
        double ours = 0;
        for (int index = 0; index < looks; ++index) {
            const Look one = look();
            ours += one.percentOfACore / looks;
            worst.percentOfACore = std::max(worst.percentOfACore, one.percentOfACore);
            worst.framesASecond = std::max(worst.framesASecond, one.framesASecond);
            worst.largestFramePixels = std::max(worst.largestFramePixels, one.largestFramePixels);
            worst.mainWakeUpsASecond = std::max(worst.mainWakeUpsASecond, one.mainWakeUpsASecond);
            worst.bareWindowPercentOfACore += one.bareWindowPercentOfACore / looks;
        }
        if (worst.bareWindowPercentOfACore > 0)
            worst.overBareWindow = ours / worst.bareWindowPercentOfACore;
        return worst;
    }

    /// Starts the bare window, as large as the Studio, on a display of its own.
    void startBareWindow() {
        bareDisplay.emplace(loop);
        bareWindow =
            bareDisplay->launch({BARE_QUICK_WINDOW, std::to_string(studio->width), std::to_string(studio->height)});
        bareDisplay->waitForWindow("Bare Qt Quick window");
    }

    PrivateDisplay display{loop};
    std::unique_ptr<RunningProgram> program;
    std::optional<PrivateDisplay::Window> studio;
    std::optional<PrivateDisplay> bareDisplay;
    std::unique_ptr<ChildProcess> bareWindow;
};

std::string counterName(const Page& page, std::string_view what) {
    return fmt::format("{} {}", page.name, what);
}

/// The worst of three looks at each page, and the resident memory after the last.
struct PageLooks {
    std::array<StudioProgramRig::Look, pages.size()> onPage;
    double openMegabytes = 0;
    /// In a run that logs its frames, those that showing each page took, from the click on its tab to the first look.
    std::array<int, pages.size()> showingFrames{};
};

/// Every page in turn, in a run of the program of its own that is looked at for `counting`: in one that does not log
/// its frames, only the processor and memory are told truly; in one that does, only the frames. The processor's looks
/// with a tone have the bare window beside them.
PageLooks lookAtEveryPage(Renderer renderer, View view, Counting counting, bool playsATone) {
    StudioProgramRig rig(renderer, view, counting);
    std::optional<TonePlayer> player;
    if (playsATone)
        player.emplace(rig.server, PlayerOptions{.frequency = 440});
    rig.start();
    rig.openStudio();
    if (playsATone && counting == Counting::processor)
        rig.startBareWindow();
    PageLooks looked;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const std::size_t logBefore = rig.program->log().size();
        rig.showPage(pages[index]);
        looked.showingFrames.at(index) =
            framesIn(std::string_view{rig.program->log()}.substr(logBefore), rig.studio->width * rig.studio->height)
                .count;
        // Only where LUMAQUINTREL_SCREENSHOTS asks for pictures.
        if (counting == Counting::processor && !playsATone)
            rig.display.screenshot(fmt::format("{}-{}-{}", rendererNames[static_cast<std::size_t>(renderer)],
                                               viewNames[static_cast<std::size_t>(view)], pages[index].name));
        looked.onPage[index] = rig.worstOfLooks();
    }
    looked.openMegabytes = residentMegabytes(rig.program->pid());
    return looked;
}

/// The processor that the program spends with the Studio never opened, started as at login, in a run of its own:
/// what the figures of the open Studio stand on, once the start's own work is done.
double closedPercent(Renderer renderer, bool playsATone) {
    StudioProgramRig rig(renderer, View::wave);
    std::optional<TonePlayer> player;
    if (playsATone)
        player.emplace(rig.server, PlayerOptions{.frequency = 440});
    rig.startAtLoginAndSettle();
    return rig.worstOfLooks().percentOfACore;
}

/// Every page in silence, in turn.
void Silence(benchmark::State& state, Renderer renderer, View view) {
    for (auto _ : state) {
        const PageLooks processor = lookAtEveryPage(renderer, view, Counting::processor, false);
        const PageLooks frames = lookAtEveryPage(renderer, view, Counting::frames, false);
        // Showing a page in place of another takes frames. Where none was seen, the log was not read, and a count of
        // no frames in the looks would say nothing. The first page is open already.
        for (std::size_t index = 1; index < pages.size(); ++index) {
            if (frames.showingFrames.at(index) == 0) {
                state.SkipWithError(fmt::format("The program logged no frame in showing the {} page: the log of its "
                                                "frames was not read.",
                                                pages.at(index).name)
                                        .c_str());
                return;
            }
        }
        double most = 0;
        double mostFrames = 0;
        double largestFrame = 0;
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const Page& page = pages[index];
            const double percent = processor.onPage[index].percentOfACore;
            const StudioProgramRig::Look& drawn = frames.onPage[index];
            state.counters[counterName(page, "%")] = percent;
            state.counters[counterName(page, "wake-ups/s")] = processor.onPage[index].mainWakeUpsASecond;
            state.counters[counterName(page, "frames/s")] = drawn.framesASecond;
            state.counters[counterName(page, "largest frame px")] = drawn.largestFramePixels;
            most = std::max(most, percent);
            mostFrames = std::max(mostFrames, drawn.framesASecond);
            largestFrame = std::max(largestFrame, drawn.largestFramePixels);
        }
        // Once for the three views: with the Studio closed, the view is not drawn.
        if (view == View::wave)
            state.counters["closed %"] = closedPercent(renderer, false);
        state.counters["most %"] = most;
        state.counters["most frames/s"] = mostFrames;
        state.counters["largest frame px"] = largestFrame;
        state.counters["open MB"] = processor.openMegabytes;
    }
}

/// A tone playing, on every page in turn: the Equalizer page shows its live spectrum.
void Tone(benchmark::State& state, Renderer renderer) {
    for (auto _ : state) {
        const PageLooks processor = lookAtEveryPage(renderer, View::wave, Counting::processor, true);
        const PageLooks frames = lookAtEveryPage(renderer, View::wave, Counting::frames, true);
        double mostElsewhere = 0;
        double mostElsewhereOverBare = 0;
        double bareWindow = 0;
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const Page& page = pages[index];
            const double percent = processor.onPage[index].percentOfACore;
            const double bare = processor.onPage[index].bareWindowPercentOfACore;
            const double overBare = processor.onPage[index].overBareWindow;
            state.counters[counterName(page, "%")] = percent;
            state.counters[counterName(page, "bare window %")] = bare;
            state.counters[counterName(page, "over a bare window")] = overBare;
            bareWindow += bare / static_cast<double>(pages.size());
            state.counters[counterName(page, "wake-ups/s")] = processor.onPage[index].mainWakeUpsASecond;
            state.counters[counterName(page, "frames/s")] = frames.onPage[index].framesASecond;
            state.counters[counterName(page, "largest frame px")] = frames.onPage[index].largestFramePixels;
            if (index != 0) {
                mostElsewhere = std::max(mostElsewhere, percent);
                mostElsewhereOverBare = std::max(mostElsewhereOverBare, overBare);
            }
        }
        state.counters["closed %"] = closedPercent(renderer, true);
        state.counters["other pages most %"] = mostElsewhere;
        state.counters["bare window %"] = bareWindow;
        state.counters["other pages over a bare window most"] = mostElsewhereOverBare;
        state.counters["open MB"] = processor.openMegabytes;
    }
}

/// Resident memory with the Studio never opened, open on every page in turn (the most), and a while after it closed,
/// with a tone playing throughout. Three openings. Started as at login, since the display has no tray and a start by
/// the user would open the Studio before the first figure; and first opened once the start's own pages have gone back,
/// as when the user opens it a while after logging in, which leaves the least before and so the most growth. Of what
/// a closed Studio leaves over the figure before, it tells the libraries' clean pages and the program's own pages
/// apart, and how much the later openings added to the first's. A closed Studio gives back the pages of the windows'
/// code, so a later opening reads them in again: its first frame is timed too. The processor and the main thread's
/// wake-ups are looked at before the first opening and after the last closing.
void Memory(benchmark::State& state, Renderer renderer) {
    StudioProgramRig rig(renderer, View::wave);
    const TonePlayer player(rig.server, {.frequency = 440});
    rig.startAtLoginAndSettle();
    const Resident before = residentOf(rig.program->pid());
    const StudioProgramRig::Look neverOpened = rig.worstOfLooks();
    double open = 0;
    double slowestReopening = 0;
    std::vector<Resident> afterClose;
    for (auto _ : state) {
        rig.openStudio();
        const double firstFrameMilliseconds = std::stod(rig.program->waitForLog("studio: first frame "));
        if (!afterClose.empty())
            slowestReopening = std::max(slowestReopening, firstFrameMilliseconds);
        for (const Page& page : pages) {
            rig.showPage(page);
            open = std::max(open, residentMegabytes(rig.program->pid()));
        }
        rig.closeStudio();
        rig.wait(settling);
        afterClose.push_back(residentOf(rig.program->pid()));
    }
    // What the program spends once the Studio is closed again, against what it spent before it was first opened.
    const StudioProgramRig::Look closedAgain = rig.worstOfLooks();
    state.counters["never opened %"] = neverOpened.percentOfACore;
    state.counters["closed again %"] = closedAgain.percentOfACore;
    state.counters["never opened wake-ups/s"] = neverOpened.mainWakeUpsASecond;
    state.counters["closed again wake-ups/s"] = closedAgain.mainWakeUpsASecond;
    const Resident& most = *std::ranges::max_element(afterClose, {}, &Resident::megabytes);
    state.counters["before MB"] = before.megabytes;
    state.counters["open MB"] = open;
    state.counters["after close MB"] = most.megabytes;
    state.counters["growth MB"] = most.megabytes - before.megabytes;
    state.counters["growth in clean pages MB"] = most.cleanMegabytes - before.cleanMegabytes;
    state.counters["growth in own pages MB"] = most.anonymousMegabytes - before.anonymousMegabytes;
    state.counters["reopening ms"] = slowestReopening;
    state.counters["later openings MB"] = afterClose.back().megabytes - afterClose.front().megabytes;
}

/// From the request to show the Studio to its first frame on screen, as the program logs it, each time with a new
/// home, so that no cache of compiled QML or shaders is there.
void FirstAppearance(benchmark::State& state, Renderer renderer) {
    double slowest = 0;
    for (auto _ : state) {
        StudioProgramRig rig(renderer, View::wave);
        // Without a tray, a start by the user would open the Studio before the request that is timed.
        rig.start(Launch::atLogin);
        rig.openStudio();
        const std::string line = rig.program->waitForLog("studio: first frame ");
        const double milliseconds = std::stod(line);
        slowest = std::max(slowest, milliseconds);
        state.SetIterationTime(milliseconds / 1e3);
    }
    state.counters["slowest ms"] = slowest;
}

/// From the user's launch of the program to the Studio's first frame, each time with a new home: the start's own work,
/// and the answer on OpenGL that the renderer waits for, come before it. Timed here from the moment the program is
/// started to the moment its log tells of the frame, within the few milliseconds that the log takes to be looked at.
void FirstAppearanceFromLaunch(benchmark::State& state, Renderer renderer) {
    double slowest = 0;
    double slowestAfterRequest = 0;
    for (auto _ : state) {
        StudioProgramRig rig(renderer, View::wave);
        const Instant launched = rig.loop.now();
        RunningProgram program = rig.launch();
        const double afterRequest = std::stod(program.waitForLog("studio: first frame "));
        const double milliseconds = toSeconds(rig.loop.now() - launched) * 1e3;
        slowest = std::max(slowest, milliseconds);
        slowestAfterRequest = std::max(slowestAfterRequest, afterRequest);
        state.SetIterationTime(milliseconds / 1e3);
    }
    state.counters["slowest ms"] = slowest;
    // The part of it that the program counts, from its own request to show the Studio.
    state.counters["slowest after the request ms"] = slowestAfterRequest;
}

void registerAll() {
    for (const Renderer renderer : {Renderer::chosen, Renderer::software}) {
        const std::string_view rendererName = rendererNames[static_cast<std::size_t>(renderer)];
        for (const View view : {View::wave, View::bars, View::stillWave}) {
            benchmark::RegisterBenchmark(
                fmt::format("Silence/{}/{}", rendererName, viewNames[static_cast<std::size_t>(view)]).c_str(), Silence,
                renderer, view)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
        benchmark::RegisterBenchmark(fmt::format("Tone/{}", rendererName).c_str(), Tone, renderer)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(fmt::format("Memory/{}", rendererName).c_str(), Memory, renderer)
            ->Iterations(looks)
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(fmt::format("FirstAppearance/{}", rendererName).c_str(), FirstAppearance, renderer)
            ->Iterations(looks)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(fmt::format("FirstAppearanceFromLaunch/{}", rendererName).c_str(),
                                     FirstAppearanceFromLaunch, renderer)
            ->Iterations(looks)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (registerAll(), true);

}  // namespace
}  // namespace lq
