#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// The user's small choices, by key. Main thread only.
///
/// Values are typed: a getter gives nothing for a missing value and for a value of another type, so the text "1" is
/// not the integer 1. A change always holds for the rest of the run; its result says whether it was also stored.
class Preferences {
public:
    virtual ~Preferences() = default;

    [[nodiscard]] std::optional<bool> boolean(std::string_view key) const;
    [[nodiscard]] std::optional<std::int64_t> integer(std::string_view key) const;
    [[nodiscard]] std::optional<double> number(std::string_view key) const;  ///< An integer is a number too.
    [[nodiscard]] std::optional<std::string> string(std::string_view key) const;
    /// Nothing when any element is not a string.
    [[nodiscard]] std::optional<std::vector<std::string>> stringArray(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> data(std::string_view key) const;  ///< Arbitrary bytes.
    [[nodiscard]] bool contains(std::string_view key) const;

    bool setBoolean(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setNumber(std::string_view key, double value);  ///< Refuses one that is not finite.
    bool setString(std::string_view key, std::string_view value);
    bool setStringArray(std::string_view key, const std::vector<std::string>& value);
    bool setData(std::string_view key, std::string_view bytes);
    bool remove(std::string_view key);

    /// The stored form itself, for shapes that have no typed accessor. Null stands for no value, both ways.
    [[nodiscard]] virtual nlohmann::json value(std::string_view key) const = 0;
    virtual bool setValue(std::string_view key, nlohmann::json value) = 0;
};

}  // namespace lq
