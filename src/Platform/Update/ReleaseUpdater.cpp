/*
 * Carries an update from the check to the installed bundle, one cycle at a time. The user or the
 * timer enters through begin, which spawns run; that reads the feed, weighs the offer against the
 * current and skipped builds, asks the user and hands an accepted offer to install. Blocking work
 * such as fetching, hashing and unpacking is awaited on a worker, and the lambdas handed over for
 * it do not capture the updater itself. The stored state is written back after each change, and
 * finish closes a cycle so that the next may begin.
 */
#include "Platform/Update/ReleaseUpdater.h"

#include "Platform/Runtime/InBackground.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Update/AwaitedReply.h"
#include "Platform/Update/BundleInstall.h"
#include "Platform/Update/ReleaseSignature.h"
#include "Platform/Update/UpdaterErrors.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace lq {

namespace {

constexpr Logger logger("Updater");
constexpr std::uint64_t largestFeed = 1 << 20;

// Gives nothing only for a body that arrived with status 200. The caller's badStatus also tells
// which transfer this was, the feed's or the archive's, which decides the code for a body that is
// too long.
std::optional<UpdateError> failureOf(const FetchResult& result, UpdaterErrorCode badStatus) {
    using Outcome = FetchResult::Outcome;
    switch (result.outcome) {
    case Outcome::received:
        if (result.status != 200)
            return updaterError(badStatus, "the server answered " + std::to_string(result.status));
        return std::nullopt;
    case Outcome::networkFailed: return UpdateError{std::string(networkErrorDomain), result.networkCode, result.reason};
    case Outcome::stalled: return updaterError(UpdaterErrorCode::archiveStalled, "the transfer stalled");
    case Outcome::cancelled: return updaterError(UpdaterErrorCode::downloadCancelled, "the user cancelled");
    case Outcome::notStored: return updaterError(UpdaterErrorCode::archiveNotStored, result.reason);
    case Outcome::tooLarge:
        return updaterError(badStatus == UpdaterErrorCode::feedUnreadable ? UpdaterErrorCode::feedUnreadable
                                                                          : UpdaterErrorCode::archiveLength,
                            "the body is longer than it may be");
    }
    return std::nullopt;
}

/// Removes the working folder once neither the install nor any work that it started needs it, away from the main
/// thread.
class WorkingFolderCleanup {
public:
    WorkingFolderCleanup(Scheduler& scheduler, std::filesystem::path folder)
        : scheduler_(scheduler), folder_(std::move(folder)) {}
    // A copy would remove the folder a second time, perhaps while the other owner still works in
    // it, so owners share one object.
    WorkingFolderCleanup(const WorkingFolderCleanup&) = delete;
    WorkingFolderCleanup& operator=(const WorkingFolderCleanup&) = delete;
    // Runs on whichever thread drops the last owner. The main thread hands the removal to a
    // worker, and the lambda takes a copy of the path because this object is gone by then.
    ~WorkingFolderCleanup() {
        if (scheduler_.isMainThread())
            scheduler_.runOnWorker([folder = folder_] { removeWorkingFolder(folder); });
        else
            removeWorkingFolder(folder_);
    }

private:
    Scheduler& scheduler_;
    std::filesystem::path folder_;
};

}  // namespace

// settings_ is declared before state_ and so is ready when state_ reads its file from it.
ReleaseUpdater::ReleaseUpdater(Collaborators collaborators, UpdaterSettings settings)
    : with_(std::move(collaborators)), settings_(std::move(settings)), state_(UpdaterState::read(settings_.stateFile)) {
}

ReleaseUpdater::~ReleaseUpdater() = default;

void ReleaseUpdater::start() {
    if (isStarted_ || !settings_.isConfigured())
        return;
    isStarted_ = true;
    if (state_.automaticChecks) {
        Duration delay = settings_.firstCheckDelay;
        if (state_.lastCheck) {
            // With an interval of 24 hours, a check 20 hours ago makes the next due in 4. One 30
            // hours ago gives minus 6, which the clamp raises to the first delay, and a last check
            // dated in the future cannot push the wait beyond one interval.
            const auto dueIn = std::chrono::duration_cast<Duration>(*state_.lastCheck + settings_.checkInterval -
                                                                    with_.scheduler.wallTime());
            delay = std::clamp(dueIn, settings_.firstCheckDelay, settings_.checkInterval);
        }
        scheduleCheck(delay);
    }
    onChange_();
}

