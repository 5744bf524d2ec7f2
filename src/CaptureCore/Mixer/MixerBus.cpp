/*
 * Relates the buses that were asked for to those that were built, matching them by app key.
 */
#include "CaptureCore/Mixer/MixerBus.h"

#include <algorithm>
#include <iterator>

namespace lq {

std::vector<std::string> appKeysOf(std::span<const MixerBusBinding> bindings) {
    std::vector<std::string> keys;
    for (const MixerBusBinding& binding : bindings) {
        // Skipping the binding without a key means that positions here differ from bus numbers:
        // with bus 0 first, bus 1 is element 0.
        if (binding.appKey) {
            keys.push_back(*binding.appKey);
        }
    }
    return keys;
}

std::vector<MixerAppBus> appBusesWithBindings(std::span<const MixerAppBus> appBuses,
                                              std::span<const MixerBusBinding> bindings) {
    std::vector<MixerAppBus> built;
    std::ranges::copy_if(appBuses, std::back_inserter(built), [bindings](const MixerAppBus& bus) {
        // An empty optional equals no string, so bus 0 never matches an app.
        return std::ranges::any_of(bindings, [&bus](const MixerBusBinding& each) { return each.appKey == bus.key; });
    });
    return built;
}

}  // namespace lq
