#pragma once

#include "Platform/Text/Json.h"

// Reading of reports that may have been cut short or made by another version: a member that is missing or of another
// type is simply absent, as is every member of what is not an object. A heavy header: include it from sources only.

namespace lq::LenientJson {

/// Null for what is not JSON.
[[nodiscard]] inline Json parse(std::string_view bytes) {
    try {
        return parseJson(bytes);
    } catch (const JsonError&) {
        return nullptr;
    }
}

[[nodiscard]] inline const Json& member(const Json& object, const char* key) {
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

[[nodiscard]] inline std::optional<std::string> text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

[[nodiscard]] inline std::optional<std::int64_t> integer(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_number_integer() ? std::optional{value.get<std::int64_t>()} : std::nullopt;
}

[[nodiscard]] inline bool isTrue(const Json& object, const char* key) {
    return member(object, key) == true;
}

/// Empty when the member is not an array.
[[nodiscard]] inline const Json::array_t& list(const Json& object, const char* key) {
    static const Json::array_t none;
    const Json& value = member(object, key);
    return value.is_array() ? value.get_ref<const Json::array_t&>() : none;
}

}  // namespace lq::LenientJson
