#include "Platform/Text/Locale.h"

#include <unicode/locid.h>

namespace lq {

std::string currentLocale() {
    // These two stand for the "C" locale, which would sort "Zebra" before "apple".
    const std::string name = icu::Locale::getDefault().getName();
    return name == "en_US_POSIX" || name == "c" ? "en_US" : name;
}

}  // namespace lq
