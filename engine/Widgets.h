#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"

namespace engine {

// A visible widget: colour and whether it catches pointer hits.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on);
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    Color _color;
    bool _raycastTarget = true;
};

// A rectangle filled with a colour or a sprite tinted by it; fillAmount (0 … 1) shows the left part.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    // Sets the sprite (null: plain colour).
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0 … 1.
    void SetFillAmount(float amount);
    bool PaintsOpaque() const override;
    void Draw(Painter& painter) override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    std::shared_ptr<const Sprite> _sprite;
    std::string _spriteName;  // from a layout, resolved through the engine atlas
    float _fillAmount = 1.0f;
};

// UTF-8 text with size, alignment, word wrap and rich-text tags. Disabling the component hides
// the text without deactivating the object.
class Text : public Graphic {
public:
    Text();
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool RichText() const { return _richText; }
    void SetRichText(bool on);
    // Word wrap at the rectangle width (off: lines run on).
    bool Wrap() const { return _wrap; }
    void SetWrap(bool on);
    bool Bold() const { return _bold; }
    void SetBold(bool on);
    // The face ("face": "sans", the default, or "brush").
    FontFace Face() const { return _face; }
    void SetFace(FontFace face);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s);
    // What a text larger than its rectangle does ("fit": "Overflow", "Shrink" or "Ellipsis").
    TextFit Fit() const { return _fit; }
    void SetFit(TextFit fit);
    // Colour of a one-unit outline drawn around every glyph ("outline"); alpha 0 draws none. A
    // text without one still rings, as "light" does, the runs its colour tags make too dim.
    const Color& Outline() const { return _outline; }
    void SetOutline(const Color& c) {
        _outline = c;
        _ringSerial = ~0u;
    }
    // "outline": "auto": each run gets black or white, whichever stands out more from its colour, so
    // that texts in colours chosen at run time stay readable on any background.
    bool AutoOutline() const { return _autoOutline; }
    void SetAutoOutline(bool on) {
        _autoOutline = on;
        _ringSerial = ~0u;
    }
    // "outline": "light": the ring "auto" gives, only around the runs too dim for 4.5:1 on a dark
    // ground (luminance under 0.23), none around the others.
    bool LightOutline() const { return _lightOutline; }
    void SetLightOutline(bool on) {
        _lightOutline = on;
        _ringSerial = ~0u;
    }
    // Colour of a plate drawn under the laid-out lines with a margin ("plate"); alpha 0 draws none.
    const Color& Plate() const { return _plate; }
    void SetPlate(const Color& c) { _plate = c; }

    // Whether the words of the icon table (SetWordIcons) get their icon in this text ("wordIcons",
    // on by default; off where a layout hangs the icon beside the text itself).
    bool WordIcons() const { return _wordIcons; }

    // The styled runs of the text (one plain run when rich text is off).
    std::vector<TextRun> Runs() const;
    // The lines for the current width.
    const TextLayout& Layout() const;
    // The ring drawn around the lines at a group alpha, kept until the layout changes; null: none.
    const TextLayout* Ring(float alpha) const;
    // Height of all lines at the current width.
    float PreferredHeight() const;
    // Width of the longest line without wrapping.
    float PreferredWidth() const;
    void Draw(Painter& painter) override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    std::string _text;
    int _fontSize = 30;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wrap = true;
    bool _bold = false;
    FontFace _face = FontFace::Sans;
    float _lineSpacing = 1.0f;
    TextFit _fit = TextFit::Overflow;
    Color _outline{0.0f, 0.0f, 0.0f, 0.0f};
    bool _autoOutline = false;
    bool _lightOutline = false;
    Color _plate{0.0f, 0.0f, 0.0f, 0.0f};
    bool _wordIcons = true;
    mutable TextLayout _layout;
    mutable float _layoutWidth = -1.0f;
    mutable float _layoutHeight = -1.0f;
    mutable Color _layoutColor;
    mutable bool _layoutValid = false;
    mutable unsigned _layoutSerial = 0;  // counts the layouts made, for the ring kept with one
    mutable TextLayout _ring;            // the outline drawn around the layout, per run
    mutable unsigned _ringSerial = ~0u;
    mutable float _ringAlpha = -1.0f;
    mutable bool _ringShown = false;
    mutable float _preferredWidth = -1.0f;  // negative: not measured since the last change
    mutable const FontMetrics* _preferredMetrics = nullptr;
};

// Multiplies the alpha of everything below it; can switch off interaction and hits.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a);
    float GroupAlpha() const override { return _alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on);
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// Marks a root that covers the whole screen: its rectangle is the canvas, whatever its own
// rectangle settings are.
class Canvas : public Component {};

// Clips drawing and hits of everything below it to its rectangle (scroll viewports).
class RectMask2D : public Component {
public:
    bool ClipsChildren() const override { return true; }
};

// A widget that can be switched off for interaction.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Interactable itself and not inside a non-interactable group.
    bool IsInteractable() const;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    bool _interactable = true;
};

// A press followed by a release over it runs every click listener in order.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    // The label: the Text of the child "Text", or null.
    Text* Label() const;
    void OnPointerClick(PointerEventData& e) override;
};

// Groups toggles so that at most one is on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }
    // Turns every other toggle of the group off.
    void NotifyToggleOn(class Toggle* toggle);
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    bool AnyTogglesOn() const;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

// An on/off switch. Clicking flips it; the child at graphicPath (default "Checkmark") shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;
    bool IsOn() const { return _isOn; }
    // Sets the value and tells the listeners when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    // Joins a group (null leaves it).
    void SetGroup(ToggleGroup* group);
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnDestroy() override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    void Apply(bool on, bool notify);
    void ShowGraphic();
    bool _isOn = false;
    std::string _graphicPath = "Checkmark";
    std::string _groupPath;  // from a layout: path of the group object from the root
    Ref<ToggleGroup> _group;
};

