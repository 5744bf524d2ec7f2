/*
 * Reads an import whole, capped at `maximumByteCount`; a too-large failure becomes a preset error,
 * any other passes unchanged.
 */
#include "AppState/Equalizer/Files/PresetFileReader.h"

#include "Platform/Storage/Files.h"

namespace lq::PresetFileReader {

std::string read(const std::filesystem::path& file) {
    try {
        return readFile(file, maximumByteCount);
    } catch (const FileError& error) {
        if (error.isTooLarge())
            throw PresetFileReadError::tooLarge();
        throw;
    }
}

}  // namespace lq::PresetFileReader
