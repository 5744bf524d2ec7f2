#pragma once

#include "Platform/Audio/AudioProperty.h"

#include <map>
#include <set>
#include <type_traits>
#include <utility>

namespace lq::pipewire {

/// Hands out object IDs, none of them twice.
class ObjectIDSource {
public:
    [[nodiscard]] AudioObjectID next() { return ++last_; }

private:
    AudioObjectID last_ = systemAudioObject;
};

using ObjectProperty = std::pair<AudioObjectID, PropertyAddress>;

/// Every property of every object at one moment. Reads are answered from the latest table, and listeners are told how
/// it differs from the one before, so the two cannot disagree.
class ObjectTable {
public:
    template <typename Value>
    void put(AudioObjectID object, Property<Value> property, std::type_identity_t<Value> value) {
        values_.insert_or_assign({object, property}, PropertyValue(std::in_place_type<Value>, std::move(value)));
    }

    [[nodiscard]] bool contains(AudioObjectID object) const;
    [[nodiscard]] AudioResult<PropertyValue> read(AudioObjectID object, PropertyAddress address) const;

    /// What has appeared, changed or gone since `earlier`.
    [[nodiscard]] std::set<ObjectProperty> changesSince(const ObjectTable& earlier) const;

private:
    std::map<ObjectProperty, PropertyValue> values_;
};

}  // namespace lq::pipewire
