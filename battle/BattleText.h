#pragma once
#include <string>
#include <string_view>

#include "battle/ActionCommand.h"

class BattleRole;
enum class BuffType : int;

// The lines of the battle log. Pure: names, fixed phrases and numbers in rich-text tags.
class BattleText {
public:
    // The role's name in its side's colour (bare for a role of no side).
    static std::string RoleName(const BattleRole& role);
    // Header of a role's action.
    static std::string RoleActionBegin(const BattleRole& role);
    // Poison damage at the start of the action.
    static std::string DuText(const BattleRole& role, int duDamage);
    // MP loss by 散功 at the start of the action.
    static std::string SangongText(const BattleRole& role, int mpDamage);
    // HP regeneration at the start of the action.
    static std::string RefluxHp(const BattleRole& role, int hpReflux);
    // MP regeneration at the start of the action.
    static std::string RefluxMp(const BattleRole& role, int mpReflux);
    // A stunned role loses its action.
    static std::string ContainedText(const BattleRole& role);
    // A charmed role's action.
    static std::string MeihuoingText(const BattleRole& role);
    // Basic attack (id <= 0) or art used.
    static std::string WuxueRelease(const BattleRole& role, int wuxueId);
    // MP spent on an art.
    static std::string ConsumeText(const BattleRole& role, int consume);
    // Art and weapon kind do not match.
    static std::string_view WuqiNotConform();
    // A follow-up action triggers.
    static std::string ActionTypeText(const BattleRole& role, ActionType againType);
    // HP damage taken; the number is bold when critical.
    static std::string DamageText(const BattleRole& role, int damage, bool isCritical);
    // Bold wrapper for critical numbers.
    static std::string Critical(const std::string& str);
    // The target dodged.
    static std::string AtkDodge(const BattleRole& role, const BattleRole& target);
    // Damage taken on MP by the MP shield.
    static std::string DunDamageText(const BattleRole& role, int damage);
    // MP burned by an attack.
    static std::string NeiliDamageText(const BattleRole& role, int damage);
    // HP stolen.
    static std::string XixueText(const BattleRole& role, int value);
    // MP stolen.
    static std::string XineiText(const BattleRole& role, int value);
    // Counter-attack by role on target.
    static std::string FanjiText(const BattleRole& role, const BattleRole& target, int damage);
    // Reflected damage from role to target.
    static std::string FanZhenText(const BattleRole& role, const BattleRole& target, int damage);
    // A buff or debuff lands.
    static std::string AddBuff(const BattleRole& target, BuffType buffType);
    // A buff ends, is purified or is cured.
    static std::string RemoveBuffText(const BattleRole& actor, BuffType buffType);
    // Healed by an art or a pill.
    static std::string RecoverText(const BattleRole& role, int value);
    // MP restored by a pill.
    static std::string RecoverMpText(const BattleRole& role, int value);
    // Revived by an art or a pill.
    static std::string RebornText(const BattleRole& role);
    // The role falls.
    static std::string DieText(const BattleRole& role);
    // The role would fall but gets up with 1 HP.
    static std::string FenzhanText(const BattleRole& role);
    // The player uses a pill.
    static std::string UsePill(int pillId);
};
