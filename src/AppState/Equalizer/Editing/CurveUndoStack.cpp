/*
 * Keeps two stacks of whole snapshots, the newest at the back of each; a step takes one off one
 * stack and puts the caller's current state on the other.
 */
#include "AppState/Equalizer/Editing/CurveUndoStack.h"

namespace lq {

void CurveUndoStack::record(CurveSnapshot before, CurveEditKind kind, Instant now) {
    future_.clear();
    // Measured from the group's latest edit, not its first, so a drag with edits 500 ms apart
    // stays one step however long it lasts. It is worked out before openGroup_ is overwritten
    // below.
    const bool joinsGroup = openGroup_ && openGroup_->kind == kind && now - openGroup_->latestEdit <= groupingWindow;
    if (kind == CurveEditKind::discrete())
        closeGroup();
    else
        openGroup_ = Group{kind, now};
    // The step already holds the state from before its first edit, so this later snapshot is
    // dropped.
    if (joinsGroup)
        return;

    ++generation_;
    past_.push_back(std::move(before));
    if (past_.size() > maximumStepCount)
        past_.erase(past_.begin());
}

std::optional<CurveSnapshot> CurveUndoStack::undo(CurveSnapshot current) {
    return step(past_, future_, std::move(current));
}

std::optional<CurveSnapshot> CurveUndoStack::redo(CurveSnapshot current) {
    return step(future_, past_, std::move(current));
}

void CurveUndoStack::clear() {
    ++generation_;
    past_.clear();
    future_.clear();
    closeGroup();
}

std::optional<CurveSnapshot> CurveUndoStack::step(std::vector<CurveSnapshot>& from, std::vector<CurveSnapshot>& to,
                                                  CurveSnapshot current) {
    if (from.empty())
        return std::nullopt;
    ++generation_;
    closeGroup();
    to.push_back(std::move(current));
    CurveSnapshot restored = std::move(from.back());
    from.pop_back();
    return restored;
}

}  // namespace lq
