/*
 * Cleans a name for display, with a fallback for an empty result.
 */
#include "AppState/Rules/ShownName.h"

#include "Platform/Text/OutsideName.h"

namespace lq {

std::string shownName(std::string_view name) {
    std::string shown = cleanedName(name);
    return shown.empty() ? std::string{"Unknown"} : shown;
}

}  // namespace lq
