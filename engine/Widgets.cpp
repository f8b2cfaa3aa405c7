#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Props.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

namespace props {

namespace {
constexpr const char* kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}

const char* TextAnchorName(TextAnchor a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < 9 ? kAnchorNames[i] : "UpperLeft";
}

void Read(const nlohmann::json& p, const char* key, TextAnchor& out) {
    if (!Has(p, key)) return;
    const auto& v = p[key];
    if (v.is_string())
        for (int i = 0; i < 9; ++i)
            if (v.get<std::string>() == kAnchorNames[i]) {
                out = static_cast<TextAnchor>(i);
                return;
            }
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 9) {
        out = static_cast<TextAnchor>(v.get<int>());
        return;
    }
    throw LayoutError(std::string("\"") + key + "\" must be an alignment such as \"MiddleCenter\"");
}

}  // namespace props

namespace {
void Dirty() { SceneManager::MarkLayoutDirty(); }

// Black or white, whichever contrasts more with c (relative luminance as for screen colours).
Color OutlineFor(const Color& c) {
    const auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float l = 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    // Equal contrast with black and white at a luminance of about 0.179.
    return l > 0.179f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
}
}  // namespace

// ---------------------------------------------------------------- Graphic, Image

void Graphic::SetRaycastTarget(bool on) {
    if (on == raycastTarget_) return;
    raycastTarget_ = on;
    Dirty();
}

void Graphic::LoadProperties(const nlohmann::json& p) {
    props::Read(p, "color", color_);
    props::Read(p, "raycastTarget", raycastTarget_);
}

void Graphic::SaveProperties(nlohmann::json& p) const {
    p["color"] = ColorToHex(color_);
    p["raycastTarget"] = raycastTarget_;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    spriteName_ = sprite_ ? sprite_->name : std::string();
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool Image::PaintsOpaque() const {
    if (color().a < 1.0f || fillAmount_ < 1.0f) return false;
    if (spriteName_.empty() && !sprite_) return true;
    if (!sprite_) return false;  // not resolved yet: the first frame draws it
    const Sprite& s = *sprite_;
    return s.shape == Sprite::Shape::Rect && s.png.empty() && s.fill.a >= 1.0f &&
           (s.borderWidth <= 0 || s.border.a <= 0 || s.border.a >= 1.0f);
}

void Image::Draw(Painter& painter) {
    if (!sprite_ && !spriteName_.empty()) sprite_ = EngineSprites::Get(spriteName_);
    Color c = color();
    c.a *= painter.alpha();
    if (c.a <= 0.0f || fillAmount_ <= 0.0f) return;
    const Rect r = rectTransform().WorldRect();
    if (sprite_) {
        painter.DrawSprite(*sprite_, r, c, fillAmount_);
    } else {
        painter.FillRect({r.x, r.y, r.width * fillAmount_, r.height}, c);
    }
}

void Image::LoadProperties(const nlohmann::json& p) {
    Graphic::LoadProperties(p);
    props::Read(p, "sprite", spriteName_);
    float fill = fillAmount_;
    props::Read(p, "fillAmount", fill);
    SetFillAmount(fill);
    sprite_.reset();
}

void Image::SaveProperties(nlohmann::json& p) const {
    Graphic::SaveProperties(p);
    if (!spriteName_.empty()) p["sprite"] = spriteName_;
    p["fillAmount"] = fillAmount_;
}

// ---------------------------------------------------------------- Text

Text::Text() { SetColor(Color::FromBytes(50, 50, 50)); }

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}
void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}
void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}
void Text::SetWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}
void Text::SetBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}
void Text::SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}

void Text::SetFit(TextFit fit) {
    if (fit == fit_) return;
    fit_ = fit;
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
    Dirty();
}

std::vector<TextRun> Text::Runs() const {
    if (!richText_) return text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, color(), fontSize_, bold_}};
    return ParseRichText(text_, color(), fontSize_, bold_);
}

