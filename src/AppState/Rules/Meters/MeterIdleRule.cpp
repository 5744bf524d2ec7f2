#include "AppState/Rules/Meters/MeterIdleRule.h"

#include "AppState/Rules/Meters/Silence.h"

namespace lq {
namespace {

constexpr int holdsOfDrawnSilence = 3;

}  // namespace

MeterIdleRule::Verdict MeterIdleRule::advance(bool hasReading, int holdTicks, float outputPeak, float inputPeak) {
    if (hasReading && !(isSilent(outputPeak) && isSilent(inputPeak))) {
        *this = {};
        return Verdict::active;
    }
    // Not counted any further, so that no length of silence overflows the count.
    if (isParked_)
        return Verdict::parked;

    if (++consecutiveSilentTicks_ <= (hasReading ? holdsOfDrawnSilence * holdTicks : holdTicks))
        return hasReading ? Verdict::active : Verdict::holding;
    isParked_ = true;
    return Verdict::oneShotEmpty;
}

}  // namespace lq
