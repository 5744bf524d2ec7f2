/*
 * Cuts UTF-8 text into the characters a reader sees, by ICU's break iterator. Each thread keeps
 * one iterator, which is given the new text at the start of each call and then walked from
 * boundary to boundary.
 */
#include "Platform/Text/Graphemes.h"

#include "Platform/Text/Icu.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace lq {

namespace {

icu::BreakIterator& characterBreaks() {
    // An iterator is costly to make and holds its text and position, so it is reused but not
    // shared between threads.
    thread_local const auto breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made{
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)};
        Icu::check(status);
        return made;
    }();
    return *breaks;
}

}  // namespace

std::vector<std::string_view> graphemes(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // Reading the UTF-8 directly makes the boundaries byte offsets, which `substr` can use as they
    // are.
    const icu::LocalUTextPointer utf8{utext_openUTF8(nullptr, text.data(), std::ssize(text), &status)};
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(utf8.getAlias(), status);
    Icu::check(status);

    std::vector<std::string_view> characters;
    // An "e" with a separate accent, then "a", has boundaries at 0, 3 and 4 and gives views of 3
    // bytes and 1. An empty text is done at the first step.
    for (auto begin = breaks.first(), end = breaks.next(); end != icu::BreakIterator::DONE; end = breaks.next()) {
        characters.push_back(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
        begin = end;
    }
    return characters;
}

std::size_t graphemeCount(std::string_view text) {
    return graphemes(text).size();
}

}  // namespace lq