const TextLayout& Text::Layout() const {
    const Vector2 size = gameObject() ? rectTransform().size() : Vector2{};
    const float width = size.x;
    const float height = fit_ == TextFit::Overflow ? 0.0f : size.y;
    if (!layoutValid_ || width != layoutWidth_ || height != layoutHeight_ || !(color() == layoutColor_)) {
        layout_ = FitText(Runs(), width, height, wrap_, lineSpacing_, fit_, CurrentFontMetrics());
        layoutWidth_ = width;
        layoutHeight_ = height;
        layoutColor_ = color();
        layoutValid_ = true;
    }
    return layout_;
}

float Text::preferredHeight() const { return Layout().height; }

float Text::preferredWidth() const {
    // Layout groups ask on every pass; a long log is laid out once per change, not per frame.
    FontMetrics& metrics = CurrentFontMetrics();
    if (preferredWidth_ < 0.0f || preferredMetrics_ != &metrics) {
        preferredWidth_ = LayoutText(Runs(), 0.0f, false, lineSpacing_, metrics).width;
        preferredMetrics_ = &metrics;
    }
    return preferredWidth_;
}

void Text::Draw(Painter& painter) {
    if (text_.empty()) return;
    const Rect r = rectTransform().WorldRect();
    if (painter.Culled(r)) return;
    const float a = painter.alpha() * color().a;
    if (a <= 0.0f) return;
    const TextLayout& layout = Layout();
    if (outline_.a > 0.0f || autoOutline_) {
        TextLayout ring = layout;
        for (auto& line : ring.lines)
            for (auto& run : line.runs) {
                Color c = autoOutline_ ? OutlineFor(run.run.color) : outline_;
                c.a *= painter.alpha() * (autoOutline_ ? run.run.color.a : 1.0f);
                run.run.color = c;
            }
        constexpr float d = 3.0f;  // design units: about 1.5 pixels at 540 wide
        constexpr float kOffsets[8][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (const auto& o : kOffsets) painter.DrawText(ring, {r.x + o[0], r.y + o[1], r.width, r.height}, alignment_);
    }
    if (a >= 1.0f) {
        painter.DrawText(layout, r, alignment_);
        return;
    }
    TextLayout faded = layout;
    for (auto& line : faded.lines)
        for (auto& run : line.runs) run.run.color.a *= (run.run.color == color() ? painter.alpha() : a);
    painter.DrawText(faded, r, alignment_);
}

void Text::LoadProperties(const nlohmann::json& p) {
    Graphic::LoadProperties(p);
    props::Read(p, "text", text_);
    props::Read(p, "fontSize", fontSize_);
    props::Read(p, "alignment", alignment_);
    props::Read(p, "richText", richText_);
    props::Read(p, "wrap", wrap_);
    props::Read(p, "bold", bold_);
    props::Read(p, "lineSpacing", lineSpacing_);
    if (props::Has(p, "fit")) {
        const auto& v = p["fit"];
        static const std::pair<const char*, TextFit> kFits[] = {
            {"Overflow", TextFit::Overflow}, {"Shrink", TextFit::Shrink}, {"Ellipsis", TextFit::Ellipsis}};
        bool known = false;
        for (const auto& [name, fit] : kFits)
            if (v.is_string() && v.get<std::string>() == name) {
                fit_ = fit;
                known = true;
            }
        if (!known) throw LayoutError("\"fit\" must be \"Overflow\", \"Shrink\" or \"Ellipsis\"");
    }
    if (props::Has(p, "outline") && p["outline"].is_string() && p["outline"].get<std::string>() == "auto") {
        autoOutline_ = true;
    } else {
        props::Read(p, "outline", outline_);
    }
    layoutValid_ = false;
    preferredWidth_ = -1.0f;
}

void Text::SaveProperties(nlohmann::json& p) const {
    Graphic::SaveProperties(p);
    p["text"] = text_;
    p["fontSize"] = fontSize_;
    p["alignment"] = props::TextAnchorName(alignment_);
    p["richText"] = richText_;
    p["wrap"] = wrap_;
    p["bold"] = bold_;
    p["lineSpacing"] = lineSpacing_;
    static const char* const kFitNames[] = {"Overflow", "Shrink", "Ellipsis"};
    p["fit"] = kFitNames[static_cast<int>(fit_)];
    if (autoOutline_) p["outline"] = "auto";
    else if (outline_.a > 0.0f) p["outline"] = ColorToHex(outline_);
}

// ---------------------------------------------------------------- CanvasGroup, Selectable

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (on == blocksRaycasts_) return;
    blocksRaycasts_ = on;
    Dirty();
}

