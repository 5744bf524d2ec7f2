#pragma once

#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lq {

class SoundCurve;
class SoundDevices;
class SoundStatus;

/// What the preview panel says of its subject. Pure functions of the facts, which `factsOf` gathers.
namespace PresetPreview {

struct Facts {
    AuditionSubject subject;
    /// The preset that plays, if the controller's choice names one.
    std::optional<EqualizerPreset> activePreset;
    /// None while there is no output to play on.
    std::optional<std::string> outputName;
    /// The outputs other than the current one that use the subject's preset, in the order of their profiles.
    std::vector<std::string> otherOutputs;
    std::optional<std::string> heldPresetID;
    bool isAuditioningBypass = false;
    /// Off, paused, or otherwise not shaping the sound.
    bool isEqualizerInactive = false;
};

[[nodiscard]] Facts factsOf(const SoundDevices& devices, const SoundCurve& curve, const SoundStatus& status,
                            const AuditionSubject& subject);

/// The subject is what plays.
[[nodiscard]] bool isActive(const Facts& facts);
/// The subject is being heard for a moment.
[[nodiscard]] bool isHeld(const Facts& facts);
/// A correction has nothing to correct without an output.
[[nodiscard]] bool hasNoOutputForIt(const Facts& facts);
/// The sound is not equalized just now, so every tint turns grey.
[[nodiscard]] bool isDimmed(const Facts& facts);

/// What a hold returns to: the active preset's name, or "what plays".
[[nodiscard]] std::string returnName(const Facts& facts);

/// What a previewed item is: playing where, a correction's source, which other outputs use it, or its kind.
[[nodiscard]] std::string subjectCaption(const AuditionSubject& subject, bool isActive,
                                         const std::optional<std::string>& outputName,
                                         std::span<const std::string> otherOutputs);

/// " · " with the curve's boost and cut, " · " with the preset's mode.
[[nodiscard]] std::string summary(const AuditionSubject& subject, std::span<const float> curveGains);

/// The line under the title. `text` takes `ink`; `summary`, when there is one, follows in the quiet grey.
struct Status {
    enum class Ink { primary, tint, tertiary };

    std::string text;
    Ink ink = Ink::tertiary;
    std::string summary;

    bool operator==(const Status&) const = default;
};

[[nodiscard]] Status status(const Facts& facts, const std::string& summary);

[[nodiscard]] std::string playLabel(const std::optional<std::string>& outputName);

}  // namespace PresetPreview
}  // namespace lq
