#pragma once

#include "app/program/ManagedWindow.h"

#include <functional>

class QWidget;

namespace program {

// A window of the program as the control bar manages it. Shown windows are
// restored from minimised, kept on the work area and placed above the
// others without taking the focus. A window with a painter draws the whole
// display into it as it shows (ShowRedraw).
class QtManagedWindow final : public ManagedWindow {
public:
    struct Parts {
        display::LcdPainter* painter = nullptr;
        const panels::KeyImageSource* keys = nullptr;
        // The component panels' flag; empty for the other windows.
        std::function<bool()> componentVisible;
        std::function<void(bool)> setComponentVisible;
        // How the window shows itself, when not as every window does.
        std::function<void()> show;
        // How the window hides itself, when not as every window does.
        std::function<void()> hide;
        // Whether the window may hide, when it may ask first.
        std::function<bool()> confirmHide;
        // Its menu key closes it as its close box does, its close query
        // first, rather than hiding it.
        bool closes = false;
        // Takes the note of whether it reopens at the next power-on.
        std::function<void(bool)> noteShown;
        // A window of pages: the page shown, and showing one.
        std::function<int()> activePage;
        std::function<void(int)> setActivePage;
        // A window of banks: the bank chosen, and choosing one.
        std::function<int()> selectedBank;
        std::function<void(int)> selectBank;
    };

    QtManagedWindow(QWidget& window, Parts parts);

    bool IsVisible() const override;
    void Show() override;
    void ShowModal() override;
    void Hide() override;
    void Close() override;
    void Raise() override;
    void SetEnabled(bool enabled) override;
    core::WindowRect Geometry() const override;
    void Move(int left, int top) override;
    void Resize(int width, int height) override;
    void RestoreNormalBounds() override;
    void SetTitle(const std::string& title) override;
    display::LcdPainter* Painter() override { return parts_.painter; }
    const panels::KeyImageSource* KeyImages() const override { return parts_.keys; }
    bool ComponentVisible() const override;
    void SetComponentVisible(bool visible) override;
    void NoteShown(bool shown) override;
    bool ConfirmHide() override;
    int ActivePage() const override;
    void SetActivePage(int page) override;
    int SelectedBank() const override;
    void SelectBank(int bank) override;

private:
    QWidget& window_;
    Parts parts_;
};

} // namespace program