void CanvasGroup::LoadProperties(const nlohmann::json& p) {
    float a = alpha_;
    props::Read(p, "alpha", a);
    SetAlpha(a);
    props::Read(p, "interactable", interactable_);
    props::Read(p, "blocksRaycasts", blocksRaycasts_);
}

void CanvasGroup::SaveProperties(nlohmann::json& p) const {
    p["alpha"] = alpha_;
    p["interactable"] = interactable_;
    p["blocksRaycasts"] = blocksRaycasts_;
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const Object* o = gameObject(); o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable()) return false;
    return true;
}

void Selectable::LoadProperties(const nlohmann::json& p) { props::Read(p, "interactable", interactable_); }
void Selectable::SaveProperties(nlohmann::json& p) const { p["interactable"] = interactable_; }

// ---------------------------------------------------------------- Button

Text* Button::Label() const {
    Object* t = gameObject()->Find("Text");
    return t ? t->GetComponent<Text>() : nullptr;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

// ---------------------------------------------------------------- Toggle, ToggleGroup

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    const auto list = toggles_;
    for (const auto& t : list)
        if (Toggle* other = t.get(); other && other != toggle && other->isOn()) other->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t.alive() || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : toggles_)
        if (t.get() && t.get()->isOn()) return true;
    return false;
}

void ToggleGroup::LoadProperties(const nlohmann::json& p) { props::Read(p, "allowSwitchOff", allowSwitchOff_); }
void ToggleGroup::SaveProperties(nlohmann::json& p) const { p["allowSwitchOff"] = allowSwitchOff_; }

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Awake() {
    if (!groupPath_.empty() && gameObject()->parent())
        if (auto* g = gameObject()->parent()->GetComponentInParent<ToggleGroup>()) SetGroup(g);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::ShowGraphic() {
    if (!gameObject()) return;
    Object* g = gameObject()->Find(graphicPath_);
    if (!g || g == gameObject()) return;
    if (auto* graphic = g->GetComponent<Graphic>())
        graphic->SetEnabled(isOn_);
    else
        g->SetActive(isOn_);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on)
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_.get() && !group_.get()->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::LoadProperties(const nlohmann::json& p) {
    Selectable::LoadProperties(p);
    props::Read(p, "isOn", isOn_);
    props::Read(p, "graphic", graphicPath_);
    bool inGroup = false;
    props::Read(p, "group", inGroup);
    groupPath_ = inGroup ? ".." : "";
}

void Toggle::SaveProperties(nlohmann::json& p) const {
    Selectable::SaveProperties(p);
    p["isOn"] = isOn_;
    p["graphic"] = graphicPath_;
    p["group"] = group_.alive();
}

// ---------------------------------------------------------------- InputField

namespace {
Text* TextAt(const Object* o, const std::string& path) {
    if (path.empty()) return nullptr;
    Object* t = o->Find(path);
    return t ? t->GetComponent<Text>() : nullptr;
}

std::string Join(const std::vector<std::string>& cps, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < cps.size(); ++i) s += cps[i];
    return s;
}
}  // namespace

bool InputField::isFocused() const { return Input::focused() == gameObject(); }

void InputField::SetTextWithoutNotify(const std::string& text) {
    std::vector<std::string> cps = SplitCodePoints(text);
    if (characterLimit_ > 0 && static_cast<int>(cps.size()) > characterLimit_) cps.resize(static_cast<std::size_t>(characterLimit_));
    text_ = Join(cps, 0, cps.size());
    caret_ = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    if (!isFocused()) caret_ = static_cast<int>(cps.size());
    Refresh();
}

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    SetTextWithoutNotify(text_);
}

