/*
 * Builds the English sentences about the audio path from facts that the caller passes in; nothing
 * is stored here. `detail` picks the one line under the verdict and draws on `diagnosticsHint` and
 * `troubleSentence`, which in turn takes its time from `troubleTime`. The summaries and the
 * transition text are separate from that path.
 */
#include "AppState/Rules/Health/SoundWords.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Rules/TimeText.h"

#include <fmt/core.h>

#include <cmath>

namespace lq::SoundWords {
namespace {

std::string timesText(std::uint64_t count) {
    return count == 1 ? "once" : fmt::format("{} times", count);
}

std::string_view transitionTitle(CaptureRebuildReason reason) {
    using enum CaptureRebuildReason;
    switch (reason) {
    case defaultOutput: return "Device";
    case outputFormat: return "Audio format";
    case renderFault: return "Safety watchdog";
    case sleepWake: return "Sleep/wake";
    case mixerTopology: return "App mixer";
    case processList: return "App list";
    case serviceRestart: return "Audio service";
    case silentStall: return "Stalled audio";
    case manualRestart: return "Restart";
    // Leaves the switch for the return below, which also catches a value outside the enum.
    case idle: break;
    }
    return "Idle rest";
}

}  // namespace

std::string detail(const Facts& facts, WallTime now, const Calendar& calendar) {
    std::string hint{diagnosticsHint(facts.isRebuildPending, facts.permissionRequired, facts.isWaitingForSound)};
    // These cases outrank even an off verdict. A wait for sound is not among them, so the off
    // text, a trouble sentence or a check summary replaces that hint.
    if (facts.isRebuildPending || facts.permissionRequired || facts.verdict == SoundVerdict::checking)
        return hint;
    if (facts.verdict == SoundVerdict::off) {
        return facts.pipelineIsRunning ? "Your Mac plays its own sound. Mixer volumes still apply."
                                       : "Your Mac plays its own sound.";
    }
    // Trouble can be present under another verdict, such as a failed check; then the check's
    // summary is shown, or the hint if there is none.
    if (facts.trouble && (facts.verdict == SoundVerdict::recentMutes || facts.verdict == SoundVerdict::recentDropouts))
        return troubleSentence(*facts.trouble, now, calendar);
    return facts.checkSummary.value_or(hint);
}

std::string_view diagnosticsHint(bool isRebuildPending, bool permissionRequired, bool isWaitingForSound) {
    if (isRebuildPending)
        return "Run Diagnostics waits while the audio path rebuilds.";
    // Comes before permission, so with both flags set the wait for sound is named.
    if (isWaitingForSound)
        return "Run Diagnostics waits until sound reaches the equalizer.";
    if (permissionRequired)
        return "Run Diagnostics waits for permission to capture system audio.";
    return "Run Diagnostics checks every stage of the audio path for two seconds.";
}

std::string troubleSentence(const SoundTrouble& trouble, WallTime now, const Calendar& calendar) {
    const std::string since = troubleTime(trouble, now, calendar);
    // With any render fault the dropouts go unmentioned: 2 faults and 5 dropouts read "muted the
    // sound 2 times".
    if (trouble.renderFaults > 0)
        return fmt::format("Lumaquintrel muted the sound {} since {} to keep it safe.", timesText(trouble.renderFaults),
                           since);
    return fmt::format("Audio dropped out {} since {}, usually a sign of a very busy Mac.", timesText(trouble.dropouts),
                       since);
}

std::string troubleTime(const SoundTrouble& trouble, WallTime now, const Calendar& calendar) {
    std::string text = ReportTimeText::text(trouble.since, now, calendar);
    // The sentence already says "since", so "today at 14:05" becomes "14:05" and "on 3 Mar at
    // 08:00" loses its "on". "yesterday at 23:59" stays whole.
    for (const std::string_view lead : {"today at ", "on "}) {
        if (text.starts_with(lead))
            return text.substr(lead.size());
    }
    return text;
}

std::string checkSummary(bool allPassed, int failedCount, int totalCount, std::string_view when) {
    // The flag alone picks the sentence; the counts are not compared with it.
    return allPassed ? fmt::format("All {} checks passed {}.", totalCount, when)
                     : fmt::format("{} of {} checks failed {}.", failedCount, totalCount, when);
}

std::string perAppVolumeSummary(int count) {
    if (count <= 0)
        return "All at one volume";
    return count == 1 ? "1 with its own volume" : fmt::format("{} with their own volume", count);
}

std::string transitionText(const CaptureSnapshot& path) {
    if (!path.lastDeviceRebuildReason)
        return "None";
    const std::string_view title = transitionTitle(*path.lastDeviceRebuildReason);
    // A reason can come without a duration, and then the title stands alone.
    if (!path.lastDeviceRebuildDurationMilliseconds)
        return std::string(title);
    // Rounded to whole milliseconds: 811.6 is shown as 812.
    return fmt::format("{} · {} ms", title, std::llround(*path.lastDeviceRebuildDurationMilliseconds));
}

std::string reportMailNote() {
    return fmt::format(
        "The report names your output device and any apps you have adjusted. Read it, then email it to {}.",
        SupportLinks::supportAddress);
}

}  // namespace lq::SoundWords
