/*
 * Implements the UI components: how they draw, load and save their properties, and answer pointer,
 * key and text input. Composite widgets find their parts by path and push their state into them,
 * as InputField and Dropdown do with a Text and Toggle with its graphic. Text caches its layout,
 * preferred width and outline ring, so a change to what it shows has to invalidate them. Change
 * events are raised after the new state is stored, so listeners read the new value. ScrollRect
 * moves its content from drags, the wheel and a per-frame glide, all through one method.
 */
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
// Indexed by the value of TextAnchor, so the order must follow the enum: MiddleCenter is 4 and
// stands fifth.
constexpr const char* kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
}

const char* TextAnchorName(TextAnchor a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < 9 ? kAnchorNames[i] : "UpperLeft";
}

// Accepts a name or a whole number from 0 to 8. Without the key, out keeps its value; anything
// else throws, and so does 4.0, because JSON holds it as a floating-point number.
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

// Relative luminance as for screen colours.
float Luminance(const Color& c) {
    // Undoes the screen's gamma curve, so that the weights below apply to linear light. The
    // weights add up to 1, so white gives 1 and black 0.
    const auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// Black or white, whichever contrasts more with c.
Color OutlineFor(const Color& c) {
    // Equal contrast with black and white at a luminance of about 0.179.
    return Luminance(c) > 0.179f ? Color{0.0f, 0.0f, 0.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
}

// Whether c falls under 4.5:1 on the game's dark panels (about #1C1C1C, luminance 0.012).
bool DimOnDark(const Color& c) { return Luminance(c) < 0.23f; }

// The rectangle the lines of layout take inside r as Painter::DrawText places them, with a margin
// of a fifth of the size at the sides and a tenth above and below.
Rect PlateRect(const TextLayout& layout, const Rect& r, TextAnchor alignment, float size) {
    // The anchors count row by row in threes: MiddleRight is 5, which gives column 2 and row 1.
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // The top edge of the block of lines, with y growing upwards. In a rectangle from 0 to 100 a
    // layout 40 high has its top at 100, 70 or 40 for the three rows.
    float top = r.YMax();
    if (row == 1) top = r.YMax() - (r.height - layout.height) * 0.5f;
    else if (row == 2) top = r.y + layout.height;
    // The edges start swapped so that the first line replaces both. Without a line the width could
    // come out negative, so Draw asks for a plate only when the layout has lines.
    float left = r.XMax(), right = r.x;
    for (const TextLine& line : layout.lines) {
        float x = r.x;
        if (col == 1) x = r.x + (r.width - line.width) * 0.5f;
        else if (col == 2) x = r.XMax() - line.width;
        left = std::min(left, x);
        right = std::max(right, x + line.width);
    }
    const float mx = size * 0.2f, my = size * 0.1f;
    return {left - mx, top - layout.height - my, right - left + 2 * mx, layout.height + 2 * my};
}
}  // namespace

// ---------------------------------------------------------------- Graphic, Image

void Graphic::SetRaycastTarget(bool on) {
    if (on == _raycastTarget) return;
    _raycastTarget = on;
    Dirty();
}

void Graphic::LoadProperties(const nlohmann::json& p) {
    props::Read(p, "color", _color);
    props::Read(p, "raycastTarget", _raycastTarget);
}

void Graphic::SaveProperties(nlohmann::json& p) const {
    p["color"] = ColorToHex(_color);
    p["raycastTarget"] = _raycastTarget;
}

// The name is kept beside the sprite because SaveProperties writes the name. A null sprite clears
// both, and Draw then fills a plain rectangle.
void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    _spriteName = _sprite ? _sprite->name : std::string();
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Tells whether the image covers its whole rectangle without letting anything through, and answers
// false when that is not certain. It looks at the image's own colour alone, while Draw also
// multiplies in the painter's alpha.
bool Image::PaintsOpaque() const {
    if (GetColor().a < 1.0f || _fillAmount < 1.0f) return false;
    // With neither name nor sprite Draw fills a plain rectangle, and the colour's alpha was tested
    // above.
    if (_spriteName.empty() && !_sprite) return true;
    if (!_sprite) return false;  // not resolved yet: the first frame draws it
    const Sprite& s = *_sprite;
    // Other shapes and PNG sprites count as not opaque. A border of no width or with zero alpha
    // does not matter, but a half transparent one does.
    return s.shape == Sprite::Shape::Rect && s.png.empty() && s.fill.a >= 1.0f &&
           (s.borderWidth <= 0 || s.border.a <= 0 || s.border.a >= 1.0f);
}

void Image::Draw(Painter& painter) {
    // The name is resolved on drawing, not on loading. While the lookup gives null, the plain fill
    // below is drawn and the next Draw asks again.
    if (!_sprite && !_spriteName.empty()) _sprite = EngineSprites::Get(_spriteName);
    Color c = GetColor();
    c.a *= painter.Alpha();
    if (c.a <= 0.0f || _fillAmount <= 0.0f) return;
    const Rect r = GetRectTransform().WorldRect();
    if (_sprite) {
        painter.DrawSprite(*_sprite, r, c, _fillAmount);
    } else {
        // Fills from the left: a width of 200 with an amount of 0.25 paints 50.
        painter.FillRect({r.x, r.y, r.width * _fillAmount, r.height}, c);
    }
}

void Image::LoadProperties(const nlohmann::json& p) {
    Graphic::LoadProperties(p);
    props::Read(p, "sprite", _spriteName);
    // Read into a local and passed through the setter, so a loaded amount is clamped too: 1.5
    // becomes 1.
    float fill = _fillAmount;
    props::Read(p, "fillAmount", fill);
    SetFillAmount(fill);
    // Drops the sprite of the former name, so the next Draw looks up the one just read.
    _sprite.reset();
}

void Image::SaveProperties(nlohmann::json& p) const {
    Graphic::SaveProperties(p);
    if (!_spriteName.empty()) p["sprite"] = _spriteName;
    p["fillAmount"] = _fillAmount;
}

// ---------------------------------------------------------------- Text

Text::Text() { SetColor(Color::FromBytes(50, 50, 50)); }

// The other Text setters follow the same pattern. An equal value returns early and costs no new
// layout; a change drops the cached layout, marks the preferred width unknown with -1 and marks
// the scene's layout dirty, since the text's size may differ. The ring needs no reset, as it
// follows the layout's serial number.
void Text::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}
void Text::SetFontSize(int size) {
    if (size == _fontSize) return;
    _fontSize = size;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}
