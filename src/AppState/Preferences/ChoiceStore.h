#pragma once

#include "Platform/Storage/Preferences.h"
#include "Platform/Text/RawValue.h"

#include <string_view>

namespace lq {

/// Keeps one case of an enumeration as its raw value. Anything else that is stored reads as `fallback`, and stays until
/// the next save.
template <HasRawValues Choice, Choice fallback>
class ChoiceStore {
public:
    [[nodiscard]] Choice load() const {
        return fromRawValue<Choice>(defaults_.string(key_).value_or("")).value_or(fallback);
    }

    /// Answers whether that changed what is stored, which a caller that only writes need not ask.
    // NOLINTNEXTLINE(modernize-use-nodiscard): the answer is there for the callers that want it
    bool save(Choice choice) const {
        const bool isNew = defaults_.string(key_) != rawValue(choice);
        defaults_.setString(key_, rawValue(choice));
        return isNew;
    }

protected:
    ChoiceStore(Preferences& defaults, std::string_view key) : defaults_(defaults), key_(key) {}

private:
    Preferences& defaults_;
    std::string_view key_;
};

}  // namespace lq
