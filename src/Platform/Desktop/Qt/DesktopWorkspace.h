#pragma once

#include "Platform/Desktop/Workspace.h"

#include <QObject>

namespace lq {

/// The user's default applications, file manager and clipboard.
class DesktopWorkspace final : public QObject, public Workspace {
public:
    void openLink(const std::string& url) override;
    void reveal(const std::filesystem::path& file) override;
    void copyText(const std::string& text) override;
};

}  // namespace lq
