#pragma once

#include <string>

namespace platform {

// The parts of the user's locale that the program reads.
struct LocaleInfo {
    char decimalSeparator = '.';
    // ';' where the decimal separator is ',', else ','.
    char listSeparator = ',';
    // 81 where the locale is Japanese, else 0.
    int countryCode = 0;
    bool Japanese() const { return countryCode == 81; }
};

// name "" reads the user's locale from the environment (LC_ALL, LC_NUMERIC,
// LANG for the separators; LC_ALL, LC_CTYPE, LANG for the country); any other
// name is a locale name such as "de_DE.UTF-8". A locale that is not installed
// gives the defaults of "C" for the separators; the country still follows the
// name.
LocaleInfo ReadLocale(const std::string& name = "");

// The rules above, given the decimal separator and the locale's name.
LocaleInfo MakeLocaleInfo(char decimalSeparator, const std::string& localeName);

} // namespace platform
