/*
 * Follows logind's one signal for both sleep and wake, and holds a delay lock between them. The
 * lock is released when sleep begins and has to be requested again after each wake.
 */
#include "Platform/Desktop/Qt/LogindSleepMonitor.h"

#include "Platform/Runtime/ApplicationIdentity.h"
#include "Platform/Runtime/Log.h"

namespace lq {
namespace {

constexpr Logger log{"desktop"};

constexpr const char* service = "org.freedesktop.login1";
constexpr const char* object = "/org/freedesktop/login1";
constexpr const char* manager = "org.freedesktop.login1.Manager";

}  // namespace

LogindSleepMonitor::LogindSleepMonitor(QDBusConnection bus) : bus_(std::move(bus)) {
    // Naming the service makes Qt ignore the same signal from any other sender.
    if (bus_.connect(service, object, manager, "PrepareForSleep", this, SLOT(prepareForSleep(bool))))
        takeDelayLock();
    else
        log.info("sleep: not followed, because there is no system bus");
}

void LogindSleepMonitor::prepareForSleep(bool isGoingToSleep) {
    if (isGoingToSleep) {
        // Observers run first: once the lock is gone, the machine may sleep at any moment.
        willSleep();
        delayLock_.reset();
    } else {
        takeDelayLock();
        didWake();
    }
}

void LogindSleepMonitor::takeDelayLock() {
    QDBusMessage call = QDBusMessage::createMethodCall(service, object, manager, "Inhibit");
    call << "sleep" << QString::fromUtf8(applicationName) << "Pausing the equalizer"
         << "delay";
    // Replacing the watcher also drops the previous call, and with it any lock it held.
    delayLock_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call));
    connect(delayLock_.get(), &QDBusPendingCallWatcher::finished, [](const QDBusPendingCallWatcher* answer) {
        // A refusal is only logged; sleep is still announced, but may not wait for the observers.
        if (answer->isError())
            log.info("sleep: no delay lock: {}", answer->error().message().toStdString());
    });
}

}  // namespace lq
