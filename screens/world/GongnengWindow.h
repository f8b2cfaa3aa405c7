#pragma once
#include "core/UIWindow.h"

// The bag's function menu: sort and bulk sale.
class GongnengWindow : public UIWindow {
public:
    // Binds its four buttons; hides.
    void Init() override;
    void Show() override;

private:
    void ZhengliClick();
    void SellAllClick();
};
