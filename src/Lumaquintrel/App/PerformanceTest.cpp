/*
 * Runs the audio path without the desktop, measures it and leaves a report for whoever started the
 * test. The options are parsed first, and a refusal is printed instead of thrown. A coroutine then
 * starts the sound, writes the ready file, waits for a pending rebuild, runs the diagnostics,
 * shuts the sound down and publishes the result. It calls the finishing callback after a report
 * and after a runtime error alike.
 */
#include "Lumaquintrel/App/PerformanceTest.h"

#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/App/BuildIdentity.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Text/Numbers.h"

#include <unistd.h>

#include <algorithm>

namespace lq {
namespace {

constexpr std::string_view secondsSwitch = "--diagnostics-seconds=";

// Checked every 20 ms for up to 10 s, which makes about 500 looks at most.
constexpr Duration patienceWithRebuild = 10s;
constexpr Duration rebuildPollInterval = 20ms;

void printLine(std::string_view line) {
    fmt::print("{}\n", line);
    // Output to a pipe or file is buffered in blocks, so a reader would otherwise not see the line
    // until later.
    std::fflush(stdout);
}

void printFailure(const std::exception& error) {
    printLine(fmt::format("FAIL: {}", error.what()));
}

double diagnosticsSeconds(std::span<const std::string> arguments) {
    // The first matching switch wins; a repeated one is ignored.
    const auto given =
        std::ranges::find_if(arguments, [](const auto& each) { return each.starts_with(secondsSwitch); });
    if (given == arguments.end())
        return SoundStatus::defaultDiagnosticsSeconds;
    const std::string text = given->substr(secondsSwitch.size());
    // An empty optional compares as less than any number, so text that does not parse fails this
    // test just as -1 does, and both reach the throw. 0 is accepted.
    if (const auto seconds = parseDouble(text); seconds >= 0)
        return *seconds;
    throw std::runtime_error("--diagnostics-seconds must be a number of seconds: " + text);
}

}  // namespace

std::optional<PerformanceTest::Options> PerformanceTest::Options::parse(std::span<const std::string> arguments) {
    try {
        Options options{PerformanceRunPaths::resolve(arguments, Folders::temporary(), ::getpid())};
        // Qualified because the member of the same name hides the function here.
        options.diagnosticsSeconds = lq::diagnosticsSeconds(arguments);
        return options;
    } catch (const std::runtime_error& refusal) {
        printFailure(refusal);
        return std::nullopt;
    }
}

bool PerformanceTest::isRequested(std::span<const std::string> arguments) {
    return std::ranges::find(arguments, "--performance-test") != arguments.end();
}

PerformanceTest::PerformanceTest(Scheduler& scheduler, AudioSystem& audio, Preferences& preferences, Options options,
                                 std::function<void()> onFinished)
    : options_(std::move(options)), operatingSystemVersion_(audio.host().operatingSystemVersion),
      audio_(scheduler, audio, preferences,
             {.stateStore = EqualizerStateStore(options_.paths.state),
              .remembersAccess = false,
              .buildIdentity = buildIdentity()},
             // It measures the sound alone, and leaves the desktop be.
             DesktopServices::none()),
      job_(scheduler.spawn(run(std::move(onFinished)))) {}

Task<> PerformanceTest::run(std::function<void()> onFinished) {
    try {
        CaptureDiagnosticsReport report = co_await measure();
        // Shut down before publishing, so that a teardown that fails can still enter the report as
        // a stage of its own.
        if (const auto failure = audio_.status().shutdown())
            report.stages.push_back({CaptureStage::teardown, false, *failure});
        publish(report);
    } catch (const std::runtime_error& error) {
        printFailure(error);
    }
    // Runs after the catch too, so a failed measurement also lets the caller end the application.
    onFinished();
}

Task<CaptureDiagnosticsReport> PerformanceTest::measure() {
    // Whoever watches for these files must not take an earlier run's for this one's.
    ::unlink(options_.paths.ready.c_str());
    ::unlink(options_.paths.report.c_str());

    // A start that fails is not the end: the report says at which stage.
    if (audio_.status().start() == AudioStartResult::started)
        writeFileAtomically(options_.paths.ready, "ready\n");

    Scheduler& scheduler = audio_.scheduler();
    // Past the deadline the diagnostics run anyway, with the rebuild still pending.
    const Instant deadline = scheduler.now() + patienceWithRebuild;
    while (audio_.pipeline().isRebuildPending() && scheduler.now() < deadline)
        co_await scheduler.sleep(rebuildPollInterval);

    const std::optional<CaptureDiagnosticsReport> report =
        co_await audio_.status().runDiagnostics(options_.diagnosticsSeconds);
    // The notice's detail is preferred as the reason; the fixed sentence serves when there is
    // none. The throw ends in run, which prints it.
    if (!report)
        throw std::runtime_error(audio_.status().notice() ? audio_.status().notice()->detail
                                                          : "The audio path could not be measured.");
    co_return *report;
}

void PerformanceTest::publish(const CaptureDiagnosticsReport& report) {
    const std::string text = report.text(operatingSystemVersion_);
    printLine(text);
    // Written as a whole under its final name, so a watcher that sees the file can read all of it.
    writeFileAtomically(options_.paths.report, text + '\n');
    exitStatus_ = report.allStagesPassed() ? passed : failed;
}

}  // namespace lq
