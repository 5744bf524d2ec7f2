#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"
#include "AppState/Equalizer/Files/ParametricTextImportError.h"

/// The list of filters that AutoEq, Equalizer APO and REW write:
///
///     Preamp: -6.1 dB
///     Filter 1: ON PK Fc 105 Hz Gain -1.5 dB Q 0.7
///
/// A file that could only be imported approximately is refused as a whole.
namespace lq::ParametricTextImport {

inline constexpr std::size_t maximumFilterCount = EqualizerPreset::bandCount;

struct Parsed {
    std::vector<EqualizerBand> filters;  ///< Those that are switched on, in the file's order.
    float preampDb = 0;
    int disabledFilterCount = 0;

    bool operator==(const Parsed&) const = default;
};

/// Throws `ParametricTextImportError` for the first fault in the file.
[[nodiscard]] Parsed parse(std::string_view bytes);

/// "Open Back 1" for "Open Back 1 ParametricEQ.txt".
[[nodiscard]] std::string presetName(std::string_view fileName);

}  // namespace lq::ParametricTextImport
