#pragma once

#include "AppState/Usage/Consent/UsageAnswers.h"

namespace lq {

class UpdateController;

/// A switch for one of the answers about sharing: on only for a yes while the updater runs, and open to a new yes
/// only while it checks by itself.
struct SharingToggle {
    bool isOn = false;
    bool isEnabled = false;
};

[[nodiscard]] SharingToggle sharingToggle(std::optional<UsageAnswer> answer, const UpdateController& updates);

}  // namespace lq
