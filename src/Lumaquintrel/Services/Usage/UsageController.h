#pragma once

#include "AppState/Usage/Consent/NumberChange.h"
#include "AppState/Usage/Consent/SharingStores.h"
#include "AppState/Usage/Consent/UsageCopyStore.h"
#include "AppState/Usage/Report/UsageReportInput.h"
#include "AppState/Usage/Tally/UsageHealthDelta.h"
#include "AppState/Usage/Tally/UsageNoticeCounter.h"
#include "CaptureEvents/CaptureRebuildReason.h"
#include "Lumaquintrel/Services/Usage/CrashCollector.h"
#include "Lumaquintrel/Services/Usage/UsageLedger.h"
#include "Platform/Runtime/Signal.h"
#include "Platform/Update/FeedParameter.h"

namespace lq {

class AudioController;
struct AudioControllerSignals;
class CapturePipeline;
class SoundCurve;
class SoundDevices;
class SoundMixer;
class SoundStatus;

/// A change of one answer, as a preview records it.
struct RecordedUsageWrite {
    enum class Kind { setAnswer, setCrashAnswer };

    Kind kind{};
    UsageAnswer answer{};

    bool operator==(const RecordedUsageWrite&) const = default;
};

/// What the usage figures are read from, and the signals of what they count.
struct UsageSources {
    /// The controller's own.
    static UsageSources of(AudioController& audio);

    const SoundDevices& devices;
    const SoundCurve& curve;
    const SoundMixer& mixer;
    const SoundStatus& status;
    const CapturePipeline& pipeline;  ///< Its dropouts and faults, and whether the output is parked for a call.
    const AudioControllerSignals& signals;
};

struct UsageControllerOptions {
    CrashSources crashSources;
    /// Makes it a preview that shows these answers: then nothing is stored, started or counted.
    std::optional<UsageAnswers> previewAnswers;
};

/// Holds the user's two answers about sharing, and counts what they allow. It sends nothing itself: the update
/// controller asks it for the parameters of each check. Whoever reports an event need not ask for consent first.
///
/// Main thread.
class UsageController {
public:
    /// The first two arguments must outlive it.
    UsageController(Scheduler& scheduler, Preferences& preferences, UsageControllerOptions options);

    // For the application to fill in.

    /// The updater runs and checks automatically. It must be true by the end of the turn that calls `bind`, if it is
    /// going to be: a sample that finds it false lets go of the last run's crash.
    std::function<bool()> checksOn = [] { return false; };
    /// None while the catalog is not loaded.
    std::function<std::optional<UsageCatalogueFacts>()> catalogueFacts = [] { return std::nullopt; };

    /// Follows the sound, all of which must outlive it. Outside a normal run nothing starts.
    void bind(const UsageSources& sound, bool isNormalRun);
    /// A run that ends without this has crashed or was killed.
    void applicationWillTerminate();

    // The answers.

    Signal<> onChange;
    /// After `onChange`, when a copy number has joined the forget list.
    Signal<> onTurnedOff;

    [[nodiscard]] std::optional<UsageAnswer> answer() const { return answers_.usage; }
    [[nodiscard]] std::optional<UsageAnswer> crashAnswer() const { return answers_.crash; }
    [[nodiscard]] const std::vector<RecordedUsageWrite>& recordedWrites() const { return recordedWrites_; }
    /// True already for those who observe the audio controller's `onSoundSettled` from after `bind`.
    [[nodiscard]] bool soundSettled() const { return soundSettled_; }

    void setUsageAnswer(UsageAnswer answer);
    void setCrashAnswer(UsageAnswer answer);
    void applyAnswers(std::optional<UsageAnswer> usage, UsageAnswer crash);

    // Counting. The audio controller's features, rebuilds and notices are counted without anyone's help.

    [[nodiscard]] bool countsUsage() const { return answers_.countsUsage(mayCount()); }
    [[nodiscard]] const UsageTally& tally() const { return ledger_.tally(); }

    void countPage(UsagePage page);
    void countUse(UsageFeature feature);
    void countUpdateFailure(UsageUpdateStep step);

    // For the update check.

    /// Hands the tally over and begins a new one. Nothing without a yes to usage statistics.
    [[nodiscard]] FeedParameters reportParameters(const UsageDesktopSetup& desktop);
    /// The crashes and notices that the server has not heard of; offered again until `noteDailyDelivered`.
    [[nodiscard]] FeedParameters dailyParameters();
    void noteDailyDelivered();
    [[nodiscard]] std::vector<std::string> numbersToForget() const;
    void forgetDelivered(const std::vector<std::string>& numbers);

    /// None unless something is shared.
    [[nodiscard]] std::optional<std::string> copyNumber();
    /// 100 is one core. None in the first ten minutes, which would mostly show the launch.
    [[nodiscard]] std::optional<double> averageCPUPercent() const;
    [[nodiscard]] static std::optional<double> memoryMegabytes();

private:
    [[nodiscard]] bool mayCount() const { return !recordsPreviewWrites_ && checksOn(); }
    [[nodiscard]] bool countsCrashes() const { return answers_.countsCrashes(mayCount()); }

    void count(const UsageLedger::Change& change);
    void countRebuild(CaptureRebuildReason reason);
    void noteNotice();
    void countCrashFacts(const UsageLedger::Change& change);
    void rollCrashOnlyWeek();
    void startSampling();
    void sample();
    void storeAnswers(NumberChange change);
    void followAnswers(UsageAnswers before, NumberChange change);

    Scheduler& scheduler_;
    const bool recordsPreviewWrites_;
    const SuspendingInstant launchedAt_;
    const UsageSharingStore answerStore_;
    const CrashSharingStore crashStore_;
    const UsageCopyStore copyStore_;

    UsageAnswers answers_;
    std::vector<RecordedUsageWrite> recordedWrites_;
    bool soundSettled_ = false;

    UsageLedger ledger_;
    CrashCollector crashes_;
    std::optional<UsageSources> sound_;
    UsageHealthDelta health_;
    UsageNoticeCounter noticeCounter_;
    Timer firstNotice_;
    Timer nextSample_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lq
