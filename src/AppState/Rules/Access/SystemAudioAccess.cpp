/*
 * Turns the verdict of the first audio check into what is remembered about access.
 */
#include "AppState/Rules/Access/SystemAudioAccess.h"

namespace lq {

bool needsProof(SystemAudioAccess access) {
    return access != SystemAudioAccess::heard;
}

bool wantsProof(bool isForced, std::optional<SystemAudioAccess> stored) {
    // With nothing stored, only a forced start asks for proof.
    return isForced || (stored && needsProof(*stored));
}

bool silenceShowsRefusal(const FirstAudioCheck::Verdict& verdict, std::optional<SystemAudioAccess> stored) {
    return std::holds_alternative<FirstAudioCheck::SilentWhileAnotherAppPlayed>(verdict) && stored &&
           needsProof(*stored);
}

std::optional<SystemAudioAccess> afterFirstAudioCheck(const FirstAudioCheck::Verdict& verdict,
                                                      std::optional<SystemAudioAccess> stored) {
    if (std::holds_alternative<FirstAudioCheck::Heard>(verdict))
        return SystemAudioAccess::heard;
    // Once heard is stored, silence falls through to nothing, so it cannot turn heard into
    // refused.
    if (silenceShowsRefusal(verdict, stored))
        return SystemAudioAccess::refused;
    return std::nullopt;
}

}  // namespace lq
