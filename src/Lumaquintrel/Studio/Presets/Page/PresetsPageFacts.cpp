/*
 * Works out what plays, what is chosen and under which keys corrections are known, from the sound
 * curve, the devices and the catalog passed in. The free functions keep nothing, and those that
 * return pointers lend them from the presets or the catalog. `CorrectionKeys` is the one holder of
 * state: it makes its keys when constructed and then only lends views of them.
 */
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"

#include "AppState/Catalog/AuditionRowOrder.h"
#include "AppState/Catalog/AutoEqCatalog.h"
#include "Lumaquintrel/Audio/Curve/SoundCurve.h"
#include "Lumaquintrel/Audio/Devices/SoundDevices.h"

#include <algorithm>
#include <functional>

namespace lq::PresetsPageFacts {

const EqualizerPreset* activePreset(const SoundCurve& curve) {
    return findPreset(curve.state().presets, curve.selectedPresetID());
}

std::optional<std::string> currentOutputName(const SoundDevices& devices) {
    // The identifier decides whether there is an output, not the name, which may be empty on its
    // own.
    if (devices.deviceUID().empty())
        return std::nullopt;
    return devices.deviceName();
}

std::string correctionKey(const AutoEqCatalogProfile& profile, std::string_view prefix) {
    // Made for every match of every keystroke, so in one allocation.
    std::string key;
    key.reserve(prefix.size() + correctionPrefix.size() + profile.id.size());
    key.append(prefix).append(correctionPrefix).append(profile.id);
    return key;
}

// `profiles_` only views the catalog's profiles, so the catalog must outlive this table and its
// profiles must stay in place.
CorrectionKeys::CorrectionKeys(const AutoEqCatalog& catalog) : profiles_(catalog.profiles) {
    keys_.reserve(2 * profiles_.size());
    for (const AutoEqCatalogProfile& profile : profiles_) {
        keys_.push_back(correctionKey(profile));
        keys_.push_back(correctionKey(profile, AuditionRowOrder::inBrandPrefix));
    }
}

std::optional<std::string_view> CorrectionKeys::of(const AutoEqCatalogProfile& profile, bool isInBrand) const {
    const std::less<> before;
    // The profile is recognised by its address, so a copy of a listed profile gives none too.
    // `std::less` orders pointers into unrelated arrays, where a plain `<` promises no result.
    if (profiles_.empty() || before(&profile, profiles_.data()) || before(&profiles_.back(), &profile))
        return std::nullopt;
    // Keys lie in pairs in catalog order: the profile at place 3 has its plain key at 6 and its
    // in-brand key at 7.
    const auto place = static_cast<std::size_t>(&profile - profiles_.data());
    return keys_[2 * place + (isInBrand ? 1 : 0)];
}

std::string correctionSubtitle(const AutoEqCatalogProfile& profile) {
    std::string formFactor = profile.formFactor;
    // Works on a copy, as the profile belongs to the catalog: "over-ear" is shown as "over ear".
    std::ranges::replace(formFactor, '-', ' ');
    return profile.source + " · " + formFactor;
}

const AutoEqCatalogProfile* selectedCorrection(const std::optional<std::string>& selectedID,
                                               const AutoEqProfileList& headphones, const AutoEqCatalog* catalog) {
    if (!selectedID || !selectedID->starts_with(correctionPrefix) || !catalog)
        return nullptr;
    const std::string_view id = std::string_view(*selectedID).substr(correctionPrefix.size());
    const auto listed = std::ranges::find_if(headphones, [&](const auto* profile) { return profile->id == id; });
    if (listed != headphones.end())
        return *listed;
    // Reached when a search no longer lists the chosen correction; looking through the whole
    // catalog keeps it chosen.
    const auto any = std::ranges::find(catalog->profiles, id, &AutoEqCatalogProfile::id);
    return any == catalog->profiles.end() ? nullptr : &*any;
}

std::optional<AuditionSubject> selectedSubject(const SoundCurve& curve, const std::optional<std::string>& selectedID,
                                               const AutoEqProfileList& headphones, const AutoEqCatalog* catalog) {
    if (const AutoEqCatalogProfile* profile = selectedCorrection(selectedID, headphones, catalog)) {
        try {
            // The key has no in-brand prefix, so both rows of a correction give the same subject.
            // The profile is copied in, and the subject does not point into the catalog.
            return AuditionSubject{correctionKey(*profile), profile->parametricPreset(), *profile};
        } catch (const AutoEqCatalogError&) {
            // A profile that cannot be played is never previewed; the choice falls back as if it were a preset's.
        }
    }
    if (selectedID)
        if (const EqualizerPreset* chosen = findPreset(curve.state().presets, *selectedID))
            return AuditionSubject{chosen->id, *chosen, std::nullopt};
    if (const EqualizerPreset* playing = activePreset(curve))
        return AuditionSubject{playing->id, *playing, std::nullopt};
    return std::nullopt;
}

}  // namespace lq::PresetsPageFacts
