#pragma once

#include "EQCore/Curve/GraphicEQConfiguration.h"
#include "EQCore/Curve/ParametricEQConfiguration.h"

#include <utility>
#include <variant>
#include <vector>

namespace lq {

/// A graphic or a parametric curve: the only input of the equalizer. Either kind converts to it.
class EqualizerConfiguration {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    EqualizerConfiguration(GraphicEQConfiguration graphic) : curve_(std::move(graphic)) {}
    EqualizerConfiguration(ParametricEQConfiguration parametric) : curve_(std::move(parametric)) {}
    // NOLINTEND(google-explicit-constructor)

    /// Null for the other kind.
    [[nodiscard]] const GraphicEQConfiguration* graphic() const { return std::get_if<GraphicEQConfiguration>(&curve_); }
    [[nodiscard]] const ParametricEQConfiguration* parametric() const {
        return std::get_if<ParametricEQConfiguration>(&curve_);
    }

    /// The ten filters that realise the curve.
    [[nodiscard]] std::vector<ParametricEQFilter> filters() const;
    [[nodiscard]] bool isBypassed() const;

    /// The preamp that is heard: the user's, less a graphic curve's auto gain.
    [[nodiscard]] float effectivePreampDB() const;

    bool operator==(const EqualizerConfiguration&) const = default;

private:
    std::variant<GraphicEQConfiguration, ParametricEQConfiguration> curve_;
};

}  // namespace lq
