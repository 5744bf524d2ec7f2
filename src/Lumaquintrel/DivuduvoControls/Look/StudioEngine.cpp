#include "Lumaquintrel/DivuduvoControls/Look/StudioEngine.h"

namespace lq {

StudioEngine::StudioEngine(QObject* parent) : QQmlEngine(parent) {
    addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Scaled text would otherwise get coloured fringes.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

}  // namespace lq
