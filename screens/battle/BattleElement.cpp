/*
 * Steps the battle screen's tweens and draws them: the base class keeps the clock, the delay and
 * the two end values, and the subclasses turn them into a position, a bar's fill or a redraw of
 * icons. Play calls the virtual SetAnimation and then activates the object; from there Update runs
 * DelayToPlay once, SetLerp while time remains and SetTo at the end. Init has to come first, since
 * it binds the widgets the other methods draw on. Floating texts hand themselves back to
 * DamagePool in SetTo, while panels take and return buff icons through BuffPool.
 */
#include "screens/battle/BattleElement.h"

#include <algorithm>
#include <utility>

#include "screens/battle/BattlePools.h"
#include "battle/BuffManager.h"
#include "core/ColorManager.h"
#include "core/LayoutBind.h"
#include "core/SpriteResourceManager.h"
#include "model/BattleRole.h"
#include "screens/Icons.h"

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string HpMpText(int value, int max) { return std::to_string(value) + "/" + std::to_string(max); }

}  // namespace

// ---- BattleElement

void BattleElement::Init() { _rectTransform = &GameObject()->GetRectTransform(); }

// With no delay, a time of 0.5 and frames of 0.25, SetLerp draws at 0, 0.25 and 0.5, and SetTo
// follows in the fourth frame. A tween of time 0 likewise gets one SetLerp before its SetTo.
void BattleElement::Update(float dt) {
    if (!_isBusy) return;
    if (_delay > 0.0f) {
        // The frame that uses up the delay draws nothing; the tween starts in the next one, and
        // time beyond the delay is not carried over.
        _delay -= dt;
        return;
    }
    if (!_delayToPlay) {
        _delayToPlay = true;
        DelayToPlay();
    }
    if (_currentTime > _animationTime) {
        SetTo();
        // Cleared after SetTo, so a tween that SetTo started on this same element would be marked
        // idle at once.
        _isBusy = false;
    } else {
        SetLerp();
        _currentTime += dt;
    }
}

// Replaces a running tween outright, without calling SetTo for the old one. Activating the object
// is left to Play.
void BattleElement::SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                                 float delay) {
    _currentTime = 0.0f;
    _from = from;
    _to = to;
    _animationTime = animationTime;
    _delay = delay;
    _delayToPlay = false;
    _isBusy = true;
}

void BattleElement::Play(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                         float delay) {
    SetAnimation(from, to, animationTime, delay);
    GameObject()->SetActive(true);
}

// A time of 0 counts as finished, which also keeps the division below away from zero.
float BattleElement::Progress() const {
    if (_animationTime <= 0.0f) return 1.0f;
    return std::clamp(_currentTime / _animationTime, 0.0f, 1.0f);
}

// get_if gives null instead of throwing when the variant holds another type, so a tween without a
// position falls back to the origin.
engine::Vector3 BattleElement::FromPosition() const {
    const auto* v = std::get_if<engine::Vector3>(&_from);
    return v ? *v : engine::Vector3{};
}

engine::Vector3 BattleElement::ToPosition() const {
    const auto* v = std::get_if<engine::Vector3>(&_to);
    return v ? *v : engine::Vector3{};
}

int BattleElement::FromInt() const {
    const int* v = std::get_if<int>(&_from);
    return v ? *v : 0;
}

int BattleElement::ToInt() const {
    const int* v = std::get_if<int>(&_to);
    return v ? *v : 0;
}

// ---- ActionRole

void ActionRole::Init() {
    BattleElement::Init();
    _image = RequireComponent<engine::Image>(GameObject(), "Image");
    _name = RequireComponent<engine::Text>(GameObject(), "Name");
    Hide();
}

// A null role gives an empty name, no portrait picture and the enemy colour. Marking the element
// idle drops a slide left from the role shown before.
void ActionRole::Load(std::shared_ptr<::BattleRole> role) {
    _battleRole = std::move(role);
    _name->SetText(_battleRole ? _battleRole->RoleName : std::string());
    ShowPicture(GameObject(), "Portrait", _battleRole ? RolePortraitSprite(*_battleRole) : std::string());
    _isBusy = false;
    const ColorManager& colors = ColorManager::Instance();
    _image->SetColor(_battleRole && _battleRole->Camp == Camp::我方 ? colors.ActorActionColor : colors.EnemyActionColor);
    GameObject()->SetActive(true);
}

void ActionRole::Hide() { GameObject()->SetActive(false); }

