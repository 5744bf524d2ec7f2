#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// JSON that may come from anywhere. A heavy header: include it from sources only.
namespace lq {

using Json = nlohmann::json;

/// Bytes that are not JSON, or JSON of another shape than the reader asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, also for nesting so deep that copying or writing the value could exhaust the stack.
[[nodiscard]] Json parseJson(std::string_view bytes);

/// For a document that is mostly one long list of objects, the member `listKey` of its root. Each of them is handed to
/// `take` as soon as it is read and is left out of the result, so the whole list is never in memory at once.
[[nodiscard]] Json parseJson(std::string_view bytes, std::string_view listKey,
                             const std::function<void(const Json&)>& take);

enum class JsonLayout { compact, pretty };

/// Keys are sorted, slashes not escaped, numbers as short as they can be, and broken UTF-8 is replaced.
/// Throws `JsonError` for a number that is not finite.
[[nodiscard]] std::string jsonText(const Json& value, JsonLayout layout = JsonLayout::compact);

/// A 32-bit float that will be written as -6.3, not as -6.300000190734863.
[[nodiscard]] Json jsonNumber(float value);

/// An array of `write(element)` for each element.
template <class Range, class Write>
[[nodiscard]] Json jsonArray(const Range& elements, Write write) {
    Json array = Json::array();
    for (const auto& element : elements)
        array.push_back(write(element));
    return array;
}

/// Strict reading of a parsed value, which must outlive the reader. Nothing is converted, truncated or wrapped
/// around: a value of another type, or one that does not fit, throws a `JsonError` that names its key.
///
///     const JsonReader band{document};
///     const float gain = band["gainDb"].float32();
class JsonReader {
public:
    explicit JsonReader(const Json& value) : value_{&value} {}
    explicit JsonReader(Json&&) = delete;

    /// A member that must be there.
    [[nodiscard]] JsonReader operator[](std::string_view key) const;
    /// A member that may be missing or null.
    [[nodiscard]] std::optional<JsonReader> find(std::string_view key) const;

    [[nodiscard]] bool boolean() const;
    [[nodiscard]] const std::string& string() const;
    [[nodiscard]] double float64() const;
    [[nodiscard]] float float32() const;
    [[nodiscard]] std::vector<std::string> strings() const;
    [[nodiscard]] std::vector<JsonReader> elements() const;
    [[nodiscard]] std::vector<std::pair<std::string, JsonReader>> members() const;

    /// A whole number, however it is written: 6 and 6.0 both read.
    template <std::integral Integer = std::int64_t>
    [[nodiscard]] Integer integer() const {
        if (value_->is_number_unsigned())
            return narrowed<Integer>(value_->get<std::uint64_t>());
        return narrowed<Integer>(signedInteger());
    }

    /// `read(element)` for each element of an array.
    template <std::invocable<const JsonReader&> Read>
    [[nodiscard]] auto list(Read read) const {
        const std::vector<JsonReader> all = elements();
        std::vector<std::decay_t<std::invoke_result_t<Read, const JsonReader&>>> values;
        values.reserve(all.size());
        for (const JsonReader& element : all)
            values.push_back(std::invoke(read, element));
        return values;
    }

    /// For the caller's own checks: throws "The value of “mode” is not " + `expectation` + ".".
    [[noreturn]] void refuse(std::string_view expectation) const;

private:
    JsonReader(const Json& value, std::string_view key) : value_{&value}, key_{key} {}

    [[nodiscard]] const Json::object_t& object() const;
    [[nodiscard]] std::int64_t signedInteger() const;

    template <class Integer>
    [[nodiscard]] Integer narrowed(std::integral auto wide) const {
        if (!std::in_range<Integer>(wide))
            refuse("within range");
        return static_cast<Integer>(wide);
    }

    const Json* value_;
    std::string_view key_;  ///< Points into the document; empty at its root.
};

}  // namespace lq
