/*
 * Drives the dialog layer: a message box, a yes/no box and two kinds of short-lived texts. Each
 * Init finds the child widgets or loads the template, so it has to run before Show. Toasts and
 * floating texts count their own time in Update; once it is over they emit a hide event carrying
 * themselves, and the listener of the owning window puts them back in its pool for the next
 * request. A confirmation instead holds the callbacks of one request until it is answered,
 * dismissed or replaced.
 */
#include <limits>
#include <utility>
#include <vector>

#include "core/ColorManager.h"
#include "core/ConfirmWindow.h"
#include "core/DialogWindow.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/LayoutBind.h"
#include "core/Param.h"
#include "core/PromptWindow.h"
#include "core/TextWindow.h"

// ---- DialogWindow

void DialogWindow::Init() {
    engine::Object* self = GameObject();
    _content = RequireComponent<engine::Text>(self, "Content/Desc");
    _rectTransform = &RequireObject(self, "Content")->GetRectTransform();
    _textRectTransform = &RequireObject(self, "Content/Desc")->GetRectTransform();
    BindModalClose(self, [this] { Hide(); });
    Hide();
}

void DialogWindow::Show(const std::string& content, DialogType dialogType, TextAnchor textAnchor) {
    // A type that is neither Big nor Normal keeps the heights left by the call before.
    if (dialogType == DialogType::Big) {
        _rectTransform->SetHeight(900.0f);
        _textRectTransform->SetHeight(600.0f);
    } else if (dialogType == DialogType::Normal) {
        _rectTransform->SetHeight(600.0f);
        _textRectTransform->SetHeight(300.0f);
    }
    _content->SetText(content);
    _content->SetAlignment(textAnchor);
    GameObject()->SetActive(true);
}

void DialogWindow::Hide() { GameObject()->SetActive(false); }

// ---- ConfirmWindow

void ConfirmWindow::Init() {
    engine::Object* self = GameObject();
    _content = RequireComponent<engine::Text>(self, "Content/Desc");
    BindButton(self, "Content/YesBtn", [this] { YesClick(); });
    BindButton(self, "Content/NoBtn", [this] { NoClick(); });
    GameObject()->SetActive(false);
}

void ConfirmWindow::Show(const std::string& content, ConfirmCallBack action, std::any obj,
                         std::function<void()> cancelAction, const std::string&, const std::string&) {
    _content->SetText(content);
    // An earlier request still unanswered is dropped here without its cancel callback being run.
    _confirm = std::move(action);
    _cancelAction = std::move(cancelAction);
    _obj = std::move(obj);
    GameObject()->SetActive(true);
}

void ConfirmWindow::YesClick() {
    // Taken out first: the callback may ask the next question.
    auto confirm = std::move(_confirm);
    auto obj = std::move(_obj);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; otherwise
    // a second call could still find something to run.
    _confirm = nullptr;
    _cancelAction = nullptr;
    _obj.reset();
    // Hidden before the callback runs: if the callback calls Show for a further question, hiding
    // afterwards would close that new box.
    GameObject()->SetActive(false);
    if (confirm) confirm(obj);
}

void ConfirmWindow::NoClick() {
    auto cancel = std::move(_cancelAction);
    _confirm = nullptr;
    _cancelAction = nullptr;
    _obj.reset();
    GameObject()->SetActive(false);
    if (cancel) cancel();
}

void ConfirmWindow::Dismiss() {
    _confirm = nullptr;
    _cancelAction = nullptr;
    _obj.reset();
    GameObject()->SetActive(false);
}

bool ConfirmWindow::IsShown() const { return GameObject()->ActiveSelf(); }

// ---- PromptItem and PromptWindow

void PromptItem::Init() {
    engine::Object* self = GameObject();
    _promptImage = RequireComponent<engine::Image>(self, "");
    _promptBorderImage = RequireComponent<engine::Image>(self, "Border");
    _promptText = RequireComponent<engine::Text>(self, "Text");
    Hide();
}

void PromptItem::Show(PromptType promptType, const std::string& content) {
    // A pooled item still holds the time of its last use, which is past the limit, and would hide
    // again on its next update.
    _showTime = 0.0f;
    const ColorManager& colours = ColorManager::Instance();
    if (promptType == PromptType::错误) {
        _promptImage->SetColor(colours.promptErrorColor);
        _promptBorderImage->SetColor(colours.promptErrorBorderColor);
        _promptText->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    } else if (promptType == PromptType::普通) {
        _promptImage->SetColor(colours.promptNormalColor);
        _promptBorderImage->SetColor(colours.promptNormalBorderColor);
        _promptText->SetColor(colours.promptNormalBorderColor);
    }
    _promptText->SetText(content);
    GameObject()->SetActive(true);
    GameObject()->SetAsLastSibling();
}

void PromptItem::Hide() { GameObject()->SetActive(false); }

void PromptItem::Update(float dt) {
    _showTime += dt;
    if (_showTime > Param::PromptTime) {
        // The payload is a plain PromptItem*. std::any_cast matches the exact type, so the
        // listener in PromptWindow would ignore a pointer of another type.
        EventManager::Instance().Emit(EventText::PromptHide, this);
        Hide();
    }
}

