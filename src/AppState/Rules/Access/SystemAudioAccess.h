#pragma once

#include "AppState/Rules/Access/FirstAudioCheck.h"
#include "Platform/Text/RawValue.h"

#include <optional>

namespace lq {

/// What has been learned about the permission to record system audio. Where it is optional, nothing means that nothing
/// is stored.
enum class SystemAudioAccess { unproven, heard, refused };

constexpr auto rawValues(SystemAudioAccess) {
    return std::array{"unproven", "heard", "refused"};
}

[[nodiscard]] bool needsProof(SystemAudioAccess access);

/// Whether a start should be followed by a `FirstAudioCheck`.
[[nodiscard]] bool wantsProof(bool isForced, std::optional<SystemAudioAccess> stored);

/// Silence counts as a refusal only until sound has been heard once; after that, nothing was really playing.
[[nodiscard]] bool silenceShowsRefusal(const FirstAudioCheck::Verdict& verdict,
                                       std::optional<SystemAudioAccess> stored);

/// What to store; nothing leaves the memory as it is.
[[nodiscard]] std::optional<SystemAudioAccess> afterFirstAudioCheck(const FirstAudioCheck::Verdict& verdict,
                                                                    std::optional<SystemAudioAccess> stored);

}  // namespace lq
