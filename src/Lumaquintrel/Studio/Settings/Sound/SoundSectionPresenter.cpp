/*
 * Turns the state of the audio controller, the updater and the usage answers into the texts,
 * colours and rows that QML shows. The plain properties are worked out afresh on every read, so a
 * changed signal is enough to refresh them. The two row lists live in models instead, and
 * publish() refills them on that same signal. Actions go back out through the controllers, behind
 * the same can... checks that QML reads. Besides the models, only the copied flag and its timer
 * are kept here.
 */
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionPresenter.h"

#include "AppState/Rules/Health/SoundCheckMarks.h"
#include "AppState/Rules/Health/SoundWords.h"
#include "AppState/Rules/TimeText.h"
#include "AppState/Usage/Consent/UsageWords.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Lumaquintrel/Studio/Settings/Frame/RailVerdict.h"
#include "Lumaquintrel/Studio/Settings/Privacy/SharingToggle.h"
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionWords.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "Platform/Runtime/Scheduler.h"

#include <algorithm>

namespace lq {

namespace {

/// The report as it still describes the audio path.
const CaptureDiagnosticsReport* shownReport(const AudioController& audio) {
    // The result is borrowed and null in two cases: no report yet, or one that has been
    // superseded. Callers here use it within one call and don't keep it.
    const auto& report = audio.status().diagnosticsReport();
    return report && !audio.status().isDiagnosticsReportSuperseded() ? &*report : nullptr;
}

// Looks up the system's default output by its UID. Without a default, or when the list doesn't
// hold it, the controller's own device name stands in.
std::string outputTitle(const AudioController& audio) {
    const auto& defaultUID = audio.devices().systemDefaultOutputUID();
    for (const auto& device : audio.devices().outputDevices()) {
        if (defaultUID && device.uid == *defaultUID)
            return device.name;
    }
    return audio.devices().deviceName();
}

}  // namespace

SoundSectionPresenter::SoundSectionPresenter(const SettingsSectionServices& services)
    : SettingsSectionPresenter(services) {
    // Every source that a getter or a row reads has to be named here, or its changes would not
    // reach the page. The mixer is in the list for the adjusted app count in stopItems(), the
    // devices for the format line and the output's name.
    follow(audio().statusChanged, audio().curveChanged, audio().devicesChanged, audio().mixerChanged,
           updates().onChange, usage().onChange);
    // stops and counts are CONSTANT properties: QML keeps the same model pointers and never reads
    // them again on changed, so the rows inside must be replaced here.
    connect(this, &SettingsSectionPresenter::changed, this, &SoundSectionPresenter::publish);
    // The first fill, since no signal has come yet; without it both lists would stay empty until
    // something changed.
    publish();
}

QString SoundSectionPresenter::verdictText() const {
    return railVerdict(soundStatus(), soundCurve()).text;
}

QColor SoundSectionPresenter::verdictColor() const {
    return railVerdict(soundStatus(), soundCurve()).color;
}

// Empty while a run is going, even if an earlier report is still there, so an old result isn't
// shown as the current one. Both detail() and marksLabel() build on this.
std::optional<std::string> SoundSectionPresenter::checkSummary() const {
    const CaptureDiagnosticsReport* report = shownReport(audio());
    if (!report || soundStatus().isRunningDiagnostics())
        return std::nullopt;
    // Counts the stages whose passed is false: results of true, false, true give 1 failed out of
    // 3.
    const auto failed = std::ranges::count(report->stages, false, &CaptureStageReport::passed);
    const WallTime now = scheduler().wallTime();
    return SoundWords::checkSummary(report->allStagesPassed(), static_cast<int>(failed),
                                    static_cast<int>(report->stages.size()),
                                    ReportTimeText::text(report->generatedAt, now, Calendar::current()));
}

// Only gathers the facts, all read in one go; which of them wins the line is decided in
// SoundWords::detail. The time is passed in from the scheduler, not read from the system clock
// there.
QString SoundSectionPresenter::detail() const {
    const CapturePipeline& pipeline = audio().pipeline();
    const SoundWords::Facts facts{
        .verdict = soundStatus().soundVerdict(),
        .checkSummary = checkSummary(),
        .isRebuildPending = pipeline.isRebuildPending(),
        .permissionRequired = soundStatus().systemAudioPermissionState() == SystemAudioPermissionState::required,
        .pipelineIsRunning = pipeline.isRunning(),
        .trouble = soundStatus().soundTrouble(),
        .isWaitingForSound = soundStatus().isWaitingForSound(),
    };
    return toQt(SoundWords::detail(facts, scheduler().wallTime(), Calendar::current()));
}

QString SoundSectionPresenter::runTitle() const {
    return toQt(soundStatus().isRunningDiagnostics() ? SoundSectionWords::runningTitle : SoundSectionWords::runTitle);
}

// Four things block a run: one already going, a licence still awaited, a pipeline rebuild pending,
// and a missing system audio permission. runDiagnostics() asks again, so a new condition belongs
// here and not in the page.
bool SoundSectionPresenter::canRun() const {
    return !soundStatus().isRunningDiagnostics() && !soundStatus().isAwaitingLicense() &&
           !audio().pipeline().isRebuildPending() &&
           soundStatus().systemAudioPermissionState() != SystemAudioPermissionState::required;
}

// Asks for the raw report and not shownReport(), so a superseded report can still be copied after
// its marks and summary have gone.
bool SoundSectionPresenter::canCopy() const {
    return soundStatus().diagnosticsReport() && !soundStatus().isRunningDiagnostics();
}

QString SoundSectionPresenter::reportTitle() {
    return toQt(SoundSectionWords::reportTitle);
}

QString SoundSectionPresenter::copyTitle() const {
    return toQt(isCopied_ ? SoundSectionWords::copiedTitle : SoundSectionWords::copyTitle);
}

QString SoundSectionPresenter::copyRestingTitle() {
    return toQt(SoundSectionWords::copyTitle);
}

QString SoundSectionPresenter::pathHeading() {
    return toQt(SoundSectionWords::pathHeading);
}

QString SoundSectionPresenter::countsHeading() {
    return toQt(SoundSectionWords::countsHeading);
}

QString SoundSectionPresenter::copyHelp() {
    return toQt(SoundWords::reportMailNote());
}

QString SoundSectionPresenter::reportCaption() {
    return toQt(SoundWords::reportCaption);
}

// One colour for each mark that soundCheckMarks returns. It's also called with no results, when no
// report is shown, and then has only the running flag to go by.
QVariantList SoundSectionPresenter::marks() const {
    std::vector<bool> results;
    if (const CaptureDiagnosticsReport* report = shownReport(audio()))
        std::ranges::transform(report->stages, std::back_inserter(results), &CaptureStageReport::passed);
    // While the equalizer is inactive or bypass is being auditioned, passed stages lose the accent
    // colour. Failed ones keep the danger colour either way.
    const bool isQuiet = soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass();
    QVariantList colors;
    for (const SoundCheckMark mark : soundCheckMarks(results, soundStatus().isRunningDiagnostics())) {
        // The switch has no default, so a new kind of mark would add no colour until it gets a
        // case here.
        switch (mark) {
        case SoundCheckMark::passed: colors.append(isQuiet ? StudioPalette::inactive : StudioPalette::accent); break;
        case SoundCheckMark::failed: colors.append(StudioPalette::danger); break;
        case SoundCheckMark::running: colors.append(StudioPalette::bypassedTint); break;
        }
    }
    return colors;
}

// Falls back to the checking label whenever checkSummary() is empty, which covers a run in
// progress as well as having no report to show.
QString SoundSectionPresenter::marksLabel() const {
    const auto summary = checkSummary();
    return summary ? toQt(*summary) : toQt(SoundSectionWords::checkingLabel);
}

// Checks canRun() again because the state may have moved on since QML last read it; a call that
// comes too late does nothing.
void SoundSectionPresenter::runDiagnostics() {
    if (canRun())
        soundStatus().beginDiagnostics(SoundStatus::defaultDiagnosticsSeconds);
}

void SoundSectionPresenter::copyReport() {
    if (!canCopy())
        return;
    // Copy first, then set the flag, then signal: the getters read isCopied_ during the emit, so
    // the flag must already be true by then.
    soundStatus().copyDiagnosticsReport();
    isCopied_ = true;
    // A second click replaces the pending task, so the time counts from the last one: clicks at 0
    // and 1000 ms keep "Copied" up until 2600 ms. The task signals by itself, as no controller
    // knows of the flag.
    copiedTask_ = scheduler().after(copiedFor, [this] {
        isCopied_ = false;
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

QString SoundSectionPresenter::crashTitle() {
    return toQt(UsageWords::crashToggleTitle);
}

QString SoundSectionPresenter::crashDetail() const {
    return toQt(UsageWords::crashToggleDetail(updates().availability(), updates().automaticChecks()));
}

// Goes through sharingToggle() like canChangeCrash(), so a stored yes can still show as off,
// depending on the updater.
bool SoundSectionPresenter::isCrashOn() const {
    return sharingToggle(usage().crashAnswer(), updates()).isOn;
}

bool SoundSectionPresenter::canChangeCrash() const {
    return sharingToggle(usage().crashAnswer(), updates()).isEnabled;
}

// Ignored while the switch is closed. Nothing is stored here: the new position shows once the
// usage controller's onChange arrives.
void SoundSectionPresenter::setCrash(bool isOn) {
    if (canChangeCrash())
        usage().setCrashAnswer(isOn ? UsageAnswer::yes : UsageAnswer::no);
}

// Builds one row for each stop, in the order of allCapturePathStops. The row's state comes from
// the verdict and, where there is one, the stop's result from the last diagnostics.
std::vector<SoundValueItem> SoundSectionPresenter::stopItems() const {
    const SoundVerdict verdict = soundStatus().soundVerdict();
    const auto results = soundStatus().lastDiagnosticsStops();
    const std::string format =
        SoundSectionWords::formatLine(soundDevices().sampleRate(), soundDevices().channelCount());
    std::vector<SoundValueItem> items;
    for (const CapturePathStop stop : allCapturePathStops) {
        // Stays empty both when there are no results at all and when they lack this stop;
        // soundStopState then gets no passed value.
        std::optional<CaptureStopResult> result;
        if (results && results->contains(stop))
            result = results->at(stop);
        // Only these two stops are marked as depending on the equalizer; the apps and the output
        // are judged without that.
        const bool dependsOnEqualizer = stop == CapturePathStop::engine || stop == CapturePathStop::protection;
        const SoundStopState state =
            soundStopState(dependsOnEqualizer, verdict, result ? std::optional(result->passed) : std::nullopt);
        // Every stop gets the full set of facts, and stopValue() picks the one that fits: the app
        // count for the apps, the format for the output.
        const SoundSectionWords::StopFacts facts{.state = state,
                                                 .firstFailure = result ? result->firstFailure : std::nullopt,
                                                 .adjustedAppCount = soundMixer().adjustedAppCount(),
                                                 .formatLine = format};
        // stopTitle() returns nothing for the output, because its title is the name of the device.
        const std::string title =
            stop == CapturePathStop::output ? outputTitle(audio()) : std::string(SoundSectionWords::stopTitle(stop));
        // The key comes from the stop itself and not from the label, so the output's row keeps its
        // key when the device changes.
        items.push_back(
            {.key = toQt(rawValue(stop)),
             .label = toQt(title),
             .value = toQt(SoundSectionWords::stopValue(stop, facts)),
             .valueColor = state == SoundStopState::failed ? StudioPalette::danger : StudioPalette::settingsDetail});
    }
    return items;
}

// The colours follow soundTrouble() and not the counts, so a count above zero stays plain when no
// trouble is reported. Dropouts get the caution colour, render faults the stronger danger one.
std::vector<SoundValueItem> SoundSectionPresenter::countItems() const {
    const auto& trouble = soundStatus().soundTrouble();
    const QColor plain = StudioPalette::textSecondary;
    std::vector<SoundValueItem> items{
        {.key = "dropouts",
         .label = "Dropouts",
         .value = QString::number(soundStatus().dropoutCount()),
         .valueColor = trouble && trouble->dropouts > 0 ? StudioPalette::caution : plain},
        {.key = "renderFaults",
         .label = "Render faults",
         .value = QString::number(soundStatus().renderFaultCount()),
         .valueColor = trouble && trouble->renderFaults > 0 ? StudioPalette::danger : plain},
        {.key = "lastRecovery",
         .label = "Last recovery",
         .value = toQt(soundStatus().lastTransition()),
         .valueColor = plain},
    };
    // The exact text "None" is taken to mean that there is nothing to tell, and the row is left
    // out. The comparison is case-sensitive, so this must match the wording of
    // lastTransitionDropouts().
    if (const std::string dropouts = soundStatus().lastTransitionDropouts(); dropouts != "None")
        items.push_back({.key = "lastRecoveryDropouts",
                         .label = "Last recovery dropouts",
                         .value = toQt(dropouts),
                         .valueColor = plain});
    return items;
}

// Rebuilds both lists in full on every change, whichever source it came from.
void SoundSectionPresenter::publish() {
    stops_.setRows(stopItems());
    counts_.setRows(countItems());
}

}  // namespace lq
