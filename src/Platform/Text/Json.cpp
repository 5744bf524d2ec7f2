/*
 * Reads and writes JSON on top of a JSON library. Reading scans the raw bytes for their depth,
 * parses them and reports bad input as `JsonError`. `JsonReader` then steps through the parsed
 * value, checks the type at each access and carries the key along so that its messages can name
 * it. Writing goes through `JsonWriter`, which walks the value itself and leaves only the simple
 * parts to the library.
 */
#include "Platform/Text/Json.h"

#include "Platform/Text/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace lq {

namespace {

// `JsonWriter` calls itself once for each level, so the limit also bounds the stack needed to
// write back what was parsed.
constexpr int maximumDepth = 512;

// Counts brackets in one pass without recursion and stops at the first level too many. It does not
// judge whether the JSON is valid: stray closing brackets may take the depth below zero, and the
// parser refuses them later.
bool isNestedTooDeeply(std::string_view bytes) {
    std::ptrdiff_t depth = 0;
    bool isInString = false;
    for (std::size_t index = 0; index < bytes.size() && depth <= maximumDepth; ++index) {
        const char byte = bytes[index];
        if (byte == '"')
            isInString = !isInString;
        else if (isInString)
            index += byte == '\\' ? 1 : 0;
        else if (byte == '[' || byte == '{')
            ++depth;
        else if (byte == ']' || byte == '}')
            --depth;
    }
    return depth > maximumDepth;
}

/// The library's own writer gives some short decimals 17 digits, and writes null for a number that is not finite.
class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout) : isPretty_{layout == JsonLayout::pretty} {}

    void write(const Json& value) {
        // Empty containers go to the last branch, which writes {} or [] on one line. There, broken
        // UTF-8 in a text is replaced and does not throw.
        if (value.is_structured() && !value.empty())
            writeContainer(value);
        else if (value.is_number_float())
            writeNumber(value.get<double>());
        else
            text_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    [[nodiscard]] std::string finish() && {
        // In the pretty layout the text ends with a line feed; the depth is back at 0, so no
        // spaces follow.
        breakLine();
        return std::move(text_);
    }

private:
    void writeContainer(const Json& container) {
        text_ += container.is_object() ? '{' : '[';
        ++depth_;
        for (auto item = container.begin(); item != container.end(); ++item) {
            if (item != container.begin())
                text_ += ',';
            breakLine();
            if (container.is_object()) {
                // The key is written as a JSON value of its own, which gives it quotes and
                // escapes.
                write(item.key());
                text_ += isPretty_ ? ": " : ":";
            }
            write(item.value());
        }
        // Must come before the line break, so that the closing bracket lines up with the line that
        // opened the container.
        --depth_;
        breakLine();
        text_ += container.is_object() ? '}' : ']';
    }

    void writeNumber(double number) {
        if (!std::isfinite(number))
            throw JsonError{"A number that is not finite cannot be stored."};
        // Gives the shortest decimal that reads back as the same double, such as 0.1.
        text_ += fmt::to_string(number);
    }

    void breakLine() {
        if (isPretty_)
            text_.append("\n").append(2 * depth_, ' ');
    }

    bool isPretty_;
    std::size_t depth_ = 0;
    std::string text_;
};

Json parseKeeping(std::string_view bytes, const Json::parser_callback_t& shouldKeep) {
    if (isNestedTooDeeply(bytes))
        throw JsonError{"The data is nested too deeply."};
    // Without exceptions, a syntax error comes back as a discarded value, which is tested below.
    Json value = Json::parse(bytes, shouldKeep, /*allow_exceptions=*/false);
    // The library takes a NUL for the end of the input and would overlook what follows it.
    if (value.is_discarded() || bytes.find('\0') != std::string_view::npos)
        throw JsonError{"The data is not valid JSON."};
    return value;
}

}  // namespace

Json parseJson(std::string_view bytes) {
    return parseKeeping(bytes, nullptr);
}

