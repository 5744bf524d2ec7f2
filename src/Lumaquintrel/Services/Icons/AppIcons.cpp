#include "Lumaquintrel/Services/Icons/AppIcons.h"

#include "Lumaquintrel/Services/AppDirectory.h"

namespace lq {

QIcon AppIcons::runningAppIcon(const std::string& key) {
    if (const auto known = found_.find(key); known != found_.end())
        return known->second;

    // A key has no slash, so only an installed entry can name a file.
    const QString name = QString::fromStdString(directory_.iconName(key));
    const QIcon icon = name.startsWith('/') ? QIcon(name) : QIcon::fromTheme(name);
    // An icon that names a missing or damaged file is not null, but draws nothing.
    constexpr int anySide = 32;
    if (icon.pixmap(anySide).isNull())
        return {};
    return found_[key] = icon;
}

}  // namespace lq
