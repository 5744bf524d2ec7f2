/*
 * Makes a new fuzz input out of valid samples: mutate copies one sample, sometimes changes it as a
 * parsed JSON document, and then changes it as plain bytes. Document changes keep the text
 * parseable and so reach the checks behind a parser, while byte changes may break the syntax
 * itself. Every choice is drawn from the one Random that the caller passes, so adding or moving a
 * draw changes what an old seed gives. Nothing but that generator's state is kept between calls.
 */
#include "fuzz/Mutator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

namespace lq::fuzz {
namespace {

// One mebibyte, the most that mutateOnce leaves behind. Repeated copying could otherwise make a
// text grow with each change.
constexpr std::size_t maximumLength = 1 << 20;

constexpr std::array interestingBytes{'"',    '\\', '{', '}', '[', ']', ',',  ':',  '\n', '\0', '\xff',
                                      '\xc3', '-',  '.', 'e', '0', ' ', '\t', '\r', '/',  '#',  '='};

// What a field that held a number may come to hold instead.
constexpr std::array<std::string_view, 22> awkwardNumbers{"0",
                                                          "-0",
                                                          "-1",
                                                          "1",
                                                          "1e309",
                                                          "-1e309",
                                                          "1e-400",
                                                          "2147483647",
                                                          "2147483648",
                                                          "-2147483649",
                                                          "4294967296",
                                                          "1.5",
                                                          "-1.5",
                                                          "0.0001",
                                                          "NaN",
                                                          "inf",
                                                          "9223372036854775807",
                                                          "9223372036854775808",
                                                          "18446744073709551616",
                                                          "1e38",
                                                          "3.4e39",
                                                          "-3.4028235e38"};

// What a token, a string or a literal, may come to be instead.
constexpr std::array<std::string_view, 18> awkwardTokens{
    R"("")",       R"("x")", "null",          "true",         "false",   "[]",   "{}",     "[[[[[[[[", R"("\ud800")",
    R"("\u0000")", R"("é")", R"(" padded ")", "\"\xff\xfe\"", "{\"a\":", "]]]]", R"("0")", R"("-1")",  R"("1e309")"};

// Looser than a number's grammar, so 2026-12-29 or 1.2.0 is one span. The cast is needed because
// isdigit is undefined for a negative char, which a byte above 127 may be.
bool isNumberByte(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

/// The spans of the numbers in the text, or of its tokens: quoted strings and runs of letters.
std::vector<std::pair<std::size_t, std::size_t>> spans(const std::string& text, bool numbers) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::size_t end = at + 1;
        if (numbers && (std::isdigit(static_cast<unsigned char>(c)) || c == '-')) {
            while (end < text.size() && isNumberByte(text[end]))
                ++end;
            found.emplace_back(at, end - at);
        } else if (!numbers && c == '"') {
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            found.emplace_back(at, end - at);
        } else if (!numbers && std::isalpha(static_cast<unsigned char>(c))) {
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
                ++end;
            found.emplace_back(at, end - at);
        }
        at = end;
    }
    return found;
}

void mutateOnce(std::string& text, const std::vector<std::string>& samples, Random& random) {
    const auto position = [&] { return random.below(text.size() + 1); };
    // The end of the text counts as a position, so there may be no room after from. That gives 0
    // at once, since below must not be called with 0. Otherwise the length is 1 to 8 four times in
    // five, else up to 256.
    const auto length = [&](std::size_t from) {
        const std::size_t room = text.size() - from;
        return room == 0 ? 0 : 1 + random.below(std::min<std::size_t>(room, random.chance(80) ? 8 : 256));
    };
    switch (random.below(10)) {
    case 0:
        if (!text.empty())
            text[random.below(text.size())] ^= static_cast<char>(1U << random.below(8));
        break;
    case 1:
        text.insert(position(), 1,
                    random.chance(50) ? interestingBytes[random.below(interestingBytes.size())]
                                      : static_cast<char>(random.below(256)));
        break;
    case 2: {
        const std::size_t from = position();
        text.erase(from, length(from));
        break;
    }
    case 3: {
        const std::size_t from = position();
        const std::string piece = text.substr(from, length(from));
        text.insert(position(), piece);
        break;
    }
    case 4: {
        const std::string& other = samples[random.below(samples.size())];
        const std::size_t from = random.below(other.size() + 1);
        const std::size_t count = random.below(std::min<std::size_t>(other.size() - from, 512) + 1);
        const std::size_t at = position();
        if (random.chance(50))
            text.insert(at, other, from, count);
        else
            text.replace(at, count, other, from, count);
        break;
    }
    case 5:
    case 6: {
        const auto numbers = spans(text, true);
        if (numbers.empty())
            break;
        const auto [at, count] = numbers[random.below(numbers.size())];
        text.replace(at, count, awkwardNumbers[random.below(awkwardNumbers.size())]);
        break;
    }
    case 7: {
        const auto tokens = spans(text, false);
        if (tokens.empty())
            break;
        const auto [at, count] = tokens[random.below(tokens.size())];
        if (random.chance(50)) {
            text.replace(at, count, awkwardTokens[random.below(awkwardTokens.size())]);
        } else {
            const auto [otherAt, otherCount] = tokens[random.below(tokens.size())];
            // substr makes its copy before replace touches the text, so both offsets are still
            // right when they are used.
            text.replace(at, count, text.substr(otherAt, otherCount));
        }
        break;
    }
    case 8: text.resize(random.below(text.size() + 1)); break;
    default: {
        // Many copies of one piece: long names, long lists, deep nesting.
        const std::size_t from = position();
        const std::string piece = text.substr(from, length(from));
        std::string copies;
        // The size bound matters for long pieces: 2000 copies of 256 bytes would be 512,000, but
        // the loop stops once 262,144 are reached.
        for (std::size_t count = 1 + random.below(2000); count > 0 && copies.size() < maximumLength / 4; --count)
            copies += piece;
        text.insert(position(), copies);
        break;
    }
    }
    if (text.size() > maximumLength)
        text.resize(maximumLength);
}

/// Every value in the document, the document first.
void collect(nlohmann::json& value, std::vector<nlohmann::json*>& values) {
    // The pointers lead into the document itself and may dangle once its structure changes, so
    // mutateJson makes one change for each parse. The list is never empty.
    values.push_back(&value);
    if (value.is_structured()) {
        for (nlohmann::json& element : value)
            collect(element, values);
    }
}

/// A change that keeps the text JSON, so that it passes the parser and reaches the reader's own rules: a value of
/// another type or size, one taken from elsewhere, a member or element removed or repeated.
bool mutateJson(std::string& text, Random& random) {
    // With exceptions off, text that is not JSON gives a discarded value, and the caller's text is
    // left as it was.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return false;
    std::vector<nlohmann::json*> values;
    collect(document, values);
    nlohmann::json& value = *values[random.below(values.size())];
    switch (random.below(8)) {
    // NaN and inf are not JSON and parse to a discarded value, which the check after the switch
    // turns into null.
    case 0: value = nlohmann::json::parse(awkwardNumbers[random.below(awkwardNumbers.size())], nullptr, false); break;
    case 1: {
        const std::string_view token = awkwardTokens[random.below(awkwardTokens.size())];
        value = nlohmann::json::parse(token, nullptr, false);
        if (value.is_discarded())
            value = std::string{token};
        break;
    }
    // The right side is copied before the assignment, so a value may take in its own parent: the
    // document gets deeper and does not point at itself.
    case 2: value = *values[random.below(values.size())]; break;
    case 3:
        if (value.is_object() && !value.empty()) {
            auto member = value.begin();
            std::advance(member, random.below(value.size()));
            value.erase(member);
        } else if (value.is_array() && !value.empty()) {
            value.erase(random.below(value.size()));
        }
        break;
    case 4:
        if (value.is_array() && !value.empty()) {
            // A copy, since inserting may move the array's elements.
            const nlohmann::json element = value[random.below(value.size())];
            for (std::size_t count = 1 + random.below(random.chance(80) ? 3 : 100); count > 0; --count)
                value.insert(value.begin() + static_cast<std::ptrdiff_t>(random.below(value.size() + 1)), element);
        }
        break;
    case 5:
        if (value.is_number()) {
            const double number = value.get<double>();
            const double change = random.chance(50) ? 1 : std::pow(10.0, static_cast<double>(random.below(12)));
            value = random.chance(50) ? number + change : number - change;
            // Casting a double outside the 64-bit range is undefined, and that range ends near
            // 9.22e18.
            if (random.chance(50) && std::abs(value.get<double>()) < 9e18)
                value = static_cast<std::int64_t>(value.get<double>());
        }
        break;
    case 6:
        if (value.is_string()) {
            std::string changed = value.get<std::string>();
            // The position counts bytes, so it can split a character. Doubling "ab" at 1 gives
            // "aabb".
            changed.insert(random.below(changed.size() + 1), random.chance(50) ? " " : changed);
            value = std::move(changed);
        }
        break;
    default: value = nullptr; break;
    }
    if (value.is_discarded())
        value = nullptr;
    // A string may hold invalid UTF-8 by now, on which dump would throw; the replace handler
    // writes U+FFFD instead. The text is written anew even where the chosen case did not apply to
    // the value.
    text = document.dump(random.chance(50) ? -1 : 1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

}  // namespace

// The state wraps at 64 bits, and the mixing makes the streams of neighbouring seeds look
// unrelated, which matters to a caller that numbers its seeds in a row.
std::uint64_t Random::next() {
    // SplitMix64.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::string mutate(const std::vector<std::string>& samples, Random& random) {
    std::string text = samples[random.below(samples.size())];
    // Mostly changes that keep JSON JSON, when it is, and then now and then a byte's change on top.
    bool structured = false;
    if (random.chance(40)) {
        // mutateJson fails on text that is not JSON, which ends the loop with structured still
        // false.
        for (std::size_t count = 1 + random.below(3); count > 0 && mutateJson(text, random); --count)
            structured = true;
    }
    // After a document change there is one byte change or none, with even odds, so about half of
    // these inputs keep their syntax for certain. Other texts get one to four.
    for (std::size_t count = structured ? random.below(2) : 1 + random.below(4); count > 0; --count)
        mutateOnce(text, samples, random);
    return text;
}

}  // namespace lq::fuzz
