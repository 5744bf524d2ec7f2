#pragma once

#include "Platform/Update/UpdateUserDriver.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace lq {

/// What the updater's window shows and what its buttons do: the update found, the download, the install, the
/// relaunch, and the end of a check that the user asked for. The window is shown while `isShown`. Main thread.
class UpdateWindowPresenter : public QObject, public UpdateUserDriver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The updater makes it")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
    Q_PROPERTY(QStringList secondaryButtons READ secondaryButtons NOTIFY changed)
    Q_PROPERTY(QString defaultButton READ defaultButton NOTIFY changed)

public:
    explicit UpdateWindowPresenter(std::string installedVersion, QObject* parent = nullptr);

    [[nodiscard]] bool isShown() const { return stage_ != Stage::hidden; }
    [[nodiscard]] QString windowTitle() const;
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString message() const { return message_; }
    [[nodiscard]] QString notes() const { return notes_; }
    [[nodiscard]] bool showsProgress() const { return stage_ == Stage::downloading || stage_ == Stage::installing; }
    [[nodiscard]] double progress() const { return progress_; }
    [[nodiscard]] QString progressText() const { return progressText_; }
    /// Left to right; the last is the default one, and the one that the window's close box stands for is given by
    /// `close`.
    [[nodiscard]] QStringList buttons() const;
    /// Whether the last button is the call to action; a Cancel alone is not.
    [[nodiscard]] bool hasDefaultButton() const { return stage_ != Stage::downloading && !buttons().empty(); }
    /// The buttons before the call to action, with the same indexes.
    [[nodiscard]] QStringList secondaryButtons() const {
        return hasDefaultButton() ? buttons().mid(0, buttons().size() - 1) : buttons();
    }
    /// Empty when there is none.
    [[nodiscard]] QString defaultButton() const { return hasDefaultButton() ? buttons().back() : QString(); }
    /// False once a button has been answered, until the updater shows what comes next.
    [[nodiscard]] bool buttonsEnabled() const { return !isAnswered_; }

    Q_INVOKABLE void press(int index);
    /// Return: the call to action, if there is one.
    Q_INVOKABLE void pressDefault() {
        if (hasDefaultButton())
            press(static_cast<int>(buttons().size()) - 1);
    }
    /// The window's close box, or Escape: the choice that changes nothing. While installing, nothing.
    Q_INVOKABLE void close();

    void showUpdateFound(const ReleaseOffer& offer, std::function<void(UpdateChoice)> reply) override;
    void showDownloadProgress(std::uint64_t received, std::uint64_t total, std::function<void()> cancel) override;
    void showInstalling() override;
    void showReadyToRelaunch(const ReleaseOffer& offer, std::function<void(bool relaunchNow)> reply) override;
    void showUpToDate(std::function<void()> dismissed) override;
    void showError(UpdateStage stage, const UpdateError& error, std::function<void()> dismissed) override;
    void dismiss() override;

Q_SIGNALS:
    void changed();

private:
    enum class Stage { hidden, found, downloading, installing, ready, upToDate, error };

    void enter(Stage stage, const std::string& title, const std::string& message);

    std::string installedVersion_;
    Stage stage_ = Stage::hidden;
    QString title_;
    QString message_;
    QString notes_;
    double progress_ = 0;
    QString progressText_;
    bool isAnswered_ = false;
    std::function<void(UpdateChoice)> choose_;
    std::function<void(bool)> relaunch_;
    std::function<void()> done_;
};

}  // namespace lq
