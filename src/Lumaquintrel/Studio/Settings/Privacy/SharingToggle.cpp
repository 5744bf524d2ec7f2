/*
 * Both halves of the switch come from UsagePolicy, fed the same answer and updater availability;
 * only the enabled half also weighs the automatic checks.
 */
#include "Lumaquintrel/Studio/Settings/Privacy/SharingToggle.h"

#include "AppState/Usage/Consent/UsagePolicy.h"
#include "Lumaquintrel/Updates/UpdateController.h"

namespace lq {

SharingToggle sharingToggle(std::optional<UsageAnswer> answer, const UpdateController& updates) {
    return {.isOn = UsagePolicy::showsAnswerOn(answer, updates.availability()),
            .isEnabled = UsagePolicy::canChangeAnswer(answer, updates.availability(), updates.automaticChecks())};
}

}  // namespace lq
