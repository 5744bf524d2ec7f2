#include "Lumaquintrel/Studio/Shell/Room/FloorPresenter.h"

#include "Lumaquintrel/Studio/Shell/Room/StudioMotion.h"

#include <cmath>

namespace lq {
namespace {

/// The finest steps that show: one level of a colour, and what moves the band's softest part by as much.
constexpr double opacityStep = 1.0 / 255;
constexpr double heightStep = 0.004;

double roundedTo(double step, double value) {
    return std::round(value / step) * step;
}

}  // namespace

void FloorPresenter::appear() {
    follow(motion().changed);
    observe(motion().changed, [this] { relight(); });
    observe(motion().frame, [this] { relight(); });
    relight();
}

bool FloorPresenter::fades() const {
    return motion().floorMode().kind == StudioFloorMode::Kind::still;
}

void FloorPresenter::relight() {
    const auto exact = StudioFloorLayer::of(motion().floorMode(), motion().atmosphere().light);
    const StudioFloorLayer visible{roundedTo(opacityStep, exact.opacity), roundedTo(heightStep, exact.height)};
    if (std::exchange(shown_, visible) != visible)
        Q_EMIT lightChanged();
}

}  // namespace lq
