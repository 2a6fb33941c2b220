#pragma once

namespace core {
class RegistryHelper;
}

namespace sheetwindow {

// The print font size in points, chosen in the print preview and kept in
// the settings store, so that every editor's printing starts with the size
// chosen last, in this run or an earlier one.
class PrintFontSetting {
public:
    static constexpr int SmallestPoints = 8;
    static constexpr int LargestPoints = 12;

    // defaultPoints is used while nothing valid is stored.
    PrintFontSetting(const core::RegistryHelper& store, int defaultPoints);

    int Load() const;
    void Save(int points) const;

private:
    const core::RegistryHelper& store_;
    int defaultPoints_;
};

} // namespace sheetwindow
