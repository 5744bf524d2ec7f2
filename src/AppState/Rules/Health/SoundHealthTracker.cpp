/*
 * Compares each sample of two counters with the one before and adds the growth to the current
 * episode, which lapses by itself with time.
 */
#include "AppState/Rules/Health/SoundHealthTracker.h"

namespace lq {

void SoundHealthTracker::record(std::uint64_t dropouts, std::uint64_t renderFaults, WallTime at) {
    // Drops a lapsed episode first, so that new growth starts a fresh one.
    episode_ = trouble(at);

    const bool wentBack = dropouts < lastDropouts_ || renderFaults < lastRenderFaults_;
    const bool grew = dropouts > lastDropouts_ || renderFaults > lastRenderFaults_;
    // After a step back, the unsigned differences below would wrap around.
    if (lastSample_ && grew && !wentBack) {
        if (!episode_)
            episode_ = SoundTrouble{.since = *lastSample_};
        episode_->lastGrowth = at;
        episode_->dropouts += dropouts - lastDropouts_;
        episode_->renderFaults += renderFaults - lastRenderFaults_;
    }

    lastDropouts_ = dropouts;
    lastRenderFaults_ = renderFaults;
    lastSample_ = at;
}

std::optional<SoundTrouble> SoundHealthTracker::trouble(WallTime at) const {
    return episode_ && at - episode_->lastGrowth < episodeWindow ? episode_ : std::nullopt;
}

}  // namespace lq
