#pragma once

#include "CaptureCore/Render/CaptureRenderHook.h"
#include "EQCore/Processing/BiquadCascade.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lq {

/// Puts an equalizer into each new audio path, and hands every change of the curve to the latest one.
///
/// A path shares its equalizer through the hook, so one whose callback could not be removed is never freed under it.
class EqualizerProcessor {
public:
    /// `currentCurve` may throw `GraphicEQError`.
    explicit EqualizerProcessor(std::function<EqualizerConfiguration()> currentCurve)
        : currentCurve_(std::move(currentCurve)) {}

    /// Throws `GraphicEQError`.
    [[nodiscard]] CaptureRenderHook makeHook(const CaptureRenderConfiguration& path);
    /// After a failure the previous curve plays on.
    void applyCurve();

    /// Null before the first path.
    [[nodiscard]] const std::shared_ptr<BiquadCascade>& cascade() const { return cascade_; }
    [[nodiscard]] const std::optional<std::string>& curveNotAppliedMessage() const { return curveNotAppliedMessage_; }

private:
    std::function<EqualizerConfiguration()> currentCurve_;
    std::shared_ptr<BiquadCascade> cascade_;
    std::optional<std::string> curveNotAppliedMessage_;
};

}  // namespace lq
