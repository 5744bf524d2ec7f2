#pragma once

class QKeyEvent;

namespace lq {

class SoundCurve;
class StudioHost;
class StudioNativeWindow;
class StudioNavigationModel;

/// The keys that belong to the window and to none of its items: undo, redo, quit and Escape, and every key while a
/// shortcut is being recorded. A sheet, a menu and a text field keep all of theirs but the one that quits.
class StudioKeyMonitor {
public:
    StudioKeyMonitor(SoundCurve& curve, StudioNavigationModel& navigation, StudioNativeWindow& window, StudioHost& host)
        : curve_(curve), navigation_(navigation), window_(window), host_(host) {}

    /// Whether the press or release was used up.
    bool consumeKey(const QKeyEvent& event);

private:
    void record(const QKeyEvent& event);
    void stepThroughHistory(bool isForward);
    void escape();

    SoundCurve& curve_;
    StudioNavigationModel& navigation_;
    StudioNativeWindow& window_;
    StudioHost& host_;
};

}  // namespace lq
