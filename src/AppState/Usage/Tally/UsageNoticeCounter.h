#pragma once

#include "AppState/Usage/Tally/UsageTally.h"

#include <utility>

namespace lq {

/// Waiting for sound is no trouble, and is neither counted nor reported.
[[nodiscard]] constexpr bool isCountedNotice(StudioNotice::Kind kind) {
    return kind != StudioNotice::Kind::waitingForSound;
}

/// Counts a notice once, however long it stays up. No kind means that no notice is shown.
class UsageNoticeCounter {
public:
    void note(std::optional<StudioNotice::Kind> kind, bool isCallMode, UsageTally& tally) {
        if (!remember(kind))
            return;
        if (kind == StudioNotice::Kind::parkedOutput && isCallMode)
            raiseCount(tally.callModeSwitches);
        else
            tally.countNotice(*kind);
    }

    /// Counts nothing, now or while this notice stays up. Answers whether it is a new one.
    bool remember(std::optional<StudioNotice::Kind> kind) {
        if (kind && !isCountedNotice(*kind))
            return false;
        return std::exchange(last_, kind) != kind && kind.has_value();
    }

private:
    std::optional<StudioNotice::Kind> last_;
};

}  // namespace lq
