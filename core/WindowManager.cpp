#include "core/WindowManager.h"

#include <memory>

namespace {

std::unique_ptr<WindowManager>& Slot() {
    static std::unique_ptr<WindowManager> instance;
    return instance;
}

}  // namespace

WindowManager& WindowManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<WindowManager>();
    return *slot;
}

void WindowManager::ResetInstance() { Slot().reset(); }

void WindowManager::Error(const std::string& content) { _messages.push_back({MessageKind::Error, content}); }

void WindowManager::Prompt(const std::string& content) { _messages.push_back({MessageKind::Prompt, content}); }

void WindowManager::Text(const std::string& content) { _messages.push_back({MessageKind::Text, content}); }

void WindowManager::Dialog(const std::string& dialogContent, DialogType dialogType, TextAnchor textAnchor) {
    _messages.push_back({MessageKind::Dialog, dialogContent, dialogType, textAnchor});
}

void WindowManager::Confirm(const std::string& content, ConfirmCallBack action, std::any obj,
                            CancelAction cancelAction, const std::string& yes, const std::string& no) {
    _messages.push_back({MessageKind::Confirm, content});
    _confirm = std::move(action);
    _obj = std::move(obj);
    _cancelAction = std::move(cancelAction);
    _confirmPending = true;
}

std::vector<WindowManager::Message> WindowManager::TakeMessages() {
    std::vector<Message> out;
    out.swap(_messages);
    return out;
}

bool WindowManager::HasPendingConfirm() const { return _confirmPending; }

bool WindowManager::AnswerConfirm(bool yes) {
    if (!_confirmPending) return false;
    _confirmPending = false;
    // Take the request out first: the callback may ask a new question.
    auto confirm = std::move(_confirm);
    auto cancel = std::move(_cancelAction);
    auto obj = std::move(_obj);
    _confirm = nullptr;
    _cancelAction = nullptr;
    _obj.reset();
    if (yes) {
        if (confirm) confirm(obj);
    } else if (cancel) {
        cancel();
    }
    return true;
}
