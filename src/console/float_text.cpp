#include "console/float_text.h"

#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#endif

FloatReading readFloat(std::string_view text) {
    FloatReading reading;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), reading.value);
    reading.length = static_cast<std::size_t>(end - text.data());
    reading.error = error;
#else
    // C++ libraries without from_chars for floats (the browser build's): strtof in the C
    // locale, which reads the same plain decimals.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    reading.value = strtof_l(copy.c_str(), &end, c);
    reading.length = static_cast<std::size_t>(end - copy.c_str());
    if (reading.length == 0)
        reading.error = std::errc::invalid_argument;
    else if (errno == ERANGE)
        reading.error = std::errc::result_out_of_range;
#endif
    return reading;
}
