/*
 * Polls the platform services each frame and builds two overlay panels in code. Each overlay
 * creates its widgets hidden in Awake, and its Update then copies the service's state onto them,
 * so Awake has to run before the first Update. Button taps only inform the service; the panel
 * closes when a later Update sees the changed state.
 */
#include "platform/views/ServiceViews.h"

#include <string>

namespace platform {

namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;

// A child stretched over its parent, inset by `inset` pixels on each side.
Object* Stretched(const std::string& name, Object* parent, float inset = 0.0f) {
    Object* o = Object::Create(name, parent);
    auto& rt = o->GetRectTransform();
    rt.SetAnchors(Vector2{0.0f, 0.0f}, Vector2{1.0f, 1.0f});
    rt.SetAnchoredPosition(Vector2{0.0f, 0.0f});
    // With the anchors on the parent's corners, the size is a difference from the parent's: an
    // inset of 12 gives -24, 12 off each side.
    rt.SetSizeDelta(Vector2{-2.0f * inset, -2.0f * inset});
    return o;
}

// A child of a fixed size at a position relative to the parent's centre.
Object* Placed(const std::string& name, Object* parent, Vector2 position, Vector2 size) {
    Object* o = Object::Create(name, parent);
    auto& rt = o->GetRectTransform();
    rt.SetAnchors(Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f});
    rt.SetAnchoredPosition(position);
    // Both anchors share one point here, so the size delta is the full size.
    rt.SetSizeDelta(size);
    return o;
}

engine::Text* Label(Object* o, const std::string& text, int size) {
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels lie on top of buttons and fields; taps must pass through to what is beneath.
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* MakeButton(const std::string& name, Object* parent, Vector2 position, const std::string& caption) {
    Object* o = Placed(name, parent, position, Vector2{220.0f, 80.0f});
    o->AddComponent<engine::Image>()->SetColor(Color::FromBytes(200, 160, 90));
    auto* button = o->AddComponent<engine::Button>();
    Label(Stretched("Text", o), caption, 32)->SetColor(Color::FromBytes(40, 30, 20));
    return button;
}

Object* DarkPanel(Object* parent) {
    Object* panel = Stretched("Panel", parent);
    panel->AddComponent<engine::Image>()->SetColor(Color::FromBytes(0, 0, 0, 220));  // also swallows taps
    // Only the panel is switched off, not its owner, whose component has to keep updating in order
    // to show it again.
    panel->SetActive(false);
    return panel;
}

// Shows or hides `panel`; a newly shown one moves in front of its owner's siblings.
void Show(Object* owner, Object* panel, bool visible) {
    if (panel->ActiveSelf() == visible) return;
    if (visible) owner->SetAsLastSibling();
    panel->SetActive(visible);
}

}  // namespace

void ServicePump::Bind(HttpClient* http, StoreService* store, AdService* ads) {
    _http = http;
    _store = store;
    _ads = ads;
}

void ServicePump::Update(float dt) {
    // HTTP goes first, so whatever its completions change is already visible to the store and ad
    // polls of the same frame.
    if (_http) _http->Poll();
    if (_store) _store->Poll();
    if (_ads) _ads->Poll(dt);
}

double ServicePump::FrameWorkDue() const {
    // Open requests or queued store results ask for a frame at once (0.0); otherwise the ad
    // service alone decides when the next one is due.
    if ((_http && _http->InFlight() > 0) || (_store && _store->HasQueued())) return 0.0;
    return _ads ? _ads->PollDue() : kNoFrameWork;
}

void AdOverlayView::Bind(DesktopAdService* ads) { _ads = ads; }

void AdOverlayView::Awake() {
    _panel = DarkPanel(GameObject());
    Label(Placed("Title", _panel, Vector2{0.0f, 120.0f}, Vector2{600.0f, 120.0f}), "广告", 96)
        ->SetColor(Color::FromBytes(255, 255, 255));
    _countdown = Label(Placed("Countdown", _panel, Vector2{0.0f, -10.0f}, Vector2{600.0f, 80.0f}), "", 48);
    _countdown->SetColor(Color::FromBytes(230, 230, 230));
    // The service is looked up at the tap, not when the listener is added, so Bind may come after
    // Awake.
    MakeButton("CloseBtn", _panel, Vector2{0.0f, -160.0f}, "关闭")->onClick.AddListener([this] {
        if (_ads) _ads->PressClose();
    });
}

void AdOverlayView::Update(float) {
    const AdOverlay overlay = _ads ? _ads->Overlay() : AdOverlay{};
    // This runs every frame, but Show acts only on a change, so the overlay moves to the front
    // once per opening.
    Show(GameObject(), _panel, overlay.visible);
    if (overlay.visible) _countdown->SetText(std::to_string(overlay.secondsLeft));
}

void StoreLoginPromptView::Bind(DesktopStoreService* store) { _store = store; }

void StoreLoginPromptView::Awake() {
    _panel = DarkPanel(GameObject());
    Label(Placed("Title", _panel, Vector2{0.0f, 140.0f}, Vector2{700.0f, 80.0f}), "创建账号", 48)
        ->SetColor(Color::FromBytes(255, 255, 255));
    Object* field = Placed("Name", _panel, Vector2{0.0f, 30.0f}, Vector2{500.0f, 80.0f});
    field->AddComponent<engine::Image>()->SetColor(Color::FromBytes(250, 245, 235));
    Label(Stretched("Text", field, 12.0f), "", 36)->SetColor(Color::FromBytes(40, 30, 20));
    auto* hint = Label(Stretched("Placeholder", field, 12.0f), "输入名字（可留空）", 30);
    hint->SetColor(Color::FromBytes(150, 140, 130));
    // The input field is added last, when its Text and Placeholder children exist; neither is
    // passed to it here.
    _name = field->AddComponent<engine::InputField>();
    _name->SetCharacterLimit(12);
    // The buttons are 220 wide with centres 260 apart, which leaves a gap of 40.
    MakeButton("OkBtn", _panel, Vector2{-130.0f, -110.0f}, "确定")->onClick.AddListener([this] {
        // The name goes to the service as typed, even when empty, as the hint allows.
        if (_store) _store->SubmitLoginPrompt(_name->GetText());
    });
    MakeButton("CancelBtn", _panel, Vector2{130.0f, -110.0f}, "取消")->onClick.AddListener([this] {
        if (_store) _store->CancelLoginPrompt();
    });
}

void StoreLoginPromptView::Update(float) {
    // Without a bound store the condition is false and the prompt stays hidden.
    Show(GameObject(), _panel, _store && _store->LoginPromptOpen());
}

}  // namespace platform
