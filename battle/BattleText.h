#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/ActionCommand.h"

class BattleRole;
enum class BuffType : int;

// The lines of the battle log. Pure: names, fixed phrases and numbers in rich-text tags.
// Each line is appended to the log it is given, so a line needs no string of its own.
class BattleText {
public:
    // One line on its own, for a caller that keeps it apart from a log.
    template <typename... Args>
    static std::string Line(void (*write)(std::string&, Args...), std::type_identity_t<Args>... args) {
        std::string line;
        write(line, args...);
        return line;
    }
    // The role's name in its side's colour (bare for a role of no side).
    static std::string RoleName(const BattleRole& role);
    // Header of a role's action.
    static void RoleActionBegin(std::string& log, const BattleRole& role);
    // Poison damage at the start of the action.
    static void DuText(std::string& log, const BattleRole& role, int duDamage);
    // MP loss by 散功 at the start of the action.
    static void SangongText(std::string& log, const BattleRole& role, int mpDamage);
    // HP regeneration at the start of the action.
    static void RefluxHp(std::string& log, const BattleRole& role, int hpReflux);
    // MP regeneration at the start of the action.
    static void RefluxMp(std::string& log, const BattleRole& role, int mpReflux);
    // A stunned role loses its action.
    static void ContainedText(std::string& log, const BattleRole& role);
    // A charmed role's action.
    static void MeihuoingText(std::string& log, const BattleRole& role);
    // Basic attack (id <= 0) or art used.
    static void WuxueRelease(std::string& log, const BattleRole& role, int wuxueId);
    // MP spent on an art.
    static void ConsumeText(std::string& log, const BattleRole& role, int consume);
    // Art and weapon kind do not match.
    static std::string_view WuqiNotConform();
    // A follow-up action triggers.
    static void ActionTypeText(std::string& log, const BattleRole& role, ActionType againType);
    // HP damage taken; the number is bold when critical.
    static void DamageText(std::string& log, const BattleRole& role, int damage, bool isCritical);
    // The bold markup around a critical number, in the log line and over the panel.
    static constexpr std::string_view kCriticalOpen = "<b>";
    static constexpr std::string_view kCriticalClose = "</b>";
    // The target dodged.
    static void AtkDodge(std::string& log, const BattleRole& role, const BattleRole& target);
    // Damage taken on MP by the MP shield.
    static void DunDamageText(std::string& log, const BattleRole& role, int damage);
    // MP burned by an attack.
    static void NeiliDamageText(std::string& log, const BattleRole& role, int damage);
    // HP stolen.
    static void XixueText(std::string& log, const BattleRole& role, int value);
    // MP stolen.
    static void XineiText(std::string& log, const BattleRole& role, int value);
    // Counter-attack by role on target.
    static void FanjiText(std::string& log, const BattleRole& role, const BattleRole& target, int damage);
    // Reflected damage from role to target.
    static void FanZhenText(std::string& log, const BattleRole& role, const BattleRole& target, int damage);
    // A buff or debuff lands.
    static void AddBuff(std::string& log, const BattleRole& target, BuffType buffType);
    // A buff ends, is purified or is cured.
    static void RemoveBuffText(std::string& log, const BattleRole& actor, BuffType buffType);
    // Healed by an art or a pill.
    static void RecoverText(std::string& log, const BattleRole& role, int value);
    // MP restored by a pill.
    static void RecoverMpText(std::string& log, const BattleRole& role, int value);
    // Revived by an art or a pill.
    static void RebornText(std::string& log, const BattleRole& role);
    // The role falls.
    static void DieText(std::string& log, const BattleRole& role);
    // The role would fall but gets up with 1 HP.
    static void FenzhanText(std::string& log, const BattleRole& role);
    // The player uses a pill.
    static void UsePill(std::string& log, int pillId);
};
