/*
 * Runs the update window as a state machine. Each new stage stores its texts and, where it has
 * buttons, a reply callback, then emits `changed` so that the properties are read again. `press`
 * turns a button's index into one call of that callback. The button order in `buttons` is relied
 * on by `press` and `close`, so the three must change together.
 */
#include "Lumaquintrel/Updates/Window/UpdateWindowPresenter.h"

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Updates/Window/UpdaterWindowWords.h"

#include <algorithm>
#include <array>

namespace lq {

namespace Words = UpdaterWindowWords;

UpdateWindowPresenter::UpdateWindowPresenter(std::string installedVersion, QObject* parent)
    : QObject(parent), installedVersion_(std::move(installedVersion)) {}

QString UpdateWindowPresenter::windowTitle() const {
    return toQt(Words::windowTitle);
}

QStringList UpdateWindowPresenter::buttons() const {
    switch (stage_) {
    case Stage::found: return {toQt(Words::skipThisVersion), toQt(Words::remindMeLater), toQt(Words::installUpdate)};
    case Stage::downloading: return {toQt(Words::cancel)};
    case Stage::ready: return {toQt(Words::later), toQt(Words::relaunch)};
    case Stage::upToDate:
    case Stage::error: return {toQt(Words::ok)};
    case Stage::hidden:
    case Stage::installing: break;
    }
    // With no buttons, the hidden and installing stages make `press` refuse every index.
    return {};
}

void UpdateWindowPresenter::press(int index) {
    if (isAnswered_ || index < 0 || index >= buttons().size())
        return;
    isAnswered_ = true;
    // Taken out first: the reply may show the next stage at once.
    const auto choose = std::exchange(choose_, {});
    const auto relaunch = std::exchange(relaunch_, {});
    const auto done = std::exchange(done_, {});
    // Copied before the signal, since a slot on `changed` could alter `stage_` and the switch must
    // match the callbacks taken above.
    const Stage stage = stage_;
    Q_EMIT changed();
    switch (stage) {
    case Stage::found:
        // The array follows the button order: 0 skips, 1 reminds later, 2 installs. The range
        // check above keeps the index within these three.
        if (choose)
            choose(std::array{UpdateChoice::skip, UpdateChoice::remindLater, UpdateChoice::install}[index]);
        break;
    case Stage::ready:
        // Index 1 is Relaunch and passes true; index 0 is Later and passes false.
        if (relaunch)
            relaunch(index == 1);
        break;
    default:
        if (done)
            done();
        break;
    }
}

void UpdateWindowPresenter::close() {
    switch (stage_) {
    // Index 1 is Remind Me Later; index 0 would skip the version.
    case Stage::found: press(1); break;
    case Stage::downloading:
    case Stage::ready:
    case Stage::upToDate:
    case Stage::error: press(0); break;
    case Stage::hidden:
    case Stage::installing: break;
    }
}

// Opens the buttons for a new answer. It emits nothing: the caller first sets the notes, progress
// or callback, so that listeners see the finished stage.
void UpdateWindowPresenter::enter(Stage stage, const std::string& title, const std::string& message) {
    stage_ = stage;
    title_ = toQt(title);
    message_ = toQt(message);
    notes_.clear();
    isAnswered_ = false;
}

void UpdateWindowPresenter::showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) {
    enter(Stage::found, std::string(Words::foundTitle), Words::foundMessage(offer.version, installedVersion_));
    notes_ = toQt(offer.notes);
    choose_ = std::move(reply);
    Q_EMIT changed();
}

void UpdateWindowPresenter::showDownloadProgress(std::uint64_t received, std::uint64_t total,
                                                 std::function<void()> cancel) {
    // Only the first progress report enters the stage. Entering again would clear `isAnswered_`
    // and enable Cancel after it had been pressed.
    if (stage_ != Stage::downloading)
        enter(Stage::downloading, std::string(Words::downloadingTitle), {});
    // After a cancel, reports still on their way update the figures but do not store the callback
    // again.
    if (!isAnswered_)
        done_ = std::move(cancel);
    // 2,500,000 of 10,000,000 bytes gives 0.25. A total of 0 gives 0 instead of a division by
    // zero, and more bytes than the total stay at 1.
    progress_ = total > 0 ? std::clamp(static_cast<double>(received) / static_cast<double>(total), 0.0, 1.0) : 0;
    progressText_ = toQt(Words::progressText(received, total));
    Q_EMIT changed();
}

void UpdateWindowPresenter::showInstalling() {
    enter(Stage::installing, std::string(Words::installingTitle), {});
    progress_ = 1;
    progressText_.clear();
    Q_EMIT changed();
}

void UpdateWindowPresenter::showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool)> reply) {
    enter(Stage::ready, std::string(Words::readyTitle), Words::readyMessage(offer.version));
    relaunch_ = std::move(reply);
    Q_EMIT changed();
}

void UpdateWindowPresenter::showUpToDate(std::function<void()> dismissed) {
    enter(Stage::upToDate, std::string(Words::upToDateTitle), Words::upToDateMessage(installedVersion_));
    done_ = std::move(dismissed);
    Q_EMIT changed();
}

void UpdateWindowPresenter::showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) {
    enter(Stage::error, Words::errorTitle(stage, error), Words::errorMessage(stage, error, installedVersion_));
    done_ = std::move(dismissed);
    Q_EMIT changed();
}

// Pending replies are dropped without being called.
void UpdateWindowPresenter::dismiss() {
    stage_ = Stage::hidden;
    choose_ = {};
    relaunch_ = {};
    done_ = {};
    Q_EMIT changed();
}

}  // namespace lq