void ActionRole::SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                              float delay) {
    BattleElement::SetAnimation(from, to, animationTime, delay);
    _rectTransform->SetLocalPosition(FromPosition());
    // Hp is read when the tween starts, not when it was queued, so a fallen role's name turns red
    // with its portrait's next slide.
    _name->SetColor(_battleRole && _battleRole->Hp <= 0 ? kRed : kWhite);
}

void ActionRole::SetLerp() {
    const float t = Progress();
    const engine::Vector3 a = FromPosition();
    const engine::Vector3 b = ToPosition();
    _rectTransform->SetLocalPosition({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
}

void ActionRole::SetTo() { _rectTransform->SetLocalPosition(ToPosition()); }

// ---- BloodItem

void BloodItem::Init(BattleItem* battleItem, BattleItemTextType type) {
    BattleElement::Init();
    _image = RequireComponent<engine::Image>(GameObject(), "");
    _battleItem = battleItem;
    _battleItemTextType = type;
}

// Reads the role through the panel on each call, so the bar follows whichever role the panel holds
// now. The conditional yields a temporary shared_ptr, which the reference keeps alive until the
// method returns.
int BloodItem::Max() const {
    const auto& role = _battleItem ? _battleItem->BattleRole() : nullptr;
    if (!role) return 0;
    return _battleItemTextType == BattleItemTextType::Hp ? role->MaxHp : role->MaxMp;
}

float BloodItem::Fraction(int value) const {
    const int max = Max();
    // A role without a maximum (no MP at all) shows an empty bar rather than dividing by zero.
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
}

float BloodItem::FillAmount() const { return _image->FillAmount(); }

void BloodItem::ShowValue(int value) { _image->SetFillAmount(Fraction(value)); }

void BloodItem::SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                             float delay) {
    BattleElement::SetAnimation(from, to, animationTime, delay);
    _image->SetFillAmount(Fraction(FromInt()));
}

void BloodItem::SetLerp() {
    const float a = Fraction(FromInt());
    const float b = Fraction(ToInt());
    _image->SetFillAmount(a + Progress() * (b - a));
}

void BloodItem::SetTo() {
    _image->SetFillAmount(Fraction(ToInt()));
    // During a tween the number changes only here, so it keeps the old value while the bar is
    // still moving.
    const std::string text = HpMpText(ToInt(), Max());
    if (_battleItemTextType == BattleItemTextType::Hp)
        _battleItem->SetHpText(text);
    else
        _battleItem->SetMpText(text);
}

// ---- BattleItem

void BattleItem::Init() {
    BattleElement::Init();
    engine::Object* self = GameObject();
    _info = RequireObject(self, "Content");
    _roleName = RequireComponent<engine::Text>(self, "Content/RoleName");
    _hp = RequireComponent<engine::Text>(self, "Content/Hp/Text");
    _mp = RequireComponent<engine::Text>(self, "Content/Mp/Text");
    _genderImage = RequireComponent<engine::Image>(self, "Content/Gender");
    if (engine::Object* portrait = self->Find("Content/Portrait")) _portrait = portrait->GetComponent<engine::Image>();
    _hpImage = RequireComponent<engine::Image>(self, "Content/Hp/Image");
    _mpImage = RequireComponent<engine::Image>(self, "Content/Mp/Image");
    _buffContent = RequireObject(self, "Content/BuffData");
    HpBlood = RequireComponent<BloodItem>(self, "Content/Hp/Image");
    MpBlood = RequireComponent<BloodItem>(self, "Content/Mp/Image");
    // The bars need their panel because they reach the role's maximum, and the number beside them,
    // through it.
    HpBlood->Init(this, BattleItemTextType::Hp);
    MpBlood->Init(this, BattleItemTextType::Mp);
}

void BattleItem::Load(std::shared_ptr<::BattleRole> role) {
    _isBusy = false;
    // Stops bar tweens left from the previous role, which would otherwise go on drawing over the
    // new values.
    HpBlood->Load();
    MpBlood->Load();
    if (!role) {
        _info->SetActive(false);
        return;
    }
    _info->SetActive(true);
    _roleName->SetText(role->RoleName);
    _hp->SetText(HpMpText(role->Hp, role->MaxHp));
    _mp->SetText(HpMpText(role->Mp, role->MaxMp));
    _genderImage->SetSprite(SpriteResourceManager::Instance().LoadGender(role->Gender));
    if (_portrait) _portrait->SetSprite(SpriteResourceManager::Instance().LoadSprite(RolePortraitSprite(*role)));
    // Set before the move on the next line empties role. The role must in turn be kept before the
    // ShowValue calls, because the bars read their maximum from it.
    role->BattleItem = this;
    _battleRole = std::move(role);
    // The bars start at the role's own values, like the numbers beside them: a member hurt in an
    // earlier step of a dungeon does not show a full bar.
    HpBlood->ShowValue(_battleRole->Hp);
    MpBlood->ShowValue(_battleRole->Mp);
    RemoveAllBuffs();
}

void BattleItem::SetTo() {
    // The list is read only now, at the end of the tween, so a live list shows the buffs as they
    // stand at this moment. A From that holds no list, or a null one, clears the icons.
    const auto* buffs = std::get_if<std::shared_ptr<const BattleBuffList>>(&_from);
    Replace(buffs && *buffs ? **buffs : BattleBuffList{});
}

void BattleItem::Replace(const BattleBuffList& buffs) {
    RemoveAllBuffs();
    for (const auto& buff : buffs) {
        if (!buff) continue;
        BuffItem* icon = BuffPool::Instance().Create();
        icon->GameObject()->SetParent(_buffContent);
        icon->Show(*buff);
    }
}

std::vector<BuffItem*> BattleItem::ShownBuffs() const {
    std::vector<BuffItem*> shown;
    for (int i = 0; i < _buffContent->ChildCount(); ++i) {
        engine::Object* child = _buffContent->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* icon = child->GetComponent<BuffItem>()) shown.push_back(icon);
    }
    return shown;
}

