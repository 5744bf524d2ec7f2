#pragma once

#include "AppState/Rules/Settings/SettingsSection.h"
#include "Lumaquintrel/Studio/Settings/Privacy/PrivacySectionPresenter.h"
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionPresenter.h"
#include "Lumaquintrel/Studio/Settings/Support/SupportSectionPresenter.h"
#include "Lumaquintrel/Studio/Settings/Updates/UpdatesSectionPresenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QColor>

#include <memory>

namespace lq {

/// The Settings page: which section shows, the rail with the sound's verdict, and the state that outlives a section
/// (the Copy Report confirmation, the agreement sheet, the uninstall row's hover). It starts at Sound each time the
/// page appears. While it lives it refreshes the sound's health once a second, while the Studio is on screen; when it
/// goes the health starts afresh and a shortcut recording ends.
///
/// A section is `sectionKey`'s name; each section's presenter is one of its constant properties.
class SettingsPagePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selection READ selection NOTIFY changed)
    /// "sound", "general", "updates", "privacy", "support" or "about".
    Q_PROPERTY(QString sectionKey READ sectionKey NOTIFY changed)
    /// Above the section; empty for About, which has none.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList railTitles READ railTitles CONSTANT)
    /// The rail's row that also tells the sound's verdict.
    Q_PROPERTY(int soundRow READ soundRow CONSTANT)
    /// -1 while the pointer is over no row.
    Q_PROPERTY(int hovered READ hovered NOTIFY changed)
    Q_PROPERTY(bool isRailFocused READ isRailFocused NOTIFY changed)
    /// The rail has the keyboard, and it came from the keyboard: only then is the selected row outlined.
    Q_PROPERTY(bool showsFocusOutline READ showsFocusOutline NOTIFY changed)
    Q_PROPERTY(QString verdictText READ verdictText NOTIFY changed)
    Q_PROPERTY(QColor verdictColor READ verdictColor NOTIFY changed)
    Q_PROPERTY(bool showsLicense READ showsLicense NOTIFY changed)
    Q_PROPERTY(bool isUninstallHovered READ isUninstallHovered WRITE setUninstallHovered NOTIFY changed)

    Q_PROPERTY(lq::SoundSectionPresenter* sound READ sound CONSTANT)
    Q_PROPERTY(lq::UpdatesSectionPresenter* updates READ updates CONSTANT)
    Q_PROPERTY(lq::PrivacySectionPresenter* privacy READ privacy CONSTANT)
    Q_PROPERTY(lq::SupportSectionPresenter* support READ support CONSTANT)

public:
    static constexpr Duration healthInterval = 1s;

    ~SettingsPagePresenter() override;

    [[nodiscard]] int selection() const { return static_cast<int>(selection_); }
    [[nodiscard]] SettingsSection section() const { return selection_; }
    [[nodiscard]] QString sectionKey() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] static QStringList railTitles();
    [[nodiscard]] static int soundRow() { return static_cast<int>(SettingsSection::sound); }
    [[nodiscard]] int hovered() const { return hovered_ ? static_cast<int>(*hovered_) : -1; }
    [[nodiscard]] bool isRailFocused() const { return isRailFocused_; }
    [[nodiscard]] bool showsFocusOutline() const { return isRailFocused_ && !railFocusCameFromPointer_; }
    [[nodiscard]] QString verdictText() const;
    [[nodiscard]] QColor verdictColor() const;
    [[nodiscard]] bool showsLicense() const { return showsLicense_; }
    [[nodiscard]] bool isUninstallHovered() const { return isUninstallHovered_; }
    void setUninstallHovered(bool isHovered);

    [[nodiscard]] SoundSectionPresenter* sound() const { return sound_.get(); }
    [[nodiscard]] UpdatesSectionPresenter* updates() const { return updates_.get(); }
    [[nodiscard]] PrivacySectionPresenter* privacy() const { return privacy_.get(); }
    [[nodiscard]] SupportSectionPresenter* support() const { return support_.get(); }

    /// Gives the rail the keyboard too. From the pointer, no outline shows.
    Q_INVOKABLE void select(int section, bool fromPointer);
    /// An arrow key on the rail: a step from the selection, which stays put at either end.
    Q_INVOKABLE void step(int steps);
    Q_INVOKABLE void hover(int section, bool isInside);
    /// The view tells whether the rail has the keyboard.
    Q_INVOKABLE void setRailFocused(bool isFocused);
    /// Tab or another key gave the rail the keyboard.
    Q_INVOKABLE void railReachedByKeyboard();
    Q_INVOKABLE void showLicense();
    Q_INVOKABLE void licenseDone();

private:
    void appear() override;
    void refreshHealthLater();

    SettingsSection selection_ = SettingsSection::sound;
    std::optional<SettingsSection> hovered_;
    bool isRailFocused_ = false;
    bool railFocusCameFromPointer_ = false;
    bool showsLicense_ = false;
    bool isUninstallHovered_ = false;
    std::unique_ptr<SoundSectionPresenter> sound_;
    std::unique_ptr<UpdatesSectionPresenter> updates_;
    std::unique_ptr<PrivacySectionPresenter> privacy_;
    std::unique_ptr<SupportSectionPresenter> support_;
    Timer nextHealth_;
};

}  // namespace lq
