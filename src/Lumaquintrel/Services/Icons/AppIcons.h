#pragma once

#include <QIcon>

#include <map>
#include <string>

namespace lq {

class AppDirectory;

/// The icons of the apps that play. Main thread.
class AppIcons {
public:
    /// `directory` must outlive it.
    explicit AppIcons(AppDirectory& directory) : directory_(directory) {}

    /// By app key; null for an app without one. An icon that is found is kept, and a miss is not.
    [[nodiscard]] QIcon runningAppIcon(const std::string& key);

private:
    AppDirectory& directory_;
    std::map<std::string, QIcon> found_;
};

}  // namespace lq
