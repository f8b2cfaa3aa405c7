#include "battle/BattleText.h"

#include <string_view>

#include "core/ColorManager.h"
#include "model/BattleRole.h"
#include "model/ItemManager.h"
#include "model/WuxueManager.h"

namespace {
// A role's name in its side's colour, kept as pieces so a line can take it in without a string of its own.
struct NamePieces {
    std::string_view open;
    std::string_view name;
    std::string_view close;
};

NamePieces Named(const BattleRole& role) {
    switch (role.Camp) {
        case Camp::敌方: return {"<color=#FF3D3E>", role.RoleName, "</color>"};
        case Camp::我方: return {"<color=#85FF79>", role.RoleName, "</color>"};
        default: return {"", role.RoleName, ""};
    }
}

std::size_t PieceSize(std::string_view piece) { return piece.size(); }
std::size_t PieceSize(const NamePieces& n) { return n.open.size() + n.name.size() + n.close.size(); }
void AppendPiece(std::string& text, std::string_view piece) { text.append(piece); }
void AppendPiece(std::string& text, const NamePieces& n) { text.append(n.open).append(n.name).append(n.close); }

// Converts a piece to what PieceSize and AppendPiece take: names as they are, anything else as text.
const NamePieces& Piece(const NamePieces& n) { return n; }
template <typename Text>
std::string_view Piece(const Text& text) { return std::string_view(text); }

// Concatenates the pieces with one allocation.
template <typename... Parts>
std::string Join(const Parts&... parts) {
    std::string text;
    text.reserve((PieceSize(Piece(parts)) + ...));
    (AppendPiece(text, Piece(parts)), ...);
    return text;
}

const ColorManager& Colors() { return ColorManager::Instance(); }
std::string BuffColored(BuffType type) { return Colors().BuffTypeText(static_cast<int>(type), BuffTypeName(type)); }
}  // namespace

std::string BattleText::RoleName(const BattleRole& role) { return Join(Named(role)); }

std::string BattleText::RoleActionBegin(const BattleRole& role) {
    return Join("============== ", Named(role), "开始行动 ==============\n");
}

std::string BattleText::DuText(const BattleRole& role, int duDamage) {
    return Join(Named(role), " 中毒受到伤害 ", Colors().DuText(duDamage, false), " 点\n");
}

std::string BattleText::SangongText(const BattleRole& role, int mpDamage) {
    return Join(Named(role), " 内力流失 ", Colors().MpDamageText(mpDamage, false), " 点\n");
}

std::string BattleText::RefluxHp(const BattleRole& role, int hpReflux) {
    return Join(Named(role), " 恢复生命 ", Colors().HpText(hpReflux), "\n");
}

std::string BattleText::RefluxMp(const BattleRole& role, int mpReflux) {
    return Join(Named(role), " 恢复内力 ", Colors().MpText(mpReflux), "\n");
}

std::string BattleText::ContainedText(const BattleRole& role) { return Join(Named(role), " 晕眩中\n"); }

std::string BattleText::MeihuoingText(const BattleRole& role) {
    return Join(Named(role), " 本次行动 ", Colors().MeihuoingText(), "\n");
}

std::string BattleText::WuxueRelease(const BattleRole& role, int wuxueId) {
    if (wuxueId <= 0) return Join(Named(role), " 使用 <color=white>普通攻击</color>\n");
    return Join(Named(role), " 使用武学 ", WuxueManager::Instance().WuxueNameWithColor(wuxueId), "\n");
}

std::string BattleText::ConsumeText(const BattleRole& role, int consume) {
    return Join(Named(role), " 消耗内力 ", Colors().MpDamageText(consume, false), "\n");
}

std::string_view BattleText::WuqiNotConform() { return "<color=red>招式与武器不符，伤害降低</color>\n"; }

std::string BattleText::ActionTypeText(const BattleRole& role, ActionType againType) {
    return Join(Named(role), " 触发 ", Colors().AgainTypeText(std::string(ActionTypeName(againType))), "\n");
}

std::string BattleText::DamageText(const BattleRole& role, int damage, bool isCritical) {
    // A critical number is in bold, as Critical() writes it.
    return Join(Named(role), " 受到", (isCritical ? "暴击" : ""), "伤害 ", (isCritical ? "<b>" : ""),
                Colors().DamageText(damage, false), (isCritical ? "</b>" : ""), " 点\n");
}

std::string BattleText::Critical(const std::string& str) { return Join("<b>", str, "</b>"); }

std::string BattleText::AtkDodge(const BattleRole&, const BattleRole& target) { return Join(Named(target), " 闪避成功\n"); }

std::string BattleText::DunDamageText(const BattleRole& role, int damage) {
    return Join(Named(role), " 使用内力抵挡了 ", Colors().MpDamageText(damage, false), " 点伤害\n");
}

std::string BattleText::NeiliDamageText(const BattleRole& role, int damage) {
    return Join(Named(role), " 内力减少 ", Colors().DamageText(damage, false), " 点\n");
}

std::string BattleText::XixueText(const BattleRole& role, int value) {
    return Join(Named(role), " 吸取生命 ", Colors().HpText(value), "\n");
}

std::string BattleText::XineiText(const BattleRole& role, int value) {
    return Join(Named(role), " 吸取内力 ", Colors().MpText(value), "\n");
}

std::string BattleText::FanjiText(const BattleRole& role, const BattleRole& target, int damage) {
    return Join(Named(target), " 受到了 ", Named(role), " 的反击伤害 ", Colors().DamageText(damage, false), "点\n");
}

std::string BattleText::FanZhenText(const BattleRole& role, const BattleRole& target, int damage) {
    return Join(Named(target), " 受到了 ", Named(role), " 的反震伤害 ", Colors().DamageText(damage, false), "点\n");
}

std::string BattleText::AddBuff(const BattleRole& target, BuffType buffType) {
    return Join(Named(target), " 获得状态 ", BuffColored(buffType), "\n");
}

std::string BattleText::RemoveBuffText(const BattleRole& actor, BuffType buffType) {
    return Join(Named(actor), " 解除状态 ", BuffColored(buffType), "\n");
}

std::string BattleText::RecoverText(const BattleRole& role, int value) {
    return Join(Named(role), " 生命恢复 ", Colors().HpText(value), "\n");
}

std::string BattleText::RecoverMpText(const BattleRole& role, int value) {
    return Join(Named(role), " 内力恢复 ", Colors().MpText(value), "\n");
}

std::string BattleText::RebornText(const BattleRole& role) { return Join(Named(role), " 站了起来\n"); }
std::string BattleText::DieText(const BattleRole& role) { return Join(Named(role), " 倒下\n"); }
std::string BattleText::FenzhanText(const BattleRole& role) { return Join(Named(role), " 没有倒下，继续战斗\n"); }

std::string BattleText::UsePill(int pillId) {
    return Join("<color=#FFF673>玩家</color> 使用丹药 ", ItemManager::Instance().ItemNameWithColor(pillId), "\n");
}
