#pragma once

#include "Platform/Desktop/SleepMonitor.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QObject>

#include <memory>

namespace lq {

/// Sleep and wake as logind announces them. While the machine is awake it holds a delay lock, so that sleep waits for
/// the observers. It never waits for the bus.
class LogindSleepMonitor final : public QObject, public SleepMonitor {
    Q_OBJECT

public:
    explicit LogindSleepMonitor(QDBusConnection bus = QDBusConnection::systemBus());

private:
    Q_SLOT void prepareForSleep(bool isGoingToSleep);
    void takeDelayLock();

    QDBusConnection bus_;
    /// The lock is the descriptor in logind's answer, so it lasts for as long as the call is kept.
    std::unique_ptr<QDBusPendingCallWatcher> delayLock_;
};

}  // namespace lq
