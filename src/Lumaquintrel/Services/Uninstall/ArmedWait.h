#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// Reads the uninstall helper's first output for "armed". Decided as soon as a line feed has arrived: armed when any
/// piece between line feeds, the text after the last one included, reads as `UninstallLine::armed`.
class ArmedWait {
public:
    /// None until decided; the end of the output decides against.
    [[nodiscard]] std::optional<bool> take(std::string_view bytes);

private:
    std::string received_;
};

}  // namespace lq
