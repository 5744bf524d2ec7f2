/*
 * Turns a preset's name into a file name without its extension. Characters are cleaned first, then
 * separators become dashes, and the length is cut last, so that it is measured on the final text.
 */
#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExportDocument.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"
#include "Platform/Text/CodePoint.h"
#include "Platform/Text/Graphemes.h"

namespace lq {
namespace {

constexpr std::size_t longestFileName = 255;
// In bytes, with one for the dot: 255 - 1 - 4 leaves 250.
constexpr std::size_t longestStem = longestFileName - 1 - PresetExportDocument::fileExtension.size();

bool isControl(char32_t value) {
    return value < 0x20 || (value >= 0x7F && value < 0xA0) || value == 0x2028 || value == 0x2029;
}

/// Text that is valid UTF-8 and has no control characters.
std::string printable(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const CodePoint point = firstCodePoint(text);
        const std::string_view bytes = text.substr(0, point.byteCount);
        // The replacement character is written out anew, since the bytes behind it may be
        // malformed.
        if (!isControl(point.value))
            kept += point.value == 0xFFFD ? std::string_view{"\uFFFD"} : bytes;
        text.remove_prefix(point.byteCount);
    }
    return kept;
}

// Splits at slashes and colons and drops empty pieces, so "/a//b:c" becomes "a-b-c".
std::string joinedPieces(std::string_view text) {
    std::string joined;
    std::string piece;
    const auto endPiece = [&] {
        if (!piece.empty())
            joined += (joined.empty() ? "" : "-") + piece;
        piece.clear();
    };
    for (const char character : text) {
        if (character == '/' || character == ':')
            endPiece();
        else
            piece += character;
    }
    endPiece();
    return joined;
}

// Cuts between whole graphemes, never inside one: with 248 bytes kept, a character of 4 bytes ends
// the text there.
std::string shortened(const std::string& text) {
    std::string kept;
    for (const std::string_view character : graphemes(text)) {
        if (kept.size() + character.size() > longestStem)
            break;
        kept += character;
    }
    return kept;
}

}  // namespace

std::string StudioPresetActionModel::exportFileName(std::string_view presetName) {
    const std::string name = shortened(joinedPieces(printable(presetName)));
    // A name of nothing but separators ends up empty, and the two dot names stand for directories.
    return name.empty() || name == "." || name == ".." ? "Preset" : name;
}

}  // namespace lq
