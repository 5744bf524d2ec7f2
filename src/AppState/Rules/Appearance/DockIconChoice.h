#pragma once

#include "Platform/Text/RawValue.h"

#include <string_view>

namespace lq {

enum class DockIconChoice { black, navyEnamel };

constexpr auto rawValues(DockIconChoice) {
    return std::array{"black", "navyEnamel"};
}

[[nodiscard]] constexpr std::string_view title(DockIconChoice choice) {
    return choice == DockIconChoice::black ? "Black" : "Navy enamel";
}

/// Which image the application sets as its icon.
enum class DockIconPresentation {
    system,        ///< None: it is left to the system.
    legacyBundle,  ///< The one in the application's bundle.
    navyEnamel,
};

/// `systemDrawsIcon` holds on a system that styles the application's icon by itself.
[[nodiscard]] constexpr DockIconPresentation presentation(DockIconChoice choice, bool systemDrawsIcon) {
    if (choice == DockIconChoice::navyEnamel)
        return DockIconPresentation::navyEnamel;
    return systemDrawsIcon ? DockIconPresentation::system : DockIconPresentation::legacyBundle;
}

}  // namespace lq
