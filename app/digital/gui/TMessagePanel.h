#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace core {
class Prompts;
}
namespace sheet {
struct cmcEvent;
}

namespace digital {

class indVRig;
class RecordGrid;

// "DV Message": the received D-STAR short messages, newest first, with the
// caller. Each time it shows the list it first removes repeated messages
// from the store. It pops up for a new message when the user asked for that.
class TMessagePanel final : public QWidget {
public:
    static constexpr int FixedWidth = 415;
    static constexpr int MinimumHeight = 105;

    TMessagePanel(indVRig& store, core::Prompts& prompts);
    ~TMessagePanel() override;

    // The published handlers.
    void GetDialogData();
    void SetDialogData();
    void btnClearClick();

    RecordGrid& Grid() { return *grid_; }
    QCheckBox& PopUpBox() { return *popUp_; }
    QPushButton& ClearButton() { return *clear_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void Refresh();

    indVRig& store_;
    core::Prompts& prompts_;
    bool updating_ = false;
    RecordGrid* grid_;
    QCheckBox* popUp_;
    QPushButton* clear_;
};

} // namespace digital
