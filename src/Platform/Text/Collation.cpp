/*
 * Compares names with an ICU collator for the current locale. Each of the two public functions
 * keeps its own collator, which differs only in how digits are treated. It is made at the first
 * call and kept for the rest of the run, so a later change of locale has no effect on it.
 */
#include "Platform/Text/Collation.h"

#include "Platform/Text/Icu.h"
#include "Platform/Text/Locale.h"

#include <unicode/coll.h>

#include <memory>

namespace lq {

namespace {

class CaseInsensitiveOrder {
public:
    explicit CaseInsensitiveOrder(UColAttributeValue numeric) {
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale{currentLocale().c_str()}, status));
        Icu::check(status);
        // The secondary level still tells accents apart but not case: "a" equals "A" and differs
        // from "á".
        collator_->setAttribute(UCOL_STRENGTH, UCOL_SECONDARY, status);
        collator_->setAttribute(UCOL_NUMERIC_COLLATION, numeric, status);
        Icu::check(status);
    }

    [[nodiscard]] std::weak_ordering compare(std::string_view a, std::string_view b) const {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator_->compareUTF8(a, b, status);
        Icu::check(status);
        // Equal here does not mean identical, hence a weak ordering.
        return result <=> UCOL_EQUAL;
    }

private:
    std::unique_ptr<icu::Collator> collator_;
};

}  // namespace

std::weak_ordering localizedStandardCompare(std::string_view a, std::string_view b) {
    static const CaseInsensitiveOrder order{UCOL_ON};
    return order.compare(a, b);
}

std::weak_ordering localizedCaseInsensitiveCompare(std::string_view a, std::string_view b) {
    static const CaseInsensitiveOrder order{UCOL_OFF};
    return order.compare(a, b);
}

}  // namespace lq
