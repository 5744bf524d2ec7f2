/*
 * Checks the rules for alert sounds on plain values: setting strings and a graph filled in by
 * hand, with no server running. One half reads a gain from the stored JSON and writes a new one
 * back; the other turns a remembered target into a node name and picks the output that alerts go
 * to.
 */
#include "Platform/Audio/PipeWire/Model/AlertRules.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace lq::pipewire {
namespace {

struct LevelCase {
    const char* why;
    const char* setting;
    float level;
};

// With a balance, the expected 0.25 equals the volume of 0.5 times the louder channel's 0.5. Text
// that yields no usable volume counts as full level, and 3 is capped at 1.
TEST(AlertRules, TheLevelIsTheGainThatTheNextAlertPlaysAt) {
    for (const auto& [why, setting, level] : {
             LevelCase{"nothing stored yet", "", 1},
             LevelCase{"as the session manager copies it", R"({"volume":0.25,"mute":false})", 0.25F},
             LevelCase{"with a balance", R"({"volume":0.5,"volumes":[0.5,0.25],"channels":["FL","FR"]})", 0.25F},
             LevelCase{"a balance alone", R"({"volumes":[0.4,0.4]})", 0.4F},
             LevelCase{"not JSON", "{volume", 1},
             LevelCase{"not an object", "[0.3]", 1},
             LevelCase{"a volume that is no number", R"({"volume":"loud"})", 1},
             LevelCase{"louder than full", R"({"volume":3})", 1},
         }) {
        SCOPED_TRACE(why);
        EXPECT_FLOAT_EQ(alertLevel(setting), level);
    }
}

TEST(AlertRules, ANewLevelKeepsTheRestAndLevelsTheBalance) {
    const std::string stored = R"({"volume":0.5,"mute":false,"volumes":[0.5,0.25],"channels":["FL","FR"]})";
    const auto written = nlohmann::json::parse(alertSettingAt(stored, 0.3F));
    EXPECT_FLOAT_EQ(written["volume"].get<float>(), 0.3F);
    EXPECT_EQ(written["mute"], false);
    EXPECT_EQ(written["channels"], nlohmann::json::parse(R"(["FL","FR"])"));
    // Both channels go to 1, so that the volume alone carries the new level and reading it back
    // gives 0.3.
    EXPECT_EQ(written["volumes"], nlohmann::json::parse("[1.0,1.0]"));
    EXPECT_FLOAT_EQ(alertLevel(written.dump()), 0.3F) << "what is written is what is read";

    EXPECT_FLOAT_EQ(alertLevel(alertSettingAt("{volume", 0.7F)), 0.7F) << "a damaged setting is replaced";
}

TEST(AlertRules, AlertsGoWhereTheSessionManagerRemembersWhileThatOutputIsThere) {
    Graph graph;
    // Callers give each node an ID and a serial that differ, such as 31 and 310, so that confusing
    // the two would fail a check.
    const auto add = [&](GlobalID id, Serial serial, const char* name, const char* mediaClass) {
        Node& node = graph.nodes[id] = {.id = id, .serial = serial, .isDescribed = true};
        node.properties.entries = {{"node.name", name}, {"media.class", mediaClass}};
    };
    add(30, 300, "speakers", "Audio/Sink");
    add(31, 310, "headphones", "Audio/Sink");
    add(32, 320, "microphone", "Audio/Source");
    graph.defaults.entries["default.audio.sink"] = R"({"name":"speakers"})";

    // As the session manager reads a target: by serial or by ID, and none for the default or a node it cannot find.
    EXPECT_EQ(rememberedTarget(graph, "target.object", "310"), "headphones");
    EXPECT_EQ(rememberedTarget(graph, "target.node", "31"), "headphones");
    // 31 is the headphones' ID and no node's serial, so under this key it finds nothing.
    EXPECT_EQ(rememberedTarget(graph, "target.object", "31"), std::nullopt);
    EXPECT_EQ(rememberedTarget(graph, "target.object", "-1"), std::nullopt);
    EXPECT_EQ(rememberedTarget(graph, "target.object", "lumaquintrel.muted.0"), std::nullopt);
    EXPECT_EQ(rememberedTarget(graph, "target.node", nullptr), std::nullopt);

    // Falls back to the default sink, which the graph stores as JSON with the node's name inside.
    EXPECT_EQ(alertDestination(graph)->name(), "speakers") << "nothing remembered";
    graph.alertTarget = "headphones";
    EXPECT_EQ(alertDestination(graph)->name(), "headphones");
    graph.alertTarget = "microphone";
    EXPECT_EQ(alertDestination(graph)->name(), "speakers") << "no output";
    // Put back before the node is erased, so that the fallback below comes from the missing output
    // and not from the microphone.
    graph.alertTarget = "headphones";
    graph.nodes.erase(31);
    EXPECT_EQ(alertDestination(graph)->name(), "speakers") << "unplugged";
}

}  // namespace
}  // namespace lq::pipewire
