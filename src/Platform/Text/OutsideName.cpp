#include "Platform/Text/OutsideName.h"

#include "Platform/Text/CodePoint.h"
#include "Platform/Text/Graphemes.h"

#include <algorithm>
#include <vector>

namespace lq {
namespace {

bool isPlainAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool isControl(char32_t value) {
    return value < 0x20 || (value >= 0x7F && value <= 0x9F);
}

/// Breaks a line or a run of text: shown as a space.
bool isSpacing(char32_t value) {
    return (value >= 0x09 && value <= 0x0D) || value == 0x85 || value == 0x2028 || value == 0x2029;
}

enum class Bidi { none, embedding, isolate, endOfEmbedding, endOfIsolate, mark };

Bidi bidiOf(char32_t value) {
    if (value == 0x202A || value == 0x202B || value == 0x202D || value == 0x202E)
        return Bidi::embedding;
    if (value >= 0x2066 && value <= 0x2068)
        return Bidi::isolate;
    if (value == 0x202C)
        return Bidi::endOfEmbedding;
    if (value == 0x2069)
        return Bidi::endOfIsolate;
    if (value == 0x200E || value == 0x200F || value == 0x061C)
        return Bidi::mark;
    return Bidi::none;
}

/// Nothing that a reader would see: spaces, marks, joiners and other format characters.
bool isUnseen(char32_t value) {
    return isWhitespace(value) || bidiOf(value) != Bidi::none || (value >= 0x200B && value <= 0x200D) ||
           value == 0x2060 || value == 0xFEFF || value == 0x00AD;
}

void appendUtf8(std::string& text, char32_t value) {
    if (value < 0x80) {
        text += static_cast<char>(value);
    } else if (value < 0x800) {
        text += static_cast<char>(0xC0 | (value >> 6));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        text += static_cast<char>(0xE0 | (value >> 12));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (value >> 18));
        text += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    }
}

std::u32string withoutControls(std::string_view text) {
    std::u32string values;
    values.reserve(text.size());
    while (!text.empty()) {
        const CodePoint next = firstCodePoint(text);
        text.remove_prefix(next.byteCount);
        if (isSpacing(next.value))
            values += U' ';
        else if (!isControl(next.value))
            values += next.value;
    }
    return values;
}

std::string utf8Of(std::u32string_view values) {
    std::string text;
    text.reserve(values.size());
    for (const char32_t value : values)
        appendUtf8(text, value);
    return text;
}

bool isBidiControl(char32_t value) {
    const Bidi bidi = bidiOf(value);
    return bidi != Bidi::none && bidi != Bidi::mark;
}

/// The first `longest` characters, as graphemes count them; the bidirectional controls, which draw nothing, count
/// for none.
std::u32string cut(std::u32string values, std::size_t longest) {
    // A character is one or more scalars, so only a name of more scalars can be too long.
    if (values.size() <= longest)
        return values;
    // Whether a character ends before a scalar depends on that scalar and those before it, never on any after, so a
    // beginning of the name is split as the whole is, but for its last character. A name of a megabyte is split
    // only as far as the cut, then.
    for (std::size_t scalars = 4 * (longest + 1);; scalars *= 2) {
        const bool isWhole = scalars >= values.size();
        const std::string text = utf8Of(std::u32string_view{values}.substr(0, scalars));
        std::size_t counted = 0;
        for (const std::string_view character : graphemes(text)) {
            if (isBidiControl(firstCodePoint(character).value))
                continue;
            if (counted++ == longest)
                return withoutControls(
                    std::string_view{text}.substr(0, static_cast<std::size_t>(character.data() - text.data())));
        }
        if (isWhole)
            return values;
    }
}

/// Drops each opening without its ending and each ending without its opening. An isolate's ending also ends the
/// embeddings opened inside it, as it does when the text is drawn; an embedding cannot end across an isolate.
std::u32string paired(const std::u32string& values) {
    std::vector<bool> isKept(values.size(), true);
    std::vector<std::size_t> open;
    for (std::size_t place = 0; place < values.size(); ++place) {
        switch (bidiOf(values[place])) {
        case Bidi::embedding:
        case Bidi::isolate: open.push_back(place); break;
        case Bidi::endOfEmbedding:
            if (!open.empty() && bidiOf(values[open.back()]) == Bidi::embedding)
                open.pop_back();
            else
                isKept[place] = false;
            break;
        case Bidi::endOfIsolate: {
            const auto isolate = std::ranges::find_if(open.rbegin(), open.rend(), [&](std::size_t opening) {
                return bidiOf(values[opening]) == Bidi::isolate;
            });
            if (isolate == open.rend()) {
                isKept[place] = false;
                break;
            }
            for (auto inside = open.rbegin(); inside != isolate; ++inside)
                isKept[*inside] = false;
            open.erase(std::prev(isolate.base()), open.end());
            break;
        }
        case Bidi::mark:
        case Bidi::none: break;
        }
    }
    for (const std::size_t opening : open)
        isKept[opening] = false;
    std::u32string kept;
    kept.reserve(values.size());
    for (std::size_t place = 0; place < values.size(); ++place) {
        if (isKept[place])
            kept += values[place];
    }
    return kept;
}

}  // namespace

std::string cleanedName(std::string_view text, std::size_t longest) {
    if (text.size() <= longest && isPlainAscii(text)) {
        const bool isSeen = std::ranges::any_of(text, [](char c) { return c != ' '; });
        return isSeen ? std::string{text} : std::string{};
    }
    const std::u32string values = paired(cut(withoutControls(text), longest));
    if (std::ranges::all_of(values, isUnseen))
        return {};
    return utf8Of(values);
}

}  // namespace lq
