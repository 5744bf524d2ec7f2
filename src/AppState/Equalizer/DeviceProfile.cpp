#include "AppState/Equalizer/DeviceProfile.h"

#include "Platform/Text/Encoding.h"

namespace lq {

bool DeviceProfile::isValid() const {
    // A UID that is not UTF-8 would come back from the file changed, and could then collide with another.
    return !deviceUID.empty() && !deviceName.empty() && repairedUtf8(deviceUID) == deviceUID;
}

}  // namespace lq
