#include "Platform/Desktop/Qt/SystemTray.h"

#include <algorithm>

namespace lq {

SystemTray::SystemTray()
    : presenceChanges_(presence_.changed.connect([this] {
          shownChanged();
          showIfPresent();
      })) {}

void SystemTray::setIcon(const QIcon& icon) {
    icon_ = icon;
    if (trayIcon_)
        trayIcon_->setIcon(icon_);
    else
        showIfPresent();
}

void SystemTray::setToolTip(const std::string& text) {
    if (std::exchange(toolTip_, QString::fromStdString(text)) != toolTip_ && trayIcon_)
        trayIcon_->setToolTip(toolTip_);
}

void SystemTray::setMenu(std::vector<MenuItem> items) {
    // An open menu would lose its highlight for nothing.
    const bool looksTheSame = std::ranges::equal(items, items_, [](const MenuItem& one, const MenuItem& other) {
        return one.title == other.title && !one.action == !other.action;
    });
    items_ = std::move(items);
    if (menu_ && !looksTheSame)
        fillMenu();
}

// Qt settles on a kind of tray for good when it is first asked, and at login the panel may start after us.
void SystemTray::showIfPresent() {
    if (trayIcon_ || !isShown() || icon_.isNull())
        return;
    menu_.emplace();
    fillMenu();
    trayIcon_.emplace(icon_);
    trayIcon_->setToolTip(toolTip_);
    trayIcon_->setContextMenu(&*menu_);
    QObject::connect(&*trayIcon_, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            clicked();
    });
    trayIcon_->show();
}

void SystemTray::fillMenu() {
    // Later, because this may be the doing of one of them.
    for (QAction* action : menu_->actions()) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    // NOLINTNEXTLINE(modernize-loop-convert): the index is what each action keeps
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const MenuItem& item = items_[index];
        QAction* action = menu_->addAction(QString::fromStdString(item.title).replace('&', "&&"));
        action->setSeparator(item.title.empty());
        action->setEnabled(item.action != nullptr);
        // From a copy, since it may replace the items.
        QObject::connect(action, &QAction::triggered, [this, index] { MenuItem(items_.at(index)).action(); });
    }
}

}  // namespace lq
