#pragma once

#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Json.h"

#include <optional>
#include <string_view>
#include <type_traits>

// A structured preference is a data value that holds JSON. A heavy header: include it from sources only.

namespace lq {

/// What `decode` makes of the stored JSON; nothing when there is none, or when `decode` throws a `JsonError`.
template <std::invocable<const JsonReader&> Decode>
[[nodiscard]] auto loadJson(const Preferences& defaults, std::string_view key, Decode decode)
    -> std::optional<std::invoke_result_t<Decode, const JsonReader&>> {
    const std::optional<std::string> bytes = defaults.data(key);
    if (!bytes)
        return std::nullopt;
    try {
        const Json document = parseJson(*bytes);
        return decode(JsonReader{document});
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Answers whether it was stored. A document that cannot be encoded changes nothing.
inline bool saveJson(Preferences& defaults, std::string_view key, const Json& document) {
    try {
        return defaults.setData(key, jsonText(document));
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace lq
