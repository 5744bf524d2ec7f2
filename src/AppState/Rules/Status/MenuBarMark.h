#pragma once

#include "AppState/Rules/Status/StudioNotice.h"

#include <optional>

namespace lq {

/// What the status item's icon says at a glance.
enum class MenuBarMark { working, notWorking, failure };

[[nodiscard]] inline MenuBarMark menuBarMark(bool isOff, std::optional<StudioNotice::Kind> noticeKind, bool isRunning) {
    if (isOff)
        return MenuBarMark::notWorking;
    if (noticeKind)
        return isTrouble(*noticeKind) ? MenuBarMark::failure : MenuBarMark::notWorking;
    return isRunning ? MenuBarMark::working : MenuBarMark::notWorking;
}

}  // namespace lq