// A one-line text entry. A click gives it the focus; typed UTF-8 text (input methods included)
// is inserted at the caret, Backspace and Delete remove one code point. The Text child at
// textPath ("Text") shows the value, the one at placeholderPath ("Placeholder") shows while empty.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    const std::string& GetText() const { return _text; }
    // Sets the text (cut to the limit) and tells the value listeners when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // Maximum code points, 0 for none.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const;
    // Caret position in code points.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int pos);
    const std::string& Composition() const { return _composition; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnTextEditing(const std::string& composition) override;
    void OnKey(int key) override;
    void OnFocusLost() override;
    void Start() override;
    void Draw(Painter& painter) override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    void Refresh();
    std::string _text;
    std::string _composition;
    int _characterLimit = 0;
    int _caret = 0;
    std::string _textPath = "Text";
    std::string _placeholderPath = "Placeholder";
    std::string _counterPath = "Counter";  // a Text that shows "used/limit" when there is a limit
};

// A choice among options. A click opens a list of the options under the canvas; picking one sets
// value and tells the listeners with the index. The Text child at captionPath ("Label") shows it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Signal<int> onValueChanged;
    const std::vector<std::string>& GetOptions() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    int GetValue() const { return _value; }
    // Sets the index (clamped to the options) and tells the listeners when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    bool IsExpanded() const;
    void Show();
    void Hide();
    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void OnDisable() override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    std::vector<std::string> _options;
    int _value = 0;
    std::string _captionPath = "Label";
    Ref<Object> _list;
};

// A scroll view: content (default "Viewport/Content") moves inside viewport ("Viewport") by
// drag and mouse wheel. Clamped keeps the content inside, elastic lets it overshoot and springs
// back, unrestricted does neither. With inertia a released drag keeps gliding and slows down.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    Signal<Vector2> onValueChanged;

    Object* Content() const;
    Object* Viewport() const;
    // Names the content and viewport objects by path from this object.
    void SetContentPath(const std::string& path) { _contentPath = path; }
    void SetViewportPath(const std::string& path) { _viewportPath = path; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType t) { _movementType = t; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float s) { _scrollSensitivity = s; }
    // Whether a released drag keeps gliding; turning it off also stops a glide.
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on);
    // The share of the glide speed left after one second (clamped to 0 … 1).
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate);
    // Content units per second, positive upwards: tracked while dragging, the glide afterwards.
    Vector2 Velocity() const { return {0, _velocityY}; }
    // 1 at the top, 0 at the bottom. Reading or setting it lays the content out first, so a text
    // changed in the same frame is measured.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // Ends a drag or glide in progress (the content stays where it is).
    void StopMovement();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void Update(float dt) override;
    // Each frame while dragged, gliding or springing back; else none.
    double FrameWorkDue() const override;
    // A hidden list does not resume an old glide when shown again.
    void OnDisable() override { StopMovement(); }
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    // How far the content is out of bounds vertically for a content offset (0 when inside).
    float Overshoot(float contentY) const;
    float MaxOffset() const;
    void MoveContentTo(float y);
    std::string _contentPath = "Viewport/Content";
    std::string _viewportPath = "Viewport";
    bool _vertical = true;
    bool _horizontal = false;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    float _scrollSensitivity = 40.0f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    float _dragStartContentY = 0.0f;
    float _dragStartPointerY = 0.0f;
    float _velocityY = 0.0f;
    float _lastContentY = 0.0f;    // where the content was at the previous frame of a drag
    bool _releasedThisFrame = false;  // the release frame shows the content where the finger left it
};

// Ignored by layout groups, or with preferred sizes of its own (negative: not set).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children (inactive ones and LayoutElement.ignoreLayout skipped) once per
// frame in the layout step.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Preferred size of the group's content (after the last layout step).
    virtual Vector2 PreferredSize() const = 0;
    // Positions (and sizes) the children inside the own rectangle.
    virtual void Arrange() = 0;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;
    // The children this group arranges.
    std::vector<Object*> LayoutChildren() const;
    // Marks the layout as changed (call after editing public fields).
    void SetDirty();
};

// A column (vertical) or row (horizontal) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    Vector2 PreferredSize() const override;
    void Arrange() override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Children in cells of cellSize, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Changes the cell size at run time (marks the layout).
    void SetCellSize(Vector2 size);
    Vector2 PreferredSize() const override;
    void Arrange() override;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;

private:
    int Columns(float width, int count) const;
};

// Sets its own width and/or height to the preferred size of its layout group or text.
class ContentSizeFitter : public Component {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void LoadProperties(const nlohmann::json& p) override;
    void SaveProperties(nlohmann::json& p) const override;
};

enum class EventTriggerType : int {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5,
    BeginDrag = 13, EndDrag = 14,
};

// Relays pointer events to listeners registered per event kind, with the event data.
class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler, public IPointerEnterHandler, public IPointerExitHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Signal<PointerEventData&> callback;
    };
    std::vector<std::shared_ptr<Entry>> triggers;
    // Appends an entry for the kind and adds the listener to it.
    void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);

    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
};

// The sprites that layouts name by "sprite" (loaded from "Textures/SpriteAtlas" on first use).
class EngineSprites {
public:
    // The sprite of that name, or null (also when there is no atlas).
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    // Uses another atlas (tests, or the game's own loaded one); null reloads on next use.
    static void SetAtlas(std::shared_ptr<SpriteAtlas> atlas);
};

}  // namespace engine
