#pragma once

#include "support/Program/ProgramRig.h"
#include "support/Server/OutputRecorder.h"
#include "support/Server/TonePlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace lq {

/// The real program, for a user who is past the first run and has a preset that takes 9 dB off 1 kHz.
class ProgramTest : public testing::Test, public ProgramRig {
protected:
    static constexpr float presetDB = -9;

    explicit ProgramTest(PrivateSoundServer::Launch serverLaunch = PrivateSoundServer::Launch::now)
        : ProgramRig(serverLaunch) {
        completeFirstRun();
        storeState(stateAt1kHz(presetDB));
    }

    /// The files that the program has mapped, one a line.
    static std::string mappedFiles(const RunningProgram& program) {
        std::ostringstream maps;
        maps << std::ifstream(fmt::format("/proc/{}/maps", program.pid())).rdbuf();
        return maps.str();
    }

    /// Whether a player's tone comes to be heard `gainDB` above its own level, to 0.1 dB.
    static testing::AssertionResult hears(OutputRecorder& output, double gainDB, double frequency = 1000) {
        const double miss = output.settledDecibels(frequency, PlayerOptions{}.amplitude * std::pow(10, gainDB / 20));
        if (std::abs(miss) <= 0.1)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << frequency << " Hz is heard at " << gainDB + miss << " dB";
    }
};

}  // namespace lq
