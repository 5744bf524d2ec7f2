#pragma once

#include <filesystem>
#include <string>

namespace lq {

/// Hands things to the desktop's other applications. Main thread. Nothing waits, and what fails is logged.
class Workspace {
public:
    /// Links to panes of the desktop's own settings.
    static constexpr const char* soundSettingsLink = "x-system-settings:sound";
    static constexpr const char* loginItemsSettingsLink = "x-system-settings:login-items";

    virtual ~Workspace() = default;

    /// `url` is already percent-encoded.
    virtual void openLink(const std::string& url) = 0;
    /// Shows the file in the file manager.
    virtual void reveal(const std::filesystem::path& file) = 0;
    virtual void copyText(const std::string& text) = 0;
};

}  // namespace lq
