/*
 * Turns the menu's two buttons into events: each click emits a sort or a sell-all event and then
 * hides the menu. The sorting and selling are left to whoever listens, so this window holds no bag
 * state of its own.
 */
#include "screens/world/GongnengWindow.h"

#include <algorithm>
#include <cmath>

#include "screens/ItemKind.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "screens/world/WorldOpeners.h"

void GongnengWindow::Init() {
    BindButton(GameObject(), "Content/ZhengliBtn", [this] { ZhengliClick(); });
    BindButton(GameObject(), "Content/SellAllBtn", [this] { SellAllClick(); });
    BindModal();
    Hide();
}

void GongnengWindow::Show() { GameObject()->SetActive(true); }

void GongnengWindow::ZhengliClick() {
    EventManager::Instance().Emit(EventText::BeibaoZhengli);
    Hide();
}

void GongnengWindow::SellAllClick() {
    EventManager::Instance().Emit(EventText::BeibaoSellAll);
    Hide();
}
