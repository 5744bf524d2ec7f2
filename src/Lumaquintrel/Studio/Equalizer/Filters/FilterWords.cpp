#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"

#include "EQCore/GraphicEQError.h"

#include <fmt/format.h>

namespace lq {

std::string_view filterTypeName(EqualizerFilterType type) {
    switch (type) {
    case EqualizerFilterType::peak: return "Peak";
    case EqualizerFilterType::lowShelf: return "Low shelf";
    case EqualizerFilterType::highShelf: return "High shelf";
    case EqualizerFilterType::lowPass: return "Low pass";
    case EqualizerFilterType::highPass: return "High pass";
    }
    return "Peak";
}

std::string filterProblem(const GraphicEQError& error) {
    using Code = GraphicEQError::Code;
    switch (error.code()) {
    case Code::filterFrequencyOutOfRange: return "frequency must be between 10 and 24000 Hz.";
    case Code::filterGainOutOfRange: return "gain must be between −12 and +12 dB.";
    case Code::filterGainUnsupported: return "a low or high pass has no gain.";
    case Code::filterQOutOfRange: return "Q must be between 0.1 and 10.";
    default: return error.what();
    }
}

std::string qText(double q) {
    return fmt::format("{:.2f}", q);
}

}  // namespace lq