void Text::SetRichText(bool on) {
    if (on == _richText) return;
    _richText = on;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}
void Text::SetWrap(bool on) {
    if (on == _wrap) return;
    _wrap = on;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}
void Text::SetBold(bool on) {
    if (on == _bold) return;
    _bold = on;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}
void Text::SetFace(FontFace face) {
    if (face == _face) return;
    _face = face;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}
void Text::SetLineSpacing(float s) {
    if (s == _lineSpacing) return;
    _lineSpacing = s;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}

void Text::SetFit(TextFit fit) {
    if (fit == _fit) return;
    _fit = fit;
    _layoutValid = false;
    _preferredWidth = -1.0f;
    Dirty();
}

// The styled pieces that both Layout and PreferredWidth measure. Plain text gives one run, or none
// when empty, and its tags stay visible as typed. Icons go in last, once the tags have been split
// off.
std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs;
    if (!_richText) {
        if (!_text.empty()) runs.push_back({_text, GetColor(), _fontSize, _bold, _face});
    } else {
        runs = ParseRichText(_text, GetColor(), _fontSize, _bold, _face);
    }
    return _wordIcons ? WithWordIcons(std::move(runs)) : runs;
}

const TextLayout& Text::Layout() const {
    // A text without an object is laid out for a zero size.
    const Vector2 size = GameObject() ? GetRectTransform().size() : Vector2{};
    const float width = size.x;
    // An overflowing text does not depend on its height. Passing 0 turns the height check off and
    // keeps a mere change of height from causing a new layout.
    const float height = _fit == TextFit::Overflow ? 0.0f : size.y;
    // The colour belongs to the key because the runs carry it. A change of colour is noticed here
    // by comparison, so it needs no invalidation of its own.
    if (!_layoutValid || width != _layoutWidth || height != _layoutHeight || !(GetColor() == _layoutColor)) {
        _layout = FitText(Runs(), width, height, _wrap, _lineSpacing, _fit, CurrentFontMetrics());
        _layoutWidth = width;
        _layoutHeight = height;
        _layoutColor = GetColor();
        _layoutValid = true;
        // Tells Ring that its copy belongs to an older layout.
        ++_layoutSerial;
    }
    return _layout;
}

float Text::PreferredHeight() const { return Layout().height; }

float Text::PreferredWidth() const {
    // Layout groups ask on every pass; a long log is laid out once per change, not per frame.
    FontMetrics& metrics = CurrentFontMetrics();
    // A negative width means not measured yet. The metrics are compared by address, so installing
    // another font measures again.
    if (_preferredWidth < 0.0f || _preferredMetrics != &metrics) {
        // With wrap off the maximum width of 0 sets no limit: lines break at "\n" alone, and the
        // result is the widest of them.
        _preferredWidth = LayoutText(Runs(), 0.0f, false, _lineSpacing, metrics).width;
        _preferredMetrics = &metrics;
    }
    return _preferredWidth;
}

// Builds a second layout that holds the outline colours, or returns null when nothing is outlined.
// The result points at a member that the next rebuild overwrites, so callers use it at once and do
// not keep it.
const TextLayout* Text::Ring(float alpha) const {
    const TextLayout& layout = Layout();
    // Layout has to run before this test, as it may raise the serial compared here. The alpha is
    // part of the key because it is multiplied into the ring's colours.
    if (_ringSerial == _layoutSerial && _ringAlpha == alpha) return _ringShown ? &_ring : nullptr;
    _ringSerial = _layoutSerial;
    _ringAlpha = alpha;
    TextLayout& ring = _ring;
    ring = TextLayout{};
    const bool chosen = _outline.a > 0.0f || _autoOutline || _lightOutline;
    // Without an outline of its own, a text rings the runs its colour tags make too dim for a dark
    // ground (quality colours such as #335DDB) in black or white, whichever stands out more.
    const auto darkTag = [&](const Color& c) { return !(c == GetColor()) && DimOnDark(c); };
    // Runs in the text's own colour do not count, however dim they are. The tag colour #335DDB has
    // a luminance of about 0.14: under 0.23, so it is dim, and under 0.179, so its ring is white.
    bool tagged = false;
    if (!chosen && _richText)
        for (const auto& line : layout.lines)
            for (const auto& run : line.runs) tagged = tagged || darkTag(run.run.color);
    _ringShown = chosen || tagged;
    if (_ringShown) {
        // The ring has the layout's lines and runs; a run without a ring keeps no text.
        ring.width = layout.width;
        ring.height = layout.height;
        ring.lines.reserve(layout.lines.size());
        for (const auto& line : layout.lines) {
            TextLine& ringLine = ring.lines.emplace_back();
            ringLine.width = line.width;
            ringLine.height = line.height;
            ringLine.maxSize = line.maxSize;
            ringLine.runs.reserve(line.runs.size());
            for (const auto& run : line.runs) {
                // An outline colour with some alpha applies to every run as it is; otherwise each
                // run gets black or white to suit its own colour.
                const bool perRun = !(_outline.a > 0.0f);
                Color c = perRun ? OutlineFor(run.run.color) : _outline;
                // A bright run needs no ring on a dark ground.
                if ((_lightOutline && !DimOnDark(run.run.color)) || (tagged && !darkTag(run.run.color))) c.a = 0.0f;
                // A black or white ring also fades with its run: a run alpha of 0.5 under a
                // painter alpha of 0.5 gives 0.25. A set outline colour follows the painter alone.
                c.a *= alpha * (perRun ? run.run.color.a : 1.0f);
                // A run is added even when its ring is invisible, so that runs and lines keep the
                // same indexes as in the layout.
                PlacedRun& ringRun = ringLine.runs.emplace_back();
                ringRun.x = run.x;
                ringRun.width = run.width;
                ringRun.run.size = run.run.size;
                ringRun.run.bold = run.run.bold;
                ringRun.run.face = run.run.face;
                ringRun.run.color = c;
                if (c.a > 0.0f && run.run.icon.empty()) ringRun.run.text = run.run.text;  // icons get no ring
            }
        }
    }
    return _ringShown ? &_ring : nullptr;
}

