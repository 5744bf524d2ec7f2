#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/StudioEngine.h"
#include "Lumaquintrel/Studio/Presets/List/PresetRowMemo.h"
#include "Lumaquintrel/Studio/Shell/Presenting/PresetActionGate.h"
#include "Lumaquintrel/Studio/Shell/Room/StudioMotion.h"
#include "Lumaquintrel/Studio/Shell/StudioServices.h"

namespace lq {

class StudioNativeWindow;
class StudioNavigationModel;

/// The QML engine of one Studio window, and through it the way from anything in that window to its collaborators.
class StudioContext : public StudioEngine {
public:
    StudioContext(const StudioServices& services, StudioNavigationModel& navigation, StudioNativeWindow& window);

    /// Of an object that the Studio's QML has made; not yet while its constructor runs.
    [[nodiscard]] static StudioContext& of(const QObject& object);

    const StudioServices services;
    StudioNavigationModel& navigation;
    StudioNativeWindow& window;
    StudioMotion motion;
    PresetActionGate presetActions;
    /// What the preset rows of the Equalizer and the Presets pages show, kept while either page is closed: each page
    /// is made anew at each opening, and would otherwise make every preset's row again.
    PresetRowMemo presetRows;

private:
    void tellControlsOfMotion();

    Subscription motionChanges_;
};

}  // namespace lq