// The choice is saved even before start, which then reads it; a timer is set here only once
// started. Turning checks off cancels the timer but leaves a running cycle alone.
void ReleaseUpdater::setAutomaticChecks(bool isOn) {
    if (isOn == state_.automaticChecks)
        return;
    state_.automaticChecks = isOn;
    saveState();
    if (!isOn)
        nextCheck_.cancel();
    else if (isStarted_)
        scheduleCheck(settings_.firstCheckDelay);
    onChange_();
}

void ReleaseUpdater::checkForUpdates() {
    begin(Cycle::userInitiated);
}

void ReleaseUpdater::checkForUpdateInformation() {
    begin(Cycle::information);
}

void ReleaseUpdater::scheduleCheck(Duration delay) {
    nextCheck_ = with_.scheduler.after(delay, [this] {
        begin(Cycle::scheduled);
        // Read again after begin, whose onChange_ listeners may have turned the checks off. If
        // begin refused because a cycle was running, the next check is scheduled all the same.
        if (state_.automaticChecks)
            scheduleCheck(settings_.checkInterval);
    });
}

void ReleaseUpdater::begin(Cycle cycle) {
    if (!canCheckForUpdates())
        return;
    // Set before the spawn, so that a second request is refused from here on and a cycle that has
    // already finished is not marked busy again.
    isBusy_ = true;
    cycle_ = with_.scheduler.spawn(run(cycle));
    onChange_();
}

// Each way out of run passes through here once; one that did not would leave isBusy_ set and block
// later checks. The flag is cleared before anyone is told, so listeners already see that a check
// is possible.
void ReleaseUpdater::finish(const std::optional<UpdateError>& error) {
    if (error)
        logger.notice("The update ended early: {} {}: {}", error->domain, error->code, error->reason);
    isBusy_ = false;
    onChange_();
    with_.delegate.updateCycleFinished(error);
}

Task<std::variant<ReleaseOffer, UpdateError>> ReleaseUpdater::readFeed() {
    const auto now = with_.scheduler.wallTime();
    // A last date in the future means that the clock was wrong then, or is now.
    const auto& last = state_.lastSystemProfile;
    // With an interval of 7 days, a profile sent 3 days ago holds this one back and one sent 8
    // days ago lets it go. It must be settled before the date below is overwritten, since last
    // refers to the stored value.
    const bool sendsProfile =
        sendsSystemProfile_ && (!last || *last > now || now - *last >= settings_.systemProfileInterval);
    FeedParameters parameters = {{"appVersion", settings_.version}, {"appBuild", std::to_string(settings_.build)}};
    if (sendsProfile && with_.systemProfile)
        std::ranges::move(with_.systemProfile(), std::back_inserter(parameters));
    std::ranges::move(with_.delegate.extraFeedParameters(sendsProfile), std::back_inserter(parameters));

    // Recorded before the request goes out, so an attempt that fails counts as a check, and as a
    // sent profile if it was to carry one.
    state_.lastCheck = now;
    if (sendsProfile)
        state_.lastSystemProfile = now;
    saveState();

    FetchRequest request;
    request.address = feedRequestAddress(settings_.feedAddress, parameters);
    request.maximumByteCount = largestFeed;
    request.stallTimeout = settings_.stallTimeout;
    // Every work is a local: GCC 12 destroys a temporary of a `co_await` expression twice.
    auto fetch = [transport = with_.transport, request] { return transport->fetch(request); };
    const FetchResult result = co_await inBackground(with_.scheduler, std::move(fetch));
    if (auto failure = failureOf(result, UpdaterErrorCode::feedUnreadable))
        co_return *failure;
    co_return readReleaseFeed(result.body);
}

