#pragma once

#include <string>
#include <string_view>

namespace lq {

/// Writes a ustar archive entry by entry, names and links exactly as given, so that a test can make archives that
/// no careful tool would.
class TarArchive {
public:
    TarArchive& folder(std::string_view name);
    TarArchive& file(std::string_view name, std::string_view contents, int mode = 0644);
    TarArchive& link(std::string_view name, std::string_view target);
    /// An entry of any type flag, without contents: '3' a character device, '1' a hard link, …
    TarArchive& entry(std::string_view name, char type, std::string_view link = {});

    /// A pax extended header of one record, "key=value", that applies to the next entry; the value may hold any byte.
    TarArchive& pax(std::string_view key, std::string_view value);
    /// GNU tar's long name ('L') or long link ('K') for the next entry, ended by a NUL as GNU tar ends it.
    TarArchive& gnuLong(char type, std::string_view name);

    /// The archive with its end marker.
    [[nodiscard]] std::string bytes() const;

private:
    void header(std::string_view name, char type, std::size_t size, int mode, std::string_view link);
    void contents(std::string_view bytes);

    std::string bytes_;
};

}  // namespace lq
