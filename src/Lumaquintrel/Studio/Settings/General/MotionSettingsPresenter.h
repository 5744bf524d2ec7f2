#pragma once

#include "AppState/Rules/Appearance/AnimationsLevel.h"
#include "Lumaquintrel/Studio/Settings/General/SettingsChoiceItem.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

namespace lq {

/// The rows of the menu bar wave and of the animations: the stored choices as the desktop's Reduce Motion and power
/// saving leave them, and why they do.
class MotionSettingsPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString waveTitle READ waveTitle CONSTANT)
    Q_PROPERTY(QString waveCaption READ waveCaption NOTIFY changed)
    Q_PROPERTY(QString waveSelection READ waveSelection NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* waveChoices READ waveChoices CONSTANT)

    Q_PROPERTY(QString animationsTitle READ animationsTitle CONSTANT)
    Q_PROPERTY(QString animationsCaption READ animationsCaption NOTIFY changed)
    /// The level in effect, which is the stored one unless the desktop overrides it.
    Q_PROPERTY(QString animationsShown READ animationsShown NOTIFY changed)
    /// False while Reduce Motion is on: then there is no menu.
    Q_PROPERTY(bool areAnimationsChoosable READ areAnimationsChoosable NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* animationsChoices READ animationsChoices CONSTANT)

public:
    [[nodiscard]] static QString waveTitle();
    [[nodiscard]] QString waveCaption() const;
    [[nodiscard]] QString waveSelection() const;
    [[nodiscard]] QAbstractItemModel* waveChoices() { return &waveChoices_; }

    [[nodiscard]] static QString animationsTitle();
    [[nodiscard]] QString animationsCaption() const { return toQt(animationsRow().line); }
    [[nodiscard]] QString animationsShown() const { return toQt(title(animationsRow().shown)); }
    [[nodiscard]] bool areAnimationsChoosable() const { return animationsRow().isEnabled; }
    [[nodiscard]] QAbstractItemModel* animationsChoices() { return &animationsChoices_; }

    /// Also the one that is chosen already: it is stored again.
    Q_INVOKABLE void chooseWave(int choice);
    Q_INVOKABLE void chooseAnimations(int choice);

private:
    void appear() override;
    void update();
    [[nodiscard]] bool reducesMotion() const;
    [[nodiscard]] AnimationsRow animationsRow() const;

    RowModel<SettingsChoiceItem> waveChoices_;
    RowModel<SettingsChoiceItem> animationsChoices_;
};

}  // namespace lq
