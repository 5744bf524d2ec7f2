/*
 * Carries one cause of failure at a time, together with the data its message needs, so that
 * callers can compare failures and show them without knowing which cause it is.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace lq {

/// Why the shortcut is not active.
struct HotkeyFailure {
    struct Taken {
        std::string attempted;  ///< The shortcut as it is shown.
        bool operator==(const Taken&) const = default;
    };

    struct RegistrationFailed {
        std::int32_t status;
        bool operator==(const RegistrationFailed&) const = default;
    };

    struct Unavailable {
        std::int32_t status;
        bool operator==(const Unavailable&) const = default;
    };

    struct SaveFailed {
        std::string text;
        bool operator==(const SaveFailed&) const = default;
    };

    struct ModifierRequired {
        bool operator==(const ModifierRequired&) const = default;
    };

    // The order matters for default construction, which picks the first alternative: a `Taken`
    // with an empty `attempted`.
    std::variant<Taken, RegistrationFailed, Unavailable, SaveFailed, ModifierRequired> cause;

    [[nodiscard]] std::string message() const;

    bool operator==(const HotkeyFailure&) const = default;
};

}  // namespace lq
