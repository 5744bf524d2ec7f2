/*
 * Pins down rowRenameTarget: the typed name is trimmed, then dropped as nullopt when it is empty
 * or equals the current name, so " Morning " counts as no change.
 */
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListPresenter.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(PresetList, ARowKeepsOnlyANewNameThatIsNotBlank) {
    for (const auto& [typed, kept] : {
             std::pair<const char*, std::optional<std::string>>{"Evening", "Evening"},
             {"  Evening \t", "Evening"},
             {"Morning", std::nullopt},
             {" Morning ", std::nullopt},
             {"", std::nullopt},
             {"   ", std::nullopt},
         }) {
        EXPECT_EQ(rowRenameTarget(typed, "Morning"), kept) << '"' << typed << '"';
    }
}

}  // namespace
}  // namespace lq
