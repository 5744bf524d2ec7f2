#include "Lumaquintrel/DivuduvoControls/Look/StudioEngine.h"

#include <QQuickWindow>

namespace lq {

StudioEngine::StudioEngine(QObject* parent) : QQmlEngine(parent) {
    addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Distance-field text is soft and uneven at the small sizes that the Studio uses.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

}  // namespace lq
