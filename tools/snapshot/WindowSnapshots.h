#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace snapshot {

// A window built for its snapshot, and what it needs kept alive.
struct BuiltWindow {
    std::shared_ptr<void> owner;
    QWidget* window = nullptr;
};

// One window of the program as the snapshot shows it: built for a model
// (core::ModelSingle or core::ModelDual), in a state worth looking at.
struct WindowSnapshot {
    const char* name;
    std::function<BuiltWindow(int model)> build;
};

// Every window the snapshot renders.
const std::vector<WindowSnapshot>& WindowSnapshots();

} // namespace snapshot
