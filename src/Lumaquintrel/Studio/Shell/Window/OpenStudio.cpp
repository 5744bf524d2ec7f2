#include "Lumaquintrel/Studio/Shell/Window/OpenStudio.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Storage/Preferences.h"

#include <QQmlComponent>

#include <stdexcept>

namespace lq {
namespace {

/// The height follows from the width, and the window always opens in the middle of the screen.
constexpr std::string_view savedWidthKey = "StudioEqualizerWindow";
constexpr Duration resizePause = 500ms;

double savedWidth(const Preferences& preferences) {
    const auto width = preferences.integer(savedWidthKey);
    return width ? static_cast<double>(*width) : StudioWindowSizing::defaultSize.width;
}

std::unique_ptr<QQuickItem> loadRootView(QQmlEngine& engine) {
    QQmlComponent view{&engine, QUrl{QStringLiteral("qrc:/qt/qml/Lumaquintrel/Studio/StudioWindow.qml")}};
    std::unique_ptr<QQuickItem> root{qobject_cast<QQuickItem*>(view.create())};
    if (!root)
        throw std::runtime_error{"The Studio could not be opened. " + view.errorString().toStdString()};
    return root;
}

}  // namespace

OpenStudio::OpenStudio(const StudioServices& services, StudioNavigationModel& navigation, VisibleArea visibleArea)
    : window_(std::move(visibleArea)), context_(services, navigation, window_),
      keyMonitor_(services.audio.curve(), navigation, window_, services.host) {
    window_.place(savedWidth(services.preferences));
    root_ = loadRootView(context_);
    window_.setScaledRoot(*root_);
    window_.consumeKey = [this](const QKeyEvent& event) { return keyMonitor_.consumeKey(event); };
    resizes_ = window_.resized.connect([this, placed = window_.size()]() mutable {
        if (std::exchange(placed, window_.size()) != window_.size())
            resizeEnd_ = context_.services.audio.scheduler().after(resizePause, [this] { settleSize(); });
    });
}

void OpenStudio::settleSize() {
    if (window_.shortFit())
        return;
    window_.restoreAspectRatio();
    context_.services.preferences.setInteger(savedWidthKey, window_.width());
}

}  // namespace lq
