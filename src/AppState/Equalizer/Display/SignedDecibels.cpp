/*
 * Formats decibels with a sign and one decimal; exact zero gets no sign.
 */
#include "AppState/Equalizer/Display/SignedDecibels.h"

#include "Platform/Text/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace lq {

std::string signedDecibelText(double gainDB) {
    return gainDB == 0 ? "0.0 dB" : withTypographicMinus(fmt::format("{:+.1f} dB", gainDB));
}

std::string summarizedDecibelText(double gainDB) {
    // Without this, −0.04 would show as "−0.0 dB".
    return signedDecibelText(std::abs(gainDB) < 0.05 ? 0 : gainDB);
}

}  // namespace lq
