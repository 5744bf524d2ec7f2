/*
 * Hands links, files and text to the desktop. The two settings links are only names that are
 * looked up in a table of programs; other links go to the default application. Showing a file asks
 * the file manager over the bus and falls back to opening its folder.
 */
#include "Platform/Desktop/Qt/DesktopWorkspace.h"

#include "Platform/Desktop/Qt/BusCall.h"
#include "Platform/Runtime/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace lq {
namespace {

constexpr Logger log{"desktop"};

struct SettingsProgram {
    std::string_view link;
    const char* desktop;  ///< As `XDG_CURRENT_DESKTOP` names it; empty for any.
    const char* command;
};

// Order matters: rows are tried from the top, so a desktop's own program has to stand before those
// for any desktop.
constexpr SettingsProgram settingsPrograms[] = {
    {Workspace::soundSettingsLink, "GNOME", "gnome-control-center sound"},
    {Workspace::soundSettingsLink, "KDE", "systemsettings kcm_pulseaudio"},
    {Workspace::soundSettingsLink, "Cinnamon", "cinnamon-settings sound"},
    {Workspace::soundSettingsLink, "", "pavucontrol"},
    {Workspace::soundSettingsLink, "", "pavucontrol-qt"},
    {Workspace::loginItemsSettingsLink, "KDE", "systemsettings kcm_autostart"},
    {Workspace::loginItemsSettingsLink, "XFCE", "xfce4-session-settings"},
    {Workspace::loginItemsSettingsLink, "", "gnome-session-properties"},
};

bool openSettings(std::string_view link) {
    // NOLINTNEXTLINE(readability-use-anyofallof): it starts the first program that it can, which any_of would hide
    for (const SettingsProgram& program : settingsPrograms) {
        // The variable may list several names, and "ubuntu:GNOME" matches "GNOME". An empty name
        // is contained in every text, even in that of an unset variable.
        if (program.link != link || !qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(program.desktop))
            continue;
        // Split at each space, so no argument in the table may contain one.
        const QStringList words = QString(program.command).split(' ');
        // A program that is not installed fails to start, and the search goes on: on GNOME without
        // its control center, sound settings open in pavucontrol.
        if (QProcess::startDetached(words.first(), words.mid(1)))
            return true;
    }
    return false;
}

void open(const QUrl& url) {
    // Only the scheme is logged, which keeps the rest of the link out of the log.
    if (!QDesktopServices::openUrl(url))
        log.error("link: nothing here opens \"{}\" links", url.scheme().toStdString());
}

QUrl urlOf(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file));
}

}  // namespace

void DesktopWorkspace::openLink(const std::string& url) {
    if (url != soundSettingsLink && url != loginItemsSettingsLink)
        open(QUrl::fromEncoded(QByteArray::fromStdString(url)));
    else if (!openSettings(url))
        log.error("link: this desktop has no program for {}", url);
}

void DesktopWorkspace::reveal(const std::filesystem::path& file) {
    const BusObject manager{"org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                            "org.freedesktop.FileManager1"};
    const QStringList files{urlOf(file).toString(QUrl::FullyEncoded)};
    callOnBus(QDBusConnection::sessionBus(), manager.call("ShowItems", {files, ""}), *this,
              [folder = urlOf(file.parent_path())](const QDBusMessage& reply) {
                  // Without such a file manager the folder still opens, though the file is not
                  // selected in it.
                  if (isError(reply))
                      open(folder);
              });
}

void DesktopWorkspace::copyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace lq
