#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/WindowTypes.h"

// The facade through which every part of the game tells the player something or opens a window.
// It works before any layout is bound: every message is recorded, so headless runs and tests can
// read what the player would have seen (TakeMessages) and answer a pending confirmation.
class WindowManager {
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

    // The one facade of the run.
    static WindowManager& Instance();
    // Drops the instance (tests).
    static void ResetInstance();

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

    // Every message recorded so far, oldest first.
    const std::vector<Message>& Messages() const { return _messages; }
    // Returns and clears the record.
    std::vector<Message> TakeMessages();
    // True while a confirmation waits for an answer.
    bool HasPendingConfirm() const;
    // Answers the pending confirmation as its yes or no button would; false when none is pending.
    bool AnswerConfirm(bool yes);

    WindowManager() = default;
    virtual ~WindowManager() = default;

private:
    std::vector<Message> _messages;
    bool _confirmPending = false;
    ConfirmCallBack _confirm;
    CancelAction _cancelAction;
    std::any _obj;
};
