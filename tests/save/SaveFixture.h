/*
 * Gives each save test a known starting point and a ready-made game state whose every part can be
 * checked after it has been written and read back. SetUp puts small tables and a fresh data folder
 * behind the shared managers, so the builders below may look items and roles up by number.
 * RichSave assembles those builders into one state; Canon then compares the saved fields as text,
 * while ExpectRichShape checks object identity, nulls and concrete classes. Copies and WriteFile
 * work on the data folder directly, past SaveManager's own load and save steps.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/RandomSource.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/JsonSave.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "tests/platform/TempDir.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/ReadFile.h"
#include "core/ProcessState.h"

// The small catalogues a save names, a fresh data folder and a fresh SaveManager per test.
class SaveTest : public ::testing::Test {
protected:
    // The order matters: old process state is dropped first, the tables are installed next, and
    // the managers are initialised on them after that. The benchmark test swaps the text loader
    // and then repeats the same four manager Init calls to move to the shipped tables.
    void SetUp() override {
        ProcessState::ResetAll();
        ColorManager::Instance().Init();
        UseFixtureTables(SaveTables());
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        RoleManager::Instance().Init();
        // A subfolder of the temporary directory, which leaves room beside it for a second folder
        // such as the "gone" one of the failed-write test.
        folder = std::make_shared<platform::DataFolder>(tmp.Path() / "data");
        SaveManager::Instance().SetDataFolder(folder);
    }

    // Resets again although SetUp does too, so that a test of another fixture in the same program
    // does not inherit this one's managers.
    void TearDown() override {
        ProcessState::ResetAll();
    }

    static SaveManager& Saves() { return SaveManager::Instance(); }

    // Every message shown since the last call, and clears them.
    static std::vector<WindowManager::Message> Messages() { return WindowManager::Instance().TakeMessages(); }

    // The canonical text of a state: its cloud form carries every saved field.
    static std::string Canon(const Save& s) { return SaveManager::SaveToJsonSave(s).ToText(); }

    // Casts the raw number without checking that it names an enumerator.
    static Passive P(int type, int value) { return Passive{static_cast<PassiveType>(type), value}; }

    // Makes a new Slot on each call, so no two sockets share one object.
    static std::shared_ptr<Slot> Baoshi(int baoshiId, int type, int value) {
        auto s = std::make_shared<Slot>();
        s->itemId = baoshiId;
        s->passive = P(type, value);
        return s;
    }

    // `sockets` is the length of the slot list and `filled` the number of stones, placed from the
    // front; the rest are null. Equip(10002, 5, 3) has stones at 0 to 2 and nulls at 3 and 4. A
    // `filled` above `sockets` adds nothing, as the loop stops at `sockets`.
    static std::shared_ptr<EquipItem> Equip(int itemId, int sockets, int filled) {
        auto e = std::make_shared<EquipItem>();
        e->itemId = itemId;
        e->itemLevel = Level::Level3;
        e->itemCount = 1;
        e->isLocked = true;
        // The type the table gives the piece, as the item factory copies it.
        const auto* data = dynamic_cast<const EquipItemData*>(&ItemManager::Instance().GetItemData(itemId));
        // The pointer form of dynamic_cast gives null instead of throwing when the table entry is
        // not equipment, and the piece then counts as 武器.
        e->equipType = data ? data->equipType : EquipType::武器;
        e->WuqiType = WuqiType::剑;
        e->identifyType = IdentifyType::已鉴定;
        e->defaultPassives = {P(4, 20), P(6, 30)};
        e->randomPassives = {P(12, 1)};
        e->identifyPassives = {P(2, 7)};
        for (int i = 0; i < sockets; ++i) e->slots.push_back(i < filled ? Baoshi(20024, 5, 9) : nullptr);
        e->qianghuaLevel = 3;
        return e;
    }

    static std::shared_ptr<Wuxue> MakeWuxue(int id, int level, WuxueType type) {
        auto w = std::make_shared<Wuxue>();
        w->wuxueId = id;
        w->level = level;
        w->WuxueType = type;
        return w;
    }

    template <typename T>
    static std::shared_ptr<T> Stack(int itemId, int count) {
        // The object is made as T itself, not as a base item, because ExpectRichShape checks that
        // each bag entry returns with its concrete class. Fields that belong to T alone are left
        // for the caller to set.
        auto i = std::make_shared<T>();
        i->itemId = itemId;
        i->itemLevel = Level::Level2;
        i->itemCount = count;
        return i;
    }

    // Numbers 100000 and 100003 are player-made arts, so a state with a taught role also needs
    // CustomWuxues to supply them.
    static void Teach(Role& r) {
        r.Wuxues = {MakeWuxue(5001, 3, WuxueType::剑术), MakeWuxue(100000, 1, WuxueType::剑术), MakeWuxue(5004, 2, WuxueType::医术)};
        r.Xinfas = {MakeWuxue(5007, 2, WuxueType::心法), MakeWuxue(100003, 1, WuxueType::心法)};
        // Shares the pointer of the list entry rather than copying it: the round trip must bring
        // back one object reachable both ways, which ExpectRichShape tests by address.
        r.CurrentXinfa = r.Xinfas[1];
        // These lists refer to arts by number, not by pointer: 5001 sits at index 0 and 100000 at
        // index 2, both also present in Wuxues.
        r.Release = {5001, 0, 100000, 0, 0, 0, 0, 0, 0};
        r.RecoverRelease = {5004, 0, 0, 0, 0, 0};
    }

    static std::shared_ptr<Dizi> Disciple(const std::string& name, int roleId) {
        auto d = std::make_shared<Dizi>();
        // Both disciples of RichSave use role id 1002, so the role id cannot tell them apart.
        d->UnquieID = CreateUnquieID();
        d->RoleName = name;
        d->Gender = Gender::女;
        d->Level = 12;
        d->Experience = 345;
        d->TalentId = 2;
        d->RecoverStrategy = RecoverStrategy::CreateDefault();
        d->liliang = d->tipo = d->neigong = d->zhenqi = d->shenfa = d->qinggong = 3;
        d->qianneng = 8;
        d->roleLevel = Level::Level4;
        d->roleId = roleId;
        d->wuxing = 5;
        d->defaultHp = 120;
        d->LiliangZizhi = 1100;
        d->TipoZizhi = 900;
        d->NeigongZizhi = 1000;
        d->ZhenqiZizhi = 1200;
        d->ShenfaZizhi = 800;
        d->QinggongZizhi = 1300;
        return d;
    }

    // The four kinds of player-made art, with every own field filled.
    static void CustomWuxues(Save& s) {
        // wuxueLevelUpStages stays unset here, and ExpectRichShape expects it to come back without
        // a value.
        auto release = std::make_shared<ReleaseWuxueData>();
        release->wuxueId = 100000;
        release->wuxueName = "自创剑法";
        release->wuxueLevel = Level::Level5;
        release->WuxueType = WuxueType::剑术;
        release->WuxueCategory = WuxueCategory::招式;
        release->ReleaseWuxueStages = {{10, 20, 0, 5, RangeType::行}, {15, 25, 3, 6, RangeType::十字}};
        release->ReleaseWuxueEffects = {{static_cast<BuffType>(0), 30, 10, 2, true}};
        release->ReleasePassives = {{static_cast<ReleasePassiveType>(1), 100}};
        auto heal = std::make_shared<RecoverReleaseWuxueData>();
        heal->wuxueId = 100001;
        heal->wuxueName = "自创医术";
        heal->WuxueType = WuxueType::医术;
        heal->WuxueCategory = WuxueCategory::治疗;
        heal->RecoverReleaseWuxueStages = {{40, 12, RangeType::全部}};
        heal->IsPre = true;
        heal->IsReborn = true;
        heal->Cd = 3;
        auto purify = std::make_shared<PurifyReleaseWuxueData>();
        purify->wuxueId = 100002;
        purify->wuxueName = "自创净化";
        purify->WuxueType = WuxueType::医术;
        purify->WuxueCategory = WuxueCategory::净化;
        purify->PurifyReleaseWuxueStages = {{8, RangeType::列}};
        purify->Cd = 2;
        purify->BuffTypes = {static_cast<BuffType>(100), static_cast<BuffType>(101)};
        auto xinfa = std::make_shared<XinfaWuxueData>();
        xinfa->wuxueId = 100003;
        xinfa->wuxueName = "自创心法";
        xinfa->WuxueType = WuxueType::心法;
        xinfa->WuxueCategory = WuxueCategory::心法;
        auto effect = std::make_shared<XinfaWuxueEffect>();
        effect->Passives = {P(2, 50), P(4, 10)};
        // The null at index 0 is part of the data: the list must return with two entries and the
        // null still in front.
        xinfa->xinfaWuxueEffects = {nullptr, effect};
        // Each key equals the wuxueId of its art. The cut-dictionary test searches the bytes for
        // an array of exactly three pairs and for key 100002 as the last of them, so adding or
        // removing an entry here breaks that search.
        s.customReleaseDatas = {{100000, release}, {100001, heal}, {100002, purify}};
        s.customXinfaDatas = {{100003, xinfa}};
        s.customWuxueId = 4;
    }

    // A state with every kind of record: all item kinds, sockets filled and empty, the player and
    // two disciples in the lineup, the four kinds of player-made art and every counter set.
    static std::shared_ptr<Save> RichSave() {
        // Every call builds new objects, so a test may spoil its state without affecting another.
        // It needs SetUp to have run, because CreatePlayer and Equip use the managers.
        auto s = std::make_shared<Save>();
        s->openId = "open-42";
        s->shengwang = 20;
        s->yuanbao = 3;
        s->jinqian = 100;
        s->player = RoleManager::Instance().CreatePlayer("李逍遥", Gender::男, 1);
        s->player->UnquieID = CreateUnquieID();
        // Three sockets with one stone: slot 0 is filled, slots 1 and 2 are null.
        s->player->Wuqi = Equip(10001, 3, 1);
        s->player->Fangju = Equip(10002, 0, 0);
        Teach(*s->player);
        auto d1 = Disciple("赵灵儿", 1002);
        Teach(*d1);
        d1->Fangju = Equip(10002, 2, 2);
        auto d2 = Disciple("林月如", 1002);  // no current inner art, no equipment
        s->dizis = {d1, d2};
        s->additionDiziCount = 2;
        auto miji = Stack<MijiItem>(20025, 2);
        miji->mijiType = MijiType::招式;
        miji->wuxueId = 5001;
        // Built without Stack, so itemLevel keeps its default.
        auto canye = std::make_shared<CanyeItem>();
        canye->itemId = 20026;
        canye->itemCount = 1;
        canye->WuxueType = WuxueType::拳掌;
        canye->canyeType = CanyeType::拳法总纲;
        canye->xiuwei = 7;
        canye->value1 = 1;
        canye->value2 = 2;
        canye->value3 = 3;
        canye->value4 = 4;
        auto peifang = Stack<PeifangItem>(20031, 1);
        peifang->peifangType = PeifangType::药方;
        auto prop = Stack<PropItem>(20001, 17);
        // ExpectRichShape checks the class of each entry by index, so a change of order or length
        // must be made there too.
        s->items = {Equip(10001, 2, 0), Stack<PillItem>(20010, 5), prop, Stack<MaterialItem>(20024, 9),
                    miji, canye, peifang, Equip(10002, 5, 3)};
        s->additionBeibaoCount = 10;
        s->sellLevel2 = s->sellLevel9 = s->sellEquip = s->sellPeifang = true;
        CustomWuxues(*s);
        s->additionCustomReleaseCount = 1;
        s->additionCustomXinfaCount = 2;
        // The lineup has nine cells, with the player in the centre at index 4. Cells hold the same
        // objects as `player` and `dizis`; a load refuses a role that is missing from `dizis` or
        // stands in two cells.
        s->zhenfaRoles[4] = s->player;
        s->zhenfaRoles[0] = d1;
        s->zhenfaRoles[8] = d2;
        s->hasMenpai = true;
        s->menpaiName = "逍遥派";
        s->juexingTalentIds = {1, 2};
        s->zhaomuAreaIds = {301, 302};
        s->adSaveData = AdSaveData{1700000000, true, false, true, false, true, 1, 2, 3, 4, 5};
        s->lb1 = s->lb5 = s->lb8 = true;
        return s;
    }

    // Checks what the cloud form cannot show: identity, nulls and concrete classes of `s`, a state
    // that came back from RichSave.
    static void ExpectRichShape(const Save& s) {
        // A failed ASSERT leaves only this helper, and the calling test runs on. Stored "rich"
        // files are checked here as well, so a new expectation must also hold for them.
        ASSERT_TRUE(s.player);
        ASSERT_EQ(s.dizis.size(), 2u);
        EXPECT_EQ(s.zhenfaRoles[4].get(), s.player.get());
        EXPECT_EQ(s.zhenfaRoles[0].get(), s.dizis[0].get());
        EXPECT_EQ(s.zhenfaRoles[8].get(), s.dizis[1].get());
        for (int i : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(s.zhenfaRoles[static_cast<std::size_t>(i)], nullptr) << i;
        EXPECT_EQ(s.player->CurrentXinfa.get(), s.player->Xinfas[1].get());
        EXPECT_EQ(s.dizis[1]->CurrentXinfa, nullptr);
        EXPECT_EQ(s.player->Hujian, nullptr);
        EXPECT_EQ(s.dizis[1]->Wuqi, nullptr);
        ASSERT_TRUE(s.player->Wuqi);
        ASSERT_EQ(s.player->Wuqi->slots.size(), 3u);
        EXPECT_TRUE(s.player->Wuqi->slots[0]);
        EXPECT_EQ(s.player->Wuqi->slots[1], nullptr);
        EXPECT_EQ(s.player->Wuqi->slots[2], nullptr);
        ASSERT_EQ(s.items.size(), 8u);
        EXPECT_TRUE(std::dynamic_pointer_cast<EquipItem>(s.items[0]));
        EXPECT_TRUE(std::dynamic_pointer_cast<PillItem>(s.items[1]));
        EXPECT_TRUE(std::dynamic_pointer_cast<PropItem>(s.items[2]));
        EXPECT_TRUE(std::dynamic_pointer_cast<MaterialItem>(s.items[3]));
        EXPECT_TRUE(std::dynamic_pointer_cast<MijiItem>(s.items[4]));
        EXPECT_TRUE(std::dynamic_pointer_cast<CanyeItem>(s.items[5]));
        EXPECT_TRUE(std::dynamic_pointer_cast<PeifangItem>(s.items[6]));
        auto last = std::dynamic_pointer_cast<EquipItem>(s.items[7]);
        ASSERT_TRUE(last);
        // Five sockets less three stones leaves two nulls.
        EXPECT_EQ(std::count(last->slots.begin(), last->slots.end(), nullptr), 2);
        EXPECT_TRUE(std::dynamic_pointer_cast<ReleaseWuxueData>(s.customReleaseDatas.at(100000)));
        EXPECT_TRUE(std::dynamic_pointer_cast<RecoverReleaseWuxueData>(s.customReleaseDatas.at(100001)));
        EXPECT_TRUE(std::dynamic_pointer_cast<PurifyReleaseWuxueData>(s.customReleaseDatas.at(100002)));
        auto xinfa = std::dynamic_pointer_cast<XinfaWuxueData>(s.customXinfaDatas.at(100003));
        ASSERT_TRUE(xinfa);
        ASSERT_EQ(xinfa->xinfaWuxueEffects.size(), 2u);
        EXPECT_EQ(xinfa->xinfaWuxueEffects[0], nullptr);
        EXPECT_FALSE(s.customReleaseDatas.at(100000)->wuxueLevelUpStages.has_value());
    }

    // The names of the dated copies "System.data.<tag>-..." in the data folder, sorted.
    std::vector<std::string> Copies(const std::string& tag) const {
        std::vector<std::string> names;
        const std::string prefix = "System.data." + tag + "-";
        for (const auto& entry : std::filesystem::directory_iterator(folder->Root())) {
            const std::string name = entry.path().filename().string();
            // Matches at position 0 only, so "System.data" and "System.data.bak" are left out.
            // Directories count too, which the test with a folder under the file name relies on.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // Directory iteration has no specified order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Writes `s` as the save file without the checks of Save (a file of an earlier build, say).
    void WriteFile(const Save& s, const std::string& name = "System.data") const {
        // SerializeSave does not refuse a state that Save would: the art renumbered to 1001
        // reaches the disk this way.
        folder->WriteAtomic(name, SaveManager::SerializeSave(s));
    }

    // Declared before `folder`, so it is destroyed after the fixture has let go of the data folder
    // that lies inside it.
    TempDir tmp;
    // Kept here as well as in SaveManager, so a test can read the files directly or hand this
    // folder back after trying another.
    std::shared_ptr<platform::DataFolder> folder;
};
