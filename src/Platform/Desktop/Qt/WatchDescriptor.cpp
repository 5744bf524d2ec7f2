/*
 * Wraps a Qt socket notifier in a subscription that shares its ownership and disables it when the
 * subscription ends.
 */
#include "Platform/Desktop/Qt/WatchDescriptor.h"

#include <QSocketNotifier>

#include <memory>

namespace lq {

Subscription watchDescriptor(int descriptor, std::function<void()> call) {
    auto notifier = std::make_shared<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, std::move(call));
    return Subscription([notifier] { notifier->setEnabled(false); });
}

}  // namespace lq
