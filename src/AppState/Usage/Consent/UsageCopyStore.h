#pragma once

#include "Platform/Storage/Preferences.h"

namespace lq {

/// 32 hexadecimal digits in lower case.
[[nodiscard]] bool isCopyNumber(std::string_view text);

/// Keeps the random number that this installation reports under, and the retired numbers whose data the server is
/// asked to delete.
class UsageCopyStore {
public:
    static constexpr std::size_t maximumForgetCount = 8;
    /// The server does not say that it has forgotten, so it is asked this often.
    static constexpr std::int64_t maximumSendCount = 7;

    explicit UsageCopyStore(Preferences& defaults) : defaults_(defaults) {}

    [[nodiscard]] std::optional<std::string> copyNumber() const;
    // NOLINTNEXTLINE(modernize-use-nodiscard): called as often to create the number as to read it
    std::string copyNumberCreatingIfNeeded() const;
    /// Moves the number, if there is one, to the forget list.
    void retireCopyNumber() const;

    [[nodiscard]] std::vector<std::string> numbersToForget() const;
    /// The server has answered a request that carried these.
    void forgetDelivered(const std::vector<std::string>& numbers) const;
    /// How often a number on the forget list has been delivered.
    [[nodiscard]] std::optional<std::int64_t> sendCount(const std::string& number) const;

    /// The valid ones among `numbers`, as a request carries them; none when there is none.
    [[nodiscard]] static std::optional<std::string> forgetParameterValue(const std::vector<std::string>& numbers);

private:
    Preferences& defaults_;
};

}  // namespace lq
