/*
 * Builds, for one codeset, the bytes that show each of the 256 codes and the table that turns
 * typed high bytes back into codes. UTF-8 is answered directly from the code page. For another
 * codeset the glyphs begin as ASCII and the key table as zeros, and iconv then overwrites the
 * entries it can convert, so a codeset that iconv cannot open still gets a full set.
 */
#include "editions/terminal/locale_charset.h"

#include <iconv.h>

#include "console/cp437.h"

namespace {

// Converts a whole text with a fresh shift state; false when any of it has no form there.
bool convert(iconv_t cd, const std::string& in, std::string& out) {
    // One descriptor serves a whole loop, so it is put back in its initial state in case an
    // earlier character failed midway.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* from = const_cast<char*>(in.data());
    std::size_t fromLeft = in.size();
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    if (iconv(cd, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) return false;
    // Writes out any closing shift sequence, so that in a stateful charset each glyph stands on
    // its own.
    if (iconv(cd, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1)) return false;
    out.assign(buffer, to);
    return !out.empty();
}

// The code point of one UTF-8 character (0 when it is not exactly one).
char32_t singleCodePoint(const std::string& utf8) {
    const Utf8Char c = decodeUtf8(utf8);
    return c.status == Utf8Char::Status::whole && c.length == utf8.size() ? c.codePoint : 0;
}

} // namespace

LocaleCharset charsetOf(const std::string& codeset) {
    LocaleCharset charset;
    charset.utf8 = codeset == "UTF-8";
    charset.keys.utf8 = charset.utf8;
    if (charset.utf8) {
        for (int code = 0; code < 256; ++code)
            appendUtf8(charset.glyphs[code], cp437ToUnicode(static_cast<std::uint8_t>(code)));
        return charset;
    }
    for (int code = 0; code < 256; ++code)
        charset.glyphs[code] = std::string(1, cp437ToAscii(static_cast<std::uint8_t>(code)));
    charset.keys.highBytes.fill(0);
    const iconv_t toLocale = iconv_open(codeset.c_str(), "UTF-8");
    const iconv_t fromLocale = iconv_open("UTF-8", codeset.c_str());
    if (toLocale != reinterpret_cast<iconv_t>(-1)) {
        // Control codes show their glyphs (the PC's smileys, arrows ...) only in UTF-8.
        for (int code = 32; code < 256; ++code) {
            std::string utf8;
            appendUtf8(utf8, cp437ToUnicode(static_cast<std::uint8_t>(code)));
            std::string shown;
            if (convert(toLocale, utf8, shown)) charset.glyphs[code] = shown;
        }
        iconv_close(toLocale);
    }
    if (fromLocale != reinterpret_cast<iconv_t>(-1)) {
        // For example, byte 233 in ISO-8859-1 is é, code 130, and is stored at index 105.
        for (int byte = 128; byte < 256; ++byte) {
            std::string utf8;
            if (!convert(fromLocale, std::string(1, static_cast<char>(byte)), utf8)) continue;
            if (const auto code = unicodeToCp437(singleCodePoint(utf8)))
                charset.keys.highBytes[byte - 128] = *code;
        }
        iconv_close(fromLocale);
    }
    return charset;
}
