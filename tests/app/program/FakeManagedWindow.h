/*
 * Gives window management tests a window without a widget: calls change plain public fields, which
 * the test can also set or read directly. Showing, hiding, raising, bank selection and the hide
 * question are also logged, and as several windows can share one log, their relative order can be
 * checked. AddFakeWindow creates such a window, stores it by role and registers it with the
 * manager.
 */
#pragma once

#include "app/program/ManagedWindow.h"
#include "app/program/WindowManager.h"
#include "support/FakeReceiverHooks.h"

#include <map>
#include <memory>
#include <string>

namespace program_testing {

// A managed window that only keeps its state and logs what it was asked
// into the shared log, each request prefixed with the window's name.
class FakeManagedWindow final : public program::ManagedWindow {
public:
    // The log is kept by reference and must outlive the window.
    FakeManagedWindow(std::string name, testing_support::RequestLog& log) : name_(std::move(name)), log_(log) {}

    bool visible = false;
    bool enabled = true;
    bool componentVisible = false;
    bool reopens = false;
    bool hideConfirmed = true;
    std::string title;
    core::WindowRect geometry{0, 0, 100, 50};
    int page = 0;
    int bank = 0;
    display::LcdPainter* painter = nullptr;

    bool IsVisible() const override { return visible; }
    void Show() override
    {
        log_.Add(name_ + " Show");
        visible = true;
        // Showing also marks the component as wanted, while Hide leaves that mark alone. After
        // Show and then Hide, visible is false and componentVisible still true, so the two states
        // can be told apart.
        componentVisible = true;
    }
    void Hide() override
    {
        log_.Add(name_ + " Hide");
        visible = false;
    }
    // Returns at once and leaves visible unchanged; only the log tells that it was called.
    void ShowModal() override { log_.Add(name_ + " ShowModal"); }
    void Raise() override { log_.Add(name_ + " Raise"); }
    void SetEnabled(bool on) override { enabled = on; }
    core::WindowRect Geometry() const override { return geometry; }
    void Move(int left, int top) override
    {
        // Moving and resizing are not logged; a test reads the result from geometry. Each changes
        // only its own half of the rectangle.
        geometry.left = left;
        geometry.top = top;
    }
    void Resize(int width, int height) override
    {
        geometry.width = width;
        geometry.height = height;
    }
    void SetTitle(const std::string& text) override { title = text; }
    int ActivePage() const override { return page; }
    void SetActivePage(int shown) override { page = shown; }
    int SelectedBank() const override { return bank; }
    void SelectBank(int chosen) override
    {
        log_.Add(name_ + " SelectBank(" + std::to_string(chosen) + ")");
        bank = chosen;
    }
    display::LcdPainter* Painter() override { return painter; }
    bool ComponentVisible() const override { return componentVisible; }
    void SetComponentVisible(bool on) override { componentVisible = on; }
    bool ReopensAtPowerOn() const override { return reopens; }
    bool ConfirmHide() override
    {
        // Only answers the question: the window stays visible until Hide is called.
        log_.Add(name_ + " ConfirmHide");
        return hideConfirmed;
    }

private:
    std::string name_;
    testing_support::RequestLog& log_;
};

// Fake windows by role, each named after its role's number.
using FakeWindowsByRole = std::map<program::WindowRole, std::unique_ptr<FakeManagedWindow>>;

// Makes the role's fake window, keeps it and registers it.
inline FakeManagedWindow& AddFakeWindow(FakeWindowsByRole& windows, program::WindowManager& manager,
                                        program::WindowRole role, testing_support::RequestLog& log)
{
    // The name is the role's number, so a role with value 3 logs "3 Show".
    auto window = std::make_unique<FakeManagedWindow>(std::to_string(static_cast<int>(role)), log);
    // Taken before the pointer is moved into the map. The object itself stays where it is, so the
    // reference remains valid for as long as the map keeps this entry, which must be as long as
    // the manager may use the window.
    FakeManagedWindow& added = *window;
    windows[role] = std::move(window);
    manager.Register(role, added);
    return added;
}

} // namespace program_testing