Task<> ReleaseUpdater::run(Cycle cycle) {
    const bool isShown = cycle == Cycle::userInitiated;
    auto feed = co_await readFeed();
    if (const auto* error = std::get_if<UpdateError>(&feed)) {
        if (isShown)
            co_await showError(UpdateStage::check, *error);
        finish(*error);
        co_return;
    }
    with_.delegate.appcastLoaded();
    const ReleaseOffer offer = std::get<ReleaseOffer>(std::move(feed));

    // Skipping build 120 also passes over 119, while 121 is offered again. A check that the user
    // asked for ignores the skip.
    const bool isPassedBy = cycle != Cycle::userInitiated && offer.build <= state_.skippedBuild;
    if (offer.build <= settings_.build || isPassedBy) {
        if (isShown) {
            AwaitedReply<bool> dismissed(with_.scheduler);
            with_.windows->showUpToDate([reply = dismissed.replier()] { reply(true); });
            co_await dismissed;
            with_.windows->dismiss();
        }
        // An older build than the current one is reported as an error, though no error window is
        // shown; the same build or a skipped one ends the cycle cleanly.
        if (offer.build < settings_.build)
            finish(
                updaterError(UpdaterErrorCode::olderRelease, "the feed offers build " + std::to_string(offer.build)));
        else
            finish(std::nullopt);
        co_return;
    }
    // By now the request has gone out and the delegate knows that the feed was read, which is all
    // this kind of cycle is for.
    if (cycle == Cycle::information) {
        finish(std::nullopt);
        co_return;
    }
    // Our window takes the keyboard when it appears.
    if (cycle == Cycle::scheduled && with_.delegate.allowsGentleReminders() &&
        !with_.delegate.showsScheduledUpdateNow(true)) {
        with_.delegate.willShowUpdate(false);
        finish(std::nullopt);
        co_return;
    }

    with_.delegate.willShowUpdate(true);
    AwaitedReply<UpdateChoice> choice(with_.scheduler);
    with_.windows->showUpdateFound(offer, choice.replier());
    const UpdateChoice chosen = co_await choice;
    with_.delegate.userAttendedUpdate();
    // Only a skip is stored. After "remind me later" nothing is remembered, so the next check
    // offers the same build again.
    if (chosen != UpdateChoice::install) {
        if (chosen == UpdateChoice::skip) {
            state_.skippedBuild = offer.build;
            saveState();
        }
        endPresentation();
        finish(std::nullopt);
        co_return;
    }

    const auto failure = co_await install(offer);
    if (failure) {
        // The user who cancelled needs no error window, but finish still reports it. The domain is
        // compared too, because another layer's code could happen to be the same number.
        if (failure->domain != UpdateError::updaterDomain ||
            failure->code != static_cast<int>(UpdaterErrorCode::downloadCancelled)) {
            const int code = failure->code;
            // Errors of other domains count as download failures, as do the updater's own codes
            // from 2000 to 3999; an own code of 4000 is shown as an install failure.
            const bool isDownload = failure->domain != UpdateError::updaterDomain || (code >= 2000 && code < 4000);
            co_await showError(isDownload ? UpdateStage::download : UpdateStage::install, *failure);
        }
        endPresentation();
        finish(*failure);
        co_return;
    }
    // The bundle on the disk is the offer's now, whether or not the user relaunches: the next check compares with it.
    logger.info("Installed {} (build {}), which runs from the next launch", offer.version, offer.build);
    settings_.version = offer.version;
    settings_.build = offer.build;
    AwaitedReply<bool> relaunch(with_.scheduler);
    with_.windows->showReadyToRelaunch(offer, relaunch.replier());
    const bool relaunchesNow = co_await relaunch;
    // The windows are closed and the delegate is told before the relaunch, because that ends this
    // process.
    endPresentation();
    finish(std::nullopt);
    if (relaunchesNow && with_.relaunch)
        with_.relaunch();
}

