#include "AppState/Rules/Mixer/MixerHiddenApps.h"

namespace lq {

// NOLINTNEXTLINE(performance-unnecessary-value-param): copies of keys that may be these lists' own
void MixerHiddenApps::hide(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        hidden.add(key);
        shown.remove(key);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the key may name an element that this erases
void MixerHiddenApps::show(std::string key) {
    shown.add(key);
    hidden.remove(key);
}

bool MixerHiddenApps::isHidden(const MixerRow& row) const {
    if (row.isAdjusted)
        return false;
    return hidden.contains(row.key) || (!row.isRegularApp && !shown.contains(row.key));
}

MixerHiddenApps::Partition MixerHiddenApps::partitionRows(const std::vector<MixerRow>& rows) const {
    Partition partition;
    for (const MixerRow& row : rows)
        (isHidden(row) ? partition.hidden : partition.visible).push_back(row);
    return partition;
}

}  // namespace lq
