/*
 * Turns the cause of a shortcut failure into one sentence for the user.
 */
#include "AppState/Rules/Shortcut/HotkeyFailure.h"

#include "Platform/Runtime/Overloaded.h"

#include <fmt/core.h>

namespace lq {

std::string HotkeyFailure::message() const {
    // Each alternative has its own overload, so a cause added to the variant without a message
    // does not compile. The text of a failed save passes through unchanged.
    return std::visit(
        Overloaded{
            [](const Taken& taken) {
                return fmt::format("Another app uses {}. Choose another shortcut.", taken.attempted);
            },
            [](RegistrationFailed failed) { return fmt::format("Shortcut registration failed ({}).", failed.status); },
            [](Unavailable failed) { return fmt::format("Global shortcut unavailable ({}).", failed.status); },
            [](const SaveFailed& failed) { return failed.text; },
            [](ModifierRequired) { return std::string{"Choose at least one modifier key."}; },
        },
        cause);
}

}  // namespace lq
