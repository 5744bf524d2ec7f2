#include "AppState/Rules/Mixer/MixerHiddenApps.h"

namespace lq {

void MixerHiddenApps::hide(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        hidden.add(key);
        shown.remove(key);
    }
}

void MixerHiddenApps::show(const std::string& key) {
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