void InputField::SetCaretPosition(int pos) { caret_ = std::clamp(pos, 0, CodePointCount(text_)); }

void InputField::ActivateInputField() {
    caret_ = CodePointCount(text_);
    Input::SetFocus(gameObject());
}

void InputField::DeactivateInputField() {
    if (isFocused()) Input::SetFocus(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable() && !isFocused()) ActivateInputField();
}

void InputField::OnTextInput(const std::string& utf8) {
    composition_.clear();
    std::vector<std::string> cps = SplitCodePoints(text_);
    std::vector<std::string> add;
    for (std::string& cp : SplitCodePoints(utf8))
        if (!(cp.size() == 1 && static_cast<unsigned char>(cp[0]) < 0x20)) add.push_back(std::move(cp));
    if (characterLimit_ > 0) {
        const int room = characterLimit_ - static_cast<int>(cps.size());
        if (room <= 0) add.clear();
        else if (static_cast<int>(add.size()) > room) add.resize(static_cast<std::size_t>(room));
    }
    if (add.empty()) {
        Refresh();
        return;
    }
    caret_ = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    cps.insert(cps.begin() + caret_, add.begin(), add.end());
    caret_ += static_cast<int>(add.size());
    text_ = Join(cps, 0, cps.size());
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::OnTextEditing(const std::string& composition) {
    composition_ = composition;
    Refresh();
}

void InputField::OnKey(int key) {
    std::vector<std::string> cps = SplitCodePoints(text_);
    const int n = static_cast<int>(cps.size());
    caret_ = std::clamp(caret_, 0, n);
    switch (static_cast<Key>(key)) {
        case Key::Backspace:
            if (!composition_.empty() || caret_ == 0) return;
            cps.erase(cps.begin() + caret_ - 1);
            --caret_;
            break;
        case Key::Delete:
            if (!composition_.empty() || caret_ >= n) return;
            cps.erase(cps.begin() + caret_);
            break;
        case Key::Left: caret_ = std::max(0, caret_ - 1); Refresh(); return;
        case Key::Right: caret_ = std::min(n, caret_ + 1); Refresh(); return;
        case Key::Home: caret_ = 0; Refresh(); return;
        case Key::End: caret_ = n; Refresh(); return;
        case Key::Enter:
        case Key::Escape: DeactivateInputField(); return;
    }
    text_ = Join(cps, 0, cps.size());
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::OnFocusLost() {
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::Start() { Refresh(); }

void InputField::Refresh() {
    if (!gameObject()) return;
    if (Text* t = TextAt(gameObject(), textPath_)) {
        t->SetRichText(false);
        if (composition_.empty()) {
            t->SetText(text_);
        } else {
            const auto cps = SplitCodePoints(text_);
            const auto at = static_cast<std::size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size())));
            t->SetText(Join(cps, 0, at) + composition_ + Join(cps, at, cps.size()));
        }
    }
    if (Object* ph = gameObject()->Find(placeholderPath_); ph && !placeholderPath_.empty())
        ph->SetActive(text_.empty() && composition_.empty());
    if (characterLimit_ > 0 && !counterPath_.empty())
        if (Text* counter = TextAt(gameObject(), counterPath_))
            counter->SetText(std::to_string(CodePointCount(text_)) + "/" + std::to_string(characterLimit_));
}

void InputField::Draw(Painter& painter) {
    if (!isFocused()) return;
    Text* t = TextAt(gameObject(), textPath_);
    if (!t || !t->gameObject()->activeInHierarchy()) return;
    const auto cps = SplitCodePoints(text_);
    const auto at = static_cast<std::size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size())));
    const std::string before = Join(cps, 0, at) + composition_;
    const float w = CurrentFontMetrics().Width(before, t->fontSize(), t->bold());
    const Rect r = t->rectTransform().WorldRect();
    const TextLayout& layout = t->Layout();
    const int col = static_cast<int>(t->alignment()) % 3;
    const float lineWidth = layout.lines.empty() ? 0.0f : layout.lines[0].width;
    const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - lineWidth) / 2 : r.xMax() - lineWidth;
    const float h = static_cast<float>(t->fontSize()) * 1.1f;
    const int row = static_cast<int>(t->alignment()) / 3;
    const float y0 = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    Color c = t->color();
    c.a *= painter.alpha();
    painter.FillRect({x0 + w, y0, 3.0f, h}, c);
}

