#include "editions/terminal/locale_charset.h"

#include <iconv.h>

#include "console/cp437.h"

namespace {

// Converts a whole text with a fresh shift state; false when any of it has no form there.
bool convert(iconv_t cd, const std::string& in, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* from = const_cast<char*>(in.data());
    std::size_t fromLeft = in.size();
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    if (iconv(cd, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) return false;
    if (iconv(cd, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1)) return false;
    out.assign(buffer, to);
    return !out.empty();
}

// The code point of one UTF-8 character (0 when it is not exactly one).
char32_t singleCodePoint(const std::string& utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (static_cast<int>(utf8.size()) != length) return 0;
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return cp;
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
