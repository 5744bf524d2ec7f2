#pragma once

namespace lq {

/// The application among those that open when the user logs in. Any thread, but one at a time; it may wait for a disk.
class LoginItem {
public:
    enum class Status { notRegistered, enabled, requiresApproval };

    virtual ~LoginItem() = default;

    [[nodiscard]] virtual Status status() const = 0;
    /// Throws a `std::runtime_error` whose `what()` is the reason, for the user.
    virtual void setEnabled(bool isEnabled) = 0;
};

}  // namespace lq
