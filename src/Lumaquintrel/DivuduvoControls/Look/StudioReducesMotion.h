#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace lq {

/// Tells every control of one engine whether it must not animate: `StudioReducesMotion.value`. The level "fewer" and
/// Low Power Mode never stop a control's own animation.
class StudioReducesMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)

public:
    /// Owned by the engine.
    [[nodiscard]] static StudioReducesMotion& of(QQmlEngine& engine);

    /// Hands over the user's choice and the system's Reduce Motion. Until then, controls animate.
    void follow(AnimationsLevel choice, bool system);

    [[nodiscard]] bool value() const { return value_; }

Q_SIGNALS:
    void valueChanged();

private:
    bool value_ = false;
};

}  // namespace lq