// Leaves early, before any layout work, when there is no text, the rectangle is culled or the
// result would be invisible.
void Text::Draw(Painter& painter) {
    if (_text.empty()) return;
    const Rect r = GetRectTransform().WorldRect();
    if (painter.Culled(r)) return;
    const float a = painter.Alpha() * GetColor().a;
    if (a <= 0.0f) return;
    // Plate, ring and text are painted in this order, each over the one before. The plate fades
    // with the painter but not with the alpha of the text's colour.
    const TextLayout& layout = Layout();
    if (_plate.a > 0.0f && !layout.lines.empty())
        painter.FillRect(PlateRect(layout, r, _alignment, static_cast<float>(_fontSize)),
                         {_plate.r, _plate.g, _plate.b, _plate.a * painter.Alpha()});
    const TextLayout* ringOf = Ring(painter.Alpha());
    constexpr float kRingSpread = 3.0f;  // design units: about 1.5 pixels at 540 wide
    if (ringOf) painter.DrawRing(*ringOf, r, _alignment, kRingSpread);
    // At full opacity the cached layout is drawn directly, which spares the copy made below.
    if (a >= 1.0f) {
        painter.DrawText(layout, r, _alignment, ringOf);
        return;
    }
    // The fade goes into a copy, because the cached layout must keep its unfaded colours for later
    // frames.
    TextLayout faded = layout;
    // A run in the text's own colour already holds that colour's alpha, so it takes the painter's
    // alone; a tagged run takes both. With a painter alpha of 0.5 and a text alpha of 0.8, an own
    // run goes from 0.8 to 0.4 and an opaque tagged run from 1 to 0.4.
    for (auto& line : faded.lines)
        for (auto& run : line.runs) run.run.color.a *= (run.run.color == GetColor() ? painter.Alpha() : a);
    painter.DrawText(faded, r, _alignment, ringOf);
}

void Text::LoadProperties(const nlohmann::json& p) {
    Graphic::LoadProperties(p);
    props::Read(p, "text", _text);
    props::Read(p, "fontSize", _fontSize);
    props::Read(p, "alignment", _alignment);
    props::Read(p, "richText", _richText);
    props::Read(p, "wrap", _wrap);
    props::Read(p, "bold", _bold);
    props::Read(p, "lineSpacing", _lineSpacing);
    if (props::Has(p, "face")) {
        const auto& v = p["face"];
        if (v == "sans") _face = FontFace::Sans;
        else if (v == "brush") _face = FontFace::Brush;
        else throw LayoutError("\"face\" must be \"sans\" or \"brush\"");
    }
    if (props::Has(p, "fit")) {
        const auto& v = p["fit"];
        static const std::pair<const char*, TextFit> kFits[] = {
            {"Overflow", TextFit::Overflow}, {"Shrink", TextFit::Shrink}, {"Ellipsis", TextFit::Ellipsis}};
        // Stays false for an unknown name and for a value that is no string, and both end in the
        // error below.
        bool known = false;
        for (const auto& [name, fit] : kFits)
            if (v.is_string() && v.get<std::string>() == name) {
                _fit = fit;
                known = true;
            }
        if (!known) throw LayoutError("\"fit\" must be \"Overflow\", \"Shrink\" or \"Ellipsis\"");
    }
    // The two words are tested first because ParseColor knows neither as a colour. Any other value
    // is read as the outline's colour.
    if (props::Has(p, "outline") && p["outline"].is_string() && p["outline"].get<std::string>() == "auto") {
        _autoOutline = true;
    } else if (props::Has(p, "outline") && p["outline"].is_string() && p["outline"].get<std::string>() == "light") {
        _lightOutline = true;
    } else {
        props::Read(p, "outline", _outline);
    }
    props::Read(p, "plate", _plate);
    props::Read(p, "wordIcons", _wordIcons);
    // The fields were written directly and not through the setters, so the caches have to be
    // dropped here.
    _layoutValid = false;
    _preferredWidth = -1.0f;
}

void Text::SaveProperties(nlohmann::json& p) const {
    Graphic::SaveProperties(p);
    p["text"] = _text;
    p["fontSize"] = _fontSize;
    p["alignment"] = props::TextAnchorName(_alignment);
    p["richText"] = _richText;
    p["wrap"] = _wrap;
    p["bold"] = _bold;
    p["lineSpacing"] = _lineSpacing;
    if (_face == FontFace::Brush) p["face"] = "brush";
    // Indexed by the value of TextFit, so the order must follow the enum.
    static const char* const kFitNames[] = {"Overflow", "Shrink", "Ellipsis"};
    p["fit"] = kFitNames[static_cast<int>(_fit)];
    // The modes come before the colour, so a text with both a mode and an outline colour saves
    // just the mode.
    if (_autoOutline) p["outline"] = "auto";
    else if (_lightOutline) p["outline"] = "light";
    else if (_outline.a > 0.0f) p["outline"] = ColorToHex(_outline);
    if (_plate.a > 0.0f) p["plate"] = ColorToHex(_plate);
    if (!_wordIcons) p["wordIcons"] = false;
}

// ---------------------------------------------------------------- CanvasGroup, Selectable

void CanvasGroup::SetAlpha(float a) { _alpha = std::clamp(a, 0.0f, 1.0f); }

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (on == _blocksRaycasts) return;
    _blocksRaycasts = on;
    Dirty();
}

