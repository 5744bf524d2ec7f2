/*
 * Stands between one updater, made by the first permitted `start`, and the application's
 * callbacks. The updater signals a change, `followUpdater` copies its values into cached fields,
 * and `onChange` fires if one of them differs; `setAutomaticChecks` leaves the cached value to
 * that path. For a feed request the updater asks for extra parameters. The forget list among them
 * is kept until a feed arrives, and only then handed on as delivered.
 */
#include "Lumaquintrel/Updates/UpdateController.h"

#include "AppState/Usage/Consent/UsageCopyStore.h"
#include "AppState/Usage/Consent/UsagePolicy.h"
#include "AppState/Usage/Report/UsageReport.h"
#include "Platform/Runtime/Log.h"

namespace lq {
namespace {

constexpr Logger log{"update"};

void append(FeedParameters& to, FeedParameters from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

UpdateController::UpdateController(bool mayRun, MakeUpdater makeUpdater)
    : mayRun_(mayRun), makeUpdater_(std::move(makeUpdater)),
      availability_(mayRun ? UpdateAvailability::awaitingLicense : UpdateAvailability::notInThisBuild) {}

// The updater goes first: it may still be talking to its delegate as it closes.
UpdateController::~UpdateController() {
    // `reset` nulls `updater_` before the updater is deleted, and `followUpdater` dereferences it
    // unchecked, so the subscription has to end first.
    updaterChanges_.cancel();
    updater_.reset();
}

void UpdateController::start() {
    if (!mayRun_ || updater_)
        return;
    availability_ = UpdateAvailability::running;
    updater_ = makeUpdater_(*this);
    automaticChecks_ = updater_->automaticChecks();
    // Done before the updater starts, so that a check it makes at once already follows the user's
    // answer.
    refreshSystemProfile();
    lastCheckDate_ = updater_->lastCheckDate();
    canCheckForUpdates_ = updater_->canCheckForUpdates();
    // Connected ahead of `updater_->start()`, so a change signalled during the start reaches the
    // cached fields.
    updaterChanges_ = updater_->onChange().connect([this] { followUpdater(); });
    onChange();

    updater_->start();
    log.info("updater: started; automatic checks {}", automaticChecks_ ? "on" : "off");
    onStarted();
}

void UpdateController::checkForUpdates() {
    if (updater_)
        updater_->checkForUpdates();
}

void UpdateController::setAutomaticChecks(bool isOn) {
    if (!updater_)
        return;
    updater_->setAutomaticChecks(isOn);
    refreshSystemProfile();
}

void UpdateController::refreshSystemProfile() {
    if (updater_)
        updater_->setSendsSystemProfile(
            UpdatePolicy::sendsSystemProfile(updater_->automaticChecks(), isYes(usageAnswer())));
}

// A check under way read the list before it changed, and the updater starts no second one beside it: the request
// goes once that check has ended.
void UpdateController::sendForgetListNow() {
    if (!updater_ || numbersToForget().empty())
        return;
    // When the updater cannot check now, only the flag is set. `followUpdater` calls this method
    // again once checking is possible, and the list is read afresh, so one emptied in the meantime
    // sends nothing.
    isForgetListWaiting_ = !updater_->canCheckForUpdates();
    if (!isForgetListWaiting_)
        updater_->checkForUpdateInformation();
}

void UpdateController::applicationBecameActive() {
    if (hasWaitingUpdate_ && !isWelcomeOpen() && canCheckForUpdates_ && updater_)
        updater_->checkForUpdates();
}

void UpdateController::followUpdater() {
    // The fields take their new values before any callback runs, while the old ones stay at hand
    // for the comparisons below.
    const bool wasAutomatic = std::exchange(automaticChecks_, updater_->automaticChecks());
    const bool couldCheck = std::exchange(canCheckForUpdates_, updater_->canCheckForUpdates());
    const std::optional<WallTime> lastCheck = std::exchange(lastCheckDate_, updater_->lastCheckDate());
    if (wasAutomatic != automaticChecks_)
        refreshSystemProfile();
    if (isForgetListWaiting_ && canCheckForUpdates_)
        sendForgetListNow();
    if (wasAutomatic != automaticChecks_ || couldCheck != canCheckForUpdates_ || lastCheck != lastCheckDate_)
        onChange();
}

void UpdateController::setHasWaitingUpdate(bool isWaiting) {
    // `exchange` gives back the old value, so clearing the flag twice, as when an attended update
    // then ends its presentation, notifies once at most.
    if (std::exchange(hasWaitingUpdate_, isWaiting) != isWaiting)
        onChange();
}

// For the updater

bool UpdateController::showsScheduledUpdateNow(bool immediateFocus) {
    return UpdatePolicy::showsScheduledUpdate(immediateFocus, isApplicationActive(), isWelcomeOpen());
}

void UpdateController::willShowUpdate(bool handledByUpdater) {
    if (!handledByUpdater)
        setHasWaitingUpdate(true);
}

void UpdateController::userAttendedUpdate() {
    setHasWaitingUpdate(false);
}

void UpdateController::updatePresentationWillEnd() {
    setHasWaitingUpdate(false);
}

FeedParameters UpdateController::extraFeedParameters(bool sendsSystemProfile) {
    // Replaced on every request, so a list whose feed never arrived gives way to the current one.
    forgetInFlight_ = numbersToForget();
    FeedParameters parameters;
    if (const std::optional<std::string> forget = UsageCopyStore::forgetParameterValue(forgetInFlight_))
        parameters.push_back({std::string(UsageReport::forgetKey), *forget});

    const UsageAnswers answers{usageAnswer(), crashAnswer()};
    // The report and the daily parameters exclude each other. With the profile on but no yes to
    // usage, neither goes. `reportParameters` is called only when its result is sent, because
    // answering it hands the tally over.
    if (sendsSystemProfile) {
        if (isYes(answers.usage))
            append(parameters, reportParameters());
    } else if (answers.sendsDailyParameters(automaticChecks_)) {
        append(parameters, dailyParameters());
    }
    return parameters;
}

void UpdateController::appcastLoaded() {
    onDailyDelivered();
    // The field is emptied before the callback runs, so a second feed without a new request does
    // not report the same numbers again.
    if (!forgetInFlight_.empty())
        onForgetDelivered(std::exchange(forgetInFlight_, {}));
}

void UpdateController::updateCycleFinished(const std::optional<UpdateError>& error) {
    if (!error)
        return;
    // Without a matching step the failure is logged but not passed on to be counted.
    const std::optional<UsageUpdateStep> step =
        UsagePolicy::updateFailureStep(error->domain == UpdateError::updaterDomain, error->code);
    log.notice("updater: the cycle failed ({} {}): {}", error->domain, error->code, error->reason);
    if (step)
        onFailedUpdate(*step);
}

}  // namespace lq
