#pragma once
// The large state of the save benchmarks: a player and 30 disciples fully outfitted, a bag of 200
// pieces of equipment and four player-made arts. The save interop test uses it too.
#include <memory>
#include <string>

#include "model/Records.h"

namespace bench_save {

// Piece n of the bag: four, three and two passives, five sockets of which three are filled.
inline std::shared_ptr<EquipItem> BigEquip(int n) {
    auto e = std::make_shared<EquipItem>();
    e->itemId = 10001 + n % 7;
    e->itemLevel = static_cast<Level>(n % 9);
    e->itemCount = 1;
    e->equipType = static_cast<EquipType>(n % 8);
    for (int k = 0; k < 4; ++k) e->defaultPassives.push_back({static_cast<PassiveType>(k), n + k});
    for (int k = 0; k < 3; ++k) e->randomPassives.push_back({static_cast<PassiveType>(4 + k), n * 2 + k});
    for (int k = 0; k < 2; ++k) e->identifyPassives.push_back({static_cast<PassiveType>(8 + k), k});
    for (int k = 0; k < 5; ++k) {
        if (k % 2 == 1) {
            e->slots.push_back(nullptr);
        } else {
            auto s = std::make_shared<Slot>();
            s->itemId = 20024;
            s->passive = {static_cast<PassiveType>(5), 9};
            e->slots.push_back(s);
        }
    }
    e->qianghuaLevel = n % 12;
    return e;
}

// Role n: two pieces of equipment, six arts and two inner arts, the first of them current.
template <typename R>
void Outfit(R& r, int n) {
    r.UnquieID = "role-" + std::to_string(n);
    r.RoleName = "弟子" + std::to_string(n);
    r.Level = 30 + n;
    r.Wuqi = BigEquip(n);
    r.Fangju = BigEquip(n + 1);
    r.RecoverStrategy = RecoverStrategy::CreateDefault();
    for (int k = 0; k < 6; ++k) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = 5001 + k;
        w->level = 1 + k;
        r.Wuxues.push_back(w);
    }
    for (int k = 0; k < 2; ++k) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = 5007 + k;
        w->level = 5;
        w->WuxueType = WuxueType::心法;
        r.Xinfas.push_back(w);
    }
    r.CurrentXinfa = r.Xinfas[0];
    r.Release = {5001, 5002, 5003, 0, 0, 0, 0, 0, 0};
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
    s->zhenfaRoles[4] = s->player;
    for (int i = 0; i < 4; ++i) s->zhenfaRoles[static_cast<std::size_t>(i)] = s->dizis[static_cast<std::size_t>(i)];
    s->juexingTalentIds = {1, 2, 3};
    return s;
}

}  // namespace bench_save
