#pragma once

#include "support/Window/WindowDriver.h"

#include <QQmlEngine>
#include <gmock/gmock.h>

#include <memory>

namespace lq {

/// The base of every test with a window. Any warning from QML or Qt while it runs fails the test.
///
/// Either `drive` a window that the product has made, or `show` a few lines of QML in one of the test's own.
class WindowTest : public testing::Test, public WindowDriver {
public:
    ~WindowTest() override;

protected:
    WindowTest();

    /// Shows an item on the Studio's background. QtQuick, its Layouts and the control set are imported for it. It
    /// may call `record(value)`.
    void show(const QString& qml, QSize size = {400, 300});

    /// The value of a JavaScript expression that sees the ids of what is shown.
    QVariant evaluate(const QString& expression);

    /// What QML has passed to `record` since the last call.
    [[nodiscard]] QVariantList recorded();

    [[nodiscard]] QQmlEngine& engine();

private:
    QtMessageHandler previousHandler_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> ownWindow_;
};

}  // namespace lq
