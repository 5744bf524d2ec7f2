/*
 * Checks how outputs are classified, remembered, named and listed. The rules work on plain
 * identifiers, names and transport codes, so no audio hardware is needed. Two list builders are
 * covered: the picker gives one flat list with a state per row, and OutputList merges present
 * devices with remembered ones and sorts them into connected, away and hidden. In both, the first
 * entry for an identifier wins over a repeat.
 */
#include "AppState/Rules/Outputs/CurrentOutputName.h"
#include "AppState/Rules/Outputs/OutputKindMemory.h"
#include "AppState/Rules/Outputs/OutputList.h"
#include "Platform/Audio/AudioObject.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using OutputList::Row;
using OutputList::State;

TEST(OutputKind, TheTransportDecidesBeforeTheName) {
    // The headphones data source outranks a name that would otherwise suggest the laptop's own
    // speakers.
    EXPECT_EQ(classify(transport::builtIn, dataSources::headphones, "MacBook"), OutputKind::wiredHeadphones);
    for (const auto& [transportType, name, kind] : {
             // Names refine the kind within a transport and ignore case. AirPods over Bluetooth
             // get a kind of their own, but a device called "AirPods" that is reached over AirPlay
             // stays "airPlay", and an unknown transport ends as "other".
             std::tuple{transport::builtIn, "macbook Speakers", "builtInLaptop"},
             {transport::builtIn, "Built-in Audio", "builtInSpeakers"},
             {transport::bluetooth, "Ada’s airpods pro", "airPodsPro"},
             {transport::bluetoothLowEnergy, "AirPods Max", "airPodsMax"},
             {transport::bluetooth, "Kitchen", "bluetooth"},
             {transport::airPlay, "AirPods", "airPlay"},
             {transport::displayPort, "", "display"},
             {transport::virtualDevice, "", "virtual"},
             {transport::autoAggregate, "", "aggregate"},
             {fourCharacterCode("pci "), "", "other"},
         })
        EXPECT_EQ(rawValue(classify(transportType, std::nullopt, name)), kind);
}

TEST(OutputKindMemory, ReportsOnlyRealChangesAndForgetsNothing) {
    OutputKindMemory memory;
    EXPECT_TRUE(memory.remember({{"a", OutputKind::usb}, {"b", OutputKind::builtInSpeakers}}));
    // A known pair and an empty identifier change nothing, so the call reports false.
    EXPECT_FALSE(memory.remember({{"a", OutputKind::usb}, {"", OutputKind::usb}}));
    EXPECT_TRUE(memory.remember({{"b", OutputKind::wiredHeadphones}}));
    // "a" was absent from the last call and is still known: remembering adds or replaces entries
    // and does not drop the rest.
    EXPECT_EQ(memory.kind("a"), OutputKind::usb);
}

TEST(CurrentOutputName, IsWhatPlaysAndNeverAGuess) {
    const std::vector<OutputDevicePicker::Device> outputs{{"speakers", "Speakers"}, {"headphones", "Headphones"}};
    struct Case {
        const char* why;
        std::string pathUID;
        std::vector<OutputDevicePicker::Device> listed;
        std::optional<std::string> defaultUID;
        std::string name;
    };
    // A path that has a device gives its own name, even if the list spells it differently or the
    // default is another device. Without a path, the default's listed name is used. If that cannot
    // be found the answer is empty, and the placeholder appears just when there are no outputs.
    for (const auto& [why, pathUID, listed, defaultUID, name] : {
             Case{"the path's own", "headphones", outputs, "speakers", "Path's Headphones"},
             {"no path: the default plays", "", outputs, "headphones", "Headphones"},
             {"no path, and no default yet", "", outputs, std::nullopt, ""},
             {"no path, and a default that is not listed", "", outputs, "dock", ""},
             {"no outputs at all", "", {}, std::nullopt, "No output device"},
         }) {
        EXPECT_EQ(
            currentOutputName(pathUID, pathUID.empty() ? "No output device" : "Path's Headphones", listed, defaultUID),
            name)
            << why;
    }
}

TEST(OutputDevicePicker, ListsEachDeviceOnceByNameWhateverItsCase) {
    using enum OutputDevicePicker::RowState;
    const auto rows =
        OutputDevicePicker::rows({{"3", "Beta"}, {"2", "Alpha"}, {"1", "alpha"}, {"3", "Again"}}, "2", "2");
    // "alpha" and "Alpha" tie when case is ignored, so the identifier decides and "1" comes first.
    // Identifier "3" keeps its first name, "Beta".
    EXPECT_EQ(rows, (std::vector<OutputDevicePicker::Row>{
                        {"1", "alpha", available}, {"2", "Alpha", current}, {"3", "Beta", available}}));
}

TEST(OutputList, SortsPresentAndRememberedOutputsIntoTheirSections) {
    const WallTime seen{1000s};
    const auto sections =
        OutputList::sections({{"tv", "TV"}, {"speakers", "Speakers"}, {"dac", "New name"}}, "speakers", "tv",
                             {{"dac", "Old name", "warm", seen},
                              {"buds", "Buds", "bright", seen},
                              {"buds", "Twice", "flat", seen},
                              {"", "Nobody", "flat", seen},
                              {"car", "Car", "bass", seen}},
                             "active", HiddenOutputs{KeyList{{"speakers", "tv", "car"}}});

    // The present device supplies the current name, while the remembered entry supplies "warm" and
    // the time it was seen.
    const Row dac{"dac", "New name", State::connected, "warm", true, seen};
    // The speakers are on the hidden list but are playing, so they stay in view. The TV is hidden
    // even while it is being switched to. Neither is remembered, so both show "active".
    const Row speakers{"speakers", "Speakers", State::playing, "active"};
    const Row buds{"buds", "Buds", State::away, "bright", true, seen};
    EXPECT_EQ(sections.connected, (std::vector{dac, speakers}));
    EXPECT_EQ(sections.shownRows(), (std::vector{dac, speakers, buds}));
    EXPECT_EQ(sections.hidden, (std::vector<Row>{{"car", "Car", State::away, "bass", true, seen},
                                                 {"tv", "TV", State::switching, "active"}}));
}

}  // namespace

}  // namespace lq
