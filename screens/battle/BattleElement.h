#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Types.h"
#include "engine/Widgets.h"

class BattleRole;
struct Buff;

// A role's live buff list, as a panel redraws it when its tween ends.
using BattleBuffList = std::vector<std::shared_ptr<Buff>>;

// The start or end value of a tween: a position (portraits, floating texts), an HP or MP value
// (bars), a role's live buff list (panels) or nothing.
using BattleElementValue =
    std::variant<std::monostate, engine::Vector3, int, std::shared_ptr<const BattleBuffList>>;

// Base of everything the battle screen animates. Play starts a tween; the element then steps
// itself every frame while its object is active, and reports itself busy until the tween ends.
class BattleElement : public engine::Component {
public:
    // Binds the element's rectangle (subclasses bind their children too).
    virtual void Init();
    // The per-frame step: waits out the delay, then draws the tween until its time has passed.
    void Update(float dt) override;
    // Each frame while it moves or waits to; else none.
    double FrameWorkDue() const override { return _isBusy ? 0.0 : kNoFrameWork; }
    // Runs once, in the first frame after the delay.
    virtual void DelayToPlay() {}
    // Resets the clock, keeps the four values and marks the element busy.
    virtual void SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                              float delay);
    // Draws the end state (the frame after the time has passed).
    virtual void SetTo() {}
    // Draws the state at the current time.
    virtual void SetLerp() {}

    // The element's rectangle.
    engine::RectTransform& RectTransform() const { return GameObject()->GetRectTransform(); }
    bool IsBusy() const { return _isBusy; }
    // SetAnimation with the same values, then shows the element.
    void Play(const BattleElementValue& from, const BattleElementValue& to, float animationTime, float delay);
    // Marks the element idle at once.
    void Over() { _isBusy = false; }

protected:
    // Fraction of the tween done, clamped to 0..1 (1 for a tween of time 0).
    float Progress() const;
    // The start and end value as a position / a number (zero when they hold something else).
    engine::Vector3 FromPosition() const;
    engine::Vector3 ToPosition() const;
    int FromInt() const;
    int ToInt() const;

    engine::RectTransform* _rectTransform = nullptr;
    bool _isBusy = false;
    float _currentTime = 0.0f;
    float _animationTime = 0.0f;
    BattleElementValue _from;
    BattleElementValue _to;
    float _delay = 0.0f;
    bool _delayToPlay = false;
};

// One tween of a screen command.
struct BattleElementParam {
    ::BattleElement* BattleElement = nullptr;
    BattleElementValue From;
    BattleElementValue To;
    float AnimationTime = 0.0f;
    float DelayTime = 0.0f;
};

// A turn-order portrait: children "Image" (tinted by side) and "Name".
class ActionRole : public BattleElement {
public:
    // Binds the rectangle, "Image" and "Name", then hides the portrait.
    void Init() override;
    // Places the portrait at From and colours the name by whether its role has fallen.
    void SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                      float delay) override;
    void SetTo() override;
    void SetLerp() override;

    // Shows the role: its name, its face in "Portrait" (when the layout has one), the side's
    // colour; marks the portrait idle and shows it.
    void Load(std::shared_ptr<::BattleRole> role);
    void Hide();
    const std::shared_ptr<::BattleRole>& BattleRole() const { return _battleRole; }

private:
    engine::Text* _name = nullptr;
    engine::Image* _image = nullptr;
    std::shared_ptr<::BattleRole> _battleRole;
};

// Which bar a BloodItem is.
enum class BattleItemTextType : int {
    Hp = 0,
    Mp = 1,
};

class BattleItem;

// An HP or MP bar of a panel, tweened from one value to another over the role's maximum.
class BloodItem : public BattleElement {
public:
    // Binds its rectangle and own image; keeps its panel and which bar it is.
    void Init(BattleItem* battleItem, BattleItemTextType type);
    // Starts the tween and fills the bar to From at once.
    void SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                      float delay) override;
    // Fills the bar to To and sets the panel's number to To + "/" + max.
    void SetTo() override;
    void SetLerp() override;

    // Marks the bar idle.
    void Load() { _isBusy = false; }
    float FillAmount() const;
    // Fills the bar to value over the role's maximum at once.
    void ShowValue(int value);
    BattleItemTextType TextType() const { return _battleItemTextType; }

private:
    // The role's MaxHp or MaxMp (0 without a role).
    int Max() const;
    float Fraction(int value) const;

    engine::Image* _image = nullptr;
    BattleItem* _battleItem = nullptr;
    BattleItemTextType _battleItemTextType = BattleItemTextType::Hp;
};

class BuffItem;

// A role's panel: name, gender, HP and MP bars with numbers and the buff icons. Its own tween
// carries the role's buff list and redraws the icons when it ends.
class BattleItem : public BattleElement {
public:
    // Binds the rectangle and children and initialises the two bars.
    void Init() override;
    // Redraws the buff icons from the list carried in From.
    void SetTo() override;

    // Shows the role (or, with none, hides the content) and records itself as the role's panel.
    void Load(std::shared_ptr<::BattleRole> role);
    // Shows exactly the given buffs, in order, with icons from the pool.
    void Replace(const BattleBuffList& buffs);
    // Returns every icon below the buff container to the pool.
    void RemoveAllBuffs();
    void SetHpText(const std::string& text);
    void SetMpText(const std::string& text);
    const std::shared_ptr<::BattleRole>& BattleRole() const { return _battleRole; }
    // The buff icons now shown, in order.
    std::vector<BuffItem*> ShownBuffs() const;

    BloodItem* HpBlood = nullptr;
    BloodItem* MpBlood = nullptr;

private:
    engine::Text* _roleName = nullptr;
    engine::Text* _hp = nullptr;
    engine::Text* _mp = nullptr;
    engine::Image* _hpImage = nullptr;
    engine::Image* _mpImage = nullptr;
    engine::Object* _info = nullptr;
    engine::Object* _buffContent = nullptr;
    std::shared_ptr<::BattleRole> _battleRole;
    engine::Image* _genderImage = nullptr;
    engine::Image* _portrait = nullptr;  // "Content/Portrait", when the card has one
};

// A floating damage or heal text; hidden until its tween's delay has passed.
class DamageItem : public BattleElement {
public:
    // Binds the rectangle and its own text.
    void Init() override;
    // Turns the text's drawing on.
    void DelayToPlay() override;
    // Places the element at From with the text not drawn, and shows it.
    void SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                      float delay) override;
    // Places it at To and gives it back to the pool.
    void SetTo() override;
    void SetLerp() override;

    // Sets the text (and the icon beside it, "" for none), marks it idle and hides it until it is played.
    void Show(const std::string& text, const std::string& icon = "");
    void Hide();
    engine::Text* TextField() const { return _text; }

private:
    engine::Text* _text = nullptr;
    std::string _iconName;  // the sprite of the child "Icon" left of the text, when the layout has one
};

// A buff icon on a panel: the buff's icon and its rounds left. Not animated.
class BuffItem : public engine::Component {
public:
    // Binds the children "Icon" and "Number".
    void Init();
    // Shows the buff's icon and rounds.
    void Show(const Buff& buff);
    const std::string& IconName() const { return _iconName; }
    engine::Text* Number() const { return _number; }

private:
    engine::Image* _icon = nullptr;
    engine::Text* _number = nullptr;
    std::string _iconName;
};

// A text update of a panel's bar; offered, not made by the game.
struct BattleItemTextData {
    ::BattleItem* BattleItem = nullptr;
    ::BattleItemTextType BattleItemTextType = ::BattleItemTextType::Hp;
    std::string Text;
};