void CanvasGroup::LoadProperties(const nlohmann::json& p) {
    // Goes through the setter so that a loaded alpha is clamped to 0..1 as well.
    float a = _alpha;
    props::Read(p, "alpha", a);
    SetAlpha(a);
    props::Read(p, "interactable", _interactable);
    props::Read(p, "blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::SaveProperties(nlohmann::json& p) const {
    p["alpha"] = _alpha;
    p["interactable"] = _interactable;
    p["blocksRaycasts"] = _blocksRaycasts;
}

// Walks from the component's own object up to the root. A single enabled CanvasGroup on the way
// that is not interactable switches off everything below it; a disabled group is ignored.
bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (const Object* o = GameObject(); o; o = o->Parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable()) return false;
    return true;
}

void Selectable::LoadProperties(const nlohmann::json& p) { props::Read(p, "interactable", _interactable); }
void Selectable::SaveProperties(nlohmann::json& p) const { p["interactable"] = _interactable; }

// ---------------------------------------------------------------- Button

Text* Button::Label() const {
    // The label is found by the object name "Text", so renaming that object makes this return
    // null. Dropdown names its row labels the same way.
    Object* t = GameObject()->Find("Text");
    return t ? t->GetComponent<Text>() : nullptr;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

// ---------------------------------------------------------------- Toggle, ToggleGroup

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Iterates over a copy, because SetIsOn runs listeners that may register or unregister
    // toggles. Switching the others off does not lead back here, as Apply tells the group about
    // toggles going on and not off.
    const auto list = _toggles;
    for (const auto& t : list)
        if (Toggle* other = t.get(); other && other != toggle && other->IsOn()) other->SetIsOn(false);
}

// Registering twice has no effect, so a toggle is listed once.
void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& t : _toggles)
        if (t.get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also sweeps out references to toggles that no longer exist.
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t.alive() || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : _toggles)
        if (t.get() && t.get()->IsOn()) return true;
    return false;
}

void ToggleGroup::LoadProperties(const nlohmann::json& p) { props::Read(p, "allowSwitchOff", _allowSwitchOff); }
void ToggleGroup::SaveProperties(nlohmann::json& p) const { p["allowSwitchOff"] = _allowSwitchOff; }

