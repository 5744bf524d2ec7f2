/*
 * Words the notice and decides, by comparing whole notices, whether a preset action may go ahead.
 */
#include "AppState/Equalizer/Editing/DraftReplacedNotice.h"

#include "AppState/Rules/ShownName.h"

namespace lq {

std::string DraftReplacedNotice::message() const {
    return oldSourceName ? "Your " + shownName(*oldSourceName) + " edits were replaced."
                         : "Your earlier edits were replaced.";
}

bool DraftReplacedNotice::hasSettled(const std::optional<DraftReplacedNotice>& captured,
                                     const std::optional<DraftReplacedNotice>& current, int clickCount,
                                     const std::optional<DraftReplacedNotice>& lastHandled) {
    if (!current)
        return true;
    // Equality covers the generation too, so notices with the same name but raised at different
    // generations differ. Only a click count of 2 or more looks at lastHandled.
    return current == captured && (clickCount < 2 || current != lastHandled);
}

}  // namespace lq
