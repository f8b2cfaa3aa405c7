/*
 * Binds the windows of the main scene and is the single point through which other code opens them,
 * switches tabs and shows messages. Init must run first: it finds the canvas, then loads tabs,
 * pop-ups and navigation buttons from it. Messages are recorded before they are displayed, so they
 * can be collected with TakeMessages even when no window is bound. Confirmations likewise work
 * without a window, through a pending request that AnswerConfirm resolves.
 */
#include "core/WindowManager.h"
#include "core/ProcessState.h"

#include <utility>

#include "core/ConfirmWindow.h"
#include "core/DialogWindow.h"
#include "core/ItemShowWindow.h"
#include "core/LayoutBind.h"
#include "core/NavBtn.h"
#include "core/PromptWindow.h"
#include "core/TextWindow.h"
#include "core/WindowKit.h"
#include "engine/Log.h"

namespace {

constexpr std::size_t kMessageRecordMax = 1000;

// The position in this list, the position in kNavPaths and the numeric value of GameLayerType must
// agree, because one index selects the tab, its button and its type.
constexpr const char* kTabPaths[6] = {"GameLayer/JueseWindow",  "GameLayer/BeibaoWindow", "GameLayer/WuxueWindow",
                                      "GameLayer/ZhenfaWindow", "GameLayer/DiziWindow",   "GameLayer/JianghuWindow"};
constexpr const char* kBattleScreenPath = "BattleLayer/BattleWindow";
constexpr const char* kNavPaths[6] = {"NavLayer/Juese", "NavLayer/Beibao", "NavLayer/Wuxue",
                                      "NavLayer/Zhenfa", "NavLayer/Dizi",   "NavLayer/Jianghu"};

// The last path segment: the window's class name.
std::string NameOf(const std::string& path) {
    // "GameLayer/DiziWindow" gives "DiziWindow", the key under which the tab is stored in
    // _windows.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first active object of that name in the loaded objects (roots first).
engine::Object* FindSceneObject(const std::string& name) {
    // Only roots are compared, not their children, and an inactive root is accepted too.
    for (engine::Object* root : engine::SceneManager::Instance().Roots())
        if (root->Name() == name && !root->IsDestroyed()) return root;
    return nullptr;
}

}  // namespace

void WindowManager::Init() {
    engine::Object* canvas = FindSceneObject("Canvas");
    if (!canvas) throw GameError("WindowManager.Init: no scene object \"Canvas\"");
    _canvasTransform = canvas;
    _mainCanvas = RequireObject(canvas, "Main");
    _menuCanvas = RequireObject(canvas, "Menu");
    // Both halves start switched off; ShowMenu or ShowMain later turns one of them on. PromptLayer
    // hangs directly under the canvas, so this switching leaves it alone.
    _mainCanvas->SetActive(false);
    _menuCanvas->SetActive(false);
    // The loaders below read _mainCanvas and _canvasTransform, so they can't move above the lines
    // that set them.
    LoadTransform();
    LoadGameLayer();
    LoadPromptLayer();
    LoadNavLayer();
}

void WindowManager::LoadTransform() {
    engine::Object* main = _mainCanvas.get();
    _juese = RequireObject(main, "WindowLayer/Juese");
    _beibao = RequireObject(main, "WindowLayer/Beibao");
    _wuxue = RequireObject(main, "WindowLayer/Wuxue");
    _dizi = RequireObject(main, "WindowLayer/Dizi");
    _jianghu = RequireObject(main, "WindowLayer/Jianghu");
}

void WindowManager::LoadGameLayer() {
    for (std::size_t i = 0; i < 6; ++i) {
        auto* window = RequireComponent<UIWindow>(_mainCanvas.get(), kTabPaths[i]);
        // The same window is stored twice, by index for tab switching and by class name for
        // lookup, before its own Init runs.
        _tabs[i] = window;
        _windows[NameOf(kTabPaths[i])] = window;
        window->Init();
    }
}

void WindowManager::LoadPromptLayer() {
    engine::Object* canvas = _canvasTransform.get();
    engine::Object* windowLayer = RequireObject(canvas, "PromptLayer/Window");
    // Every registered pop-up must have its object in the layout, which is checked before the
    // first one is initialised.
    for (const std::string& name : PromptLayerWindowNames()) RequireObject(windowLayer, name);
    // Clearing keeps a repeated Init from listing the same paths twice.
    _promptLayerPaths.clear();
    // The loop goes over the layout's children, not the registered names, so any object placed
    // here needs a UIWindow component.
    for (int i = 0; i < windowLayer->ChildCount(); ++i) {
        engine::Object* node = windowLayer->GetChild(i);
        auto* window = RequireComponent<UIWindow>(node, "");
        _windows[node->Name()] = window;
        _promptLayerPaths.push_back(node->Name());
        window->Init();
    }
    // The component type is deduced from the slot passed in. These four windows go into their own
    // fields and not into _windows, and their entries in _promptLayerPaths are full paths, where
    // the pop-ups above have bare names.
    const auto bindDialog = [&]<typename T>(engine::Ref<T>& slot, const std::string& path) {
        slot = RequireComponent<T>(canvas, path);
        _promptLayerPaths.push_back(path);
        slot->Init();
    };
    bindDialog(_dialogWindow, "PromptLayer/Dialog/DialogWindow");
    bindDialog(_confirmWindow, "PromptLayer/Dialog/ConfirmWindow");
    bindDialog(_promptWindow, "PromptLayer/Dialog/PromptWindow");
    bindDialog(_textWindow, "PromptLayer/Dialog/TextWindow");
}

void WindowManager::LoadNavLayer() {
    _battleScreen = _mainCanvas->Find(kBattleScreenPath);  // a layout without a battle screen has none
    for (std::size_t i = 0; i < 6; ++i) {
        auto* nav = RequireComponent<NavBtn>(_mainCanvas.get(), kNavPaths[i]);
        _navs[i] = nav;
        // The handler captures this copy by value, so each button keeps its own tab after the loop
        // has moved on.
        const auto type = static_cast<GameLayerType>(i);
        nav->Init([this, type] {
            // A battle covers the tabs and leads back to the one it was started from: the bar
            // waits until the battle screen is left.
            if (BattleScreenShown()) return;
            GameLayerShow(type);
        });
    }
}

bool WindowManager::BattleScreenShown() const {
    // Without a battle screen the answer is false, and the navigation buttons then work
    // unconditionally. A screen that is active itself but lies under a switched-off Main doesn't
    // count as shown either.
    const engine::Object* screen = _battleScreen.get();
    return screen && screen->ActiveInHierarchy();
}

void WindowManager::EnterGame() { GameLayerShow(GameLayerType::角色); }

// Everything is hidden and unselected first, then one tab is shown. Choosing the current tab again
// therefore hides and shows it, which runs its Show once more. The battle check sits in the button
// handler, so direct calls switch tabs even during a battle.
void WindowManager::GameLayerShow(GameLayerType gameLayerType) {
    for (auto& tab : _tabs)
        if (UIWindow* w = tab.get()) w->Hide();
    for (auto& nav : _navs)
        if (NavBtn* b = nav.get()) b->UnSelected();
    const int i = static_cast<int>(gameLayerType);
    // A value outside 0 to 5 leaves no tab shown and no button selected.
    if (i < 0 || i > 5) return;
    if (UIWindow* w = _tabs[static_cast<std::size_t>(i)].get()) w->Show();
    if (NavBtn* b = _navs[static_cast<std::size_t>(i)].get()) b->Selected();
}

void WindowManager::ShowMenu() {
    // The null checks let this be called before Init has bound the canvases.
    if (_mainCanvas) _mainCanvas->SetActive(false);
    if (_menuCanvas) _menuCanvas->SetActive(true);
}

void WindowManager::ShowMain() {
    // An open question is withdrawn here, so one asked in the menu doesn't stay open over the main
    // screen.
    DismissConfirm();
    if (_mainCanvas) _mainCanvas->SetActive(true);
    if (_menuCanvas) _menuCanvas->SetActive(false);
}

engine::RectTransform* WindowManager::CanvasRectTransform() const {
    engine::Object* canvas = _canvasTransform.get();
    return canvas ? &canvas->GetRectTransform() : nullptr;
}

UIWindow* WindowManager::TabWindow(GameLayerType type) const {
    // The range check comes before the conversion to size_t, which would turn a negative value
    // into a huge index.
    const int i = static_cast<int>(type);
    return i < 0 || i > 5 ? nullptr : _tabs[static_cast<std::size_t>(i)].get();
}

NavBtn* WindowManager::TabButton(GameLayerType type) const {
    const int i = static_cast<int>(type);
    return i < 0 || i > 5 ? nullptr : _navs[static_cast<std::size_t>(i)].get();
}

DialogWindow* WindowManager::GetDialogWindow() const { return _dialogWindow.get(); }
ConfirmWindow* WindowManager::GetConfirmWindow() const { return _confirmWindow.get(); }
PromptWindow* WindowManager::GetPromptWindow() const { return _promptWindow.get(); }
TextWindow* WindowManager::GetTextWindow() const { return _textWindow.get(); }

void WindowManager::ShowList(ListType listType, ListWindow::ListAction action, std::any obj, bool isItem,
                             CancelAction cancelAction) {
    // When no list window is found the request is dropped, and neither action nor cancelAction is
    // called.
    if (ListWindow* w = Window<ListWindow>())
        w->Show(listType, std::move(action), std::move(obj), isItem, std::move(cancelAction));
}

namespace {
WindowManager::EquipDescriber& Describer() {
    // The describer is shared by the whole process and starts empty; the code that knows how to
    // describe equipment supplies it through SetEquipDescriber.
    static WindowManager::EquipDescriber describer;
    return describer;
}
}  // namespace

void WindowManager::SetEquipDescriber(EquipDescriber describer) {
    // A reset of the process state empties the describer again, after which EquipShow does nothing
    // until a new one is set.
    ProcessState::OnReset(&Describer(), [] { Describer() = nullptr; });
    Describer() = std::move(describer);
}

void WindowManager::EquipShow(const EquipItem& equipItem) {
    if (!Describer()) return;
    if (ItemShowWindow* w = Window<ItemShowWindow>()) w->ShowItem(Describer()(equipItem));
}

void WindowManager::PlayerNameInput() {
    // The role is looked up on each call, so a class registered for it later is picked up without
    // running Init again.
    if (UIWindow* w = Window<UIWindow>(WindowOfRole(WindowRole::PlayerNameInput))) w->Show();
}

void WindowManager::MenpaiNameInput() {
    if (UIWindow* w = Window<UIWindow>(WindowOfRole(WindowRole::MenpaiNameInput))) w->Show();
}

void WindowManager::Record(Message message) {
    // The record holds at most 1000 messages: when message 1001 arrives, message 1 is removed, so
    // the newest are kept in order.
    if (_messages.size() >= kMessageRecordMax) _messages.erase(_messages.begin());
    _messages.push_back(std::move(message));
}

void WindowManager::Error(const std::string& content) {
    Record({MessageKind::Error, content});
    // The window is optional; without it the message exists only in the record.
    if (PromptWindow* w = _promptWindow.get()) w->ShowPromptItem(PromptType::错误, content);
}

void WindowManager::Prompt(const std::string& content) {
    Record({MessageKind::Prompt, content});
    if (PromptWindow* w = _promptWindow.get()) w->ShowPromptItem(PromptType::普通, content);
}

void WindowManager::Text(const std::string& content) {
    Record({MessageKind::Text, content});
    if (TextWindow* w = _textWindow.get()) w->Show(content);
}

void WindowManager::Dialog(const std::string& dialogContent, DialogType dialogType, TextAnchor textAnchor) {
    // Type and anchor are recorded along with the text, so the reader of the record can tell how
    // the dialog was meant to appear.
    Record({MessageKind::Dialog, dialogContent, dialogType, textAnchor});
    if (DialogWindow* w = _dialogWindow.get()) w->Show(dialogContent, dialogType, textAnchor);
}

void WindowManager::Confirm(const std::string& content, ConfirmCallBack action, std::any obj,
                            CancelAction cancelAction, const std::string& yes, const std::string& no) {
    Record({MessageKind::Confirm, content});
    if (ConfirmWindow* w = _confirmWindow.get()) {
        // With a window bound, the callbacks are handed to it and the fields below stay untouched.
        w->Show(content, std::move(action), std::move(obj), std::move(cancelAction), yes, no);
        return;
    }
    // Without a window only one question can wait. A new one overwrites the old, whose cancel
    // action is not called, and the button labels are not kept.
    _confirm = std::move(action);
    _obj = std::move(obj);
    _cancelAction = std::move(cancelAction);
    _confirmPending = true;
}

void WindowManager::DismissConfirm() {
    if (ConfirmWindow* w = _confirmWindow.get()) w->Dismiss();
    // The stored request is dropped without calling its cancel action. Clearing the callbacks and
    // the object also releases whatever they held.
    _confirmPending = false;
    _confirm = nullptr;
    _cancelAction = nullptr;
    _obj.reset();
}

std::vector<WindowManager::Message> WindowManager::TakeMessages() {
    std::vector<Message> out;
    // The swap hands over the messages without copying them and leaves the record empty, so each
    // message is taken once.
    out.swap(_messages);
    return out;
}

bool WindowManager::HasPendingConfirm() const {
    // A bound window is the only authority here; the pending flag counts only when there is none.
    if (ConfirmWindow* w = _confirmWindow.get()) return w->IsShown();
    return _confirmPending;
}

bool WindowManager::AnswerConfirm(bool yes) {
    if (ConfirmWindow* w = _confirmWindow.get()) {
        // False tells the caller that there was no question to answer.
        if (!w->IsShown()) return false;
        if (yes) w->YesClick();
        else w->NoClick();
        return true;
    }
    if (!_confirmPending) return false;
    _confirmPending = false;
    // Take the request out first: the callback may ask a new question.
    auto confirm = std::move(_confirm);
    auto cancel = std::move(_cancelAction);
    auto obj = std::move(_obj);
    // A moved-from value isn't guaranteed to be empty, so the fields are cleared explicitly. This
    // has to come before the callback, or it would wipe a new question that the callback asks
    // through Confirm.
    _confirm = nullptr;
    _cancelAction = nullptr;
    _obj.reset();
    if (yes) {
        // Either callback may be empty; the question still counts as answered and the result is
        // true.
        if (confirm) confirm(obj);
    } else if (cancel) {
        cancel();
    }
    return true;
}
