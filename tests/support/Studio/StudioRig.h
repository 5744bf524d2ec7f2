#pragma once

#include "Lumaquintrel/Studio/Shell/StudioHost.h"
#include "Lumaquintrel/Studio/Shell/StudioWindowController.h"
#include "support/Controller/ControllerRig.h"

namespace lq {

/// The real Studio over the real audio controller, on the simulated audio system and the virtual clock.
class StudioRig : public ControllerRig {
public:
    StudioHost host;
    /// The free area of the screen. After changing it under an open window, call `screenParametersChanged`.
    QRect screenArea{0, 0, 1920, 1080};

    /// Made on first use, with the audio controller, and not shown.
    [[nodiscard]] StudioWindowController& studio();

private:
    std::optional<StudioWindowController> studio_;
};

}  // namespace lq
