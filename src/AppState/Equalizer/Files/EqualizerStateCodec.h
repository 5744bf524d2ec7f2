#pragma once

#include "AppState/Equalizer/EqualizerState.h"

/// The bytes of the settings file. Only validated states go in or come out.
namespace lq::EqualizerStateCodec {

/// Throws `EqualizerStateError`.
[[nodiscard]] std::string encode(const EqualizerState& state);

/// Migrates the files of earlier versions. Throws `EqualizerStateError` or `JsonError`.
[[nodiscard]] EqualizerState decode(std::string_view bytes);

/// The version that the bytes declare, whatever else they hold; nothing when they declare none.
[[nodiscard]] std::optional<std::int64_t> declaredSchemaVersion(std::string_view bytes);

}  // namespace lq::EqualizerStateCodec
