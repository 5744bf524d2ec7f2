/*
 * Holds the mixer's gains and the order in which apps were last adjusted, and derives from them
 * which apps should have a bus and what gain each built bus plays at. Setters check their input
 * before they change anything and return a refusal instead of throwing; `throwIfRefused` turns
 * that into a pipeline error. The recency order decides who gets a bus when there are more
 * adjusted apps than buses.
 */
#include "CaptureCore/Mixer/MixerControlState.h"

#include "CaptureEvents/CapturePipelineError.h"

#include <algorithm>
#include <utility>

namespace lq {
namespace {

bool contains(std::span<const std::string> keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

std::optional<MixerGainRefusal> MixerControlState::setAppGain(const std::string& key, bool available, float gain) {
    // Tested before the gain, so an empty key with a bad gain is reported as a missing key.
    if (key.empty()) {
        return MixerGainRefusal::missingKey;
    }
    if (!isValidGain(gain)) {
        return MixerGainRefusal::outOfRange;
    }
    // The map's own copy: `key` may be an element of the order that changes below.
    const std::string& storedKey = appGains.insert_or_assign(key, gain).first->first;
    // Erasing before inserting keeps each key in the order once, newest first: setting c in a, b,
    // c gives c, a, b.
    std::erase(recencyOrder, storedKey);
    recencyOrder.insert(recencyOrder.begin(), storedKey);
    if (available) {
        unavailableKeys.erase(storedKey);
    } else {
        unavailableKeys.insert(storedKey);
    }
    return std::nullopt;
}

std::optional<MixerGainRefusal> MixerControlState::setEverythingElseGain(float gain) {
    if (!isValidGain(gain)) {
        return MixerGainRefusal::outOfRange;
    }
    everythingElseGain = gain;
    return std::nullopt;
}

std::optional<MixerGainRefusal> MixerControlState::replaceGains(std::map<std::string, float> gains,
                                                                std::span<const std::string> preferredOrder,
                                                                float everythingElse) {
    const auto hasValidGain = [](const auto& entry) { return isValidGain(entry.second); };
    // All gains are checked before the first assignment, so one bad value leaves the whole state
    // as it was.
    if (!isValidGain(everythingElse) || !std::ranges::all_of(gains, hasValidGain)) {
        return MixerGainRefusal::outOfRange;
    }
    // Built apart from `recencyOrder`, so `preferredOrder` may safely be a view of it.
    std::vector<std::string> order;
    for (const std::string& key : preferredOrder) {
        // Keys without a gain and repeated keys are dropped. With gains for a, b and c, a
        // preferred order of c, x, c gives c; the loop below then adds a and b in the map's order.
        if (gains.contains(key) && !contains(order, key)) {
            order.push_back(key);
        }
    }
    for (const auto& [key, gain] : gains) {
        if (!contains(order, key)) {
            order.push_back(key);
        }
    }
    everythingElseGain = everythingElse;
    // The loops above read `gains`, so it can be moved from only now.
    appGains = std::move(gains);
    recencyOrder = std::move(order);
    return std::nullopt;
}

std::vector<std::string> MixerControlState::adjustedKeysByRecency() const {
    std::vector<std::string> keys = recencyOrder;
    std::erase_if(keys, [this](const std::string& key) { return !appGains.contains(key); });
    return keys;
}

bool MixerControlState::needsNewBus(std::span<const std::string> currentKeys, int ceiling) const {
    if (multiBusIsSuppressed) {
        return false;
    }
    // The ceiling is applied before availability, so an unavailable key still uses up a place.
    // With a ceiling of 2, the order x, a, b, x unavailable and a already on a bus, the answer is
    // no: b is beyond the ceiling.
    const auto wanted = splitAtBusCeiling(adjustedKeysByRecency(), ceiling).requested;
    return std::ranges::any_of(
        wanted, [&](const std::string& key) { return !unavailableKeys.contains(key) && !contains(currentKeys, key); });
}

std::vector<float> MixerControlState::busGains(std::span<const MixerBusBinding> bindings) const {
    // With no bindings there is still one gain, so the result is never empty.
    if (bindings.empty()) {
        return {everythingElseGain};
    }
    std::vector<float> gains;
    for (const MixerBusBinding& binding : bindings) {
        // The end iterator stands for both a bus without a key and a key without a gain. With 0.5
        // for everything else and 0.2 for a, the bindings none, a, b give 0.5, 0.2, 0.5.
        const auto own = binding.appKey ? appGains.find(*binding.appKey) : appGains.end();
        gains.push_back(own != appGains.end() ? own->second : everythingElseGain);
    }
    return gains;
}

BusCeilingSplit splitAtBusCeiling(std::span<const std::string> keys, int ceiling) {
    // The clamp keeps the split inside the list: five keys and a ceiling of 3 give 3 and 2, a
    // ceiling of 9 requests all five, and a negative one evicts them all.
    const auto split = keys.begin() + std::clamp<std::ptrdiff_t>(ceiling, 0, std::ssize(keys));
    return {.requested{keys.begin(), split}, .evicted{split, keys.end()}};
}

void throwIfRefused(std::optional<MixerGainRefusal> refusal) {
    if (refusal) {
        throw CapturePipelineError{CaptureStage::mixerTopology,
                                   refusal == MixerGainRefusal::missingKey
                                       ? "an app gain needs a grouping key"
                                       : "mixer gains must be finite and within 0...1 (attenuate-only, D-051)"};
    }
}

}  // namespace lq
