#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"

#include "AppState/Rules/Status/StudioNoticeCopy.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"

namespace lq::PresetHold {
namespace {

bool isPausing(const AudioController& audio) {
    const auto& notice = audio.notice();
    return notice &&
           (notice->kind == StudioNotice::Kind::parkedOutput || notice->kind == StudioNotice::Kind::waitingForSound);
}

}  // namespace

std::optional<std::string> refusalReason(const AudioController& audio) {
    if (audio.isWaitingForSound())
        return std::string(StudioNoticeCopy::presetsCannotBeHeard);
    if (isPausing(audio))
        return "The equalizer is paused for this output, so presets cannot be heard right now.";
    if (!audio.isEnabled())
        return "Turn the equalizer on to hear presets.";
    if (!PresetsPageFacts::currentOutputName(audio))
        return "There is no output to hear it on right now.";
    return std::nullopt;
}

void startHold(AudioController& audio, const AuditionSubject& subject) {
    if (!PresetsPageFacts::currentOutputName(audio) || isPausing(audio))
        return;
    audio.holdPreset(subject.preset, subject.holdTitle());
}

void endHold(AudioController& audio) {
    // The controller clears the hold and brings back the curve only when a preset was held.
    audio.endPresetHold();
}

}  // namespace lq::PresetHold
