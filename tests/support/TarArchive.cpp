/*
 * Builds a tar archive in memory, byte by byte, so tests can also make unusual entries. Every
 * entry is a header block of 512 bytes, followed by any contents padded to whole blocks. Entries
 * stand in the order of the calls, so `pax` and `gnuLong` go before the entry they describe.
 */
#include "support/TarArchive.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace lq {

namespace {

void put(std::string& block, std::size_t offset, std::string_view text) {
    std::copy(text.begin(), text.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::string octal(unsigned long value, int width) {
    char text[32];
    // One place is left for the closing NUL that the zeroed block supplies: 0644 at width 8
    // becomes "0000644". The width is a minimum, so a larger value would run on.
    std::snprintf(text, sizeof text, "%0*lo", width - 1, value);
    return text;
}

}  // namespace

void TarArchive::header(std::string_view name, char type, std::size_t size, int mode, std::string_view link) {
    if (name.size() > 100 || link.size() > 100)
        throw std::invalid_argument("names of up to 100 bytes only");
    std::string block(512, '\0');
    put(block, 0, name);
    put(block, 100, octal(static_cast<unsigned long>(mode), 8));
    put(block, 108, octal(0, 8));
    put(block, 116, octal(0, 8));
    put(block, 124, octal(size, 12));
    put(block, 136, octal(0, 12));
    // The checksum is taken with its own field filled with spaces.
    put(block, 148, "        ");
    block[156] = type;
    put(block, 157, link);
    // The text is split because "\000" would be read as a single NUL, and the length is given
    // because the text contains one.
    put(block, 257,
        std::string_view("ustar\0"
                         "00",
                         8));
    unsigned long sum = 0;
    for (const char c : block)
        sum += static_cast<unsigned char>(c);
    put(block, 148, octal(sum, 7));
    bytes_ += block;
}

TarArchive& TarArchive::folder(std::string_view name) {
    header(name, '5', 0, 0755, {});
    return *this;
}

void TarArchive::contents(std::string_view bytes) {
    bytes_ += bytes;
    // 513 bytes get 511 more; the outer remainder keeps 512 or 0 bytes from gaining a whole block.
    bytes_.append((512 - bytes.size() % 512) % 512, '\0');
}

TarArchive& TarArchive::file(std::string_view name, std::string_view contents, int mode) {
    header(name, '0', contents.size(), mode, {});
    this->contents(contents);
    return *this;
}

TarArchive& TarArchive::link(std::string_view name, std::string_view target) {
    header(name, '2', 0, 0777, target);
    return *this;
}

TarArchive& TarArchive::entry(std::string_view name, char type, std::string_view link) {
    header(name, type, 0, 0644, link);
    return *this;
}

TarArchive& TarArchive::pax(std::string_view key, std::string_view value) {
    // The record's length counts its own digits.
    const std::string body = " " + std::string(key) + "=" + std::string(value) + "\n";
    // For "path" and "abc" the body has 10 bytes. 11 fails, as two digits make 12, and 12 fits:
    // "12 path=abc".
    std::size_t length = body.size() + 1;
    while (std::to_string(length).size() + body.size() != length)
        ++length;
    const std::string record = std::to_string(length) + body;
    header("PaxHeader", 'x', record.size(), 0644, {});
    contents(record);
    return *this;
}

TarArchive& TarArchive::gnuLong(char type, std::string_view name) {
    const std::string ended = std::string(name) + '\0';
    header("././@LongLink", type, ended.size(), 0644, {});
    contents(ended);
    return *this;
}

std::string TarArchive::bytes() const {
    // Two zero blocks end an archive. They are added to a copy, so more entries can still follow.
    return bytes_ + std::string(1024, '\0');
}

}  // namespace lq
