#include "battle/BattleText.h"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "core/ColorManager.h"
#include "model/BattleRole.h"
#include "model/ItemManager.h"
#include "model/WuxueManager.h"

namespace {
// A role's name in its side's colour, kept as pieces so a line can take it in without a string of its own.
struct NamePieces {
    Camp camp;
    std::string_view name;
};

NamePieces Named(const BattleRole& role) { return {role.Camp, role.RoleName}; }

// A text in a colour tag, kept as pieces as a name is.
struct TagPieces {
    std::string_view html;
    std::string_view text;
};

// A piece that writes itself into the text (an art's name), without a string of its own.
template <typename Write>
concept Writer = std::invocable<const Write&, std::string&>;
// A coloured number that writes itself into room for ColorManager::kNumberTextMax characters and
// gives the size written.
template <typename Write>
concept NumberWriter = std::is_invocable_r_v<std::size_t, const Write&, char*>;

// Copies a short piece with moves of fixed size (two that overlap for lengths between their sizes),
// as memcpy would but without the call; longer pieces go to memcpy.
void CopyPiece(char* to, const char* from, std::size_t n) {
    auto pair = [&](auto word) {
        constexpr std::size_t size = sizeof word;
        decltype(word) head;
        decltype(word) tail;
        std::memcpy(&head, from, size);
        std::memcpy(&tail, from + n - size, size);
        std::memcpy(to, &head, size);
        std::memcpy(to + n - size, &tail, size);
    };
    if (n > 16) std::memcpy(to, from, n);
    else if (n >= 8) pair(std::uint64_t{});
    else if (n >= 4) pair(std::uint32_t{});
    else
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}

// One line put together on the stack and appended to the log in as few steps as its pieces allow:
// fixed texts are copied with sizes known when compiled, and only a writer's piece, a line longer
// than the buffer or the end of the line hands the gathered text over to the log.
class Line {
public:
    explicit Line(std::string& log) : _log(log) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { Flush(); }

    template <std::size_t N>
    void Put(const char (&text)[N]) {
        constexpr std::size_t size = N - 1;
        static_assert(size <= kSize);
        if (_size + size > kSize) Flush();
        std::memcpy(_text + _size, text, size);
        _size += size;
    }
    void Put(std::string_view text) {
        if (text.empty()) return;  // an empty view may have no data to copy from
        if (_size + text.size() > kSize) {
            Flush();
            if (text.size() > kSize) {
                _log.append(text);
                return;
            }
        }
        CopyPiece(_text + _size, text.data(), text.size());
        _size += text.size();
    }
    void Put(const std::string& text) { Put(std::string_view(text)); }
    void Put(const NamePieces& n) {
        switch (n.camp) {
            case Camp::敌方: Put("<color=#FF3D3E>"); Put(n.name); Put("</color>"); return;
            case Camp::我方: Put("<color=#85FF79>"); Put(n.name); Put("</color>"); return;
            default: Put(n.name); return;
        }
    }
    void Put(const TagPieces& tag) {
        Put("<color=");
        Put(tag.html);
        Put(">");
        Put(tag.text);
        Put("</color>");
    }
    template <NumberWriter Write>
    void Put(const Write& write) {
        if (_size + ColorManager::kNumberTextMax > kSize) Flush();
        _size += write(_text + _size);
    }
    template <Writer Write>
    void Put(const Write& write) {
        Flush();
        write(_log);
    }

private:
    void Flush() {
        if (_size == 0) return;
        _log.append(_text, _size);
        _size = 0;
    }

    static constexpr std::size_t kSize = 256;
    std::string& _log;
    char _text[kSize];
    std::size_t _size = 0;
};

// Appends the pieces to the log as one line; the log grows as a string does, so a long log rarely moves.
template <typename... Parts>
void Append(std::string& log, const Parts&... parts) {
    Line line(log);
    (line.Put(parts), ...);
}

const ColorManager& Colors() { return ColorManager::Instance(); }

// Writers of the coloured pieces of a line, as ColorManager colours them.
auto Hp(int value) { return [value](char* out) { return Colors().WriteHpText(out, value); }; }
auto Mp(int value) { return [value](char* out) { return Colors().WriteMpText(out, value); }; }
auto Damage(int value) { return [value](char* out) { return Colors().WriteDamageText(out, value, false); }; }
auto MpLoss(int value) { return [value](char* out) { return Colors().WriteMpDamageText(out, value, false); }; }
auto Poison(int value) { return [value](char* out) { return Colors().WriteDuText(out, value, false); }; }
TagPieces BuffColored(BuffType type) {
    return {ColorManager::BuffTypeHtml(static_cast<int>(type)), BuffTypeName(type)};
}
}  // namespace

std::string BattleText::RoleName(const BattleRole& role) {
    std::string name;
    Append(name, Named(role));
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
    Append(log, Named(role), " 受到", (isCritical ? std::string_view("暴击") : none), "伤害 ", (isCritical ? kCriticalOpen : none),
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
