#pragma once

#include "Platform/Desktop/HotkeyService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace lq {

/// The shortcut by way of the desktop's GlobalShortcuts portal, which may ask the user first.
class PortalHotkeyService final : public QObject, public HotkeyService {
    Q_OBJECT

public:
    PortalHotkeyService();
    ~PortalHotkeyService() override;

    void registerHotkey(const Hotkey& hotkey, Answer answer) override;
    void unregisterHotkey() override;

private:
    Q_SLOT void responded(uint response, const QVariantMap& results, const QDBusMessage& message);
    Q_SLOT void activated(const QDBusMessage& message);
    Q_SLOT void deactivated() { isHeld_ = false; }

    /// Calls a method whose result comes as a response.
    void request(const QString& method, QVariantList arguments, QVariantMap options);
    void bindShortcut();
    void finish(HotkeyStatus status);

    QDBusConnection bus_;
    Hotkey hotkey_;
    Answer answer_;
    int tokenCount_ = 0;
    QString awaitedToken_;
    QString session_;  ///< Its object's path. A session binds once, so each registration has its own.
    bool isBinding_ = false;
    bool isHeld_ = false;
};

}  // namespace lq
