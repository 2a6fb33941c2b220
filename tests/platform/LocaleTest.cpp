/*
 * Checks how the decimal separator, list separator and country code are derived, first from given
 * values through MakeLocaleInfo, then from the environment or a named locale through ReadLocale.
 */
#include "platform/Locale.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>

namespace {

using testing_support::ScopedEnvironment;

struct LocaleCase {
    char decimal;
    const char* name;
    char list;
    int country;
};

TEST(Locale, SeparatorAndCountryRules)
{
    // A decimal comma calls for ';' as list separator, since ',' would be ambiguous in a list of
    // numbers. Only the Japanese names yield a country code, 81, with or without the encoding
    // suffix; the others give 0.
    const LocaleCase cases[] = {
        {'.', "en_US.UTF-8", ',', 0},
        {',', "de_DE.UTF-8", ';', 0},
        {'.', "ja_JP.UTF-8", ',', 81},
        {'.', "ja_JP", ',', 81},
        {',', "fr_FR", ';', 0},
        {'.', "C", ',', 0},
    };
    for (const auto& c : cases) {
        const auto info = platform::MakeLocaleInfo(c.decimal, c.name);
        EXPECT_EQ(info.decimalSeparator, c.decimal) << c.name;
        EXPECT_EQ(info.listSeparator, c.list) << c.name;
        EXPECT_EQ(info.countryCode, c.country) << c.name;
        EXPECT_EQ(info.Japanese(), c.country == 81) << c.name;
    }
}

TEST(Locale, ReadsTheUsersLocaleFromTheEnvironment)
{
    // LC_ALL and LC_NUMERIC must be out of the way: the number format then falls back to LANG,
    // "C", while LC_CTYPE alone makes the locale Japanese.
    const ScopedEnvironment noAll("LC_ALL", std::nullopt);
    const ScopedEnvironment noNumeric("LC_NUMERIC", std::nullopt);
    const ScopedEnvironment ctype("LC_CTYPE", "ja_JP.UTF-8");
    const ScopedEnvironment lang("LANG", "C");
    auto info = platform::ReadLocale();
    EXPECT_EQ(info.decimalSeparator, '.');
    EXPECT_EQ(info.listSeparator, ',');
    EXPECT_TRUE(info.Japanese());

    const ScopedEnvironment all("LC_ALL", "C"); // LC_ALL outranks every category
    EXPECT_FALSE(platform::ReadLocale().Japanese());
}

TEST(Locale, CommaLocaleWhereInstalled)
{
    // The system is asked first whether it has the locale, since on a machine without it the comma
    // could not be expected.
    locale_t probe = ::newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (!probe)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ::freelocale(probe);
    const auto info = platform::ReadLocale("de_DE.UTF-8");
    EXPECT_EQ(info.decimalSeparator, ',');
    EXPECT_EQ(info.listSeparator, ';');
}

TEST(Locale, MissingLocaleFallsBackToPoint)
{
    const auto info = platform::ReadLocale("xx_NOWHERE");
    EXPECT_EQ(info.decimalSeparator, '.');
    EXPECT_EQ(info.listSeparator, ',');
}

} // namespace
