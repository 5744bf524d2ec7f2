#pragma once

#include "Lumaquintrel/Updates/Window/UpdateWindowPresenter.h"
#include "Platform/Runtime/Signal.h"

#include <QPointer>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace lq {

class StudioEngine;

/// The updater's window, made when there is something to show and put away when there is not. Main thread.
class UpdateWindows final : public UpdateUserDriver {
public:
    explicit UpdateWindows(std::string installedVersion);
    ~UpdateWindows() override;

    [[nodiscard]] UpdateWindowPresenter& presenter() { return presenter_; }
    /// The window while it is shown, else null.
    [[nodiscard]] QQuickWindow* window() const { return window_.data(); }

    void showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) override;
    void showDownloadProgress(std::uint64_t received, std::uint64_t total, std::function<void()> cancel) override;
    void showInstalling() override;
    void showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool relaunchNow)> reply) override;
    void showUpToDate(std::function<void()> dismissed) override;
    void showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) override;
    void dismiss() override;

private:
    void follow();

    UpdateWindowPresenter presenter_;
    std::unique_ptr<StudioEngine> engine_;
    QPointer<QQuickWindow> window_;
    std::vector<QPointer<QQuickWindow>> putAway_;  ///< Going once the turn that put them away is over.
};

}  // namespace lq
