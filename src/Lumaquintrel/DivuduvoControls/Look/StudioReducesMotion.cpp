/*
 * Finds the singleton that one QML engine holds and turns the user's animation level and the
 * system setting into its single flag.
 */
#include "Lumaquintrel/DivuduvoControls/Look/StudioReducesMotion.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <utility>

namespace lq {

StudioReducesMotion& StudioReducesMotion::of(QQmlEngine& engine) {
    // A module's types are known only once something has imported it.
    QQmlComponent{&engine}.setData("import QtQml; import Lumaquintrel.DivuduvoControls; QtObject {}", {});
    const int type = qmlTypeId("Lumaquintrel.DivuduvoControls", 1, 0, "StudioReducesMotion");
    return *engine.singletonInstance<StudioReducesMotion*>(type);
}

void StudioReducesMotion::follow(AnimationsLevel choice, bool system) {
    constexpr bool lowPowerMode = false;
    const bool reduces = effective(choice, system, lowPowerMode) == AnimationsLevel::none;
    // The new value is stored before the signal goes out, so handlers read it; an unchanged one
    // emits nothing.
    if (std::exchange(value_, reduces) != reduces)
        Q_EMIT valueChanged();
}

}  // namespace lq
