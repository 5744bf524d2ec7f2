#pragma once

#include <string>
#include <string_view>

namespace lq {

/// Whether the application opens at login, as the settings page shows it.
struct LoginItemState {
    enum class Kind { checking, on, off, waitingForApproval, refused };

    struct Caption {
        std::string text;
        bool isError = false;
        bool operator==(const Caption&) const = default;
    };

    /// The button that is shown while the login item waits for approval.
    static constexpr std::string_view openSettingsTitle = "Open Login Items Settings";

    Kind kind = Kind::checking;
    std::string reason;  ///< Of a refusal; otherwise empty.

    [[nodiscard]] bool isToggleOn() const { return kind == Kind::on || kind == Kind::waitingForApproval; }
    [[nodiscard]] bool isRefused() const { return kind == Kind::refused; }

    [[nodiscard]] std::string words() const;
    [[nodiscard]] Caption caption() const;

    bool operator==(const LoginItemState&) const = default;
};

}  // namespace lq
