#pragma once
#include "core/ModalWindow.h"

class DakongWindow;
class DuanzaoWindow;
class JiandingWindow;
class QianghuaWindow;

// The smithy hub of the world tab: five boxes, four of which open the action windows it holds.
class ZhujianWindow : public ModalWindow {
public:
    // Binds the backdrop, close button and boxes, finds and initialises the four action windows; hides.
    void Init() override;

    QianghuaWindow* GetQianghuaWindow() const { return _qianghuaWindow; }
    DakongWindow* GetDakongWindow() const { return _dakongWindow; }
    DuanzaoWindow* GetDuanzaoWindow() const { return _duanzaoWindow; }
    JiandingWindow* GetJiandingWindow() const { return _jiandingWindow; }

private:
    QianghuaWindow* _qianghuaWindow = nullptr;
    DakongWindow* _dakongWindow = nullptr;
    DuanzaoWindow* _duanzaoWindow = nullptr;
    JiandingWindow* _jiandingWindow = nullptr;
};