ToggleGroup* Toggle::Group() const { return _group.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group first, so the toggle is not listed in two. If it joins while on, it
    // wins and the others in the new group go off.
    if (ToggleGroup* old = _group.get()) old->Unregister(this);
    _group = group;
    if (group) {
        group->Register(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Awake() {
    // The path serves as a mere flag here. The search starts at the parent, so a group on the
    // toggle's own object is passed over.
    if (!_groupPath.empty() && GameObject()->Parent())
        if (auto* g = GameObject()->Parent()->GetComponentInParent<ToggleGroup>()) SetGroup(g);
    // LoadProperties sets just the field, so the graphic has to be matched to it here.
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.get()) g->Unregister(this);
}

void Toggle::ShowGraphic() {
    if (!GameObject()) return;
    Object* g = GameObject()->Find(_graphicPath);
    // A path that leads back to the toggle is ignored, since deactivating that object would hide
    // the toggle itself.
    if (!g || g == GameObject()) return;
    // A Graphic is switched alone and its object stays active; an object without one is
    // deactivated as a whole.
    if (auto* graphic = g->GetComponent<Graphic>())
        graphic->SetEnabled(_isOn);
    else
        g->SetActive(_isOn);
}

// Stores the state, updates the graphic, switches the rest of the group off and then raises the
// event, so a listener finds the group already settled. The notify flag silences this toggle
// alone: the others that go off still raise their own events.
void Toggle::Apply(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowGraphic();
    if (on)
        if (ToggleGroup* g = _group.get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // In a group that must keep a choice, a click on the toggle that is on does nothing.
    // SetIsOn(false) from code is not held back by this.
    if (_isOn && _group.get() && !_group.get()->AllowSwitchOff()) return;
    SetIsOn(!_isOn);
}

void Toggle::LoadProperties(const nlohmann::json& p) {
    Selectable::LoadProperties(p);
    props::Read(p, "isOn", _isOn);
    props::Read(p, "graphic", _graphicPath);
    bool inGroup = false;
    props::Read(p, "group", inGroup);
    // The flag becomes the path that Awake tests. Joining waits until then because it needs the
    // parent object.
    _groupPath = inGroup ? ".." : "";
}

void Toggle::SaveProperties(nlohmann::json& p) const {
    Selectable::SaveProperties(p);
    p["isOn"] = _isOn;
    p["graphic"] = _graphicPath;
    p["group"] = _group.alive();
}

// ---------------------------------------------------------------- InputField

namespace {
// An empty path means that the part is not set up, and gives null like a path that finds nothing.
Text* TextAt(const Object* o, const std::string& path) {
    if (path.empty()) return nullptr;
    Object* t = o->Find(path);
    return t ? t->GetComponent<Text>() : nullptr;
}

// Joins the half-open range from..to; a range past the end is cut short, not an error.
std::string Join(const std::vector<std::string>& cps, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < cps.size(); ++i) s += cps[i];
    return s;
}
}  // namespace

bool InputField::IsFocused() const { return Input::Focused() == GameObject(); }

void InputField::SetTextWithoutNotify(const std::string& text) {
    // Limit and caret count code points, not bytes: three Chinese characters take nine bytes but
    // count as 3.
    std::vector<std::string> cps = SplitCodePoints(text);
    if (_characterLimit > 0 && static_cast<int>(cps.size()) > _characterLimit) cps.resize(static_cast<std::size_t>(_characterLimit));
    _text = Join(cps, 0, cps.size());
    _caret = std::clamp(_caret, 0, static_cast<int>(cps.size()));
    // A focused field keeps its caret where the user left it, clamped to the new length; otherwise
    // the caret goes to the end.
    if (!IsFocused()) _caret = static_cast<int>(cps.size());
    Refresh();
}

void InputField::SetText(const std::string& text) {
    // Compared after trimming: with a limit of 3, setting "abcd" over "abc" raises no event.
    const std::string before = _text;
    SetTextWithoutNotify(text);
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
    // Zero means no limit, and negative values become that. Text already too long is cut at once,
    // without an event.
    _characterLimit = std::max(0, limit);
    SetTextWithoutNotify(_text);
}

void InputField::SetCaretPosition(int pos) { _caret = std::clamp(pos, 0, CodePointCount(_text)); }

void InputField::ActivateInputField() {
    _caret = CodePointCount(_text);
    Input::SetFocus(GameObject());
}

void InputField::DeactivateInputField() {
    if (IsFocused()) Input::SetFocus(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    // A click on a field that already has the focus leaves the caret alone.
    if (IsInteractable() && !IsFocused()) ActivateInputField();
}

void InputField::OnTextInput(const std::string& utf8) {
    // Committed text ends the composition, so it is cleared before anything is shown.
    _composition.clear();
    std::vector<std::string> cps = SplitCodePoints(_text);
    std::vector<std::string> add;
    // Drops control characters below 0x20, such as tabs and line breaks. They are single bytes in
    // UTF-8, so longer sequences pass untouched.
    for (std::string& cp : SplitCodePoints(utf8))
        if (!(cp.size() == 1 && static_cast<unsigned char>(cp[0]) < 0x20)) add.push_back(std::move(cp));
    if (_characterLimit > 0) {
        // With a limit of 10 and 8 characters present, the first 2 of 5 typed ones go in. Room may
        // be negative, because LoadProperties does not trim the text.
        const int room = _characterLimit - static_cast<int>(cps.size());
        if (room <= 0) add.clear();
        else if (static_cast<int>(add.size()) > room) add.resize(static_cast<std::size_t>(room));
    }
    if (add.empty()) {
        // Still needed when nothing is added, since the composition cleared above may be on
        // screen.
        Refresh();
        return;
    }
    _caret = std::clamp(_caret, 0, static_cast<int>(cps.size()));
    cps.insert(cps.begin() + _caret, add.begin(), add.end());
    _caret += static_cast<int>(add.size());
    _text = Join(cps, 0, cps.size());
    Refresh();
    onValueChanged.Invoke(_text);
}

// Text being composed stays out of _text: it does not count towards the limit and raises no change
// event until OnTextInput delivers it.
void InputField::OnTextEditing(const std::string& composition) {
    _composition = composition;
    Refresh();
}

// Keys that edit the text leave the switch by break and share the update at the end; keys that
// move the caret or give up the focus return at once, without a change event.
void InputField::OnKey(int key) {
    std::vector<std::string> cps = SplitCodePoints(_text);
    const int n = static_cast<int>(cps.size());
    _caret = std::clamp(_caret, 0, n);
    switch (static_cast<Key>(key)) {
        case Key::Backspace:
            // During a composition Backspace and Delete do nothing here, so they cannot remove
            // committed characters.
            if (!_composition.empty() || _caret == 0) return;
            // The caret stands before the character of the same index: at 3 in "abcd" this removes
            // "c".
            cps.erase(cps.begin() + _caret - 1);
            --_caret;
            break;
        case Key::Delete:
            if (!_composition.empty() || _caret >= n) return;
            cps.erase(cps.begin() + _caret);
            break;
        case Key::Left: _caret = std::max(0, _caret - 1); Refresh(); return;
        case Key::Right: _caret = std::min(n, _caret + 1); Refresh(); return;
        case Key::Home: _caret = 0; Refresh(); return;
        case Key::End: _caret = n; Refresh(); return;
        // Both keys keep what was typed; Escape does not bring the earlier text back.
        case Key::Enter:
        case Key::Escape: DeactivateInputField(); return;
    }
    _text = Join(cps, 0, cps.size());
    Refresh();
    onValueChanged.Invoke(_text);
}

// An unfinished composition is discarded, so onEndEdit gets the committed text alone.
void InputField::OnFocusLost() {
    _composition.clear();
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::Start() { Refresh(); }

void InputField::Refresh() {
    if (!GameObject()) return;
    if (Text* t = TextAt(GameObject(), _textPath)) {
        // Typed tags such as <b> must appear as typed and not style the field.
        t->SetRichText(false);
        if (_composition.empty()) {
            t->SetText(_text);
        } else {
            const auto cps = SplitCodePoints(_text);
            const auto at = static_cast<std::size_t>(std::clamp(_caret, 0, static_cast<int>(cps.size())));
            // Puts the composition in at the caret for display: "ab" with the caret at 1 and a
            // composition "x" shows "axb", while _text stays "ab".
            t->SetText(Join(cps, 0, at) + _composition + Join(cps, at, cps.size()));
        }
    }
    if (Object* ph = GameObject()->Find(_placeholderPath); ph && !_placeholderPath.empty())
        ph->SetActive(_text.empty() && _composition.empty());
    if (_characterLimit > 0 && !_counterPath.empty())
        if (Text* counter = TextAt(GameObject(), _counterPath))
            counter->SetText(std::to_string(CodePointCount(_text)) + "/" + std::to_string(_characterLimit));
}

// Draws the caret of the focused field, 3 units wide, at the measured width of the text before it.
void InputField::Draw(Painter& painter) {
    if (!IsFocused()) return;
    Text* t = TextAt(GameObject(), _textPath);
    if (!t || !t->GameObject()->ActiveInHierarchy()) return;
    const auto cps = SplitCodePoints(_text);
    const auto at = static_cast<std::size_t>(std::clamp(_caret, 0, static_cast<int>(cps.size())));
    // The composition is counted in, so the caret stands behind it.
    const std::string before = Join(cps, 0, at) + _composition;
    // Has to use the size, weight and face of the shown Text, or the caret drifts away from the
    // letters.
    const float w = CurrentFontMetrics().Width(before, t->FontSize(), t->Bold(), t->Face());
    const Rect r = t->GetRectTransform().WorldRect();
    const TextLayout& layout = t->Layout();
    const int col = static_cast<int>(t->Alignment()) % 3;
    const float lineWidth = layout.lines.empty() ? 0.0f : layout.lines[0].width;
    // The left edge of the first line for the text's alignment: a centred line of 80 in a width of
    // 200 starts 60 from the left. An empty field has a line width of 0, which puts the caret at
    // the left, centre or right.
    const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - lineWidth) / 2 : r.XMax() - lineWidth;
    const float h = static_cast<float>(t->FontSize()) * 1.1f;
    const int row = static_cast<int>(t->Alignment()) / 3;
    const float y0 = row == 0 ? r.YMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    Color c = t->GetColor();
    c.a *= painter.Alpha();
    painter.FillRect({x0 + w, y0, 3.0f, h}, c);
}

void InputField::LoadProperties(const nlohmann::json& p) {
    Selectable::LoadProperties(p);
    props::Read(p, "text", _text);
    props::Read(p, "characterLimit", _characterLimit);
    props::Read(p, "textComponent", _textPath);
    props::Read(p, "placeholder", _placeholderPath);
    props::Read(p, "counter", _counterPath);
    _caret = CodePointCount(_text);
}

void InputField::SaveProperties(nlohmann::json& p) const {
    Selectable::SaveProperties(p);
    p["text"] = _text;
    p["characterLimit"] = _characterLimit;
    p["textComponent"] = _textPath;
    p["placeholder"] = _placeholderPath;
    p["counter"] = _counterPath;
}

// ---------------------------------------------------------------- Dropdown

void Dropdown::ClearOptions() {
    // Goes back to index 0 without raising onValueChanged.
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Clamped to the last option; without options the value is 0.
    _value = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    if (!GameObject()) return;
    // The caption is emptied when the value points at no option, which happens with an empty list
    // and with a loaded value, as LoadProperties does not check it.
    if (Text* t = TextAt(GameObject(), _captionPath))
        t->SetText(_value >= 0 && _value < static_cast<int>(_options.size()) ? _options[static_cast<std::size_t>(_value)] : "");
}

// The list object itself is the state, so a list destroyed by other means counts as closed too.
bool Dropdown::IsExpanded() const { return _list.alive(); }

void Dropdown::Show() {
    if (IsExpanded() || _options.empty()) return;
    // A screen-wide blocker closes the list; the list lies under the dropdown.
    Object* root = GameObject();
    while (root->Parent()) root = root->Parent();
    // Everything built below hangs under this object, so Hide has one object to destroy.
    Object* blocker = Object::Create("Dropdown List", root);
    RectTransform& br = blocker->GetRectTransform();
    // Anchors from corner to corner with no extra size stretch the blocker over the whole root.
    br.SetAnchors({0, 0}, {1, 1});
    br.SetSizeDelta({0, 0});
    // Fully transparent, so Image::Draw returns before painting anything.
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    // The listeners belong to objects under the root and not under the dropdown, so they hold a
    // checked reference in case the dropdown is gone when a click arrives.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    const Rect mine = GetRectTransform().WorldRect();
    // Rows are as high as the dropdown but at least 60: a dropdown 40 high with five options opens
    // a list 300 high.
    const float rowH = std::max(60.0f, mine.height);
    Object* list = Object::Create("List", blocker);
    list->AddComponent<Image>()->SetColor(Color::FromBytes(40, 40, 48));
    RectTransform& lr = list->GetRectTransform();
    // With the pivot at the top left, placing the list at the dropdown's lower-left corner makes
    // it hang down from there.
    lr.SetPivot({0, 1});
    lr.SetSizeDelta({mine.width, rowH * static_cast<float>(_options.size())});
    lr.SetPosition({mine.x, mine.y, 0});
    for (std::size_t i = 0; i < _options.size(); ++i) {
        Object* row = Object::Create("Item " + std::to_string(i), list);
        RectTransform& rr = row->GetRectTransform();
        rr.SetAnchors({0, 1}, {1, 1});
        rr.SetPivot({0.5f, 1});
        rr.SetSizeDelta({0, rowH});
        // Negative because y grows upwards: with rows 60 high, row 2 sits 120 below the top of the
        // list.
        rr.SetAnchoredPosition({0, -rowH * static_cast<float>(i)});
        row->AddComponent<Image>()->SetColor(static_cast<int>(i) == _value ? Color::FromBytes(80, 70, 50)
                                                                           : Color::FromBytes(40, 40, 48));
        // Copied into the listener by value, since the loop variable is gone when the click comes.
        const int index = static_cast<int>(i);
        row->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (!self) return;
            // The value and its event come before Hide, which destroys the list this row is part
            // of.
            self->SetValue(index);
            self->Hide();
        });
        Object* label = Object::Create("Text", row);
        label->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        label->GetRectTransform().SetSizeDelta({-20, 0});
        Text* t = label->AddComponent<Text>();
        t->SetText(_options[i]);
        t->SetColor({1, 1, 1, 1});
        t->SetAlignment(TextAnchor::MiddleLeft);
        // Leaves the pointer to the row, whose Button handles the click.
        t->SetRaycastTarget(false);
        if (Text* caption = TextAt(GameObject(), _captionPath)) t->SetFontSize(caption->FontSize());
    }
    // From here on IsExpanded is true, and a second Show returns early.
    _list = blocker;
}

void Dropdown::Hide() {
    if (Object* l = _list.get()) Object::Destroy(l);
    // Cleared at once, so IsExpanded is false no matter when the destruction takes effect.
    _list = Ref<Object>();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Start() { RefreshShownValue(); }
// The list lives under the root, so disabling the dropdown alone would leave it open.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::LoadProperties(const nlohmann::json& p) {
    Selectable::LoadProperties(p);
    if (props::Has(p, "options")) {
        if (!p["options"].is_array()) throw LayoutError("\"options\" must be a list of texts");
        // Loaded options replace the present ones, unlike AddOptions, which appends.
        _options.clear();
        for (const auto& o : p["options"]) {
            if (!o.is_string()) throw LayoutError("\"options\" must be a list of texts");
            _options.push_back(o.get<std::string>());
        }
    }
    props::Read(p, "value", _value);
    props::Read(p, "caption", _captionPath);
}

void Dropdown::SaveProperties(nlohmann::json& p) const {
    Selectable::SaveProperties(p);
    p["options"] = _options;
    p["value"] = _value;
    p["caption"] = _captionPath;
}

// ---------------------------------------------------------------- ScrollRect

namespace {
// Below this speed (content units per second) a glide ends.
constexpr float kStopSpeed = 1.0f;
}  // namespace

Object* ScrollRect::Content() const { return GameObject()->Find(_contentPath); }

// Falls back to the scroll rectangle's own object when no path is set or it finds nothing.
Object* ScrollRect::Viewport() const {
    Object* v = _viewportPath.empty() ? nullptr : GameObject()->Find(_viewportPath);
    return v ? v : GameObject();
}

// How far the content would stand outside its range at the anchored height contentY, in content
// units; subtracting the result from contentY brings it back to the edge. With a view from 0 to
// 100 and a taller content whose top would be at 90, the result is -10, so the content moves up by
// 10.
float ScrollRect::Overshoot(float contentY) const {
    Object* c = Content();
    if (!c) return 0;
    const Rect view = Viewport()->GetRectTransform().WorldRect();
    const Rect cr = c->GetRectTransform().WorldRect();
    // A scale of 0 is replaced by 1, because it is divided by below.
    const float scale = c->GetRectTransform().LossyScale().y == 0 ? 1 : c->GetRectTransform().LossyScale().y;
    // Shifts the present edges by calculation, so a position can be tried without moving anything.
    const float shift = (contentY - c->GetRectTransform().AnchoredPosition().y) * scale;
    const float top = cr.YMax() + shift, bottom = cr.y + shift;
    // Content that fits the view has a single resting place, with its top at the view's top.
    if (cr.height <= view.height) return (top - view.YMax()) / scale;
    if (top < view.YMax()) return (top - view.YMax()) / scale;
    if (bottom > view.y) return (bottom - view.y) / scale;
    return 0;
}

// The scrollable distance in world units: content 300 high in a view of 100 gives 200, and content
// that fits gives 0.
float ScrollRect::MaxOffset() const {
    Object* c = Content();
    if (!c) return 0;
    return std::max(0.0f, c->GetRectTransform().WorldRect().height - Viewport()->GetRectTransform().WorldRect().height);
}

// Dragging, wheel, glide and SetVerticalNormalizedPosition all move the content through here. An
// unchanged height returns early, so Update may call it each frame without raising the event.
void ScrollRect::MoveContentTo(float y) {
    Object* c = Content();
    if (!c) return;
    const Vector2 p = c->GetRectTransform().AnchoredPosition();
    if (p.y == y) return;
    c->GetRectTransform().SetAnchoredPosition({p.x, y});
    onValueChanged.Invoke({0, VerticalNormalizedPosition()});
}

// 1 is the top and 0 the bottom; content that is missing or fits reports 1. With a range of 200
// and the content's top 50 above the view's, the result is 1 - 50 / 200 = 0.75. The layout runs
// first because the rectangles are read right after.
float ScrollRect::VerticalNormalizedPosition() const {
    RunLayout();
    Object* c = Content();
    if (!c) return 1;
    const float range = MaxOffset();
    if (range <= 0) return 1;
    const Rect view = Viewport()->GetRectTransform().WorldRect();
    const float scrolled = c->GetRectTransform().WorldRect().YMax() - view.YMax();
    return 1.0f - scrolled / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RunLayout();
    Object* c = Content();
    if (!c) return;
    const float range = MaxOffset();
    const Rect view = Viewport()->GetRectTransform().WorldRect();
    // The inverse of VerticalNormalizedPosition: 0.75 with a range of 200 wants the content's top
    // 50 above the view's.
    const float target = view.YMax() + (1.0f - std::clamp(value, 0.0f, 1.0f)) * range;
    const float scale = c->GetRectTransform().LossyScale().y == 0 ? 1 : c->GetRectTransform().LossyScale().y;
    const float now = c->GetRectTransform().WorldRect().YMax();
    // The distance is in world units and the anchored position in content units, hence the
    // division.
    MoveContentTo(c->GetRectTransform().AnchoredPosition().y + (target - now) / scale);
}

void ScrollRect::StopMovement() {
    _dragging = false;
    _velocityY = 0;
    _releasedThisFrame = false;
}

void ScrollRect::SetInertia(bool on) {
    _inertia = on;
    // Ends a glide that is under way.
    if (!on) _velocityY = 0;
}

void ScrollRect::SetDecelerationRate(float rate) { _decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    Object* c = Content();
    if (!c || !_vertical) return;
    _dragging = true;
    // OnDrag works from this start position, and Update measures the speed from _lastContentY, so
    // both begin at the same height.
    _dragStartContentY = c->GetRectTransform().AnchoredPosition().y;
    _lastContentY = _dragStartContentY;
    _velocityY = 0;
    _releasedThisFrame = false;
    // From where the press began, so the movement before the drag threshold is not lost.
    _dragStartPointerY = Screen::ScreenToCanvas(e.pressPosition).y;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging) return;
    Object* c = Content();
    if (!c) return;
    const float scale = c->GetRectTransform().LossyScale().y == 0 ? 1 : c->GetRectTransform().LossyScale().y;
    // Taken from the start of the drag and not from the last event, so the damping below is
    // applied to the whole pull and does not pile up.
    float y = _dragStartContentY + (Screen::ScreenToCanvas(e.position).y - _dragStartPointerY) / scale;
    // Clamped takes the overshoot away entirely and Elastic half of it: a pull of 40 past the edge
    // shows 20. Unrestricted leaves it.
    const float o = Overshoot(y);
    if (_movementType == MovementType::Clamped) y -= o;
    else if (_movementType == MovementType::Elastic) y -= o * 0.5f;
    MoveContentTo(y);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    if (!_inertia) _velocityY = 0;
    // Set when there is speed left to glide with; it makes Update skip the first glide step after
    // the release.
    _releasedThisFrame = _velocityY != 0;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    Object* c = Content();
    if (!c || !_vertical) return;
    float y = c->GetRectTransform().AnchoredPosition().y - e.scrollDelta * _scrollSensitivity;
    // The wheel stops at the edge even in Elastic mode; just Unrestricted lets it pass.
    if (_movementType != MovementType::Unrestricted) y -= Overshoot(y);
    MoveContentTo(y);
}

