#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Widgets.h"

// The yes/no box of the dialog layer; one pending request at a time, the last Show wins.
class ConfirmWindow : public engine::Component {
public:
    // Callback of the yes button, handed the object given to Show.
    using ConfirmCallBack = std::function<void(const std::any& obj)>;

    // Binds "Content/Desc", "Content/YesBtn" and "Content/NoBtn"; hides the box.
    void Init();
    // Sets the text, keeps action, obj and cancelAction (replacing pending ones), shows the box.
    // yesText and noText are not applied: the buttons keep their layout captions.
    void Show(const std::string& content, ConfirmCallBack action, std::any obj, std::function<void()> cancelAction,
              const std::string& yesText, const std::string& noText);
    // Runs the kept callback with the kept object, then hides.
    void YesClick();
    // Runs the kept cancel callback when there is one, then hides.
    void NoClick();
    // Forgets the pending request without running either callback, and hides.
    void Dismiss();
    // True while the box is shown.
    bool IsShown() const;

private:
    engine::Text* _content = nullptr;
    ConfirmCallBack _confirm;
    std::function<void()> _cancelAction;
    std::any _obj;
};
