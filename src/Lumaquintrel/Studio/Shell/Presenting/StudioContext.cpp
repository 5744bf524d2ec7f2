#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"

#include "Lumaquintrel/DivuduvoControls/Look/StudioReducesMotion.h"

namespace lq {

StudioContext::StudioContext(const StudioServices& given, StudioNavigationModel& model, StudioNativeWindow& shown)
    : services(given), navigation(model), window(shown), motion(given.audio, given.host),
      presetActions(given.audio, shown), motionChanges_(motion.changed.connect([this] { tellControlsOfMotion(); })) {
    tellControlsOfMotion();
}

StudioContext& StudioContext::of(const QObject& object) {
    auto* context = dynamic_cast<StudioContext*>(qmlEngine(&object));
    if (!context)
        qFatal("A %s can be used only in the Studio's window", object.metaObject()->className());
    return *context;
}

void StudioContext::tellControlsOfMotion() {
    constexpr bool systemOverrides = false;  // The level has taken that in already.
    StudioReducesMotion::of(*this).follow(motion.level(), systemOverrides);
}

}  // namespace lq