void InputField::LoadProperties(const nlohmann::json& p) {
    Selectable::LoadProperties(p);
    props::Read(p, "text", text_);
    props::Read(p, "characterLimit", characterLimit_);
    props::Read(p, "textComponent", textPath_);
    props::Read(p, "placeholder", placeholderPath_);
    props::Read(p, "counter", counterPath_);
    caret_ = CodePointCount(text_);
}

void InputField::SaveProperties(nlohmann::json& p) const {
    Selectable::SaveProperties(p);
    p["text"] = text_;
    p["characterLimit"] = characterLimit_;
    p["textComponent"] = textPath_;
    p["placeholder"] = placeholderPath_;
    p["counter"] = counterPath_;
}

// ---------------------------------------------------------------- Dropdown

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!gameObject()) return;
    if (Text* t = TextAt(gameObject(), captionPath_))
        t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)] : "");
}

bool Dropdown::IsExpanded() const { return list_.alive(); }

void Dropdown::Show() {
    if (IsExpanded() || options_.empty()) return;
    // A screen-wide blocker closes the list; the list lies under the dropdown.
    Object* root = gameObject();
    while (root->parent()) root = root->parent();
    Object* blocker = Object::Create("Dropdown List", root);
    RectTransform& br = blocker->rectTransform();
    br.SetAnchors({0, 0}, {1, 1});
    br.SetSizeDelta({0, 0});
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    const Rect mine = rectTransform().WorldRect();
    const float rowH = std::max(60.0f, mine.height);
    Object* list = Object::Create("List", blocker);
    list->AddComponent<Image>()->SetColor(Color::FromBytes(40, 40, 48));
    RectTransform& lr = list->rectTransform();
    lr.SetPivot({0, 1});
    lr.SetSizeDelta({mine.width, rowH * static_cast<float>(options_.size())});
    lr.SetPosition({mine.x, mine.y, 0});
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Object* row = Object::Create("Item " + std::to_string(i), list);
        RectTransform& rr = row->rectTransform();
        rr.SetAnchors({0, 1}, {1, 1});
        rr.SetPivot({0.5f, 1});
        rr.SetSizeDelta({0, rowH});
        rr.SetAnchoredPosition({0, -rowH * static_cast<float>(i)});
        row->AddComponent<Image>()->SetColor(static_cast<int>(i) == value_ ? Color::FromBytes(80, 70, 50)
                                                                           : Color::FromBytes(40, 40, 48));
        const int index = static_cast<int>(i);
        row->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        Object* label = Object::Create("Text", row);
        label->rectTransform().SetAnchors({0, 0}, {1, 1});
        label->rectTransform().SetSizeDelta({-20, 0});
        Text* t = label->AddComponent<Text>();
        t->SetText(options_[i]);
        t->SetColor({1, 1, 1, 1});
        t->SetAlignment(TextAnchor::MiddleLeft);
        t->SetRaycastTarget(false);
        if (Text* caption = TextAt(gameObject(), captionPath_)) t->SetFontSize(caption->fontSize());
    }
    list_ = blocker;
}

