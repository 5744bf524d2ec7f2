/*
 * Keeps the copy number, the retired numbers and their delivery counts under three keys in
 * `Preferences`. The list is read afresh for each call, and a change writes it back whole, so the
 * store holds no copy that could grow stale. A number passes from `retireCopyNumber` to
 * `numbersToForget`, which gives what a request should carry, and then to `forgetDelivered`, which
 * must be called only after an answer, since it counts the deliveries and finally drops the
 * number.
 */
#include "AppState/Usage/Consent/UsageCopyStore.h"

#include "AppState/Rules/KeyList.h"
#include "AppState/Usage/HexText.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/Uuid.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace lq {
namespace {

constexpr std::string_view numberKey = "usageCopyNumber.v1";
constexpr std::string_view forgetListKey = "usageForget.v1";
constexpr std::string_view sendCountsKey = "usageForgetSends.v1";
constexpr std::size_t copyNumberLength = 32;

struct RetiredNumber {
    std::string number;
    // None when the stored count is missing or unusable. Making room and counting deliveries take
    // that as 0, while `sendCount` passes it on as none.
    std::optional<std::int64_t> sendCount;
};

/// Oldest first.
using ForgetList = std::vector<RetiredNumber>;

std::optional<std::int64_t> storedCount(const Json& counts, const std::string& number) {
    const auto count = counts.find(number);
    if (count == counts.end() || !count->is_number_integer())
        return std::nullopt;
    // A count beyond the largest stops there, rather than reading as a negative one.
    if (count->is_number_unsigned())
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(count->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
    if (count->get<std::int64_t>() < 0)
        return std::nullopt;
    return count->get<std::int64_t>();
}

ForgetList loadForgetList(const Preferences& defaults) {
    const Json numbers = defaults.value(forgetListKey);
    if (!numbers.is_array())
        return {};
    const Json counts = defaults.value(sendCountsKey);
    ForgetList list;
    for (const Json& entry : numbers) {
        // An entry that is not a string is passed over without losing the rest, and is gone from
        // the store after the next save. Whether a string is a valid number is not asked here but
        // in `numbersToForget`.
        if (const auto* number = entry.get_ptr<const std::string*>())
            list.push_back({*number, storedCount(counts, *number)});
    }
    return list;
}

void saveForgetList(Preferences& defaults, const ForgetList& list) {
    // Each stays null, which removes its key, until something is put in it.
    Json numbers;
    Json counts;
    for (const RetiredNumber& entry : list) {
        numbers.push_back(entry.number);
        if (entry.sendCount)
            counts[entry.number] = *entry.sendCount;
    }
    defaults.setValue(forgetListKey, std::move(numbers));
    defaults.setValue(sendCountsKey, std::move(counts));
}

std::vector<std::string> onlyValid(std::vector<std::string> numbers) {
    std::erase_if(numbers, [](const std::string& number) { return !isCopyNumber(number); });
    return numbers;
}

}  // namespace

bool isCopyNumber(std::string_view text) {
    return isHexText(text, copyNumberLength, copyNumberLength);
}

std::optional<std::string> UsageCopyStore::copyNumber() const {
    std::optional<std::string> stored = defaults_.string(numberKey);
    // A stored text that is no valid number counts as none: `copyNumberCreatingIfNeeded` writes
    // over it, and `retireCopyNumber` removes it without listing it.
    return stored && isCopyNumber(*stored) ? stored : std::nullopt;
}

std::string UsageCopyStore::copyNumberCreatingIfNeeded() const {
    if (std::optional<std::string> number = copyNumber())
        return *std::move(number);
    // This text has to satisfy `isCopyNumber`, or the next call would not recognise it and would
    // make yet another number.
    std::string number = plainUuid(makeUuid());
    defaults_.setString(numberKey, number);
    return number;
}

void UsageCopyStore::retireCopyNumber() const {
    if (const std::optional<std::string> number = copyNumber()) {
        ForgetList list = loadForgetList(defaults_);
        // Room is made by the number that the server has heard of most often; among equals, by the oldest.
        const auto timesSent = [](const RetiredNumber& entry) { return entry.sendCount.value_or(0); };
        // Leaves at most 7 entries, so that the new one makes 8. With the counts 2, 5, 5 the first
        // 5 goes, because `max_element` gives the first among equals.
        while (list.size() >= maximumForgetCount)
            list.erase(std::ranges::max_element(list, {}, timesSent));
        list.push_back({*number, 0});
        saveForgetList(defaults_, list);
    }
    // Removed only after the list is saved: if saving throws, the number is still in its place and
    // can be retired later.
    defaults_.remove(numberKey);
}

std::vector<std::string> UsageCopyStore::numbersToForget() const {
    KeyList distinct;
    for (const RetiredNumber& entry : loadForgetList(defaults_))
        distinct.add(entry.number);
    std::vector<std::string> numbers = onlyValid(distinct.keys());
    // Cuts from the front, so of 10 numbers the first 2 go. Invalid ones were dropped before this
    // and take up no room.
    if (numbers.size() > maximumForgetCount)
        numbers.erase(numbers.begin(), numbers.end() - maximumForgetCount);
    return numbers;
}

void UsageCopyStore::forgetDelivered(const std::vector<std::string>& numbers) const {
    ForgetList remaining;
    for (const RetiredNumber& entry : loadForgetList(defaults_)) {
        // A newly retired number has 0 and is kept with 1 after its first delivery, and so on up
        // to 6. The seventh delivery finds 6, which is not below 7 - 1, and the number is dropped.
        const std::int64_t earlierSends = entry.sendCount.value_or(0);
        if (std::ranges::find(numbers, entry.number) == numbers.end())
            remaining.push_back(entry);
        else if (earlierSends < maximumSendCount - 1)
            remaining.push_back({entry.number, earlierSends + 1});
    }
    saveForgetList(defaults_, remaining);
}

std::optional<std::int64_t> UsageCopyStore::sendCount(const std::string& number) const {
    const ForgetList list = loadForgetList(defaults_);
    const auto entry = std::ranges::find(list, number, &RetiredNumber::number);
    // None therefore has two meanings: the number is not on the list, or it is there without a
    // usable count.
    return entry == list.end() ? std::nullopt : entry->sendCount;
}

std::optional<std::string> UsageCopyStore::forgetParameterValue(const std::vector<std::string>& numbers) {
    const std::vector<std::string> valid = onlyValid(numbers);
    if (valid.empty())
        return std::nullopt;
    return fmt::to_string(fmt::join(valid, ","));
}

}  // namespace lq
