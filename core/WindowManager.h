#pragma once
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HoloSingleton.h"
#include "core/ItemShowWindow.h"
#include "core/ListWindow.h"
#include "core/UIWindow.h"
#include "core/WindowTypes.h"
#include "engine/Object.h"

class ConfirmWindow;
class DialogWindow;
class EquipItem;
class Item;
class NavBtn;
class PromptWindow;
class TextWindow;

// The bag entry a chooser's item row handed back to ShowList's action, as a T; null for a null
// entry, an entry of another kind or a value that carries no entry.
template <typename T>
std::shared_ptr<T> ChosenItem(const std::any& value) {
    if (const auto* item = std::any_cast<std::shared_ptr<Item>>(&value)) return std::dynamic_pointer_cast<T>(*item);
    if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&value)) return *typed;
    return nullptr;
}

// The item id a chooser handed back to ShowList's action: the id of the bag entry of an item row,
// the bare id of an id row, else 0.
template <typename Entry = Item>
int ChosenItemId(const std::any& value) {
    if (const auto* item = std::any_cast<std::shared_ptr<Entry>>(&value)) return *item ? (*item)->itemId : 0;
    if (const int* id = std::any_cast<int>(&value)) return *id;
    return 0;
}

// The registry of the game's windows and the facade through which every part tells the player
// something or opens a window. Every message is also recorded, so it works before (or without) a
// bound layout: headless runs and tests read what the player saw (TakeMessages) and answer a
// pending confirmation (AnswerConfirm).
class WindowManager : public HoloSingleton<WindowManager> {
public:
    // Callback of a confirmation's yes button, handed the object given to Confirm.
    using ConfirmCallBack = std::function<void(const std::any& obj)>;
    // Callback without arguments (cancel buttons).
    using CancelAction = std::function<void()>;

    // What kind of message the player was shown.
    enum class MessageKind : int { Error = 0, Prompt = 1, Text = 2, Dialog = 3, Confirm = 4 };

    // One message as shown.
    struct Message {
        MessageKind kind;
        std::string text;
        DialogType dialogType = DialogType::Normal;  // Dialog only
        TextAnchor anchor = TextAnchor::MiddleCenter;  // Dialog only

        friend bool operator==(const Message&, const Message&) = default;
    };

    // The paths of the pop-ups bound by Init, in binding order (without a slash: under
    // "PromptLayer/Window"; with one: under "Canvas").
    const std::vector<std::string>& PromptLayerPaths() const { return _promptLayerPaths; }

    // Binds the layout under the scene object "Canvas" and initialises every window once:
    // containers, the six tabs, the pop-ups under "PromptLayer/Window" in layout order (each
    // registered as a shared pop-up must be there), the dialogs, then the six navigation buttons.
    void Init();
    // True once Init has bound a canvas.
    bool IsBound() const { return _canvasTransform.alive(); }
    // GameLayerShow(角色).
    void EnterGame();
    // Hides every tab, unselects every button, then shows the given tab and selects its button.
    void GameLayerShow(GameLayerType gameLayerType);
    // Deactivates "Main", activates "Menu".
    void ShowMenu();
    // Activates "Main", deactivates "Menu" and closes a confirmation the menu left open (its
    // answer would act on the game now being played).
    void ShowMain();

