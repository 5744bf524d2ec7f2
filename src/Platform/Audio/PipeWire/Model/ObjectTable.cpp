/*
 * Answers reads from a snapshot of properties and works out which keys differ between two
 * snapshots.
 */
#include "Platform/Audio/PipeWire/Model/ObjectTable.h"

namespace lq::pipewire {

bool ObjectTable::contains(AudioObjectID object) const {
    // The class entry stands for the object's existence, so an object put in without one would be
    // reported as a bad object whenever an unknown property is read.
    return values_.contains({object, property::objectClass});
}

AudioResult<PropertyValue> ObjectTable::read(AudioObjectID object, PropertyAddress address) const {
    if (const auto found = values_.find({object, address}); found != values_.end())
        return found->second;
    return contains(object) ? AudioStatus::unknownProperty : AudioStatus::badObject;
}

std::set<ObjectProperty> ObjectTable::changesSince(const ObjectTable& earlier) const {
    std::set<ObjectProperty> changes;
    for (const auto& [key, value] : values_) {
        const auto before = earlier.values_.find(key);
        if (before == earlier.values_.end() || before->second != value)
            changes.insert(key);
    }
    for (const auto& [key, value] : earlier.values_) {
        if (!values_.contains(key))
            changes.insert(key);
    }
    return changes;
}

}  // namespace lq::pipewire
