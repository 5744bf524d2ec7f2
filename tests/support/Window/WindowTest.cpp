/*
 * Sets up what a test with a window needs: the Qt application, a message handler that turns
 * warnings into failures, and an engine made on first use. `show` wraps the given QML in a window
 * and hands it to `drive`; `evaluate` then runs JavaScript in that window's context, and
 * `recorded` uses it to collect what the scene reported.
 */
#include "support/Window/WindowTest.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioEngine.h"
#include "support/Window/TestApplication.h"

#include <QQmlComponent>
#include <QQmlExpression>

#include <iostream>

namespace lq {
namespace {

/// All on one line, so that a warning counts lines as the test does.
constexpr auto scene = "import QtQuick; import QtQuick.Layouts; import Lumaquintrel.DivuduvoControls; Window { "
                       "property var records: []; function record(value) { records.push(value) } "
                       "color: StudioPalette.windowBackground; %1 }";

// Debug and info messages are only echoed to stderr. ADD_FAILURE marks the test as failed but lets
// it run on, which suits a handler that Qt may call from anywhere.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // What Qt says about a machine without a display or a login session is no fault of the product.
    const bool isAboutTheMachine =
        message.startsWith("This plugin does not support") || message.startsWith("QStandardPaths:");
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else if (!isAboutTheMachine)
        ADD_FAILURE() << message.toStdString();
}

}  // namespace

WindowTest::WindowTest() {
    startTestApplication();
    previousHandler_ = qInstallMessageHandler(failOnWarning);
}

WindowTest::~WindowTest() {
    // The window goes before the engine that its QML objects depend on. The handler is put back
    // last, so that a warning during this teardown still fails the test.
    ownWindow_.reset();
    engine_.reset();
    qInstallMessageHandler(previousHandler_);
}

QQmlEngine& WindowTest::engine() {
    if (!engine_)
        engine_ = std::make_unique<StudioEngine>();
    return *engine_;
}

void WindowTest::show(const QString& qml, QSize size) {
    QQmlComponent component{&engine()};
    component.setData(QString{scene}.arg(qml).toUtf8(), QUrl{"qrc:/Scene.qml"});
    ownWindow_.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!ownWindow_)
        throw std::runtime_error{component.errorString().toStdString()};
    ownWindow_->resize(size);
    ownWindow_->show();
    drive(*ownWindow_);
}

QVariant WindowTest::evaluate(const QString& expression) {
    // The root object's context is what lets the expression use the scene's ids, and the window as
    // scope object lets it name properties such as `records` directly.
    QQmlExpression script{qmlContext(&window()), &window(), expression};
    const QVariant value = script.evaluate();
    if (script.hasError())
        throw std::runtime_error{script.error().toString().toStdString()};
    settle();
    // An array or object may arrive wrapped in a QJSValue; unwrapping it gives callers plain lists
    // and maps to compare.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

QVariantList WindowTest::recorded() {
    // splice(0) removes all elements and returns them, so the next call starts from an empty list.
    return evaluate("records.splice(0)").toList();
}

}  // namespace lq
