/*
 * Passes every driver call to the presenter and lets the presenter's `changed` signal decide about
 * the window. `follow` compares `isShown` with `window_` after each change, so one window stays
 * through successive stages and goes when the stage turns hidden. The QML engine is made with the
 * first window and kept for later ones.
 */
#include "Lumaquintrel/Updates/Window/UpdateWindows.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioEngine.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioFont.h"

#include <QQmlComponent>

#include <stdexcept>

namespace lq {

UpdateWindows::UpdateWindows(std::string installedVersion) : presenter_(std::move(installedVersion)) {
    QObject::connect(&presenter_, &UpdateWindowPresenter::changed, &presenter_, [this] { follow(); });
}

UpdateWindows::~UpdateWindows() {
    // Before the engine that made them.
    delete window_.data();
    // Windows whose deferred deletion has not run yet are deleted here; for those already gone the
    // `QPointer` is null, and deleting null does nothing.
    for (const auto& window : putAway_)
        delete window.data();
}

void UpdateWindows::follow() {
    if (presenter_.isShown() && !window_) {
        if (!engine_)
            engine_ = std::make_unique<StudioEngine>();
        StudioFont::prepareFigures();
        QQmlComponent component(engine_.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/Lumaquintrel/Updater/UpdateWindow.qml")));
        QObject* made =
            component.createWithInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(&presenter_)}});
        window_ = qobject_cast<QQuickWindow*>(made);
        // Covers both a failed creation, where `made` is null, and a root object that is not a
        // window.
        if (!window_) {
            delete made;
            throw std::runtime_error("The update window could not be made. " + component.errorString().toStdString());
        }
        // Tied to destruction, not to hiding, because a hidden window lives on until its deferred
        // deletion.
        QObject::connect(window_, &QObject::destroyed, [] { StudioFont::forgetFigures(); });
        window_->show();
        window_->raise();
        window_->requestActivate();
    } else if (!presenter_.isShown() && window_) {
        // A button of the window itself may have put it away; it goes once that click is over.
        window_->hide();
        window_->deleteLater();
        // Drops the entries of windows already deleted, so the list does not grow with every
        // window shown.
        std::erase_if(putAway_, [](const auto& window) { return window.isNull(); });
        // `window_` becomes null at once, so an update shown before the old window is deleted gets
        // a new one.
        putAway_.push_back(std::exchange(window_, nullptr));
    }
}

void UpdateWindows::showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) {
    presenter_.showUpdateFound(offer, std::move(reply));
}

void UpdateWindows::showDownloadProgress(std::uint64_t received, std::uint64_t total, std::function<void()> cancel) {
    presenter_.showDownloadProgress(received, total, std::move(cancel));
}

void UpdateWindows::showInstalling() {
    presenter_.showInstalling();
}

void UpdateWindows::showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool)> reply) {
    presenter_.showReadyToRelaunch(offer, std::move(reply));
}

void UpdateWindows::showUpToDate(std::function<void()> dismissed) {
    presenter_.showUpToDate(std::move(dismissed));
}

void UpdateWindows::showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) {
    presenter_.showError(stage, error, std::move(dismissed));
}

void UpdateWindows::dismiss() {
    presenter_.dismiss();
}

}  // namespace lq
