#pragma once

#include <string_view>

namespace lq {

/// The application among those that open when the user logs in. Any thread, but one at a time; it may wait for a disk.
class LoginItem {
public:
    enum class Status { notRegistered, enabled, requiresApproval };

    /// What the application is given when it is opened at login, so that it can tell such a start from the user's.
    static constexpr std::string_view startArgument = "--at-login";

    virtual ~LoginItem() = default;

    [[nodiscard]] virtual Status status() const = 0;
    /// Throws a `std::runtime_error` whose `what()` is the reason, for the user.
    virtual void setEnabled(bool isEnabled) = 0;
};

}  // namespace lq
