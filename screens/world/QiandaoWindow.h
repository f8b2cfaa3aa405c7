#pragma once
#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The daily sign-in panel (no screen opens it; its date and streak are fields of the run).
class QiandaoWindow : public ModalWindow {
public:
    // Finds its texts and buttons, binds them; hides.
    void Init() override;
    // Refreshes and activates.
    void Show() override;
    // Marks the run as signed and refreshes.
    void QiandaoBtn();

private:
    void Refresh();

    engine::Text* _date = nullptr;
    engine::Text* _desc = nullptr;
    engine::Object* _qiandaoText = nullptr;
    engine::Object* _qiandaoBtn = nullptr;
};
