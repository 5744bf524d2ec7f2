/*
 * Turns plain facts about the output into what the chassis shows and speaks: a safety state, a
 * symbol name, the preamp's range, and short texts for the peak, offset and headroom. These are
 * free functions that keep no state, so a result depends on the arguments alone, including the
 * `kindOf` callback that classifies a device. The safety state comes first:
 * `outputZoneDescription` is handed the result and words it.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"

#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"
#include "Platform/Text/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

/// The limiter's ceiling.
constexpr double ceilingDBFS = -1;

std::string_view word(StudioSafetyState state) {
    switch (state) {
    case StudioSafetyState::protected_: return "Protected";
    case StudioSafetyState::limiting: return "Limiting";
    case StudioSafetyState::bypassed: break;
    }
    return "Bypassed";
}

}  // namespace

StudioSafetyState safetyState(const SafetyFacts& facts) {
    // Bypass is tested before the limiter, so an engaged limiter still reads as bypassed while the
    // equalizer is inactive or the bypass is auditioned.
    if (facts.isEqualizerInactive || facts.isAuditioningBypass)
        return StudioSafetyState::bypassed;
    return facts.isLimiterEngaged ? StudioSafetyState::limiting : StudioSafetyState::protected_;
}

std::string outputSymbol(const std::vector<OutputDevicePicker::Device>& devices,
                         const std::optional<std::string>& defaultUID,
                         const std::function<OutputKind(const std::string&, std::string_view)>& kindOf) {
    if (defaultUID) {
        const auto found = std::ranges::find(devices, *defaultUID, &OutputDevicePicker::Device::uid);
        if (found != devices.end())
            return std::string{symbolName(kindOf(found->uid, found->name))};
    }
    // Reached both without a default UID and with one that matches no device in the list.
    return "headphones";
}

PreampTravel preampTravel(EqualizerPresetMode mode) {
    // A parametric curve gets −36…12 dB in steps of 0.1; other modes keep the struct's defaults,
    // −12…12 in steps of 0.5.
    return mode == EqualizerPresetMode::parametric ? PreampTravel{.from = -36, .to = 12, .step = 0.1} : PreampTravel{};
}

std::string autoGainOffsetText(EqualizerPresetMode mode, float effectivePreampDB) {
    if (mode == EqualizerPresetMode::parametric)
        return "– offset";
    return signedDecibelText(effectivePreampDB) + " offset";
}

std::string peakText(const OutputMeterFrame& frame) {
    return frame.hasSignal ? withTypographicMinus(fmt::format("{:.1f} dBFS", frame.readoutPeakDB)) : "–";
}

std::string outputZoneDescription(const OutputMeterFrame& frame, StudioSafetyState state,
                                  std::string_view decimalSeparator) {
    std::string text = fmt::format("Output: {}", word(state));
    if (!frame.hasSignal)
        return text + ". No signal.";
    const double peak = frame.readoutPeakDB;
    // Distance from the peak up to the ceiling, never negative: a peak of −12.3 gives 11.3, while
    // −0.4 lies above the ceiling and gives 0.0.
    std::string headroom = fmt::format("{:.1f}", std::max(ceilingDBFS - peak, 0.0));
    // The number is formatted with a point whatever the locale, so the user's separator is put in
    // afterwards; it may be longer than one character.
    if (const auto point = headroom.find('.'); point != std::string::npos)
        headroom.replace(point, 1, decimalSeparator);
    return text + fmt::format(". Peak {} decibels, headroom {} decibels.", std::lround(peak), headroom);
}

}  // namespace lq
