/*
 * Turns the two sharing answers into what is counted, stored and handed to the update check.
 * Events arrive from signals, from callers and from a sampling timer, pass a consent check and
 * become edits of the ledger, which stores them. A change of answer goes through applyAnswers,
 * which stores first, then adjusts ledger, sampling and crash collector, and tells observers last.
 * A check can draw a full report, which begins a new tally, and a daily set, which is settled in
 * the tally once its delivery is noted. A preview keeps its answers in memory and leaves the
 * stores alone.
 */
#include "Lumaquintrel/Services/Usage/UsageController.h"

#include "AppState/Usage/Consent/UsagePolicy.h"
#include "AppState/Usage/Report/UsageReport.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/AudioControllerSignals.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"
#include "Lumaquintrel/Audio/Mixer/SoundMixer.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
#include "Platform/Runtime/ProcessLoad.h"

namespace lq {

UsageSources UsageSources::of(AudioController& audio) {
    return {.devices = audio.devices(),
            .curve = audio.curve(),
            .mixer = audio.mixer(),
            .status = audio.status(),
            .pipeline = audio.pipeline(),
            .signals = audio};
}

namespace {

constexpr Duration samplingInterval = 60s;
constexpr Duration shortestRunForCPUFigure = 10min;
constexpr double bytesPerMegabyte = 1024 * 1024;

UsageHealthSample healthOf(const UsageSources& sound) {
    const CaptureSnapshot snapshot = sound.pipeline.snapshot();
    return {.dropouts = snapshot.dropoutCount,
            .renderFaults = snapshot.renderFaultCount,
            .watchdogStopped = sound.status.watchdogStoppedMessage().has_value()};
}

bool isInCallMode(const CapturePipeline& pipeline) {
    const std::optional<UnsupportedOutput> parkedFor = pipeline.snapshot().unsupportedOutput;
    return parkedFor && std::holds_alternative<Unsupported::CallMode>(*parkedFor);
}

void describeSound(const UsageSources& sound, UsageReportInput& input) {
    input.output = usageOutput(sound.devices.outputKind(sound.devices.deviceUID(), sound.devices.deviceName()));
    input.outputRate = usageRate(sound.devices.sampleRate());
    input.mode =
        sound.curve.presetMode() == EqualizerPresetMode::parametric ? UsageEqMode::parametric : UsageEqMode::graphic;
    input.autoGain = sound.curve.isAutoGainEnabled();
    input.mixerApps = sound.mixer.adjustedAppCount();
}

}  // namespace

// crashes_ gets callbacks that read this object at call time, so a changed answer or checksOn
// takes effect without telling it.
UsageController::UsageController(Scheduler& scheduler, Preferences& preferences, UsageControllerOptions options)
    : scheduler_(scheduler), recordsPreviewWrites_(options.previewAnswers.has_value()), launchedAt_(scheduler.uptime()),
      answerStore_(preferences), crashStore_(preferences), copyStore_(preferences), ledger_(preferences),
      crashes_(scheduler, preferences, std::move(options.crashSources),
               {.countsCrashes = [this] { return countsCrashes(); },
                .countsAbnormalExits = [this] { return answers_.countsAbnormalExits(mayCount()); },
                .count = std::bind_front(&UsageController::countCrashFacts, this)}) {
    if (const std::optional<UsageAnswers>& preview = options.previewAnswers) {
        // With no crash answer given, crash follows usage: a preview of yes and none shows yes for
        // both.
        answers_ = {preview->usage, preview->crash ? preview->crash : preview->usage};
        return;
    }
    answers_.usage = answerStore_.load();
    answers_.crash = crashStore_.answer(answers_.usage);
    if (answers_.sharesAnything())
        ledger_.load();
}

void UsageController::bind(const UsageSources& sound, bool isNormalRun) {
    const AudioControllerSignals& signals = sound_.emplace(sound).signals;
    // Connected before the return below, so a preview learns too that the sound has settled. No
    // crash scan starts there, because mayCount is false.
    subscriptions_.push_back(signals.onSoundSettled.connect([this] {
        soundSettled_ = true;
        crashes_.startCrashScan();
    }));
    if (!isNormalRun || recordsPreviewWrites_)
        return;

    subscriptions_.push_back(signals.onFeatureUsed.connect([this](UsageFeature feature) { countUse(feature); }));
    subscriptions_.push_back(signals.noticeChanged.connect([this](const auto&) { noteNotice(); }));
    subscriptions_.push_back(
        signals.onOutputRebuilt.connect([this](CaptureRebuildReason reason) { countRebuild(reason); }));
    // A notice from loading the settings is up before anyone could be told, and before the updater has started.
    firstNotice_ = scheduler_.soon([this] { noteNotice(); });

    if (answers_.sharesAnything())
        startSampling();
    // The answer alone decides here, not checksOn, which may still turn true later in this turn.
    // Counting asks for both.
    if (isYes(answers_.crash))
        crashes_.start();
}

void UsageController::applicationWillTerminate() {
    // Removes the run mark, so the next launch has no previous start to judge as abnormal.
    crashes_.stop();
}

// The answers

void UsageController::setUsageAnswer(UsageAnswer answer) {
    if (recordsPreviewWrites_)
        recordedWrites_.push_back({RecordedUsageWrite::Kind::setAnswer, answer});
    applyAnswers(answer, answers_.keptCrashAnswer());
}

void UsageController::setCrashAnswer(UsageAnswer answer) {
    if (recordsPreviewWrites_)
        recordedWrites_.push_back({RecordedUsageWrite::Kind::setCrashAnswer, answer});
    applyAnswers(answers_.usage, answer);
}

void UsageController::applyAnswers(std::optional<UsageAnswer> usage, UsageAnswer crash) {
    const UsageAnswers before = std::exchange(answers_, {usage, crash});
    if (recordsPreviewWrites_) {
        onChange();
        return;
    }
    // Equal answers may still need storing. With usage at yes and no crash answer stored, crash
    // already reads yes; an explicit yes then changes nothing in memory, but load() differs and
    // the answer gets saved.
    if (answers_ == before && crashStore_.load() == crash)
        return;

    const NumberChange change = numberChangeBetween(before, answers_);
    storeAnswers(change);
    followAnswers(before, change);
    onChange();
    // By now storeAnswers has retired the number, so an observer that asks for numbersToForget
    // finds it.
    if (change == NumberChange::retire || change == NumberChange::replace)
        onTurnedOff();
}

void UsageController::storeAnswers(NumberChange change) {
    // A changed number takes the tally with it, so that counts made under one number do not go out
    // under another.
    if (change != NumberChange::keep) {
        copyStore_.retireCopyNumber();
        ledger_.clear();
    }
    // After the retirement, since creating if needed would otherwise return the number just given
    // up.
    if (change == NumberChange::startNew || change == NumberChange::replace)
        copyStore_.copyNumberCreatingIfNeeded();
    // The crash answer first: while none is stored it follows the other, and a run that ended between the two writes
    // would find a yes that was never given.
    crashStore_.save(answers_.keptCrashAnswer());
    if (answers_.usage)
        answerStore_.save(*answers_.usage);
}

void UsageController::followAnswers(UsageAnswers before, NumberChange change) {
    // The set in flight was made under the former answers, so a late delivery must not settle
    // anything in the tally.
    ledger_.abandonFlight();
    if (restarts(before.usage, answers_.usage, change)) {
        health_.reset();
        crashes_.forgetPreviousRun();
    }
    if (answers_.sharesAnything())
        startSampling();
    else
        nextSample_.cancel();

    if (restarts(before.crash, answers_.crash, change)) {
        // The past goes first, so the watermark is set before diagnostics can arrive. If the
        // collector is already running, start returns at once; a yes that merely stays takes
        // neither branch.
        crashes_.disregardThePast();
        crashes_.start();
    } else if (!isYes(answers_.crash)) {
        crashes_.stop();
    }
}

// Counting

void UsageController::count(const UsageLedger::Change& change) {
    if (countsUsage())
        ledger_.edit(change);
}

void UsageController::countPage(UsagePage page) {
    count([&](UsageTally& tally) { tally.pages.insert(page); });
}

void UsageController::countUse(UsageFeature feature) {
    count([&](UsageTally& tally) { tally.countUse(feature); });
}

void UsageController::countUpdateFailure(UsageUpdateStep step) {
    count([&](UsageTally& tally) { tally.countUpdateFailure(step); });
}

void UsageController::countRebuild(CaptureRebuildReason reason) {
    count([&](UsageTally& tally) {
        if (UsagePolicy::countsAsOutputSwitch(reason))
            raiseCount(tally.outputSwitches);
        if (UsagePolicy::countsAsRestart(reason))
            raiseCount(tally.restarts);
    });
}

void UsageController::noteNotice() {
    const std::optional<StudioNotice>& notice = sound_->status.notice();
    const std::optional<StudioNotice::Kind> kind = notice ? std::optional{notice->kind} : std::nullopt;
    if (countsUsage())
        ledger_.edit([&](UsageTally& tally) { noticeCounter_.note(kind, isInCallMode(sound_->pipeline), tally); });
    else if (kind)
        // Only what was shown is remembered, not its going away: the same kind, up again once counting has begun,
        // is taken for the one seen before and not counted.
        noticeCounter_.remember(kind);
}

void UsageController::countCrashFacts(const UsageLedger::Change& change) {
    // Rolled first, so that the crash falls in the week of today and not in one left open by an
    // idle spell.
    rollCrashOnlyWeek();
    ledger_.edit(change);
}

void UsageController::rollCrashOnlyWeek() {
    // With a yes to usage, sample keeps the days through countDay. Crash-only sharing does not get
    // that far, so the week is rolled here by UTC day.
    if (!isYes(answers_.usage) && countsCrashes())
        ledger_.rollWeek(UsageTally::utcDay(scheduler_.wallTime()));
}

void UsageController::startSampling() {
    if (!nextSample_.isPending())
        nextSample_ = scheduler_.soon([this] { sample(); });
}

void UsageController::sample() {
    // Set again before any return, so sampling goes on through a spell without checks and picks up
    // when they are on.
    nextSample_ = scheduler_.after(samplingInterval, [this] { sample(); });
    if (isYes(answers_.crash) && !countsCrashes()) {
        // Crashes are allowed but no checks are running: this spell is left out for good instead
        // of being reported once checks return.
        crashes_.forgetPreviousRun();
        crashes_.moveWatermarkWhileIdle();
    }
    if (!countsUsage() || !sound_) {
        // Drops the baseline, so what happens while nothing is counted is not charged to the next
        // counted sample.
        health_.reset();
        return;
    }
    ledger_.edit([&](UsageTally& tally) {
        tally.countDay(scheduler_.wallTime(), Calendar::current());
        health_.apply(healthOf(*sound_), tally);
        if (const std::optional<UsageCatalogueFacts> facts = catalogueFacts())
            tally.remember(*facts);
    });
}

// The update check

FeedParameters UsageController::reportParameters(const UsageDesktopSetup& desktop) {
    if (!isYes(answers_.usage) || recordsPreviewWrites_ || !sound_)
        return {};
    // take stores a fresh successor at once, so from here on the ledger no longer holds these
    // counts. Call this when a report is really going out.
    UsageTally taken = ledger_.take();
    if (const std::optional<UsageCatalogueFacts> facts = catalogueFacts())
        taken.remember(*facts);
    UsageReportInput input{.copyNumber = copyStore_.copyNumberCreatingIfNeeded(),
                           .headphonesID = taken.lastHeadphonesID,
                           .preset = taken.lastPreset,
                           .savedPresets = taken.lastSaved,
                           .desktop = desktop,
                           .cpuPercent = averageCPUPercent(),
                           .memoryMegabytes = memoryMegabytes(),
                           .tally = taken,
                           .includesCrashFacts = isYes(answers_.crash)};
    describeSound(*sound_, input);
    return UsageReport::rows(input);
}

FeedParameters UsageController::dailyParameters() {
    // Rows offered earlier but not noted as delivered are still in the tally, so dropping the
    // flight loses nothing; they come up again in the new set.
    ledger_.abandonFlight();
    if (!countsUsage() && !countsCrashes())
        return {};
    rollCrashOnlyWeek();
    const std::string today = UsageTally::utcDay(scheduler_.wallTime());
    FeedParameters rows = UsageReport::dailyRows(copyStore_.copyNumberCreatingIfNeeded(), tally().dailyDelta(today),
                                                 countsCrashes(), countsUsage());
    // The snapshot is taken of the tally that the rows came from, so no edit may come between the
    // two.
    if (!rows.empty())
        ledger_.beginFlight(today);
    return rows;
}

void UsageController::noteDailyDelivered() {
    ledger_.landFlight(countsUsage() || countsCrashes());
}

std::vector<std::string> UsageController::numbersToForget() const {
    return recordsPreviewWrites_ ? std::vector<std::string>{} : copyStore_.numbersToForget();
}

void UsageController::forgetDelivered(const std::vector<std::string>& numbers) {
    if (!recordsPreviewWrites_)
        copyStore_.forgetDelivered(numbers);
}

std::optional<std::string> UsageController::copyNumber() {
    if (!answers_.sharesAnything() || recordsPreviewWrites_)
        return std::nullopt;
    return copyStore_.copyNumberCreatingIfNeeded();
}

std::optional<double> UsageController::averageCPUPercent() const {
    const Duration elapsed = scheduler_.uptime() - launchedAt_;
    const std::optional<Duration> busy = ProcessLoad::cpuTime();
    if (elapsed < shortestRunForCPUFigure || !busy)
        return std::nullopt;
    // With 90 s of processor time in 900 s this gives 10; two cores busy throughout give 200.
    return toSeconds(*busy) / toSeconds(elapsed) * 100;
}

std::optional<double> UsageController::memoryMegabytes() {
    const std::optional<std::uint64_t> bytes = ProcessLoad::footprintBytes();
    return bytes ? std::optional{static_cast<double>(*bytes) / bytesPerMegabyte} : std::nullopt;
}

}  // namespace lq
