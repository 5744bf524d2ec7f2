/*
 * Passes the feed's changes on as levelsChanged and answers level from its latest readings, held
 * to 0…1, so 1.3 reads as 1.
 */
#include "Lumaquintrel/Studio/Mixer/MixerMeters.h"

#include <algorithm>

namespace lq {

MixerMeters::MixerMeters(QObject* parent)
    : QObject(parent), subscription_(feed_.changed.connect([this] { Q_EMIT levelsChanged(); })) {}

double MixerMeters::level(const QString& key) const {
    const auto found = feed_.levels().find(key.toStdString());
    return found == feed_.levels().end() ? 0 : std::clamp(found->second, 0.0, 1.0);
}

}  // namespace lq
