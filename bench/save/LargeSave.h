#pragma once
// The large state of the save benchmarks: a player and 30 disciples fully outfitted, a bag of 200
// pieces of equipment and four player-made arts. Every number names the shipped tables (items,
// arts, talents, role templates) and keeps the game's ranges, so the state loads as a player's
// would. The save interop test uses it too (SaveInterop.cs builds the same state).
#include <array>
#include <memory>
#include <string>

#include "model/ItemData.h"
#include "model/Records.h"
#include "model/WuxueData.h"

namespace bench_save {

// The first piece of each equipment type in the shipped item table, in EquipType order; each type
// has a piece of every grade in the nine numbers from there.
constexpr std::array<int, 8> kFirstEquip = {30001, 30055, 30064, 30073, 30082, 30091, 30100, 30109};

// A shipped gem (烈阳石) and the passive kind it gives.
constexpr int kBaoshi = 40007;
constexpr int kBaoshiPassive = 4;

// A shipped art and its school.
struct TableWuxue {
    int id;
    WuxueType school;
};
constexpr std::array<TableWuxue, 6> kMoves = {{{1001, WuxueType::拳掌},
                                             {1002, WuxueType::拳掌},
                                             {1003, WuxueType::拳掌},
                                             {1101, WuxueType::剑术},
                                             {1201, WuxueType::刀法},
                                             {1301, WuxueType::棍法}}};
constexpr std::array<int, 2> kXinfaIds = {1801, 1802};

// Piece n of type `type`, of grade n % 9: four, three and two passives, five sockets of which three
// are filled.
inline std::shared_ptr<EquipItem> BigEquip(int n, EquipType type) {
    auto e = std::make_shared<EquipItem>();
    e->itemId = kFirstEquip[static_cast<std::size_t>(type)] + n % 9;
    e->itemLevel = static_cast<Level>(n % 9);
    e->itemCount = 1;
    e->equipType = type;
    for (int k = 0; k < 4; ++k) e->defaultPassives.push_back({static_cast<PassiveType>(k), n + k});
    for (int k = 0; k < 3; ++k) e->randomPassives.push_back({static_cast<PassiveType>(4 + k), n * 2 + k});
    for (int k = 0; k < 2; ++k) e->identifyPassives.push_back({static_cast<PassiveType>(8 + k), k});
    for (int k = 0; k < 5; ++k) {
        if (k % 2 == 1) {
            e->slots.push_back(nullptr);
        } else {
            auto s = std::make_shared<Slot>();
            s->itemId = kBaoshi;
            s->passive = {static_cast<PassiveType>(kBaoshiPassive), 9};
            e->slots.push_back(s);
        }
    }
    e->qianghuaLevel = n % 12;
    return e;
}

// Piece n of the bag, of every type in turn.
inline std::shared_ptr<EquipItem> BigEquip(int n) { return BigEquip(n, static_cast<EquipType>(n % 8)); }

// Role n: a weapon and an armour, six arts and two inner arts, the first of them current, three moves
// on the bar.
template <typename R>
void Outfit(R& r, int n) {
    r.UnquieID = "role-" + std::to_string(n);
    r.RoleName = "弟子" + std::to_string(n);
    r.Level = 30 + n;
    r.Wuqi = BigEquip(n, EquipType::武器);
    r.Fangju = BigEquip(n + 1, EquipType::防具);
    r.RecoverStrategy = RecoverStrategy::CreateDefault();
    for (std::size_t k = 0; k < kMoves.size(); ++k) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = kMoves[k].id;
        w->level = 1 + static_cast<int>(k);
        w->WuxueType = kMoves[k].school;
        r.Wuxues.push_back(w);
    }
    for (int id : kXinfaIds) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = id;
        w->level = 5;
        w->WuxueType = WuxueType::心法;
        r.Xinfas.push_back(w);
    }
    r.CurrentXinfa = r.Xinfas[0];
    r.Release = {kMoves[0].id, kMoves[1].id, kMoves[2].id, 0, 0, 0, 0, 0, 0};
}

// The whole large state, the player and the first four disciples in the lineup.
inline std::shared_ptr<Save> LargeSave() {
    auto s = std::make_shared<Save>();
    s->openId = "bench";
    s->player = std::make_shared<Player>();
    Outfit(*s->player, 0);
    for (int i = 0; i < 30; ++i) {
        auto d = std::make_shared<Dizi>();
        Outfit(*d, i + 1);
        d->roleId = 101 + i % 10;  // templates of the first region's foes, as recruiting gives them
        s->dizis.push_back(d);
    }
    for (int i = 0; i < 200; ++i) s->items.push_back(BigEquip(i));
    for (int i = 0; i < 4; ++i) {
        auto art = std::make_shared<ReleaseWuxueData>();
        art->wuxueId = 100000 + i;
        art->wuxueName = "自创" + std::to_string(i);
        art->WuxueCategory = WuxueCategory::招式;
        for (int l = 0; l < 10; ++l) art->ReleaseWuxueStages.push_back({l, l * 2, 0, 5, RangeType::行});
        art->ReleaseWuxueEffects = {{BuffType::强攻, 30, 10, 2, false}};
        s->customReleaseDatas.emplace(art->wuxueId, art);
    }
    s->customWuxueId = 4;
    s->zhenfaRoles[4] = s->player;
    for (int i = 0; i < 4; ++i) s->zhenfaRoles[static_cast<std::size_t>(i)] = s->dizis[static_cast<std::size_t>(i)];
    s->juexingTalentIds = {1, 2, 3};
    return s;
}

}  // namespace bench_save
