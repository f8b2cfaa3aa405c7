#pragma once
#include <any>

#include "core/ModalWindow.h"
#include "engine/Widgets.h"

// The re-roll window of a socket. It is set up with the inlay list, but no screen opens it.
class XilianWindow : public ModalWindow {
public:
    // Finds its three texts, binds the backdrop, choose and re-roll buttons; hides.
    void Init() override;
    // Offers no choice: no screen opens the refining window, so its gem button has nothing to offer.
    void ChooseBaoshi();
    // Keeps the chosen stone's id and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Refuses without a held stone, else emits "XilianClick"; takes and saves nothing.
    void XilianClick();

private:
    void Refresh();

    int _baoshiId = 0;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _baoshiText = nullptr;
    engine::Text* _baoshiDesc = nullptr;
};
