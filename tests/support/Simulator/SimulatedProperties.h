#pragma once

#include "support/Simulator/SimulatedWorld.h"

namespace lq {

/// What the simulated server truly has for a property.
AudioResult<PropertyValue> readSimulatedProperty(const SimulatedWorld& world, AudioObjectID object,
                                                 PropertyAddress address);

/// A write that was accepted, to be carried out when it lands.
using PropertyChange = std::function<void()>;

/// Judges a write, and changes nothing yet.
AudioResult<PropertyChange> prepareSimulatedWrite(SimulatedWorld& world, AudioObjectID object, PropertyAddress address,
                                                  const PropertyValue& value);

}  // namespace lq
