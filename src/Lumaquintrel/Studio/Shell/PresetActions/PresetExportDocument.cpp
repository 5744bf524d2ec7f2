/*
 * Reads and writes the bytes whole: a failed read looks the same as an empty file, while a failed
 * write reaches the caller.
 */
#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExportDocument.h"

#include "Platform/Storage/Files.h"

#include <limits>

namespace lq {

PresetExportDocument PresetExportDocument::read(const std::filesystem::path& path) {
    try {
        return {readFile(path, std::numeric_limits<std::size_t>::max())};
    } catch (const FileError&) {
        return {};
    }
}

void PresetExportDocument::write(const std::filesystem::path& path) const {
    writeFileAtomically(path, data, sharedFileMode);
}

}  // namespace lq
