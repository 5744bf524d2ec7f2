/*
 * Maps filter types to their names and back; the lookup compares against `rawValue`, so the two
 * directions cannot disagree.
 */
#include "EQCore/Curve/ParametricFilterType.h"

namespace lq {

std::string_view rawValue(ParametricFilterType type) {
    switch (type) {
    case ParametricFilterType::peak: return "peak";
    case ParametricFilterType::lowShelf: return "lowShelf";
    case ParametricFilterType::highShelf: return "highShelf";
    case ParametricFilterType::lowPass: return "lowPass";
    case ParametricFilterType::highPass: return "highPass";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::optional<ParametricFilterType> parametricFilterTypeNamed(std::string_view text) {
    for (const ParametricFilterType type : allParametricFilterTypes) {
        // The match is exact: "lowShelf" is found, "lowshelf" and an empty text are not.
        if (rawValue(type) == text) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace lq
