/*
 * Works out how strong and how high the floor's band of light is. Still and pinned floors use the
 * standard tuning; a live one uses the light's own.
 */
#include "Lumaquintrel/Studio/Shell/Room/StudioFloorLayer.h"

#include <algorithm>

namespace lq {
namespace {

/// The height at which the live light has that level.
double heightAt(double level, const RoomLight::Tuning& tuning) {
    // The tuning is in percent. A level at or below the floor gives `base`, and level 1 gives
    // `base + swing`.
    const double floor = tuning.floor / 100.0;
    return (tuning.base + tuning.swing * std::clamp((level - floor) / (1 - floor), 0.0, 1.0)) / 100;
}

}  // namespace

StudioFloorLayer StudioFloorLayer::of(const StudioFloorMode& mode, const RoomLight& light) {
    const RoomLight::Tuning standard;
    switch (mode.kind) {
    case StudioFloorMode::Kind::still: return {standard.brightness() * mode.level, RoomLight::stillBandHeight()};
    case StudioFloorMode::Kind::pinned: return {standard.brightness() * mode.level, heightAt(mode.level, standard)};
    case StudioFloorMode::Kind::live: return {light.tuning.brightness() * light.level(), light.bandHeight()};
    case StudioFloorMode::Kind::dark: break;
    }
    // Dark takes away only the opacity; the band keeps the height for level 0.
    return {0, heightAt(0, standard)};
}

}  // namespace lq
