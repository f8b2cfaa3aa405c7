#pragma once
#include <string>
#include <vector>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

class GiftWindow;

// The gift-code input: built-in one-time packs, any other code redeemed through the server.
class CodeWindow : public ModalWindow {
public:
    // Sets the built-in codes from the settings, in pack order (takes effect at the next Init);
    // without any, every code goes to the server.
    static void SetCodes(std::vector<std::string> codes);

    // Finds the field and the reward window, binds the buttons, takes the codes; hides.
    void Init() override;
    // Empties the field, closes a reward window left from before and activates.
    void Show() override;
    // Redeems the trimmed code: a built-in pack, else a request to the server.
    void Submit();
    // Parses a server reply (status "#" content) and grants what it lists; a reply outside the
    // grammar grants nothing and shows a toast.
    void GiftCallBack(const std::string& err, const std::string& body);

    GiftWindow* GetGiftWindow() const { return _giftWindow; }

private:
    // Shows the reward lines (over the input window, opened again when a late reply finds it
    // closed), saves and tells the character tab.
    void Redeemed(const std::string& lines);

    engine::InputField* _inputField = nullptr;
    GiftWindow* _giftWindow = nullptr;
    std::vector<std::string> _codes;
};
