/*
 * Keeps the icon, tool tip and menu it is given, and builds the Qt tray icon from them once a tray
 * is present and an icon has been set.
 */
#pragma once

#include "Platform/Desktop/Qt/Tray.h"
#include "Platform/Desktop/Qt/TrayPresence.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace lq {

/// The tray of the running desktop.
class SystemTray final : public Tray {
public:
    SystemTray();

    [[nodiscard]] bool isShown() const override { return presence_.isPresent(); }
    [[nodiscard]] bool hasAnswered() const override { return presence_.isKnown(); }
    void setIcon(const QIcon& icon) override;
    void setToolTip(const std::string& text) override;
    void setMenu(std::vector<MenuItem> items) override;

private:
    void showIfPresent();
    void fillMenu();

    TrayPresence presence_;
    QIcon icon_;
    QString toolTip_;
    std::vector<MenuItem> items_;
    // Declared before the tray icon, which points to it without owning it, so that it is destroyed
    // after it.
    std::optional<QMenu> menu_;
    std::optional<QSystemTrayIcon> trayIcon_;
    Subscription presenceChanges_;
};

}  // namespace lq
