#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lq {

/// An agreement as its pages lay it out.
///
/// Its text is read line by line: "# " begins the title, "Last updated:" the date line, "## 1. " a section and "- " a
/// bullet. Other lines join into paragraphs, which a blank line ends; one that stands between "**" is bold. The first
/// paragraph before any section is the introduction.
struct LicenseDocument {
    struct Paragraph {
        std::string text;
        bool operator==(const Paragraph&) const = default;
    };

    struct BoldParagraph {
        std::string text;  ///< Without its markers.
        bool operator==(const BoldParagraph&) const = default;
    };

    struct Bullets {
        std::vector<std::string> items;
        bool operator==(const Bullets&) const = default;
    };

    using Block = std::variant<Paragraph, BoldParagraph, Bullets>;

    struct Section {
        std::int64_t number = 0;
        std::string title;
        std::vector<Block> blocks;
        bool operator==(const Section&) const = default;
    };

    std::string title;
    std::string lastUpdated;  ///< The whole line, with its label.
    std::string intro;
    std::vector<Section> sections;

    /// Never fails: what is not recognised is paragraph text.
    [[nodiscard]] static LicenseDocument parsing(std::string_view text);

    /// The introduction, split at each full stop that a space and a capital follow.
    [[nodiscard]] std::vector<std::string> introSentences() const;

    bool operator==(const LicenseDocument&) const = default;
};

}  // namespace lq
