/*
 * Stores the open card first, then tells listeners, but only if it changed.
 */
#include "Lumaquintrel/Studio/Shell/Shared/StudioHeaderPopover.h"

namespace lq {

void StudioHeaderPopoverSlot::setValue(std::optional<StudioHeaderPopover> value) {
    if (std::exchange(value_, value) == value)
        return;
    Q_EMIT changed();
    valueChanged();
}

}  // namespace lq
