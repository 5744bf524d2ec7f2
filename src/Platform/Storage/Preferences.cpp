/*
 * Builds the typed accessors on the two virtual functions `value` and `setValue`, which alone
 * touch the storage. A getter fetches one JSON value, tests its type and converts it only if the
 * test passes. A setter turns its argument into JSON and hands on the result of `setValue`. Null
 * is the mark of absence throughout, so removal is a write of null.
 */
#include "Platform/Storage/Preferences.h"

#include "Platform/Storage/Base64.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lq {
namespace {

using nlohmann::json;

/// A data value is stored as an object whose one member holds the bytes in base64.
constexpr const char* dataMember = "data";

// The caller tests the type first because `get` throws on a value of another type; with false it
// is not called at all.
template <typename Value>
std::optional<Value> getIf(bool hasThatType, const json& stored) {
    return hasThatType ? std::optional{stored.get<Value>()} : std::nullopt;
}

}  // namespace

std::optional<bool> Preferences::boolean(std::string_view key) const {
    const json stored = value(key);
    return getIf<bool>(stored.is_boolean(), stored);
}

std::optional<std::int64_t> Preferences::integer(std::string_view key) const {
    const json stored = value(key);
    // JSON integers above the signed range are held as unsigned. 9223372036854775808, one more
    // than the largest signed value, would turn negative in the conversion, so it counts as no
    // integer.
    const bool overflows = stored.is_number_unsigned() && !std::in_range<std::int64_t>(stored.get<std::uint64_t>());
    return getIf<std::int64_t>(stored.is_number_integer() && !overflows, stored);
}

std::optional<double> Preferences::number(std::string_view key) const {
    const json stored = value(key);
    return getIf<double>(stored.is_number(), stored);
}

std::optional<std::string> Preferences::string(std::string_view key) const {
    const json stored = value(key);
    return getIf<std::string>(stored.is_string(), stored);
}

std::optional<std::vector<std::string>> Preferences::stringArray(std::string_view key) const {
    const json stored = value(key);
    const auto isString = [](const json& element) { return element.is_string(); };
    // An empty array passes the test and gives an empty list, not nothing.
    return getIf<std::vector<std::string>>(stored.is_array() && std::all_of(stored.begin(), stored.end(), isString),
                                           stored);
}

std::optional<std::string> Preferences::data(std::string_view key) const {
    const json stored = value(key);
    // On a value that is not an object, `find` gives the end, so numbers, texts and null need no
    // test of their own.
    const auto member = stored.find(dataMember);
    if (member == stored.end() || !member->is_string())
        return std::nullopt;
    return decodeBase64(member->get_ref<const std::string&>());
}

bool Preferences::contains(std::string_view key) const {
    return !value(key).is_null();
}

bool Preferences::setBoolean(std::string_view key, bool value) {
    return setValue(key, value);
}

bool Preferences::setInteger(std::string_view key, std::int64_t value) {
    return setValue(key, value);
}

bool Preferences::setNumber(std::string_view key, double value) {
    // JSON has no form for infinity or NaN. The test comes first, so a refused number leaves the
    // earlier value in place.
    return std::isfinite(value) && setValue(key, value);
}

bool Preferences::setString(std::string_view key, std::string_view value) {
    return setValue(key, value);
}

bool Preferences::setStringArray(std::string_view key, const std::vector<std::string>& value) {
    return setValue(key, value);
}

bool Preferences::setData(std::string_view key, std::string_view bytes) {
    return setValue(key, json::object({{dataMember, encodeBase64(bytes)}}));
}

bool Preferences::remove(std::string_view key) {
    return setValue(key, nullptr);
}

}  // namespace lq