// While a drag lasts this measures the speed and leaves the content to OnDrag. Afterwards it
// advances the glide, then pulls back what stands past the edge, and moves the content once at the
// end.
void ScrollRect::Update(float dt) {
    Object* c = Content();
    if (!c || !_vertical) return;
    float y = c->GetRectTransform().AnchoredPosition().y;
    if (_dragging) {
        // The finger's speed, smoothed over the last frames so one uneven frame does not decide the flick.
        if (_inertia && dt > 0) {
            const float now = (y - _lastContentY) / dt;
            // At a frame of 0.016 s the speed moves 16% of the way to the new measurement. The cap
            // at 1 keeps frames longer than 0.1 s from overshooting it.
            _velocityY += (now - _velocityY) * std::min(1.0f, dt * 10.0f);
        }
        _lastContentY = y;
        return;
    }
    // Share of an overshoot (and of the glide speed out there) the spring takes away this frame.
    const float spring = 1.0f - std::exp(-dt / std::max(0.01f, _elasticity) * 2.0f);
    if (_releasedThisFrame) {
        _releasedThisFrame = false;
    } else if (_velocityY != 0.0f && dt > 0) {
        const bool outside = _movementType == MovementType::Elastic && Overshoot(y) != 0.0f;
        // The rate is the share of speed left after one second, and the power makes it independent
        // of the frame rate: at 0.25, two steps of half a second leave 0.5 * 0.5 = 0.25. Past an
        // elastic edge the spring brakes instead.
        _velocityY *= outside ? 1.0f - spring : std::pow(_decelerationRate, dt);
        // The decay alone may go on for a very long time, and FrameWorkDue asks for frames while
        // any speed is left.
        if (std::fabs(_velocityY) < kStopSpeed) _velocityY = 0;
        y += _velocityY * dt;
    }
    // Measured after the glide step, which may just have carried the content past the edge.
    const float o = Overshoot(y);
    if (o != 0.0f) {
        if (_movementType == MovementType::Clamped) {
            y -= o;
            _velocityY = 0;
        } else if (_movementType == MovementType::Elastic) {
            // The spring takes a share of the rest each frame, so the last half unit is closed in
            // one go to bring the content to rest.
            y -= std::fabs(o) < 0.5f ? o : o * spring;
        }
    }
    MoveContentTo(y);
}