// Hands over the objects of one top-level list as they are completed and drops them from the
// result, so that a long list is never held whole. Elements that are not objects stay in the
// result. As `take` runs during the parse, it may have received elements before a later error
// throws.
Json parseJson(std::string_view bytes, std::string_view listKey, const std::function<void(const Json&)>& take) {
    bool isInList = false;
    return parseKeeping(bytes, [&](int depth, Json::parse_event_t event, const Json& value) {
        // Only keys of the outermost object have depth 1, so keys inside an element do not disturb
        // the flag.
        if (depth == 1 && event == Json::parse_event_t::key)
            isInList = value.get_ref<const std::string&>() == listKey;
        // In {"items":[{"a":{}}]} with "items" as the key, the element ends at depth 2 and is
        // taken; the object inside it ends at depth 3 and is kept as part of it.
        const bool isElement = isInList && depth == 2 && event == Json::parse_event_t::object_end;
        if (isElement)
            take(value);
        return !isElement;
    });
}

std::string jsonText(const Json& value, JsonLayout layout) {
    JsonWriter writer{layout};
    writer.write(value);
    return std::move(writer).finish();
}

Json jsonNumber(float value) {
    // A direct conversion would carry the float's error along: 0.1f would become
    // 0.10000000149011612. By way of its shortest text it becomes 0.1.
    return parseDouble(fmt::to_string(value)).value();
}

JsonReader JsonReader::operator[](std::string_view key) const {
    const auto member = object().find(key);
    // Only an absent key is missing here. A null is passed on and refused by the getter that meets
    // it, whereas `find` treats it as absent.
    if (member == object().end())
        throw JsonError{fmt::format("The value of “{}” is missing.", key)};
    return {member->second, member->first};
}

std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    const auto member = object().find(key);
    if (member == object().end() || member->second.is_null())
        return std::nullopt;
    return JsonReader{member->second, member->first};
}

bool JsonReader::boolean() const {
    if (!value_->is_boolean())
        refuse("true or false");
    return value_->get<bool>();
}

const std::string& JsonReader::string() const {
    if (!value_->is_string())
        refuse("text");
    return value_->get_ref<const std::string&>();
}

double JsonReader::float64() const {
    if (!value_->is_number())
        refuse("a number");
    return value_->get<double>();
}

float JsonReader::float32() const {
    const double number = float64();
    // Must come before the cast, which is undefined for a double beyond the range of float.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        refuse("within range");
    return static_cast<float>(number);
}

std::vector<std::string> JsonReader::strings() const {
    return list(&JsonReader::string);
}

std::vector<JsonReader> JsonReader::elements() const {
    if (!value_->is_array())
        refuse("a list");
    std::vector<JsonReader> all;
    all.reserve(value_->size());
    // Elements take the key of their list, so a message about a bad element names the list.
    for (const Json& element : *value_)
        all.push_back({element, key_});
    return all;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    std::vector<std::pair<std::string, JsonReader>> all;
    for (const auto& [key, value] : object())
        all.emplace_back(key, JsonReader{value, key});
    return all;
}

// Never returns. The getters rely on that: what follows their test runs only for a value of the
// right type. An empty key gives the message about the data as a whole.
void JsonReader::refuse(std::string_view expectation) const {
    if (key_.empty())
        throw JsonError{fmt::format("The data is not {}.", expectation)};
    throw JsonError{fmt::format("The value of “{}” is not {}.", key_, expectation)};
}

const Json::object_t& JsonReader::object() const {
    if (!value_->is_object())
        refuse("an object");
    return value_->get_ref<const Json::object_t&>();
}

std::int64_t JsonReader::signedInteger() const {
    if (value_->is_number_integer())
        return value_->get<std::int64_t>();
    // Whole numbers may also be written as decimals: 3.0 gives 3, while 3.5 is refused. A value
    // that is no number is refused by `float64`.
    const double number = float64();
    if (number != std::trunc(number))
        refuse("a whole number");
    // 2 to the power of 63 is one more than the largest result, and casting a double that large
    // would be undefined.
    if (std::abs(number) >= 0x1p63)
        refuse("within range");
    return static_cast<std::int64_t>(number);
}

}  // namespace lq