    engine::Object* CanvasTransform() const { return _canvasTransform.get(); }
    engine::RectTransform* CanvasRectTransform() const;
    engine::Object* Juese() const { return _juese.get(); }
    engine::Object* juese() const { return _juese.get(); }
    engine::Object* Beibao() const { return _beibao.get(); }
    engine::Object* Wuxue() const { return _wuxue.get(); }
    engine::Object* Dizi() const { return _dizi.get(); }
    engine::Object* Jianghu() const { return _jianghu.get(); }
    // The tab window of a tab, or null when the layout has none.
    UIWindow* TabWindow(GameLayerType type) const;
    // The navigation button of a tab, or null.
    NavBtn* TabButton(GameLayerType type) const;
    // Whether the battle screen ("Main/BattleLayer/BattleWindow") is on screen; the navigation
    // buttons do nothing while it is.
    bool BattleScreenShown() const;
    // The bound window named as its class ("StatusWindow", "JueseWindow", ...), as T; null when absent.
    template <typename T>
    T* Window(const std::string& name) const {
        auto it = _windows.find(name);
        return it == _windows.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    // The bound window of class T, found by its class name; null when absent.
    template <typename T>
    T* Window() const {
        static const std::string name = HoloTypeName<T>();
        return Window<T>(name);
    }
    // Opens the bound window of class T with its Show(args...); nothing when the layout has none.
    template <typename T, typename... Args>
    void ShowWindow(Args&&... args) {
        if (T* window = Window<T>()) window->Show(std::forward<Args>(args)...);
    }

    // Opens the chooser in a mode with obj as the mode's argument; action gets the chosen value.
    void ShowList(ListType listType, ListWindow::ListAction action, std::any obj = {}, bool isItem = false,
                  CancelAction cancelAction = nullptr);
    // The title and text of a piece of equipment's detail pop-up.
    using EquipDescriber = std::function<ItemShown(const EquipItem&)>;
    // Installs how a piece is described (the item screens know the item tables); null forgets it.
    static void SetEquipDescriber(EquipDescriber describer);
    // Opens the equipment detail pop-up "ItemShowWindow" on a piece; nothing without a describer.
    void EquipShow(const EquipItem& equipItem);
    // The Show of the window registered as WindowRole::PlayerNameInput (the new-character window).
    void PlayerNameInput();
    // The Show of the window registered as WindowRole::MenpaiNameInput (the sect-name window).
    void MenpaiNameInput();

    // Error toast (error colours, white text) that hides itself after Param::PromptTime.
    void Error(const std::string& content);
    // Normal toast.
    void Prompt(const std::string& content);
    // Floating text that rises and fades over Param::TextTime.
    void Text(const std::string& content);
    // Message box that stays until the player closes it.
    void Dialog(const std::string& dialogContent, DialogType dialogType = DialogType::Normal,
                TextAnchor textAnchor = TextAnchor::MiddleCenter);
    // Yes/no box: yes runs action(obj), no runs cancelAction when given; the last call replaces a pending one.
    // yes and no are accepted and not displayed (the buttons keep their layout captions).
    void Confirm(const std::string& content, ConfirmCallBack action, std::any obj = {},
                 CancelAction cancelAction = nullptr, const std::string& yes = "确定", const std::string& no = "取消");

    // Every message recorded so far, oldest first (the last 1000).
    const std::vector<Message>& Messages() const { return _messages; }
    // Returns and clears the record.
    std::vector<Message> TakeMessages();
    // True while a confirmation waits for an answer.
    bool HasPendingConfirm() const;
    // Answers the pending confirmation as its yes or no button would; false when none is pending.
    bool AnswerConfirm(bool yes);
    // Closes the pending confirmation without running either of its callbacks.
    void DismissConfirm();

    // The bound dialog-layer windows, or null before Init.
    DialogWindow* GetDialogWindow() const;
    ConfirmWindow* GetConfirmWindow() const;
    PromptWindow* GetPromptWindow() const;
    TextWindow* GetTextWindow() const;

private:
    void Record(Message message);
    void LoadTransform();
    void LoadGameLayer();
    void LoadPromptLayer();
    void LoadNavLayer();

    std::vector<Message> _messages;
    bool _confirmPending = false;
    ConfirmCallBack _confirm;
    CancelAction _cancelAction;
    std::any _obj;

    engine::Ref<engine::Object> _canvasTransform;
    engine::Ref<engine::Object> _mainCanvas;
    engine::Ref<engine::Object> _menuCanvas;
    engine::Ref<engine::Object> _juese, _beibao, _wuxue, _dizi, _jianghu;
    std::array<engine::Ref<UIWindow>, 6> _tabs;
    std::array<engine::Ref<NavBtn>, 6> _navs;
    engine::Ref<engine::Object> _battleScreen;
    std::map<std::string, engine::Ref<UIWindow>> _windows;
    std::vector<std::string> _promptLayerPaths;
    engine::Ref<DialogWindow> _dialogWindow;
    engine::Ref<ConfirmWindow> _confirmWindow;
    engine::Ref<PromptWindow> _promptWindow;
    engine::Ref<TextWindow> _textWindow;
};
