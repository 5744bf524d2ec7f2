/*
 * Drives the filter table in an open window: each test starts from the same parametric preset,
 * reads cells by row and column, and checks them after a bypass or an edit in the editor.
 */
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

class FilterTable : public StudioTest {
protected:
    FilterTable() {
        host.setAccessibility({.reducesMotion = true});
        EqualizerPreset preset = parametricPreset(1, "Cans");
        preset.bands[1] = {EqualizerFilterType::highPass, 1500, 0, 0.7071067811865476};
        preset.bands[2].gainDb = -3;
        // The preset has to be in the stored state before it can be selected by its ID below.
        storeState(stateWith({preset}));
        open();
        audio().curve().selectPreset(testID(1));
    }

    // Rows and columns count from 0; the columns run type, frequency, Q, gain.
    QQuickItem& cellItem(int row, int column) { return item(QString{"filterRow%1/cell%2"}.arg(row).arg(column)); }
    QString cell(int row, int column) { return cellItem(row, column).property("text").toString(); }
};

TEST_F(FilterTable, ItListsTheFiltersBeingPlayedAndGreysTheirGainsWhileBypassed) {
    EXPECT_EQ(cell(0, 0), "Low shelf");
    EXPECT_EQ(cell(0, 1), "105 Hz");
    EXPECT_EQ(cell(1, 1), "1.5 kHz");
    EXPECT_EQ(cell(1, 2), "0.71");
    EXPECT_EQ(cell(1, 3), "0.0 dB");
    EXPECT_EQ(cell(2, 3), "−3.0 dB");
    screenshot("filter-table");

    audio().curve().beginBypassAudition();
    settle();
    EXPECT_EQ(cellItem(2, 3).property("color").value<QColor>(), QColor{0x737373});
    // Bypass greys the gain alone, so the frequency keeps its usual colour.
    EXPECT_EQ(cellItem(2, 1).property("color").value<QColor>(), QColor{0xC9C9C9});
}

TEST_F(FilterTable, EditFiltersOpensTheEditorOnTheseFilters) {
    click("bandsCard/editFilters");
    EXPECT_EQ(item("filter1/q/field").property("text"), "0.71");
    click("filter2/gain/field");
    type("-6");
    key(Qt::Key_Return);
    advance();
    // Typed with a plain hyphen, the gain is shown with a true minus sign and one decimal.
    EXPECT_EQ(cell(2, 3), "−6.0 dB");
}

}  // namespace
}  // namespace lq
