/*
 * Checks how curve edits are grouped into undo steps. The fixture stands in for the editor: its
 * curve is a number, carried through the stack as a preset ID, and its clock moves only when an
 * edit is made. The numbers that undo brings back therefore show where each step began.
 */
#include "AppState/Equalizer/Editing/CurveUndoStack.h"

#include <gmock/gmock.h>

namespace lq {
namespace {

using testing::ElementsAre;
using Kind = CurveEditKind;

/// The curve is a counter that each edit raises by one.
class CurveUndo : public testing::Test {
protected:
    void edit(Kind kind, Duration after = 100ms) {
        // The snapshot must precede the increment, because undo returns to the curve as it was
        // before the edit.
        stack.record(snapshot(), kind, now += after);
        ++curve;
    }

    bool undo() { return restore(stack.undo(snapshot())); }
    bool redo() { return restore(stack.redo(snapshot())); }

    std::vector<int> undoAll() {
        std::vector<int> curves;
        while (undo())
            curves.push_back(curve);
        return curves;
    }

    CurveUndoStack stack;
    Instant now;
    int curve = 0;

private:
    [[nodiscard]] CurveSnapshot snapshot() const { return {.activePresetId = std::to_string(curve)}; }

    bool restore(const std::optional<CurveSnapshot>& restored) {
        if (restored)
            curve = std::stoi(restored->activePresetId);
        return restored.has_value();
    }
};

TEST_F(CurveUndo, ADragIsOneStepHoweverLongItLasts) {
    // A gap of 700 ms still extends the step, though the drag lasts 6.3 s from first edit to last;
    // the gap of 701 ms below starts a new step at curve 10.
    for (int count = 0; count < 10; ++count)
        edit(Kind::band(3), 700ms);
    EXPECT_EQ(stack.generation(), 1);

    edit(Kind::band(3), 701ms);
    edit(Kind::band(0));
    edit(Kind::preamp());
    edit(Kind::preamp());
    stack.closeGroup();
    edit(Kind::preamp());
    edit(Kind::discrete());
    edit(Kind::discrete());
    // The first two preamp edits join, from 12 to 14; `closeGroup` splits off the third, and
    // discrete edits stay apart however close they are.
    EXPECT_THAT(undoAll(), ElementsAre(16, 15, 14, 12, 11, 10, 0));
}

TEST_F(CurveUndo, AnEditAfterAnUndoIsANewStepAndEndsRedo) {
    edit(Kind::band(1));
    edit(Kind::band(2));
    undo();
    EXPECT_TRUE(redo());
    EXPECT_EQ(curve, 2);

    undo();
    // This has the kind of the edit just undone and follows it closely, yet it must not join an
    // earlier step.
    edit(Kind::band(2));
    EXPECT_FALSE(redo());
    EXPECT_THAT(undoAll(), ElementsAre(1, 0));

    const int generation = stack.generation();
    stack.clear();
    EXPECT_FALSE(stack.canRedo());
    EXPECT_GT(stack.generation(), generation);
}

TEST_F(CurveUndo, OnlyTheLatest64StepsAreKept) {
    for (int count = 0; count < 65; ++count)
        edit(Kind::discrete());
    // The 65th step pushes out the oldest, so undo ends at curve 1 instead of 0.
    EXPECT_EQ(undoAll().size(), 64);
    EXPECT_EQ(curve, 1);
}

}  // namespace
}  // namespace lq
