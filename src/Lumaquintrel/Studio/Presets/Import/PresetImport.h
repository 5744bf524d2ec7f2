#pragma once

#include "Lumaquintrel/Studio/Presets/Page/StudioPageNotice.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace lq {

class AudioController;

/// Adds the preset in a file that the user chose to the user's presets, and saves it at once. It does not play it.
///
/// Main thread. The file is read whole, but never more than `PresetFileReader::maximumByteCount` of it.
namespace PresetImport {

/// The new preset's identifier; none when nothing new was listed.
struct Imported {
    std::optional<std::string> presetID;
};

/// A file whose extension is "json", in any case, is read as an exported preset; any other as a list of filters.
/// A refusal names the file and changes nothing, on disk or in the list.
[[nodiscard]] std::variant<Imported, StudioPageNotice> importFile(AudioController& audio,
                                                                  const std::filesystem::path& file);

}  // namespace PresetImport
}  // namespace lq
