#pragma once
#include <memory>

#include "core/EventManager.h"
#include "screens/SubjectWindow.h"
#include "engine/Widgets.h"
#include "screens/roles/DiziChildWindow.h"
#include "screens/roles/DiziRenameWindow.h"

class Dizi;

// The disciple sheet: identity, aptitude, insight, talents and attributes of one disciple, and
// every action on it.
class DiziStatusWindow : public SubjectWindow<Dizi> {
public:
    // Binds the texts and buttons, inits the child windows, listens to "DiziStatusRefresh"; hides.
    void Init() override;
    // Rewrites every text from the disciple (nothing without one).
    void Refresh() override;
    // Tells the disciple tab to refresh, hides.
    void Close();
    // Asks, then dismisses the disciple.
    void ZhuchuBtnClick();

private:
    void Zhuchu(const std::shared_ptr<Dizi>& dizi);

    engine::Text* _roleName = nullptr;
    engine::Text* _shenFen = nullptr;
    engine::Text* _ziZhi = nullptr;
    engine::Text* _gender = nullptr;
    engine::Text* _wuXing = nullptr;
    engine::Text* _talents[4] = {};
    engine::Text* _attrs[16] = {};
    engine::Text* _qianneng = nullptr;
    engine::Text* _xinFa = nullptr;
    engine::Text* _wuXue = nullptr;
    engine::Object* _pointIcon = nullptr;
    DiziChildWindow* _diziWuxueWindow = nullptr;
    DiziChildWindow* _diziWuxingWindow = nullptr;
    DiziRenameWindow* _diziRenameWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
