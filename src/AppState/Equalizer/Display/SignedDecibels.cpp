#include "AppState/Equalizer/Display/SignedDecibels.h"

#include <fmt/format.h>

#include <cmath>

namespace lq {

std::string signedDecibelText(double gainDB) {
    // The sign is decided from the digits shown, not from the value: −0.04 reads as nothing, not as "−0.0".
    const std::string magnitude = fmt::format("{:.1f}", std::abs(gainDB));
    if (magnitude == "0.0")
        return "0.0 dB";
    return (std::signbit(gainDB) ? "−" : "+") + magnitude + " dB";
}

}  // namespace lq
