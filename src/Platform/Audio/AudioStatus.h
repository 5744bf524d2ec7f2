#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace lq {

/// Packs four characters into one number, the first character in the highest byte.
consteval std::uint32_t fourCharacterCode(const char (&text)[5]) {
    std::uint32_t code = 0;
    for (int index = 0; index < 4; ++index) {
        code = code << 8 | static_cast<unsigned char>(text[index]);
    }
    return code;
}

/// How a call into the audio system ended. The number is what error texts show; any other number is a failure too.
enum class AudioStatus : std::int32_t {
    ok = 0,
    badObject = fourCharacterCode("!obj"),         ///< The object does not exist (any more).
    unknownProperty = fourCharacterCode("who?"),   ///< The object exists but has no such property.
    notRunning = fourCharacterCode("stop"),        ///< There is no sound server.
    timedOut = fourCharacterCode("late"),          ///< The sound server did not answer.
    illegalOperation = fourCharacterCode("nope"),  ///< A read-only property, a value or a request that is refused.
    permissionDenied = fourCharacterCode("!prm"),  ///< Recording the system's audio is not allowed.
    unspecified = fourCharacterCode("what"),
};

[[nodiscard]] constexpr std::int32_t statusNumber(AudioStatus status) {
    return static_cast<std::int32_t>(status);
}

/// Whether a removal that ended with `status` left nothing behind: what is already gone counts as removed.
[[nodiscard]] constexpr bool isRemoved(AudioStatus status) {
    return status == AudioStatus::ok || status == AudioStatus::badObject;
}

/// A value, or the status that says why there is none.
template <typename Value>
class [[nodiscard]] AudioResult {
public:
    AudioResult(Value value) : value_(std::move(value)) {}
    AudioResult(AudioStatus failure) : status_(failure) {}

    [[nodiscard]] AudioStatus status() const { return status_; }
    explicit operator bool() const { return value_.has_value(); }

    const Value& operator*() const& { return value_.value(); }
    Value operator*() && { return std::move(value_.value()); }
    const Value* operator->() const { return &value_.value(); }

    [[nodiscard]] Value valueOr(Value fallback) const { return value_.value_or(std::move(fallback)); }
    [[nodiscard]] std::optional<Value> optional() const { return value_; }

private:
    AudioStatus status_ = AudioStatus::ok;
    std::optional<Value> value_;
};

}  // namespace lq
