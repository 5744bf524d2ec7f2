#pragma once

#include "EQCore/Curve/EqualizerConfiguration.h"
#include "EQCore/GraphicEQError.h"

#include <string>
#include <utility>
#include <vector>

/// Curves for tests and benchmarks.
namespace lq::Curves {

inline GraphicEQConfiguration graphic(std::vector<float> gainsDB, float preampDB = 0, bool isBypassed = false) {
    return {std::move(gainsDB), preampDB, isBypassed, false};
}

inline GraphicEQConfiguration uniform(float gainDB, float preampDB = 0, bool isBypassed = false) {
    return graphic(std::vector(10, gainDB), preampDB, isBypassed);
}

inline GraphicEQConfiguration flat(float preampDB = 0, bool isBypassed = false) {
    return uniform(0, preampDB, isBypassed);
}

/// Every band at work.
inline GraphicEQConfiguration jagged(float preampDB = 0, bool isBypassed = false) {
    return graphic({12, -7.5, 3, -12, 5.5, 9, -2, 6, -9.5, 11}, preampDB, isBypassed);
}

/// The given filters, filled up with ones that do nothing.
inline ParametricEQConfiguration parametric(std::vector<ParametricEQFilter> filters, float preampDB = 0) {
    filters.resize(10, {ParametricFilterType::peak, 1000, 0, 1});
    return {std::move(filters), preampDB, false};
}

}  // namespace lq::Curves

namespace lq {

/// The text of the `GraphicEQError` that `attempt` throws, or "accepted".
std::string refusalOf(const auto& attempt) {
    try {
        attempt();
    } catch (const GraphicEQError& error) {
        return error.what();
    }
    return "accepted";
}

}  // namespace lq
