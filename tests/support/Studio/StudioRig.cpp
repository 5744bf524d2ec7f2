#include "support/Studio/StudioRig.h"

namespace lq {

StudioWindowController& StudioRig::studio() {
    if (!studio_) {
        const StudioServices services{.audio = controller(), .preferences = preferences, .host = host};
        studio_.emplace(services, [this](const QWindow&) { return screenArea; });
    }
    return *studio_;
}

}  // namespace lq
