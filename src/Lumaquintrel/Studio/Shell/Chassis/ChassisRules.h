#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"
#include "AppState/Rules/Outputs/OutputDevicePicker.h"
#include "AppState/Rules/Outputs/OutputKind.h"
#include "Lumaquintrel/Audio/Meters/OutputMeterFrame.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the chassis along the bottom of the Studio and its groups agree on.

namespace lq {

/// How the output looks as far as its safety goes: the output zone, the caret gauge and the output panel are tinted by
/// it, and so is the equalizer page.
enum class StudioSafetyState {
    protected_,  ///< The equalizer shapes the sound and the limiter rests. (`protected` is a keyword.)
    limiting,    ///< The limiter is shaping peaks now.
    bypassed,    ///< The equalizer is inactive, or the unequalized sound is being auditioned.
};

/// The facts of the controller that decide the safety look.
struct SafetyFacts {
    bool isEqualizerInactive = false;
    bool isAuditioningBypass = false;
    bool isLimiterEngaged = false;
};

[[nodiscard]] StudioSafetyState safetyState(const SafetyFacts& facts);

/// Whether the controls that show limiting take the caution colour in place of their own.
[[nodiscard]] inline bool showsLimiting(const SafetyFacts& facts) {
    return safetyState(facts) == StudioSafetyState::limiting;
}

/// The symbol of the system's default output; "headphones" while there is none, or it is not listed.
[[nodiscard]] std::string outputSymbol(const std::vector<OutputDevicePicker::Device>& devices,
                                       const std::optional<std::string>& defaultUID,
                                       const std::function<OutputKind(const std::string&, std::string_view)>& kindOf);

/// The range and grid of the preamp for a kind of curve.
struct PreampTravel {
    double from = -12;
    double to = 12;
    double step = 0.5;
};

[[nodiscard]] PreampTravel preampTravel(EqualizerPresetMode mode);

/// "−4.5 dB offset": the preamp that is applied; "– offset" where automatic gain does not apply.
[[nodiscard]] std::string autoGainOffsetText(EqualizerPresetMode mode, float effectivePreampDB);

/// The held peak, "−12.3 dBFS", or "–" without a signal.
[[nodiscard]] std::string peakText(const OutputMeterFrame& frame);

/// What a screen reader says of the output zone. `decimalSeparator` is the user's, for the headroom.
[[nodiscard]] std::string outputZoneDescription(const OutputMeterFrame& frame, StudioSafetyState state,
                                                std::string_view decimalSeparator);

}  // namespace lq
