/*
 * Builds what one window shares and hands its motion level on to the controls, once at the start
 * and again at each change.
 */
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioReducesMotion.h"

namespace lq {

StudioContext::StudioContext(const StudioServices& services, StudioNavigationModel& navigation,
                             StudioNativeWindow& window)
    : services(services), navigation(navigation), window(window),
      motion(services.audio.meters(), services.audio.status(), services.audio.curve(), services.audio.scheduler(),
             services.audio, services.host),
      presetActions(services.audio.curve(), services.audio.scheduler(), window),
      motionChanges_(motion.changed.connect([this] { tellControlsOfMotion(); })) {
    tellControlsOfMotion();
}

StudioContext& StudioContext::of(const QObject& object) {
    // The cast gives null both for an object without an engine and for one of another engine, and
    // either ends the program below.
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
