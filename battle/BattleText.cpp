#include "battle/BattleText.h"

#include <concepts>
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

std::size_t PieceSize(const NamePieces& n) { return n.open.size() + n.name.size() + n.close.size(); }
void AppendPiece(std::string& text, std::string_view piece) { text.append(piece); }
void AppendPiece(std::string& text, const NamePieces& n) { text.append(n.open).append(n.name).append(n.close); }

// A piece that writes itself into the text: a coloured number or buff name, without a string of its own.
template <typename Write>
concept Writer = std::invocable<const Write&, std::string&>;
template <Writer Write>
void AppendPiece(std::string& text, const Write& write) { write(text); }

// Converts a piece to what AppendPiece takes: names and writers as they are, anything else as text.
const NamePieces& Piece(const NamePieces& n) { return n; }
template <Writer Write>
const Write& Piece(const Write& write) { return write; }
template <typename Text>
    requires(!Writer<Text>)
std::string_view Piece(const Text& text) { return std::string_view(text); }

// Appends the pieces to the log; the log grows as a string does, so a long log rarely moves.
template <typename... Parts>
void Append(std::string& log, const Parts&... parts) {
    (AppendPiece(log, Piece(parts)), ...);
}

const ColorManager& Colors() { return ColorManager::Instance(); }

// Writers of the coloured pieces of a line, as ColorManager colours them.
auto Hp(int value) { return [value](std::string& out) { Colors().AppendHpText(out, value); }; }
auto Mp(int value) { return [value](std::string& out) { Colors().AppendMpText(out, value); }; }
auto Damage(int value) { return [value](std::string& out) { Colors().AppendDamageText(out, value, false); }; }
auto MpLoss(int value) { return [value](std::string& out) { Colors().AppendMpDamageText(out, value, false); }; }
auto Poison(int value) { return [value](std::string& out) { Colors().AppendDuText(out, value, false); }; }
auto BuffColored(BuffType type) {
    return [type](std::string& out) { Colors().AppendBuffTypeText(out, static_cast<int>(type), BuffTypeName(type)); };
}
}  // namespace

std::string BattleText::RoleName(const BattleRole& role) {
    const NamePieces named = Named(role);
    std::string name;
    name.reserve(PieceSize(named));
    AppendPiece(name, named);
    return name;
}

void BattleText::RoleActionBegin(std::string& log, const BattleRole& role) {
    Append(log, "============== ", Named(role), "开始行动 ==============\n");
}

void BattleText::DuText(std::string& log, const BattleRole& role, int duDamage) {
    Append(log, Named(role), " 中毒受到伤害 ", Poison(duDamage), " 点\n");
}

void BattleText::SangongText(std::string& log, const BattleRole& role, int mpDamage) {
    Append(log, Named(role), " 内力流失 ", MpLoss(mpDamage), " 点\n");
}

void BattleText::RefluxHp(std::string& log, const BattleRole& role, int hpReflux) {
    Append(log, Named(role), " 恢复生命 ", Hp(hpReflux), "\n");
}

void BattleText::RefluxMp(std::string& log, const BattleRole& role, int mpReflux) {
    Append(log, Named(role), " 恢复内力 ", Mp(mpReflux), "\n");
}

void BattleText::ContainedText(std::string& log, const BattleRole& role) { Append(log, Named(role), " 晕眩中\n"); }

void BattleText::MeihuoingText(std::string& log, const BattleRole& role) {
    Append(log, Named(role), " 本次行动 ", Colors().MeihuoingText(), "\n");
}

void BattleText::WuxueRelease(std::string& log, const BattleRole& role, int wuxueId) {
    if (wuxueId <= 0) {
        Append(log, Named(role), " 使用 <color=white>普通攻击</color>\n");
        return;
    }
    auto name = [wuxueId](std::string& out) { WuxueManager::Instance().AppendWuxueNameWithColor(out, wuxueId); };
    Append(log, Named(role), " 使用武学 ", name, "\n");
}

void BattleText::ConsumeText(std::string& log, const BattleRole& role, int consume) {
    Append(log, Named(role), " 消耗内力 ", MpLoss(consume), "\n");
}

std::string_view BattleText::WuqiNotConform() { return "<color=red>招式与武器不符，伤害降低</color>\n"; }

void BattleText::ActionTypeText(std::string& log, const BattleRole& role, ActionType againType) {
    auto kind = [againType](std::string& out) { Colors().AppendAgainTypeText(out, ActionTypeName(againType)); };
    Append(log, Named(role), " 触发 ", kind, "\n");
}

void BattleText::DamageText(std::string& log, const BattleRole& role, int damage, bool isCritical) {
    const std::string_view none;
    Append(log, Named(role), " 受到", (isCritical ? "暴击" : ""), "伤害 ", (isCritical ? kCriticalOpen : none),
                Damage(damage), (isCritical ? kCriticalClose : none), " 点\n");
}


void BattleText::AtkDodge(std::string& log, const BattleRole&, const BattleRole& target) { Append(log, Named(target), " 闪避成功\n"); }

void BattleText::DunDamageText(std::string& log, const BattleRole& role, int damage) {
    Append(log, Named(role), " 使用内力抵挡了 ", MpLoss(damage), " 点伤害\n");
}

void BattleText::NeiliDamageText(std::string& log, const BattleRole& role, int damage) {
    Append(log, Named(role), " 内力减少 ", Damage(damage), " 点\n");
}

void BattleText::XixueText(std::string& log, const BattleRole& role, int value) {
    Append(log, Named(role), " 吸取生命 ", Hp(value), "\n");
}

void BattleText::XineiText(std::string& log, const BattleRole& role, int value) {
    Append(log, Named(role), " 吸取内力 ", Mp(value), "\n");
}

void BattleText::FanjiText(std::string& log, const BattleRole& role, const BattleRole& target, int damage) {
    Append(log, Named(target), " 受到了 ", Named(role), " 的反击伤害 ", Damage(damage), "点\n");
}

void BattleText::FanZhenText(std::string& log, const BattleRole& role, const BattleRole& target, int damage) {
    Append(log, Named(target), " 受到了 ", Named(role), " 的反震伤害 ", Damage(damage), "点\n");
}

void BattleText::AddBuff(std::string& log, const BattleRole& target, BuffType buffType) {
    Append(log, Named(target), " 获得状态 ", BuffColored(buffType), "\n");
}

void BattleText::RemoveBuffText(std::string& log, const BattleRole& actor, BuffType buffType) {
    Append(log, Named(actor), " 解除状态 ", BuffColored(buffType), "\n");
}

void BattleText::RecoverText(std::string& log, const BattleRole& role, int value) {
    Append(log, Named(role), " 生命恢复 ", Hp(value), "\n");
}

void BattleText::RecoverMpText(std::string& log, const BattleRole& role, int value) {
    Append(log, Named(role), " 内力恢复 ", Mp(value), "\n");
}

void BattleText::RebornText(std::string& log, const BattleRole& role) { Append(log, Named(role), " 站了起来\n"); }
void BattleText::DieText(std::string& log, const BattleRole& role) { Append(log, Named(role), " 倒下\n"); }
void BattleText::FenzhanText(std::string& log, const BattleRole& role) { Append(log, Named(role), " 没有倒下，继续战斗\n"); }

void BattleText::UsePill(std::string& log, int pillId) {
    Append(log, "<color=#FFF673>玩家</color> 使用丹药 ", ItemManager::Instance().ItemNameWithColor(pillId), "\n");
}
