/*
 * Brings a preset file into the audio controller's curve and returns either the new preset's
 * identifier or a notice to show. The identifiers are noted before the import, since the new
 * preset is found afterwards by not being among them. Standard exceptions from reading and from
 * both ways of importing end in the same notice.
 */
#include "Lumaquintrel/Studio/Presets/Import/PresetImport.h"

#include "AppState/Equalizer/Files/PresetFileReader.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Platform/Text/Strings.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace lq::PresetImport {
namespace {

bool isJSON(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The extension keeps its dot, so "Rock.JSON" gives ".json", while a file named only ".json"
    // has none. `std::tolower` needs the unsigned value, as a negative char is undefined for it.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".json";
}

}  // namespace

std::variant<Imported, StudioPageNotice> importFile(AudioController& audio, const std::filesystem::path& file) {
    std::set<std::string> known;
    for (const EqualizerPreset& preset : audio.curve().presets())
        known.insert(preset.id);
    const std::string fileName = file.filename().string();
    try {
        const std::string bytes = PresetFileReader::read(file);
        if (isJSON(file)) {
            // Works on a copy, so that a file refused halfway leaves the curve's state alone. The
            // selected identifier is handed back as it was.
            EqualizerState next = audio.curve().state();
            next.importPresetFile(bytes);
            audio.curve().commitState(next, audio.curve().selectedPresetID(), false);
        } else {
            audio.curve().importParametricText(bytes, fileName);
        }
    } catch (const std::exception& failure) {
        const std::string_view why = failure.what();
        return StudioPageNotice{.title = "Couldn’t import “" + shownName(fileName) + "”",
                                .detail = std::string{why.empty() ? "Unknown error" : why},
                                .offersImport = true};
    }
    // Reached only when the import did not throw, so failures are not counted.
    audio.onFeatureUsed(UsageFeature::importPreset);
    const auto added =
        std::ranges::find_if(audio.curve().presets(), [&](const auto& preset) { return !known.contains(preset.id); });
    return Imported{added == audio.curve().presets().end() ? std::nullopt : std::optional{added->id}};
}

}  // namespace lq::PresetImport
