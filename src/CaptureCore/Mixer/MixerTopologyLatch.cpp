/*
 * Counts failed attempts in a row for one pairing of output and app selection, and reports that
 * pairing as latched from the second failure on, until a success or another pairing resets the
 * count.
 */
#include "CaptureCore/Mixer/MixerTopologyLatch.h"

#include <set>
#include <utility>

namespace lq {

std::string MixerTopologyLatch::selectionKey(const std::string& outputUID, std::span<const std::string> wantedKeys) {
    constexpr char separator = '\x01';
    std::string selection = outputUID;
    // The multiset sorts the keys but keeps duplicates, so {b, a} and {a, b} give the same text,
    // while {a, a} and {a} do not.
    for (const std::string& appKey : std::multiset<std::string>{wantedKeys.begin(), wantedKeys.end()}) {
        selection += separator + appKey;
    }
    return selection;
}

bool MixerTopologyLatch::isLatched(const std::string& outputUID, std::span<const std::string> wantedKeys) const {
    return !wantedKeys.empty() && consecutiveFailures >= failuresToLatch && key == selectionKey(outputUID, wantedKeys);
}

void MixerTopologyLatch::record(const std::string& outputUID, std::span<const std::string> wantedKeys, bool succeeded) {
    if (std::string selection = selectionKey(outputUID, wantedKeys); key != selection) {
        *this = {.key = std::move(selection)};
    }
    consecutiveFailures = succeeded ? 0 : consecutiveFailures + 1;
}

}  // namespace lq
