/*
 * Checks that the call stack of a hang becomes a short location text whose architecture letter
 * comes from the image given with it, and that an empty architecture gives no location.
 */
#include "AppState/Usage/Crashes/MetricKitLocation.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

// One hang: 0x2a and then 0x1f in the program itself, and then the start of the thread.
constexpr const char* hangTree = R"({"callStackPerThread": true, "callStacks": [{"threadAttributed": true,
    "callStackRootFrames": [{"binaryName": "Lumaquintrel", "offsetIntoBinaryTextSegment": 42, "sampleCount": 3,
        "subFrames": [{"binaryName": "Lumaquintrel", "offsetIntoBinaryTextSegment": 31, "sampleCount": 3,
            "subFrames": [{"binaryName": "libsystem_pthread.dylib", "offsetIntoBinaryTextSegment": 7}]}]}]}]})";

TEST(CrashLocation, ADiagnosticNamesTheArchitectureThatRanIt) {
    struct Case {
        const char* architecture;
        const char* location;
    };
    const MetricKitFound hang{.kind = CrashLocation::Kind::hang, .callStackTreeJSON = hangTree, .build = "1234"};
    // The parts of "1234:a:h:2a-1f" are the build, the architecture, the kind (h for a hang) and
    // the offsets 42 and 31 in hexadecimal. The pthread frame is in another binary and is left
    // out.
    for (const auto& [architecture, location] : {Case{"arm64", "1234:a:h:2a-1f"}, Case{"x86_64", "1234:x:h:2a-1f"}}) {
        SCOPED_TRACE(architecture);
        EXPECT_EQ(MetricKitLocation::location(hang, MainImage{.build = "1234", .architecture = architecture}),
                  location);
    }
    EXPECT_EQ(MetricKitLocation::location(hang, MainImage{.build = "1234", .architecture = ""}), std::nullopt)
        << "no letter is made up for another";
}

}  // namespace
}  // namespace lq
