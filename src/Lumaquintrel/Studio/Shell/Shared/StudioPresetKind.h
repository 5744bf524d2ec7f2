#pragma once

#include <array>

namespace lq {

/// The sections that presets are listed in.
enum class StudioPresetKind { saved, draft, factory, reference };

inline constexpr std::array allStudioPresetKinds{StudioPresetKind::saved, StudioPresetKind::draft,
                                                 StudioPresetKind::factory, StudioPresetKind::reference};

}  // namespace lq
