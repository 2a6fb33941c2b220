/*
 * Converts between Qt's UTF-16 strings and the program's 8-bit text, looking up the code page in
 * force on each call. Under the Japanese page Qt's Shift_JIS converter does the work; under
 * another page, or when Qt offers no such converter, the Windows-1252 table serves both
 * directions. SetAnsiItems fills a box through the same decoding.
 */
#include "app/widgets/AnsiText.h"

#include "app/core/AnsiCodePage.h"

#include <QComboBox>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace widgets {
namespace {

// Windows-1252 at 0x80 to 0x9F; the bytes it leaves undefined stay as they are.
constexpr std::array<char16_t, 32> kWesternHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromWestern(std::string_view text)
{
    QString result;
    result.reserve(qsizetype(text.size()));
    for (const char c : text) {
        // Where char is signed, 0x80 and above would be negative and index before the table. As
        // unsigned, 0x80 takes entry 0 (U+20AC), while 0xE9 lies past the table and stays U+00E9.
        const auto byte = static_cast<unsigned char>(c);
        result.append(byte >= 0x80 && byte < 0xA0 ? QChar(kWesternHigh[byte - 0x80]) : QChar(byte));
    }
    return result;
}

std::string ToWestern(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The table goes first: U+20AC is found at entry 0 and becomes 0x80, although it is above
        // 0xFF.
        const auto high = std::find(kWesternHigh.begin(), kWesternHigh.end(), u);
        if (high != kWesternHigh.end())
            result += static_cast<char>(0x80 + (high - kWesternHigh.begin()));
        else
            result += u < 0x100 && (u < 0x80 || u >= 0xA0) ? static_cast<char>(u) : '?';
    }
    return result;
}

} // namespace

std::string ToAnsi(const QString& text)
{
    if (core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese) {
        QStringEncoder encoder("Shift_JIS");
        if (encoder.isValid()) {
            const QByteArray bytes = encoder.encode(text);
            return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
    }
    return ToWestern(text);
}

QString FromAnsi(std::string_view text)
{
    if (core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese) {
        QStringDecoder decoder("Shift_JIS");
        if (decoder.isValid())
            return decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    }
    return FromWestern(text);
}

void SetAnsiItems(QComboBox& box, const std::vector<std::string>& items, int selected)
{
    box.clear();
    for (const std::string& item : items)
        box.addItem(FromAnsi(item));
    // Set last, because adding to an empty box makes its first item current, which would undo a
    // -1.
    box.setCurrentIndex(selected);
}

} // namespace widgets