void Dropdown::Hide() {
    if (Object* l = list_.get()) Object::Destroy(l);
    list_ = Ref<Object>();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Start() { RefreshShownValue(); }
void Dropdown::OnDisable() { Hide(); }

void Dropdown::LoadProperties(const nlohmann::json& p) {
    Selectable::LoadProperties(p);
    if (props::Has(p, "options")) {
        if (!p["options"].is_array()) throw LayoutError("\"options\" must be a list of texts");
        options_.clear();
        for (const auto& o : p["options"]) {
            if (!o.is_string()) throw LayoutError("\"options\" must be a list of texts");
            options_.push_back(o.get<std::string>());
        }
    }
    props::Read(p, "value", value_);
    props::Read(p, "caption", captionPath_);
}

void Dropdown::SaveProperties(nlohmann::json& p) const {
    Selectable::SaveProperties(p);
    p["options"] = options_;
    p["value"] = value_;
    p["caption"] = captionPath_;
}

// ---------------------------------------------------------------- ScrollRect

namespace {
// Below this speed (content units per second) a glide ends.
constexpr float kStopSpeed = 1.0f;
}  // namespace

Object* ScrollRect::content() const { return gameObject()->Find(contentPath_); }

Object* ScrollRect::viewport() const {
    Object* v = viewportPath_.empty() ? nullptr : gameObject()->Find(viewportPath_);
    return v ? v : gameObject();
}

float ScrollRect::Overshoot(float contentY) const {
    Object* c = content();
    if (!c) return 0;
    const Rect view = viewport()->rectTransform().WorldRect();
    const Rect cr = c->rectTransform().WorldRect();
    const float scale = c->rectTransform().lossyScale().y == 0 ? 1 : c->rectTransform().lossyScale().y;
    const float shift = (contentY - c->rectTransform().anchoredPosition().y) * scale;
    const float top = cr.yMax() + shift, bottom = cr.y + shift;
    if (cr.height <= view.height) return (top - view.yMax()) / scale;
    if (top < view.yMax()) return (top - view.yMax()) / scale;
    if (bottom > view.y) return (bottom - view.y) / scale;
    return 0;
}

float ScrollRect::MaxOffset() const {
    Object* c = content();
    if (!c) return 0;
    return std::max(0.0f, c->rectTransform().WorldRect().height - viewport()->rectTransform().WorldRect().height);
}

void ScrollRect::MoveContentTo(float y) {
    Object* c = content();
    if (!c) return;
    const Vector2 p = c->rectTransform().anchoredPosition();
    if (p.y == y) return;
    c->rectTransform().SetAnchoredPosition({p.x, y});
    onValueChanged.Invoke({0, verticalNormalizedPosition()});
}

float ScrollRect::verticalNormalizedPosition() const {
    RunLayout();
    Object* c = content();
    if (!c) return 1;
    const float range = MaxOffset();
    if (range <= 0) return 1;
    const Rect view = viewport()->rectTransform().WorldRect();
    const float scrolled = c->rectTransform().WorldRect().yMax() - view.yMax();
    return 1.0f - scrolled / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RunLayout();
    Object* c = content();
    if (!c) return;
    const float range = MaxOffset();
    const Rect view = viewport()->rectTransform().WorldRect();
    const float target = view.yMax() + (1.0f - std::clamp(value, 0.0f, 1.0f)) * range;
    const float scale = c->rectTransform().lossyScale().y == 0 ? 1 : c->rectTransform().lossyScale().y;
    const float now = c->rectTransform().WorldRect().yMax();
    MoveContentTo(c->rectTransform().anchoredPosition().y + (target - now) / scale);
}

void ScrollRect::StopMovement() {
    dragging_ = false;
    velocityY_ = 0;
    releasedThisFrame_ = false;
}

void ScrollRect::SetInertia(bool on) {
    inertia_ = on;
    if (!on) velocityY_ = 0;
}

void ScrollRect::SetDecelerationRate(float rate) { decelerationRate_ = std::clamp(rate, 0.0f, 1.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    Object* c = content();
    if (!c || !vertical_) return;
    dragging_ = true;
    dragStartContentY_ = c->rectTransform().anchoredPosition().y;
    lastContentY_ = dragStartContentY_;
    velocityY_ = 0;
    releasedThisFrame_ = false;
    // From where the press began, so the movement before the drag threshold is not lost.
    dragStartPointerY_ = Screen::ScreenToCanvas(e.pressPosition).y;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    Object* c = content();
    if (!c) return;
    const float scale = c->rectTransform().lossyScale().y == 0 ? 1 : c->rectTransform().lossyScale().y;
    float y = dragStartContentY_ + (Screen::ScreenToCanvas(e.position).y - dragStartPointerY_) / scale;
    const float o = Overshoot(y);
    if (movementType_ == MovementType::Clamped) y -= o;
    else if (movementType_ == MovementType::Elastic) y -= o * 0.5f;
    MoveContentTo(y);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia_) velocityY_ = 0;
    releasedThisFrame_ = velocityY_ != 0;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    Object* c = content();
    if (!c || !vertical_) return;
    float y = c->rectTransform().anchoredPosition().y - e.scrollDelta * scrollSensitivity_;
    if (movementType_ != MovementType::Unrestricted) y -= Overshoot(y);
    MoveContentTo(y);
}

void ScrollRect::Update(float dt) {
    Object* c = content();
    if (!c || !vertical_) return;
    float y = c->rectTransform().anchoredPosition().y;
    if (dragging_) {
        // The finger's speed, smoothed over the last frames so one uneven frame does not decide the flick.
        if (inertia_ && dt > 0) {
            const float now = (y - lastContentY_) / dt;
            velocityY_ += (now - velocityY_) * std::min(1.0f, dt * 10.0f);
        }
        lastContentY_ = y;
        return;
    }
    // Share of an overshoot (and of the glide speed out there) the spring takes away this frame.
    const float spring = 1.0f - std::exp(-dt / std::max(0.01f, elasticity_) * 2.0f);
    if (releasedThisFrame_) {
        releasedThisFrame_ = false;
    } else if (velocityY_ != 0.0f && dt > 0) {
        const bool outside = movementType_ == MovementType::Elastic && Overshoot(y) != 0.0f;
        velocityY_ *= outside ? 1.0f - spring : std::pow(decelerationRate_, dt);
        if (std::fabs(velocityY_) < kStopSpeed) velocityY_ = 0;
        y += velocityY_ * dt;
    }
    const float o = Overshoot(y);
    if (o != 0.0f) {
        if (movementType_ == MovementType::Clamped) {
            y -= o;
            velocityY_ = 0;
        } else if (movementType_ == MovementType::Elastic) {
            y -= std::fabs(o) < 0.5f ? o : o * spring;
        }
    }
    MoveContentTo(y);
}

void ScrollRect::LoadProperties(const nlohmann::json& p) {
    props::Read(p, "content", contentPath_);
    props::Read(p, "viewport", viewportPath_);
    props::Read(p, "vertical", vertical_);
    props::Read(p, "horizontal", horizontal_);
    props::ReadEnum(p, "movementType", movementType_, 2);
    props::Read(p, "elasticity", elasticity_);
    props::Read(p, "scrollSensitivity", scrollSensitivity_);
    bool inertia = inertia_;
    props::Read(p, "inertia", inertia);
    SetInertia(inertia);
    float rate = decelerationRate_;
    props::Read(p, "decelerationRate", rate);
    SetDecelerationRate(rate);
}

void ScrollRect::SaveProperties(nlohmann::json& p) const {
    p["content"] = contentPath_;
    p["viewport"] = viewportPath_;
    p["vertical"] = vertical_;
    p["horizontal"] = horizontal_;
    p["movementType"] = static_cast<int>(movementType_);
    p["elasticity"] = elasticity_;
    p["scrollSensitivity"] = scrollSensitivity_;
    p["inertia"] = inertia_;
    p["decelerationRate"] = decelerationRate_;
}

// ---------------------------------------------------------------- layout components (properties)

void LayoutElement::LoadProperties(const nlohmann::json& p) {
    props::Read(p, "ignoreLayout", ignoreLayout);
    props::Read(p, "preferredWidth", preferredWidth);
    props::Read(p, "preferredHeight", preferredHeight);
}

void LayoutElement::SaveProperties(nlohmann::json& p) const {
    p["ignoreLayout"] = ignoreLayout;
    p["preferredWidth"] = preferredWidth;
    p["preferredHeight"] = preferredHeight;
}

void LayoutGroup::SetDirty() { Dirty(); }

void LayoutGroup::LoadProperties(const nlohmann::json& p) {
    if (props::Has(p, "padding")) {
        const auto& v = p["padding"];
        if (!v.is_array() || v.size() != 4) throw LayoutError("\"padding\" must be [left, right, top, bottom]");
        padding = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    props::Read(p, "childAlignment", childAlignment);
}

void LayoutGroup::SaveProperties(nlohmann::json& p) const {
    p["padding"] = {padding.left, padding.right, padding.top, padding.bottom};
    p["childAlignment"] = props::TextAnchorName(childAlignment);
}

void HorizontalOrVerticalLayoutGroup::LoadProperties(const nlohmann::json& p) {
    LayoutGroup::LoadProperties(p);
    props::Read(p, "spacing", spacing);
    props::Read(p, "childControlWidth", childControlWidth);
    props::Read(p, "childControlHeight", childControlHeight);
    props::Read(p, "childForceExpandWidth", childForceExpandWidth);
    props::Read(p, "childForceExpandHeight", childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::SaveProperties(nlohmann::json& p) const {
    LayoutGroup::SaveProperties(p);
    p["spacing"] = spacing;
    p["childControlWidth"] = childControlWidth;
    p["childControlHeight"] = childControlHeight;
    p["childForceExpandWidth"] = childForceExpandWidth;
    p["childForceExpandHeight"] = childForceExpandHeight;
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize = size;
    Dirty();
}

void GridLayoutGroup::LoadProperties(const nlohmann::json& p) {
    LayoutGroup::LoadProperties(p);
    props::Read(p, "cellSize", cellSize);
    props::Read(p, "spacing", spacing);
    props::ReadEnum(p, "constraint", constraint, 2);
    props::Read(p, "constraintCount", constraintCount);
}

void GridLayoutGroup::SaveProperties(nlohmann::json& p) const {
    LayoutGroup::SaveProperties(p);
    p["cellSize"] = {cellSize.x, cellSize.y};
    p["spacing"] = {spacing.x, spacing.y};
    p["constraint"] = static_cast<int>(constraint);
    p["constraintCount"] = constraintCount;
}

void ContentSizeFitter::LoadProperties(const nlohmann::json& p) {
    props::ReadEnum(p, "horizontalFit", horizontalFit, 2);
    props::ReadEnum(p, "verticalFit", verticalFit, 2);
}

void ContentSizeFitter::SaveProperties(nlohmann::json& p) const {
    p["horizontalFit"] = static_cast<int>(horizontalFit);
    p["verticalFit"] = static_cast<int>(verticalFit);
}

// ---------------------------------------------------------------- EventTrigger

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    auto entry = std::make_shared<Entry>();
    entry->eventID = type;
    entry->callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    const auto list = triggers;
    for (const auto& entry : list)
        if (entry->eventID == type) entry->callback.Invoke(e);
}

// ---------------------------------------------------------------- sprites, registry

namespace {
std::shared_ptr<SpriteAtlas>& AtlasSlot() {
    static std::shared_ptr<SpriteAtlas> atlas;
    return atlas;
}
bool& AtlasTried() {
    static bool tried = false;
    return tried;
}
}  // namespace

std::shared_ptr<const Sprite> EngineSprites::Get(const std::string& name) {
    if (!AtlasSlot() && !AtlasTried()) {
        AtlasTried() = true;
        try {
            AtlasSlot() = SpriteAtlas::Load("Textures/SpriteAtlas");
        } catch (const std::exception& e) {
            Debug::LogWarning(e.what());
        }
    }
    return AtlasSlot() ? AtlasSlot()->Get(name) : nullptr;
}

void EngineSprites::SetAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    AtlasSlot() = std::move(atlas);
    AtlasTried() = false;
}

void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<Canvas>("Canvas");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask2D>("RectMask2D");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<InputField>("InputField");
    r.Register<Dropdown>("Dropdown");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<ContentSizeFitter>("ContentSizeFitter");
    r.Register<EventTrigger>("EventTrigger");
}

}  // namespace engine
