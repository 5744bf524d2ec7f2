#include "CaptureCore/Recovery/Listener/ReleaseListenerMonitor.h"

namespace lq {
namespace {

constexpr int failedBuildLimit = 21;
constexpr int neverMatchedLimit = 3;
constexpr std::size_t layoutChangeLimit = 4;
constexpr int layoutChangeWindowTicks = 30;

}  // namespace

ReleaseListenerDecision ReleaseListenerMonitor::decide(const Observation& observation,
                                                       const std::function<bool()>& anotherProcessIsRunningOutput) {
    if (observation.layoutChanged)
        return decideAfterLayoutChange(observation.layoutNeverMatched);
    layoutNeverMatchedInARow_ = 0;
    if (observation.isStale)
        return ReleaseListenerDecision::rebuild;
    return decideOnRest(observation.ioAdvancing, anotherProcessIsRunningOutput);
}

std::string_view ReleaseListenerMonitor::endReason() const {
    if (layoutKeepsChanging_)
        return "layout keeps changing";
    if (layoutNeverMatchedInARow_ >= neverMatchedLimit)
        return "layout never matched";
    return "a rest did not hold or builds failed";
}

bool ReleaseListenerMonitor::hasRunOutOfBuilds() const {
    return failedBuilds_ >= failedBuildLimit;
}

ReleaseListenerDecision ReleaseListenerMonitor::decideAfterLayoutChange(bool layoutNeverMatched) {
    layoutRebuildClocks_.push_back(clock_);
    std::erase_if(layoutRebuildClocks_, [this](int then) { return clock_ - then >= layoutChangeWindowTicks; });
    if (layoutRebuildClocks_.size() >= layoutChangeLimit) {
        layoutKeepsChanging_ = true;
        return ReleaseListenerDecision::end;
    }
    layoutNeverMatchedInARow_ = layoutNeverMatched ? layoutNeverMatchedInARow_ + 1 : 0;
    return layoutNeverMatchedInARow_ >= neverMatchedLimit ? ReleaseListenerDecision::end
                                                          : ReleaseListenerDecision::rebuild;
}

ReleaseListenerDecision
ReleaseListenerMonitor::decideOnRest(bool ioAdvancing, const std::function<bool()>& anotherProcessIsRunningOutput) {
    const IdleOutputAction action = idle_.tick(ioAdvancing, /*heardAudio=*/false);
    if (action == IdleOutputAction::rest && !anotherProcessIsRunningOutput()) {
        idle_.beginRest();
        return ReleaseListenerDecision::rest;
    }
    if (action == IdleOutputAction::restDidNotHold)
        idle_.endFailedRest(anotherProcessIsRunningOutput());
    return idle_.phase() == IdleOutputDetector::Phase::off ? ReleaseListenerDecision::end
                                                           : ReleaseListenerDecision::none;
}

}  // namespace lq
