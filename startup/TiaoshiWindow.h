#pragma once
#include <string>

#include "core/ModalWindow.h"
#include "engine/Object.h"
#include "engine/Widgets.h"
#include "startup/MenuWindow.h"

// The hidden support window: uploads the local save for inspection with a support code.
class TiaoshiWindow : public ModalWindow {
public:
    // Keeps the menu window, binds the input and buttons and hides.
    void Init(MenuWindow* menuWindow);
    // Shows the window.
    void Show() override;
    // Clears the input and hides.
    void Hide() override;

private:
    // Without a local save an error toast; otherwise posts the support code.
    void Submit();
    // A refused code shows the server's message; an accepted one uploads the save's cloud form.
    void ErrorSaveCallBack(const std::string& err, const std::string& body);
    // Success: the server's message as a toast and the window closes; else an error toast.
    void ErrorSaveUploadCallBack(const std::string& err, const std::string& body);
    // The input text trimmed at both ends.
    std::string Code() const;

    engine::Ref<MenuWindow> _menuWindow;
    engine::InputField* _inputField = nullptr;
};
