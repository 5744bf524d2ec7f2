/*
 * Turns the agreement's text into a title, a date line, an introduction and numbered sections in
 * one pass over its lines. The parser gathers an open paragraph or an open bullet list and files
 * it as a block once a line of another kind, a blank line or the end of the text closes it.
 * Splitting the introduction into sentences is a separate step on the finished document.
 */
#include "AppState/Rules/Welcome/LicenseDocument.h"

#include "Platform/Text/Folding.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"

#include <utility>

namespace lq {
namespace {

constexpr std::string_view titleMarker = "# ";
constexpr std::string_view headingMarker = "## ";
constexpr std::string_view dateLabel = "Last updated:";
constexpr std::string_view bulletMarker = "- ";
constexpr std::string_view boldMarker = "**";

// Either `paragraph_` or `bullets_` may hold text, never both: each kind of line closes the other
// before it adds its own. That keeps the blocks in the order of the text.
class Parser {
public:
    void read(std::string_view line) {
        if (line.starts_with(headingMarker)) {
            // Must come before the new section opens, or the open text would land under the wrong
            // heading.
            endBlock();
            openSection(line.substr(headingMarker.size()));
        } else if (line.starts_with(titleMarker)) {
            document_.title = line.substr(titleMarker.size());
        } else if (line.starts_with(dateLabel)) {
            endParagraph();
            document_.lastUpdated = line;
        } else if (line.starts_with(bulletMarker)) {
            endParagraph();
            bullets_.emplace_back(line.substr(bulletMarker.size()));
        } else if (isBlank(line)) {
            // Bullets end here too, so a blank line between two bullets makes two lists.
            endBlock();
        } else {
            endBullets();
            paragraph_.append(paragraph_.empty() ? "" : " ").append(line);
        }
    }

    LicenseDocument finish() && {
        // The last block may have no blank line after it, so it is still open here.
        endBlock();
        return std::move(document_);
    }

private:
    // "4. Your Rights" gives number 4 and title "Your Rights". Without a number before the first
    // full stop the whole heading is the title and the section is numbered by position, so
    // "Contact" as the third section gets 3.
    void openSection(std::string_view heading) {
        const std::size_t stop = heading.find('.');
        const auto number = stop == std::string_view::npos ? std::nullopt : parseInteger(heading.substr(0, stop));
        document_.sections.push_back({
            .number = number.value_or(std::ssize(document_.sections) + 1),
            .title = number ? trimmed(heading.substr(stop + 1), isHorizontalWhitespace) : std::string{heading},
            .blocks = std::exchange(blocksBeforeFirstSection_, {}),
        });
    }

    void endBlock() {
        endParagraph();
        endBullets();
    }

    void endParagraph() {
        const std::string text = std::exchange(paragraph_, {});
        if (text.empty())
            return;
        // Paragraphs ahead of the first section never become blocks, so only bullets can reach
        // `blocksBeforeFirstSection_`, which the first section then takes over.
        if (document_.sections.empty()) {
            if (document_.intro.empty())
                document_.intro = text;
            return;
        }
        const std::size_t markerBytes = 2 * boldMarker.size();
        // The size test keeps the two markers from overlapping: "***" both starts and ends with
        // "**", and 3 - 4 would wrap around. "**Note**" has 8 bytes, so 4 are kept from offset 2.
        if (text.size() > markerBytes && text.starts_with(boldMarker) && text.ends_with(boldMarker))
            add(LicenseDocument::BoldParagraph{text.substr(boldMarker.size(), text.size() - markerBytes)});
        else
            add(LicenseDocument::Paragraph{text});
    }

    void endBullets() {
        if (!bullets_.empty())
            add(LicenseDocument::Bullets{std::exchange(bullets_, {})});
    }

    void add(LicenseDocument::Block block) {
        auto& blocks = document_.sections.empty() ? blocksBeforeFirstSection_ : document_.sections.back().blocks;
        blocks.push_back(std::move(block));
    }

    LicenseDocument document_;
    std::string paragraph_;
    std::vector<std::string> bullets_;
    std::vector<LicenseDocument::Block> blocksBeforeFirstSection_;
};

// A character counts as a capital when lowercasing changes it, so digits, quotes and scripts
// without case do not.
bool beginsWithCapital(std::string_view text) {
    const std::string_view first = text.substr(0, firstCodePoint(text).byteCount);
    return lowercased(first) != first;
}

}  // namespace

LicenseDocument LicenseDocument::parsing(std::string_view text) {
    Parser parser;
    for (const std::string_view line : splitLines(text))
        parser.read(line);
    return std::move(parser).finish();
}

std::vector<std::string> LicenseDocument::introSentences() const {
    constexpr std::string_view boundary = ". ";
    const std::string_view text = intro;

    std::vector<std::string> sentences;
    std::size_t start = 0;
    // A boundary that no capital follows moves only the search, not `start`. "Use v. 2 now. Then
    // stop." therefore gives "Use v. 2 now." and "Then stop.".
    for (auto stop = text.find(boundary); stop != std::string_view::npos; stop = text.find(boundary, stop + 1)) {
        const std::size_t next = stop + boundary.size();
        if (beginsWithCapital(text.substr(next))) {
            // The extra 1 keeps the full stop; the space after it belongs to neither sentence.
            sentences.emplace_back(text.substr(start, stop + 1 - start));
            start = next;
        }
    }
    if (start < text.size())
        sentences.emplace_back(text.substr(start));
    return sentences;
}

}  // namespace lq
