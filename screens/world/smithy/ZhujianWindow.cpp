/*
 * Wires the smithy hub: one box calls PeifangWindowShow directly, while the other four show child
 * windows that Init looks up under the same root and initialises itself.
 */
#include "screens/world/smithy/ZhujianWindow.h"

#include "core/LayoutBind.h"
#include "model/ItemData.h"
#include "screens/world/smithy/DakongWindow.h"
#include "screens/world/smithy/DuanzaoWindow.h"
#include "screens/world/smithy/JiandingWindow.h"
#include "screens/world/smithy/PeifangWindow.h"
#include "screens/world/smithy/QianghuaWindow.h"

void ZhujianWindow::Init() {
    engine::Object* root = GameObject();
    BindModal();
    BindButton(root, "Content/BoxContent/Dazao", [] { PeifangWindowShow(PeifangType::蓝图); });
    // The lambda captures this and reads the pointer when pressed, so binding here works although
    // the windows are found only further down.
    BindButton(root, "Content/BoxContent/Qianghua", [this] { _qianghuaWindow->Show(); });
    BindButton(root, "Content/BoxContent/Dakong", [this] { _dakongWindow->Show(); });
    BindButton(root, "Content/BoxContent/Duanzao", [this] { _duanzaoWindow->Show(); });
    BindButton(root, "Content/BoxContent/Jianding", [this] { _jiandingWindow->Show(); });
    _qianghuaWindow = RequireComponent<QianghuaWindow>(root, "Windows/QianghuaWindow");
    _dakongWindow = RequireComponent<DakongWindow>(root, "Windows/DakongWindow");
    _duanzaoWindow = RequireComponent<DuanzaoWindow>(root, "Windows/DuanzaoWindow");
    _jiandingWindow = RequireComponent<JiandingWindow>(root, "Windows/JiandingWindow");
    // Needs the lookups above, since the pointers start out null.
    _qianghuaWindow->Init();
    _dakongWindow->Init();
    _duanzaoWindow->Init();
    _jiandingWindow->Init();
    Hide();
}
