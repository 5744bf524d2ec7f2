/*
 * Reduces texts to forms in which case, and for some functions accents, no longer matter, so that
 * plain byte comparison does the rest. Non-ASCII text goes through ICU's UTF-16 strings and back.
 * Where equality counts, the result is composed, so that an accented letter matches whether it was
 * written as one scalar or as two.
 */
#include "Platform/Text/Folding.h"

#include "Platform/Text/CodePoint.h"
#include "Platform/Text/Graphemes.h"
#include "Platform/Text/Icu.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace lq {

namespace {

/// Only the marks that all scripts share. A Devanagari vowel sign or a kana voicing mark makes another word.
bool isDiacritic(UChar32 value) {
    // Goes by the block of the scalar and not by its general category, which would take in the
    // marks of single scripts too.
    switch (ublock_getCode(value)) {
    case UBLOCK_COMBINING_DIACRITICAL_MARKS:
    case UBLOCK_COMBINING_DIACRITICAL_MARKS_EXTENDED:
    case UBLOCK_COMBINING_DIACRITICAL_MARKS_SUPPLEMENT:
    case UBLOCK_COMBINING_HALF_MARKS: return true;
    default: return false;
    }
}

icu::UnicodeString normalized(const icu::UnicodeString& text, UNormalization2Mode mode) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getInstance(nullptr, "nfc", mode, status);
    Icu::check(status);
    icu::UnicodeString result = normalizer->normalize(text, status);
    Icu::check(status);
    return result;
}

icu::UnicodeString withoutDiacritics(const icu::UnicodeString& text) {
    // Splits "â" into "a" and U+0302, so that the mark can be dropped alone. Composing again at
    // the end rejoins what was split but kept, such as a kana with its voicing mark.
    const icu::UnicodeString decomposed = normalized(text, UNORM2_DECOMPOSE);
    icu::UnicodeString kept;
    // Steps by whole scalars, since one outside the basic plane takes two units.
    for (std::int32_t index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1))
        if (const UChar32 value = decomposed.char32At(index); !isDiacritic(value))
            kept.append(value);
    return normalized(kept, UNORM2_COMPOSE);
}

std::string asciiLowercased(std::string_view text) {
    std::string result{text};
    for (char& letter : result)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return result;
}

// Full case folding can lengthen a text: "ß" becomes "ss", so "Straße" equals "STRASSE". Accents
// stay.
std::string caseFolded(std::string_view text) {
    return Icu::toUtf8(normalized(Icu::fromUtf8(text).foldCase(), UNORM2_COMPOSE));
}

}  // namespace

std::string folded(std::string_view text) {
    // A search folds every name of the catalog at each keystroke, and nearly all of them are ASCII.
    if (isAscii(text))
        return asciiLowercased(text);
    return Icu::toUtf8(withoutDiacritics(Icu::fromUtf8(text).foldCase()));
}

// Folds `text` one character at a time until enough bytes are gathered, and counts the original
// bytes beside them. For "Flâteau" and "FLA" the wanted key is "fla"; F, l and â give it, and the
// result is 4, as "â" takes two bytes.
std::optional<std::size_t> foldedPrefixLength(std::string_view text, std::string_view prefix) {
    const std::string wanted = folded(prefix);
    std::string matched;
    std::size_t length = 0;
    for (const std::string_view character : graphemes(text)) {
        if (matched.size() >= wanted.size())
            break;
        matched += folded(character);
        length += character.size();
    }
    // A character can fold to more than is wanted: "ß" gives "ss", which does not match the prefix
    // "s". An empty prefix matches nothing.
    if (wanted.empty() || matched != wanted)
        return std::nullopt;
    return length;
}

std::string lowercased(std::string_view text) {
    // The root locale keeps "I" and "i" a pair even for a Turkish user.
    return Icu::toUtf8(Icu::fromUtf8(text).toLower(icu::Locale::getRoot()));
}

std::string uppercased(std::string_view text) {
    return Icu::toUtf8(Icu::fromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string localizedLowercased(std::string_view text) {
    return Icu::toUtf8(normalized(Icu::fromUtf8(text).toLower(), UNORM2_COMPOSE));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return caseFolded(a) == caseFolded(b);
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty `part` is found in every text.
    return caseFolded(text).find(caseFolded(part)) != std::string::npos;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return asciiLowercased(text).ends_with(asciiLowercased(ending));
}

}  // namespace lq
