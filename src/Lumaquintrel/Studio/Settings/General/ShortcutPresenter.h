#pragma once

#include "AppState/Rules/Shortcut/ShortcutWords.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// The Shortcut row: the global shortcut with its menu, and the recorder that takes its place while a new one is
/// recorded. The recording itself is the navigation's, where the window's keys reach it and where the page ends it
/// when it goes or turns to another section; this row begins it and shows it.
class ShortcutPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool isCaptionWarning READ isCaptionWarning NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    /// The shortcut's keys, or "Off".
    Q_PROPERTY(QString keys READ keys NOTIFY changed)
    Q_PROPERTY(QString changeTitle READ changeTitle CONSTANT)
    Q_PROPERTY(QString toggleTitle READ toggleTitle NOTIFY changed)

    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    /// Some modifiers are held down.
    Q_PROPERTY(bool isHoldingKeys READ isHoldingKeys NOTIFY changed)
    /// The modifiers held down, "⌥ ⌘", or else what to do.
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    /// The sound plays without the equalizer: the recorder's rim is grey instead of the accent.
    Q_PROPERTY(bool isEqualizerInactive READ isEqualizerInactive NOTIFY changed)

public:
    [[nodiscard]] static QString title();
    [[nodiscard]] QString caption() const { return toQt(line().text); }
    [[nodiscard]] bool isCaptionWarning() const { return line().isWarning; }
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] QString keys() const;
    [[nodiscard]] static QString changeTitle();
    [[nodiscard]] QString toggleTitle() const;

    [[nodiscard]] bool isRecording() const;
    /// Empty while none is held.
    [[nodiscard]] QString heldKeys() const;
    [[nodiscard]] bool isHoldingKeys() const { return !heldKeys().isEmpty(); }
    [[nodiscard]] QString fieldText() const { return isHoldingKeys() ? heldKeys() : placeholder(); }
    [[nodiscard]] static QString placeholder();
    [[nodiscard]] static QString cancelTitle();
    [[nodiscard]] bool isEqualizerInactive() const;

    /// Lets go of the shortcut, so that its keys reach the window, and listens. Nothing while a recording runs.
    Q_INVOKABLE void beginRecording();
    /// Keeps the shortcut as it was.
    Q_INVOKABLE void cancelRecording();
    /// Turns it off, or on again with the same keys.
    Q_INVOKABLE void toggle();

private:
    void appear() override;
    [[nodiscard]] ShortcutWords::Line line() const;
};

}  // namespace lq
