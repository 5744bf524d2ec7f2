#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"

#include <array>
#include <string_view>

namespace lq {

/// The sections that presets are listed in.
enum class StudioPresetKind { saved, draft, factory, reference };

inline constexpr std::array allStudioPresetKinds{StudioPresetKind::saved, StudioPresetKind::draft,
                                                 StudioPresetKind::factory, StudioPresetKind::reference};

/// Flat is the reference before it is one of the built-in presets.
[[nodiscard]] StudioPresetKind presetKind(const EqualizerPreset& preset);

/// "Saved", "Draft", "Factory" or "Reference".
[[nodiscard]] std::string_view presetKindWord(StudioPresetKind kind);

}  // namespace lq
