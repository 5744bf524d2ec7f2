#pragma once

#include "Platform/Desktop/LoginItem.h"

#include <filesystem>

namespace lq {

/// The login item as an entry in the user's autostart folder. One that starts another copy of the application, or that
/// the user has switched off in the desktop's settings, counts as not registered.
class AutostartLoginItem final : public LoginItem {
public:
    explicit AutostartLoginItem(std::filesystem::path executable) : executable_(std::move(executable)) {}

    [[nodiscard]] Status status() const override;
    void setEnabled(bool isEnabled) override;

private:
    std::filesystem::path executable_;
};

}  // namespace lq
