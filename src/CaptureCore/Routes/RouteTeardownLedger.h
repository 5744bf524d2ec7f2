#pragma once

#include "CaptureCore/Mixer/MixerBus.h"

#include <string>
#include <vector>

namespace lq {

/// What a route's teardowns could not confirm.
struct RouteTeardownLedger {
    std::vector<QuarantinedTap> quarantinedTaps;
    bool renderStorageLeaked = false;  ///< An IOProc would not go. This is never cleared.
    bool aggregateIsStuck = false;
    /// IOProcs whose aggregate had vanished before they could be removed. They hinder nothing.
    int abandonedRenderStorageCount = 0;

    /// While it is, no route may be built.
    [[nodiscard]] bool isIncomplete() const {
        return !quarantinedTaps.empty() || renderStorageLeaked || aggregateIsStuck;
    }

    /// One phrase for each thing that is stuck.
    [[nodiscard]] std::string summary() const;

    bool operator==(const RouteTeardownLedger&) const = default;
};

}  // namespace lq
