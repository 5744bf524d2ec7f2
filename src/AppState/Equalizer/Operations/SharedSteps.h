#pragma once

#include "AppState/Equalizer/EqualizerState.h"

// Steps that several operations on the state have in common. None of them validates the state.

namespace lq {

/// Throws `invalidPresetID` unless `id` is a UUID.
void requirePresetID(std::string_view id);

/// Throws `missingActivePreset` when there is no such preset.
std::size_t requirePresetIndex(const EqualizerState& state, std::string_view id);

/// A name that the user typed, trimmed. Throws the state's `presetNameFault` when there is one.
[[nodiscard]] std::string requirePresetName(const EqualizerState& state, std::string_view typed,
                                            std::string_view renamedID = {});

/// Whatever used the preset `from`, the state itself or an output, uses `to` from now on.
void redirectPreset(EqualizerState& state, std::string_view from, std::string_view to);

/// Removes the draft and all trace of it; whatever used it uses `successorID`.
void removeDraft(EqualizerState& state, std::string_view successorID);

}  // namespace lq
