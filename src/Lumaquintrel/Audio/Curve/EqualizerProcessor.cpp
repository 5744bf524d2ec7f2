/*
 * Builds a filter cascade for each audio path and updates the latest one in place when the curve
 * changes.
 */
#include "Lumaquintrel/Audio/Curve/EqualizerProcessor.h"

#include "EQCore/GraphicEQError.h"

namespace lq {

namespace {

// A null context or a channel count other than the cascade's gives false before anything is
// processed.
bool equalize(void* context, const float* const* inputs, float* const* outputs, int frameCount, int channelCount) {
    auto* cascade = static_cast<BiquadCascade*>(context);
    return cascade != nullptr && channelCount == cascade->channelCount() &&
           cascade->process(inputs, outputs, frameCount);
}

}  // namespace

CaptureRenderHook EqualizerProcessor::makeHook(const CaptureRenderConfiguration& path) {
    // If the curve or the cascade throws, the assignment does not happen, and the earlier cascade
    // and message stay.
    cascade_ =
        std::make_shared<BiquadCascade>(currentCurve_(), path.sampleRate, path.channelCount, path.maximumFrameCount);
    curveNotAppliedMessage_.reset();
    return {.context = cascade_, .function = equalize};
}

void EqualizerProcessor::applyCurve() {
    if (!cascade_)
        return;
    try {
        cascade_->update(currentCurve_());
        curveNotAppliedMessage_.reset();
    } catch (const GraphicEQError& error) {
        curveNotAppliedMessage_ = std::string("The equalizer could not apply the current curve. ") + error.what();
    }
}

}  // namespace lq
