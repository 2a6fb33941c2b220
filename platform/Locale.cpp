/*
 * Derives the separators and the country code from locale names, without changing the process's
 * own locale. Number format and country can come from different variables, so their names are
 * looked up separately.
 */
#include "platform/Locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace platform {
namespace {

constexpr int JapanCountryCode = 81;

// The first of the variables that is set, as the C library chooses a
// category's locale.
std::string LocaleFromEnvironment(const char* category)
{
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

char DecimalSeparatorOf(const std::string& name)
{
    locale_t locale = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (!locale)
        return '.';
    const char* radix = ::nl_langinfo_l(RADIXCHAR, locale);
    // A radix of more than one byte does not fit a char, so '.' is used in its place.
    const char separator = radix && radix[0] && !radix[1] ? radix[0] : '.';
    ::freelocale(locale);
    return separator;
}

} // namespace

LocaleInfo ReadLocale(const std::string& name)
{
    const std::string numeric = name.empty() ? LocaleFromEnvironment("LC_NUMERIC") : name;
    const std::string country = name.empty() ? LocaleFromEnvironment("LC_CTYPE") : name;
    return MakeLocaleInfo(DecimalSeparatorOf(numeric), country);
}

LocaleInfo MakeLocaleInfo(char decimalSeparator, const std::string& localeName)
{
    LocaleInfo info;
    info.decimalSeparator = decimalSeparator;
    info.listSeparator = decimalSeparator == ',' ? ';' : ',';
    // Searching back from position 0 tests only the start of the name: ja_JP.UTF-8 gives 81,
    // de_DE.UTF-8 gives 0.
    info.countryCode = localeName.rfind("ja", 0) == 0 ? JapanCountryCode : 0;
    return info;
}

} // namespace platform