// Returns nothing once the bundle is in place, or the first failure. The steps build on each
// other: working folder, download, length, signature, then the install.
Task<std::optional<UpdateError>> ReleaseUpdater::install(ReleaseOffer offer) {
    if (!isInstalledBundle(settings_.bundle))
        co_return updaterError(UpdaterErrorCode::notAnInstalledBundle,
                               "\"" + settings_.bundle.string() + "\" is not an installed bundle");
    auto makeFolder = [bundle = settings_.bundle] { return makeWorkingFolder(bundle); };
    auto folder = co_await inBackground(with_.scheduler, std::move(makeFolder));
    if (auto* error = std::get_if<UpdateError>(&folder))
        co_return *error;
    const auto workingFolder = std::get<std::filesystem::path>(folder);
    // Shared with the work on the worker, which a cancelled install leaves running.
    const auto cleanup = std::make_shared<WorkingFolderCleanup>(with_.scheduler, workingFolder);

    FetchRequest request;
    request.address = offer.archiveAddress;
    request.maximumByteCount = offer.archiveLength;
    request.into = workingFolder / "archive";
    request.stallTimeout = settings_.stallTimeout;
    // Copies of the request share this flag, so setting it here reaches the copy that the worker
    // fetches with. The lambda holds the flag alone and may be called after the transfer has
    // ended.
    const auto cancel = [isCancelled = request.isCancelled] { *isCancelled = true; };
    // A line of progress for each hundredth, not for each packet.
    auto lastShown = std::make_shared<std::atomic<std::uint64_t>>(0);
    // Called on the fetching thread, while the windows belong to the main one, so the update is
    // posted. The plain windows pointer is good only while the updater lives, which is why alive
    // is tested inside the posted call, just before use.
    request.progress = [&scheduler = with_.scheduler, windows = with_.windows.get(), alive = std::weak_ptr(alive_),
                        length = offer.archiveLength, lastShown, cancel](std::uint64_t received, std::uint64_t) {
        const std::uint64_t hundredths = std::min<std::uint64_t>(received, length) * 100 / length;
        // Of 5000 bytes, 1234 make 24 hundredths and so do 1249, which posts nothing; 1250 make 25
        // and are shown.
        if (lastShown->exchange(hundredths) == hundredths)
            return;
        scheduler.post([windows, alive, received = std::min(received, length), length, cancel] {
            if (!alive.expired())
                windows->showDownloadProgress(received, length, cancel);
        });
    };
    // Shown here because the callback stays silent until the first full hundredth.
    with_.windows->showDownloadProgress(0, offer.archiveLength, cancel);
    // Holding cleanup keeps the folder in place while the transfer may still write into it, even
    // if this coroutine is destroyed meanwhile.
    auto fetch = [transport = with_.transport, request, cleanup] { return transport->fetch(request); };
    const FetchResult result = co_await inBackground(with_.scheduler, std::move(fetch));
    if (auto failure = failureOf(result, UpdaterErrorCode::archiveRequestFailed))
        co_return failure;
    // The request's limit catches a body that is too long; this catches one that ended early.
    if (result.received != offer.archiveLength)
        co_return updaterError(UpdaterErrorCode::archiveLength, "the archive has " + std::to_string(result.received) +
                                                                    " bytes of " + std::to_string(offer.archiveLength));

    with_.windows->showInstalling();
    auto verifyAndInstall = [offer, key = settings_.publicKey, bundle = settings_.bundle, workingFolder, cleanup,
                             archive = *request.into, loadFiles = with_.releaseFiles]() -> std::optional<UpdateError> {
        const ReleaseFiles& files = loadFiles();
        // The digest comes from the stored file and enters the signed message with the offer's
        // version and build, so a change to any of the three makes the check fail.
        const auto sha256 = files.sha256OfFile(archive);
        if (!sha256)
            return updaterError(UpdaterErrorCode::bundleNotWritten, "the archive cannot be read back");
        // Nothing of the archive is unpacked before this holds.
        if (!files.isSignedBy(key, offer.signature, releaseSignedMessage(offer.version, offer.build, *sha256)))
            return updaterError(UpdaterErrorCode::signatureInvalid, "the signature does not cover this archive");
        return installBundle(files, archive, workingFolder, bundle);
    };
    auto installed = co_await inBackground(with_.scheduler, std::move(verifyAndInstall));
    co_return installed;
}

// Returns only when the user has closed the error, so the cycle stays busy and no other check can
// start until then.
Task<> ReleaseUpdater::showError(UpdateStage stage, UpdateError error) {
    AwaitedReply<bool> dismissed(with_.scheduler);
    auto reply = dismissed.replier();
    with_.windows->showError(stage, error, [reply] { reply(true); });
    co_await dismissed;
    with_.windows->dismiss();
}

void ReleaseUpdater::endPresentation() {
    with_.windows->dismiss();
    with_.delegate.updatePresentationWillEnd();
}

FeedParameters systemProfileOfThisComputer() {
    utsname names{};
    ::uname(&names);
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it does not know, which makes the result 0. Otherwise 4194304
    // pages of 4096 bytes make 16384 megabytes; the cast widens the product before it is formed.
    const long long megabytes = pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize / (1 << 20) : 0;
    return {{"osName", names.sysname},
            {"osVersion", names.release},
            {"cpuArch", names.machine},
            {"cpuCount", std::to_string(std::max(1U, std::thread::hardware_concurrency()))},
            {"ramMB", std::to_string(megabytes)}};
}

}  // namespace lq
