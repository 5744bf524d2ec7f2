/*
 * Trims, splits and replaces within UTF-8 text. Where a test on characters decides, the text is
 * walked one code point at a time and cut only at the offsets between them; the other functions
 * search for bytes. The splitters return views, so the caller's text must outlive their results,
 * while trimming and replacing return strings of their own.
 */
#include "Platform/Text/Strings.h"

#include <algorithm>

namespace lq {

std::string trimmed(std::string_view text, CodePointTest isTrimmed) {
    // Both start at the end, so text with nothing to keep gives an empty result. For "  a b " the
    // loop leaves begin at 2 and end at 5.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const CodePoint next = firstCodePoint(text.substr(offset));
        if (!isTrimmed(next.value)) {
            begin = std::min(begin, offset);
            end = offset + next.byteCount;
        }
        offset += next.byteCount;
    }
    return std::string{text.substr(begin, end - begin)};
}

bool isBlank(std::string_view text) {
    return text.empty() || consistsOf(text, isWhitespace);
}

std::vector<std::string_view> splitWords(std::string_view text, CodePointTest isSeparator) {
    std::vector<std::string_view> words;
    std::size_t begin = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const CodePoint next = firstCodePoint(text.substr(offset));
        if (isSeparator(next.value)) {
            // Neighbouring separators leave `offset` equal to `begin`, which would be an empty
            // word.
            if (offset > begin)
                words.push_back(text.substr(begin, offset - begin));
            begin = offset + next.byteCount;
        }
        offset += next.byteCount;
    }
    if (begin < text.size())
        words.push_back(text.substr(begin));
    return words;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view rest = text.substr(offset);
        const CodePoint next = firstCodePoint(rest);
        const std::size_t end = offset;
        // Stepping over both bytes keeps the line feed from ending a second, empty line.
        offset += rest.starts_with("\r\n") ? 2 : next.byteCount;
        if (isNewline(next.value)) {
            lines.push_back(text.substr(begin, end - begin));
            begin = offset;
        }
    }
    // Added even when empty: "a\n" gives "a" and "".
    lines.push_back(text.substr(begin));
    return lines;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string replacingAll(std::string_view text, std::string_view target, std::string_view replacement) {
    std::string result;
    // An empty target would be found at 0 forever, so it leaves the text unchanged.
    while (!target.empty()) {
        const std::size_t found = text.find(target);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + target.size());
    }
    return result.append(text);
}

}  // namespace lq
