/*
 * Counts the items of a list property by reading its whole value and visiting the variant: vectors
 * pick the first `countOf`, and every other type, text included, yields `illegalOperation`.
 */
#include "Platform/Audio/AudioSystem.h"

namespace lq {
namespace {

template <typename Item>
AudioResult<std::size_t> countOf(const std::vector<Item>& list) {
    return list.size();
}

AudioResult<std::size_t> countOf(const auto& /*notAList*/) {
    return AudioStatus::illegalOperation;
}

}  // namespace

AudioResult<std::size_t> AudioSystem::itemCount(AudioObjectID object, PropertyAddress address) {
    const auto value = readProperty(object, address);
    if (!value) {
        return value.status();
    }
    return std::visit([](const auto& held) { return countOf(held); }, *value);
}

}  // namespace lq