void PromptWindow::Init() {
    _promptItemPool.clear();
    _promptItemPrefab = engine::Resources::LoadPrefab("Prefabs/Dialog/PromptItem");
    // Thrown before the subscription is added, so a failed load leaves no new listener behind.
    if (!_promptItemPrefab) throw GameError("PromptWindow: missing template \"Prefabs/Dialog/PromptItem\"");
    _subscriptions.Add(
        EventText::PromptHide, EventManager::Action(this, "PromptHide", [this](const std::string&, const std::any& u) {
            if (auto* const* item = std::any_cast<PromptItem*>(&u)) PromptHide(*item);
        }));
    GameObject()->SetActive(true);
}

PromptItem* PromptWindow::CreatePromptItem() {
    engine::Object* copy = engine::Instantiate(_promptItemPrefab, GameObject());
    auto* item = RequireComponent<PromptItem>(copy, "");
    item->Init();
    return item;
}

void PromptWindow::ShowPromptItem(PromptType promptType, const std::string& content) {
    PromptItem* item = nullptr;
    // Entries whose handle gives null are discarded until a usable item is found or the pool is
    // empty. Items return at the back and leave from the front, so the one waiting longest is
    // reused first.
    while (!item && !_promptItemPool.empty()) {
        item = _promptItemPool.front().get();
        _promptItemPool.pop_front();
    }
    if (!item) item = CreatePromptItem();
    item->Show(promptType, content);
}

void PromptWindow::PromptHide(PromptItem* item) { _promptItemPool.emplace_back(item); }

// ---- TextItem and TextWindow

void TextItem::Init() {
    _text = RequireComponent<engine::Text>(GameObject(), "");
    _rectTransform = &GetRectTransform();
    GameObject()->SetActive(false);
}

void TextItem::Show(const std::string& content, float start) {
    _showTime = 0.0f;
    _start = start;
    _text->SetText(content);
    // Run before the text is activated, so that a reused item does not appear with the faded alpha
    // and raised position of its last use.
    RefreshTextAlphaAndPosition();
    GameObject()->SetActive(true);
    GameObject()->SetAsLastSibling();
}

void TextItem::RefreshTextAlphaAndPosition() {
    engine::Color c = _text->GetColor();
    // Alpha falls from 1 to 0 while the text rises 100 units over TextTime: halfway through, alpha
    // is 0.5 and y is _start + 50.
    c.a = (Param::TextTime - _showTime) / Param::TextTime;
    _text->SetColor(c);
    _rectTransform->SetLocalPosition({0.0f, _start + _showTime * 100.0f / Param::TextTime, 0.0f});
}

float TextItem::Height() const { return _rectTransform->SizeDelta().y; }

void TextItem::Update(float dt) {
    _showTime += dt;
    RefreshTextAlphaAndPosition();
    if (_showTime > Param::TextTime) {
        EventManager::Instance().Emit(EventText::TextHide, this);
        GameObject()->SetActive(false);
    }
}

void TextWindow::Init() {
    _textItemPool.clear();
    _textItemPrefab = engine::Resources::LoadPrefab("Prefabs/Dialog/TextItem");
    if (!_textItemPrefab) throw GameError("TextWindow: missing template \"Prefabs/Dialog/TextItem\"");
    _subscriptions.Add(
        EventText::TextHide, EventManager::Action(this, "TextHide", [this](const std::string&, const std::any& u) {
            if (auto* const* item = std::any_cast<TextItem*>(&u)) TextHide(*item);
        }));
    GameObject()->SetActive(true);
}

TextItem* TextWindow::CreateTextItem() {
    engine::Object* copy = engine::Instantiate(_textItemPrefab, GameObject());
    auto* item = RequireComponent<TextItem>(copy, "");
    item->Init();
    return item;
}

void TextWindow::Show(const std::string& content) {
    TextItem* item = nullptr;
    while (!item && !_textItemPool.empty()) {
        item = _textItemPool.front().get();
        _textItemPool.pop_front();
    }
    if (!item) item = CreateTextItem();
    // Each shown text holds [y - h, y + h] for the middle of a new one of height h.
    std::vector<std::pair<float, float>> held;
    for (TextItem* shown : GameObject()->GetComponentsInChildren<TextItem>(false)) {
        // h is half of both heights together, the distance at which the two texts just touch. With
        // both 40 high and one shown at y = 10, the held range is -30 to 50.
        const float y = shown->GetRectTransform().LocalPosition().y, h = (shown->Height() + item->Height()) * 0.5f;
        held.emplace_back(y - h, y + h);
    }
    const auto freeAt = [&](float y) {
        // Strict comparisons leave the ends of a range free; were they included, each lower end
        // would be blocked by its own range and no start could be found.
        for (const auto& [low, high] : held)
            if (y > low && y < high) return false;
        return true;
    };
    float start = 0.0f;
    if (!freeAt(start)) {
        start = -std::numeric_limits<float>::infinity();
        // Picks the highest free lower end at or below 0. With ranges -30 to 50 and -70 to 10, -30
        // lies inside the second, so the text starts at -70. One is always found: 0 is inside some
        // range, and the lowest of the lower ends is inside none.
        for (const auto& [low, high] : held)
            if (low <= 0.0f && low > start && freeAt(low)) start = low;
    }
    item->Show(content, start);
}

void TextWindow::TextHide(TextItem* item) { _textItemPool.emplace_back(item); }

