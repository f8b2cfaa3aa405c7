/*
 * Shows the reward text of a redeemed gift code; closing it hides the input window too, when one
 * was given to Init.
 */
#include "screens/world/GiftWindow.h"

#include "core/LayoutBind.h"
#include "screens/world/CodeWindow.h"

void GiftWindow::Init(CodeWindow* codeWindow) {
    _codeWindow = codeWindow;
    _desc = RequireComponent<engine::Text>(GameObject(), "Content/Desc");
    BindModal([this] { Close(); });
    Hide();
}

void GiftWindow::Show(const std::string& content) {
    _desc->SetText(content);
    GameObject()->SetActive(true);
}

void GiftWindow::Close() {
    if (_codeWindow) _codeWindow->Hide();
    Hide();
}
