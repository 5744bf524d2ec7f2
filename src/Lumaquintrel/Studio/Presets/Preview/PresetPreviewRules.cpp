/*
 * Gathers the facts about a previewed preset once, then turns them into the panel's wording and
 * ink without going back to the audio objects. `factsOf` fills a `Facts` from the devices, the
 * curve and the status; small predicates compare its members; `status` chooses the line under the
 * title from them and takes its plain captions from `subjectCaption`. The gain and mode text is
 * made apart by `summary` and passed into `status`, which lets it through only beside a plain
 * caption.
 */
#include "Lumaquintrel/Studio/Presets/Preview/PresetPreviewRules.h"

#include "AppState/Equalizer/Display/PresetSummary.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"
#include "Lumaquintrel/Audio/Status/SoundStatus.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetKind.h"

#include <QLocale>

namespace lq::PresetPreview {

Facts factsOf(const SoundDevices& devices, const SoundCurve& curve, const SoundStatus& status,
              const AuditionSubject& subject) {
    const EqualizerPreset* active = PresetsPageFacts::activePreset(curve);
    Facts facts{.subject = subject,
                .activePreset = active ? std::optional{*active} : std::nullopt,
                .outputName = PresetsPageFacts::currentOutputName(devices),
                .otherOutputs =
                    PresetSummary::deviceNamesUsing(subject.preset.id, curve.deviceProfiles(), devices.deviceUID()),
                .heldPresetID = curve.hold().heldPresetID,
                .isAuditioningBypass = curve.isAuditioningBypass(),
                .isEqualizerInactive = status.isEqualizerInactive()};
    // The panel names these as the list does.
    facts.subject.preset.name = shownName(facts.subject.preset.name);
    // Changing the names here cannot upset `isActive` or `isHeld`, which compare ids.
    if (facts.activePreset)
        facts.activePreset->name = shownName(facts.activePreset->name);
    return facts;
}

bool isActive(const Facts& facts) {
    return facts.activePreset && facts.activePreset->id == facts.subject.preset.id;
}

// With nothing held the optional is empty, and an empty optional equals no id, so this is false.
bool isHeld(const Facts& facts) {
    return facts.heldPresetID == facts.subject.preset.id;
}

bool hasNoOutputForIt(const Facts& facts) {
    return facts.subject.correction && !facts.outputName;
}

bool isDimmed(const Facts& facts) {
    return facts.isEqualizerInactive || facts.isAuditioningBypass;
}

std::string returnName(const Facts& facts) {
    return facts.activePreset ? facts.activePreset->name : "what plays";
}

std::string subjectCaption(const AuditionSubject& subject, bool isActive, const std::optional<std::string>& outputName,
                           std::span<const std::string> otherOutputs) {
    // Playing comes first, so an active correction names its output, not its source, and
    // `otherOutputs` is left out.
    if (isActive)
        return outputName ? "Playing on " + *outputName : "Playing";
    if (subject.correction)
        return PresetsPageFacts::correctionSubtitle(*subject.correction);
    // The locale supplies the commas and the last joining word: in US English, three outputs A, B
    // and C read "On A, B, and C".
    if (!otherOutputs.empty())
        return "On " + QLocale{}.createSeparatedList(toQt({otherOutputs.begin(), otherOutputs.end()})).toStdString();
    return std::string(presetKindWord(presetKind(subject.preset)));
}

std::string summary(const AuditionSubject& subject, std::span<const float> curveGains) {
    return " · " + PresetSummary::gainDescription(curveGains) + " · " + PresetSummary::modeDescription(subject.preset);
}

// The order decides when several facts hold. An active subject that is also held reads as playing,
// and a held correction without an output still reads "Hearing it now". Bypass changes the text
// only for the active subject; another one falls through to the later cases.
Status status(const Facts& facts, const std::string& summary) {
    const bool active = isActive(facts);
    if (active && facts.isAuditioningBypass)
        return {"Hearing the original. Let go to return to " + returnName(facts) + ".", Status::Ink::primary, {}};
    if (active)
        return {subjectCaption(facts.subject, true, facts.outputName, facts.otherOutputs), Status::Ink::tint, summary};
    if (isHeld(facts))
        return {"Hearing it now. Let go to return to " + returnName(facts) + ".", Status::Ink::tint, {}};
    if (hasNoOutputForIt(facts))
        return {"No output to correct right now.", Status::Ink::tertiary, {}};
    return {subjectCaption(facts.subject, false, facts.outputName, facts.otherOutputs), Status::Ink::tertiary, summary};
}

std::string playLabel(const std::optional<std::string>& outputName) {
    return outputName ? "Play on " + *outputName : "Play";
}

}  // namespace lq::PresetPreview
