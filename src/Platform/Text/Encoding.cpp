/*
 * Guesses the encoding of bytes by trying UTF-8 first and falling back to Windows-1252, which can
 * read whatever is left.
 */
#include "Platform/Text/Encoding.h"

#include "Platform/Text/Icu.h"

namespace lq {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> decodeText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    // Repair changes only what is not valid UTF-8, so an unchanged text proves that the bytes were
    // valid.
    if (std::string text = repairedUtf8(bytes); text == bytes)
        return text;
    return Icu::toUtf8(icu::UnicodeString{bytes.data(), static_cast<std::int32_t>(bytes.size()), "windows-1252"});
}

std::string repairedUtf8(std::string_view bytes) {
    return Icu::toUtf8(Icu::fromUtf8(bytes));
}

}  // namespace lq
