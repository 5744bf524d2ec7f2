#pragma once

#include "AppState/Rules/Health/SoundHealthTracker.h"
#include "CaptureEvents/CaptureSnapshot.h"

namespace lq {

/// The path's counters as they were last read, and the trouble that they show.
class SoundHealth {
public:
    [[nodiscard]] std::uint64_t dropoutCount() const { return dropoutCount_; }
    [[nodiscard]] std::uint64_t renderFaultCount() const { return renderFaultCount_; }
    [[nodiscard]] const std::optional<SoundTrouble>& trouble() const { return trouble_; }

    /// Answers whether any of the three changed.
    bool record(const CaptureSnapshot& path, WallTime now) {
        tracker_.record(path.dropoutCount, path.renderFaultCount, now);
        const bool hasChanged = path.dropoutCount != dropoutCount_ || path.renderFaultCount != renderFaultCount_ ||
                                tracker_.troubleChanged(now, trouble_);
        dropoutCount_ = path.dropoutCount;
        renderFaultCount_ = path.renderFaultCount;
        trouble_ = tracker_.trouble(now);
        return hasChanged;
    }

    void reset() {
        tracker_.reset();
        trouble_.reset();
    }

private:
    SoundHealthTracker tracker_;
    std::uint64_t dropoutCount_ = 0;
    std::uint64_t renderFaultCount_ = 0;
    std::optional<SoundTrouble> trouble_;
};

}  // namespace lq