// 0 asks for a frame right away, during a drag, a glide or while the content is past its edge. A
// content at rest can get there without input, for instance when it becomes shorter.
double ScrollRect::FrameWorkDue() const {
    const Object* c = Content();
    if (!c || !_vertical) return kNoFrameWork;
    if (_dragging || _releasedThisFrame || _velocityY != 0.0f) return 0.0;
    const bool springsBack = _movementType != MovementType::Unrestricted;
    return springsBack && Overshoot(c->GetRectTransform().AnchoredPosition().y) != 0.0f ? 0.0 : kNoFrameWork;
}

void ScrollRect::LoadProperties(const nlohmann::json& p) {
    props::Read(p, "content", _contentPath);
    props::Read(p, "viewport", _viewportPath);
    props::Read(p, "vertical", _vertical);
    props::Read(p, "horizontal", _horizontal);
    props::ReadEnum(p, "movementType", _movementType, 2);
    props::Read(p, "elasticity", _elasticity);
    props::Read(p, "scrollSensitivity", _scrollSensitivity);
    // Inertia and rate go through their setters, so switching inertia off clears the speed and the
    // rate stays within 0..1.
    bool inertia = _inertia;
    props::Read(p, "inertia", inertia);
    SetInertia(inertia);
    float rate = _decelerationRate;
    props::Read(p, "decelerationRate", rate);
    SetDecelerationRate(rate);
}

