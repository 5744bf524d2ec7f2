#pragma once

#include "AppState/Uninstall/UninstallOperations.h"

namespace lq {

/// The uninstall's operations on the real disk and desktop: the freedesktop Trash, and programs whose output goes to
/// the null device. Any one thread.
class SystemOperations : public UninstallOperations {
public:
    [[nodiscard]] bool exists(const std::filesystem::path& item) override;
    std::optional<std::filesystem::path> trash(const std::filesystem::path& item) override;
    std::int32_t runTool(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace lq
