#pragma once
#include "core/ModalWindow.h"

// The bag's function menu: sort and bulk sale.
class GongnengWindow : public ModalWindow {
public:
    // Binds its four buttons; hides.
    void Init() override;
    void Show() override;

private:
    void ZhengliClick();
    void SellAllClick();
};