void ScrollRect::SaveProperties(nlohmann::json& p) const {
    p["content"] = _contentPath;
    p["viewport"] = _viewportPath;
    p["vertical"] = _vertical;
    p["horizontal"] = _horizontal;
    p["movementType"] = static_cast<int>(_movementType);
    p["elasticity"] = _elasticity;
    p["scrollSensitivity"] = _scrollSensitivity;
    p["inertia"] = _inertia;
    p["decelerationRate"] = _decelerationRate;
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
        // The order is left, right, top, bottom, and SaveProperties must write the same.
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
    // Marks the layout even when the size is the same as before.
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
    // The two numbers in braces become a JSON array, x before y.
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
    // Each listener gets an entry of its own, so several for one event type are called in the
    // order they were added.
    auto entry = std::make_shared<Entry>();
    entry->eventID = type;
    entry->callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // A copy of the shared pointers: a listener may add or remove triggers, and the entries stay
    // alive until the loop ends.
    const auto list = triggers;
    for (const auto& entry : list)
        if (entry->eventID == type) entry->callback.Invoke(e);
}

// ---------------------------------------------------------------- sprites, registry

namespace {
std::shared_ptr<SpriteAtlas>& AtlasSlot() {
    // Created on the first call, so lookups do not depend on the order in which static objects are
    // set up.
    static std::shared_ptr<SpriteAtlas> atlas;
    return atlas;
}
bool& AtlasTried() {
    // Kept apart from the slot because a failed load leaves that null as well. Without this flag
    // each lookup would load again and log another warning.
    static bool tried = false;
    return tried;
}
}  // namespace

// Loads the default atlas on the first lookup unless SetAtlas supplied one. Without an atlas the
// result is null, and Image then fills a plain rectangle.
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
    // After SetAtlas(nullptr) the next Get tries the default atlas again.
    AtlasTried() = false;
}

// Shared bases such as Graphic, Selectable and LayoutGroup are not registered; the entries are the
// concrete components built on them and the standalone ones.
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
