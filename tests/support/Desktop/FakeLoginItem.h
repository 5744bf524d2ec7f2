/*
 * Keeps a login item's status in memory, so that approval and refusal can be staged by setting
 * fields.
 */
#pragma once

#include "Platform/Desktop/LoginItem.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace lq {

struct FakeLoginItem : LoginItem {
    Status current = Status::notRegistered;
    bool needsApproval = false;
    std::optional<std::string> refusal;  ///< While there is one, every change is refused with it.

    [[nodiscard]] Status status() const override { return current; }

    void setEnabled(bool isEnabled) override {
        // Thrown before `current` is touched, so a refused change leaves the status as it was.
        if (refusal)
            throw std::runtime_error(*refusal);
        if (isEnabled)
            current = needsApproval ? Status::requiresApproval : Status::enabled;
        else
            current = Status::notRegistered;
    }
};

}  // namespace lq