void BattleItem::RemoveAllBuffs() {
    // ShownBuffs returns a separate vector, which matters because Remove moves each icon to
    // another parent and so changes the child list it was read from.
    for (BuffItem* icon : ShownBuffs()) BuffPool::Instance().Remove(icon);
}

void BattleItem::SetHpText(const std::string& text) { _hp->SetText(text); }

void BattleItem::SetMpText(const std::string& text) { _mp->SetText(text); }

// ---- DamageItem

void DamageItem::Init() {
    BattleElement::Init();
    _text = RequireComponent<engine::Text>(GameObject(), "");
}

void DamageItem::Show(const std::string& text, const std::string& icon) {
    _text->SetText(text);
    _iconName = icon;
    _isBusy = false;
    GameObject()->SetActive(false);
}

void DamageItem::Hide() { GameObject()->SetActive(false); }

void DamageItem::SetAnimation(const BattleElementValue& from, const BattleElementValue& to, float animationTime,
                              float delay) {
    BattleElement::SetAnimation(from, to, animationTime, delay);
    const engine::Vector3 a = FromPosition();
    _rectTransform->SetAnchoredPosition({a.x, a.y});
    // The object has to be active for Update to count down the delay, so only the drawing is
    // switched off until DelayToPlay.
    _text->SetEnabled(false);
    ShowPicture(GameObject(), "Icon", "");
    GameObject()->SetActive(true);
}

void DamageItem::DelayToPlay() {
    _text->SetEnabled(true);
    if (_iconName.empty()) return;
    ShowPicture(GameObject(), "Icon", _iconName);
    // Just left of the centred text.
    if (engine::Object* icon = GameObject()->Find("Icon")) {
        // A text wider than its box counts as the box's width. A preferred width of 80 in a box of
        // 200 gives a half of 40 and puts the icon at x = -46; a width of 300 gives -106.
        const float half = std::min(_text->PreferredWidth(), _rectTransform->SizeDelta().x) * 0.5f;
        icon->GetRectTransform().SetAnchoredPosition({-half - 6.0f, 0.0f});
    }
}

void DamageItem::SetLerp() {
    const float t = Progress();
    const engine::Vector3 a = FromPosition();
    const engine::Vector3 b = ToPosition();
    _rectTransform->SetAnchoredPosition({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

void DamageItem::SetTo() {
    const engine::Vector3 b = ToPosition();
    _rectTransform->SetAnchoredPosition({b.x, b.y});
    // Must stay the last step: from here the item waits in the pool's queue, and a later Create
    // may give it to another text.
    DamagePool::Instance().Recycle(this);
}

// ---- BuffItem

void BuffItem::Init() {
    _icon = RequireComponent<engine::Image>(GameObject(), "Icon");
    _number = RequireComponent<engine::Text>(GameObject(), "Number");
}

// Round is copied into the text, so a later change shows only when the panel redraws its icons.
void BuffItem::Show(const Buff& buff) {
    _iconName = BuffManager::Instance().BuffIcon(buff.BuffType);
    _icon->SetSprite(SpriteResourceManager::Instance().LoadSprite(_iconName));
    _number->SetText(std::to_string(buff.Round));
    GameObject()->SetActive(true);
}
