// The three kinds of save rule (accepted, repaired, refused) on the file and the cloud form, and
// the bounds the readers keep.
#include <nlohmann/json.hpp>

#include <functional>

#include "model/SaveCheck.h"
#include "tests/save/SaveFixture.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The rich state's player-made move, given `stages` stages and learned by the player at `level`.
void LearnCustomMoveTo(Save& s, int stages, int level) {
    auto art = std::dynamic_pointer_cast<ReleaseWuxueData>(s.customReleaseDatas.at(100000));
    art->ReleaseWuxueStages.resize(static_cast<std::size_t>(stages), art->ReleaseWuxueStages.front());
    s.player->Wuxues[1]->level = level;
}

}  // namespace

class SaveRules : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        GameManager::Instance().OpenId = "open-42";  // the account of RichSave
    }

    // Saves `s` with Save, loads the file again and expects the very state back with nothing
    // repaired or refused.
    void ExpectSavedAndLoadedAsItIs(const std::shared_ptr<Save>& s, const std::string& name) {
        GameManager::Instance().save = s;
        ASSERT_TRUE(Saves().Save()) << name;
        std::vector<std::string> repairs;
        const auto loaded = SaveManager::DeserializeSave(folder->Read("System.data").value(), &repairs);
        EXPECT_TRUE(repairs.empty()) << name << ": " << repairs.front();
        EXPECT_EQ(Canon(*loaded), Canon(*s)) << name;
        EXPECT_TRUE(Messages().empty()) << name;
    }

    // Loads the cloud text into the game; whether it was taken.
    static bool LoadCloud(const std::string& text) { return Saves().JsonSaveToSave(std::string_view(text)); }
};

// What the game's own operations write loads back unchanged, however far past the usual sizes.
TEST_F(SaveRules, AcceptedStatesLoadAsTheyAre) {
    const std::vector<std::pair<const char*, std::function<void(Save&)>>> cases = {
        {"a player-made move at level 11 with its 11 stages", [](Save& s) { LearnCustomMoveTo(s, 11, 11); }},
        {"a player-made move at level 40 with its 40 stages", [](Save& s) { LearnCustomMoveTo(s, 40, 40); }},
        {"a 33-character hero", [](Save& s) { s.player->RoleName = Repeat("侠", 33); }},
        {"a 1,000-character disciple, sect and art",
         [](Save& s) {
             s.dizis[0]->RoleName = Repeat("徒", 1000);
             s.menpaiName = Repeat("派", 1000);
             s.customXinfaDatas.at(100003)->wuxueName = Repeat("功", 1000);
         }},
        {"a stack of 10,000", [](Save& s) { s.items[1]->itemCount = 10000; }},
        {"a stack of 2,000,000,000", [](Save& s) { s.items[3]->itemCount = 2000000000; }},
        {"a hero without an identity beside disciples with theirs", [](Save& s) { s.player->UnquieID.clear(); }},
        {"a bag at its capacity", [](Save& s) {
             s.additionBeibaoCount = 0;
             while (s.items.size() < 200) s.items.push_back(Stack<PillItem>(20010, 1));
         }},
    };
    for (const auto& [name, change] : cases) {
        auto s = RichSave();
        change(*s);
        ExpectSavedAndLoadedAsItIs(s, name);
    }
    // A new bag entry keeps its count, and the next load takes it.
    auto s = RichSave();
    std::erase_if(s->items, [](const auto& i) { return i->itemId == 20001; });
    GameManager::Instance().save = s;
    ASSERT_TRUE(GameManager::Instance().AddItem(20001, 10000));
    ASSERT_EQ(s->items.back()->itemCount, 10000);
    ExpectSavedAndLoadedAsItIs(s, "a new entry of 10,000");
}

// A cloud form of the uploaded program carries its player-made arts with the base fields only:
// the form loads, and the arts without a level to use are unlearned with their definitions kept.
TEST_F(SaveRules, ACloudFormWithBaseFieldArtsLoads) {
    Json j = Json::parse(SaveManager::SaveToJsonSave(*RichSave()).ToText());
    for (const char* list : {"customReleaseDatas", "customXinfaDatas"}) {
        for (Json& entry : j[list]) {
            Json& art = entry["wuxueData"];
            art = Json{{"wuxueId", art["wuxueId"]}, {"wuxueName", art["wuxueName"]}, {"wuxueLevel", art["wuxueLevel"]},
                       {"WuxueType", art["WuxueType"]}, {"WuxueCategory", art["WuxueCategory"]}};
        }
    }
    ASSERT_TRUE(LoadCloud(j.dump()));
    const Save& s = *GameManager::Instance().save;
    EXPECT_EQ(s.customReleaseDatas.size(), 3u);
    EXPECT_EQ(s.customXinfaDatas.size(), 1u);
    for (const Role* r : {static_cast<const Role*>(s.player.get()), static_cast<const Role*>(s.dizis[0].get())}) {
        for (const auto* list : {&r->Wuxues, &r->Xinfas})
            for (const auto& w : *list) EXPECT_LT(w->wuxueId, 100000) << r->RoleName;
        EXPECT_EQ(r->Release, (std::array<int, 9>{5001, 0, 0, 0, 0, 0, 0, 0, 0})) << r->RoleName;
        EXPECT_EQ(r->CurrentXinfa, nullptr) << r->RoleName;
    }
    // Everything else came along, and the file written loads as it is.
    EXPECT_EQ(s.items.size(), 8u);
    EXPECT_EQ(s.menpaiName, "逍遥派");
    ExpectSavedAndLoadedAsItIs(GameManager::Instance().save, "the loaded form");
}

// A value a default fixes, or an entry the tables no longer have: the load repairs it, says so
// once in the log, and the state it gives loads again unchanged.
TEST_F(SaveRules, RepairedStatesStartAndSayWhatChanged) {
    struct Case {
        const char* name;
        std::function<void(Save&)> spoil;
        std::function<void(const Save&)> expect;
    };
    const std::vector<Case> cases = {
        {"a bag item the tables lost", [](Save& s) { s.items[1]->itemId = 55555; },
         [](const Save& s) {
             EXPECT_EQ(s.items.size(), 7u);
             EXPECT_EQ(s.items[1]->itemId, 20001);
         }},
        {"a page with a gem's number", [](Save& s) { s.items[5]->itemId = 20024; },
         [](const Save& s) { EXPECT_EQ(s.items.size(), 7u); }},
        {"a manual of an art the tables lost", [](Save& s) { std::dynamic_pointer_cast<MijiItem>(s.items[4])->wuxueId = 4242; },
         [](const Save& s) { EXPECT_EQ(s.items.size(), 7u); }},
        {"worn equipment the tables lost", [](Save& s) { s.player->Wuqi->itemId = 55555; },
         [](const Save& s) { EXPECT_EQ(s.player->Wuqi, nullptr); }},
        {"a socket gem the tables lost", [](Save& s) { s.player->Wuqi->slots[0]->itemId = 55555; },
         [](const Save& s) { EXPECT_EQ(s.player->Wuqi->slots, (std::vector<std::shared_ptr<Slot>>(3))); }},
        {"a talent the tables lost", [](Save& s) { s.player->TalentId2 = 77; },
         [](const Save& s) { EXPECT_EQ(s.player->TalentId2, 0); }},
        {"an awakened talent the tables lost", [](Save& s) { s.juexingTalentIds.push_back(78); },
         [](const Save& s) { EXPECT_EQ(s.juexingTalentIds, (std::vector<int>{1, 2})); }},
        {"a disciple of a template the tables lost", [](Save& s) { s.dizis[0]->roleId = 9999; },
         [](const Save& s) {
             ASSERT_EQ(s.dizis.size(), 1u);
             EXPECT_EQ(s.dizis[0]->RoleName, "林月如");
             EXPECT_EQ(s.zhenfaRoles[0], nullptr);
         }},
        {"a table art the tables lost", [](Save& s) { s.dizis[0]->Wuxues[0]->wuxueId = 4242; },
         [](const Save& s) {
             EXPECT_EQ(s.dizis[0]->Wuxues.size(), 2u);
             EXPECT_EQ(s.dizis[0]->Release[0], 0);  // the move bar let it go too
         }},
        {"a player-made art with its base fields only",
         [](Save& s) { std::dynamic_pointer_cast<ReleaseWuxueData>(s.customReleaseDatas.at(100000))->ReleaseWuxueStages.clear(); },
         [](const Save& s) {
             EXPECT_EQ(s.player->Wuxues.size(), 2u);
             EXPECT_EQ(s.player->Release[2], 0);
             EXPECT_TRUE(s.customReleaseDatas.count(100000));  // the record of it stays
         }},
        {"a player-made art learned past its stages", [](Save& s) { s.player->Wuxues[1]->level = 3; },
         [](const Save& s) { EXPECT_EQ(s.player->Wuxues[1]->level, 2); }},
        {"a table art at level 99 and one at 0",
         [](Save& s) {
             s.player->Wuxues[0]->level = 99;
             s.dizis[0]->Xinfas[0]->level = 0;
         },
         [](const Save& s) {
             EXPECT_EQ(s.player->Wuxues[0]->level, 10);
             EXPECT_EQ(s.dizis[0]->Xinfas[0]->level, 1);
         }},
        {"an inner art learned twice", [](Save& s) { s.dizis[0]->Xinfas.push_back(MakeWuxue(5007, 1, WuxueType::心法)); },
         [](const Save& s) { EXPECT_EQ(s.dizis[0]->Xinfas.size(), 2u); }},
        {"one art in two move slots", [](Save& s) { s.dizis[0]->Release[4] = 5001; },
         [](const Save& s) { EXPECT_EQ(s.dizis[0]->Release[4], 0); }},
        {"a missing healing strategy", [](Save& s) { s.dizis[1]->RecoverStrategy = RecoverStrategy{}; },
         [](const Save& s) {
             EXPECT_EQ(s.dizis[1]->RecoverStrategy.RecoverPre, RecoverStrategy::CreateDefault().RecoverPre);
             EXPECT_EQ(s.dizis[1]->RecoverStrategy.RecoverPriorityTypes, RecoverStrategy::CreateDefault().RecoverPriorityTypes);
         }},
        {"empty names",
         [](Save& s) {
             s.player->RoleName.clear();
             s.dizis[1]->RoleName.clear();
             s.menpaiName.clear();
             s.customXinfaDatas.at(100003)->wuxueName.clear();
         },
         [](const Save& s) {
             EXPECT_EQ(s.player->RoleName, kDefaultPlayerName);
             EXPECT_EQ(s.dizis[1]->RoleName, RoleManager::Instance().RoleName(1002));
             EXPECT_EQ(s.menpaiName, kDefaultMenpaiName);
             EXPECT_EQ(s.customXinfaDatas.at(100003)->wuxueName, kDefaultWuxueName);
         }},
        {"an empty stack", [](Save& s) { s.items[2]->itemCount = 0; },
         [](const Save& s) { EXPECT_EQ(s.items.size(), 7u); }},
        {"numbers past their caps",
         [](Save& s) {
             s.jinqian = -100;
             s.shengwang = 2000000000;
             s.player->Level = 5000;
             s.dizis[0]->wuxing = 99;
             std::dynamic_pointer_cast<EquipItem>(s.items[0])->qianghuaLevel = 99;
         },
         [](const Save& s) {
             EXPECT_EQ(s.jinqian, 0);
             EXPECT_EQ(s.shengwang, Param::ResourceMax);
             EXPECT_EQ(s.player->Level, Param::MaxLevel);
             EXPECT_EQ(s.dizis[0]->wuxing, Param::wuxingMax);
             EXPECT_EQ(std::dynamic_pointer_cast<EquipItem>(s.items[0])->qianghuaLevel, Param::QianghuaMax);
         }},
        {"a piece worn in another type's slot", [](Save& s) { std::swap(s.player->Hujian, s.player->Wuqi); },
         [](const Save& s) {
             EXPECT_EQ(s.player->Hujian, nullptr);
             ASSERT_EQ(s.items.size(), 9u);
             EXPECT_EQ(s.items.back()->itemId, 10001);
         }},
        {"two disciples of one identity", [](Save& s) { s.dizis[1]->UnquieID = s.dizis[0]->UnquieID; },
         [](const Save& s) { EXPECT_NE(s.dizis[1]->UnquieID, s.dizis[0]->UnquieID); }},
        {"a bag past its capacity",
         [](Save& s) {
             s.additionBeibaoCount = 0;
             while (s.items.size() < 260) s.items.push_back(Stack<PillItem>(20010, 1));
         },
         [](const Save& s) {
             EXPECT_EQ(s.items.size(), 200u);
             EXPECT_EQ(s.items[7]->itemId, 10002);  // the first entries stay
         }},
    };
    for (const Case& c : cases) {
        auto s = RichSave();
        c.spoil(*s);
        // Save does not write such a state; a file may still hold one.
        GameManager::Instance().save = s;
        EXPECT_FALSE(Saves().Save()) << c.name;
        Messages();
        std::vector<std::string> repairs;
        const auto repaired = SaveManager::DeserializeSave(SaveManager::SerializeSave(*s), &repairs);
        EXPECT_FALSE(repairs.empty()) << c.name;
        c.expect(*repaired);
        std::vector<std::string> again;
        const auto reloaded = SaveManager::DeserializeSave(SaveManager::SerializeSave(*repaired), &again);
        EXPECT_TRUE(again.empty()) << c.name << ": " << again.front();
        EXPECT_EQ(Canon(*reloaded), Canon(*repaired)) << c.name;
    }
}

// A repaired file starts the game without a word to the player; a repaired cloud form loads.
TEST_F(SaveRules, RepairsAreSilentToThePlayerAndWorkOnTheForm) {
    auto s = RichSave();
    s->items[1]->itemId = 55555;
    WriteFile(*s);
    const auto loaded = Saves().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->items.size(), 7u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Copies("damaged").empty());

    Json j = Json::parse(SaveManager::SaveToJsonSave(*RichSave()).ToText());
    j["pillItems"][0]["item"]["itemId"] = 55555;
    j["player"]["RoleName"] = "";
    j["dizis"][0]["Xinfas"][0]["level"] = 99;
    ASSERT_TRUE(LoadCloud(j.dump()));
    EXPECT_EQ(GameManager::Instance().save->items.size(), 7u);
    EXPECT_EQ(GameManager::Instance().save->player->RoleName, kDefaultPlayerName);
    ExpectSavedAndLoadedAsItIs(GameManager::Instance().save, "the repaired form");
}

// Only a state the game cannot start from, or that would crash it, is refused.
TEST_F(SaveRules, RefusedStatesAreTheOnesTheGameCannotStart) {
    const std::vector<std::pair<const char*, std::function<void(Save&)>>> cases = {
        {"no player", [](Save& s) { s.player.reset(); }},
        {"a null bag entry", [](Save& s) { s.items.insert(s.items.begin() + 2, nullptr); }},
        {"a null learned art", [](Save& s) { s.dizis[0]->Xinfas.push_back(nullptr); }},
        {"a stranger in the lineup", [](Save& s) { s.zhenfaRoles[1] = Disciple("路人", 1002); }},
        {"a player-made art under a table art's number",
         [](Save& s) {
             auto art = s.customReleaseDatas.at(100000);
             art->wuxueId = 1001;
             s.customReleaseDatas.emplace(1001, art);
         }},
        {"a player-made art under another art's number", [](Save& s) { s.customReleaseDatas.at(100001)->wuxueId = 100002; }},
        {"an art counter that leaves no next number", [](Save& s) { s.customWuxueId = 2147483647; }},
        {"an art number that leaves no next number",
         [](Save& s) {
             auto art = s.customXinfaDatas.at(100003);
             s.customXinfaDatas.erase(100003);
             art->wuxueId = 2147483647;
             s.customXinfaDatas.emplace(2147483647, art);
             s.player->Xinfas[1]->wuxueId = s.dizis[0]->Xinfas[1]->wuxueId = 2147483647;
         }},
        {"one bag item in two bag places", [](Save& s) { s.items.push_back(s.items[1]); }},
        {"the worn weapon also in the bag", [](Save& s) { s.items.push_back(s.player->Wuqi); }},
        {"one piece worn by two roles", [](Save& s) { s.dizis[1]->Fangju = s.player->Fangju; }},
        {"one gem in two sockets", [](Save& s) { s.player->Wuqi->slots[1] = s.player->Wuqi->slots[0]; }},
    };
    for (const auto& [name, spoil] : cases) {
        auto s = RichSave();
        spoil(*s);
        EXPECT_THROW(SaveManager::DeserializeSave(SaveManager::SerializeSave(*s)), GameError) << name;
        GameManager::Instance().save = s;
        EXPECT_FALSE(Saves().Save()) << name;
        EXPECT_FALSE(Saves().HasSave()) << name;
        Messages();
    }
    // Shared roles, learned arts and texts are the file's ordinary sharing.
    auto s = RichSave();
    s->dizis[1]->Wuxues = {s->player->Wuxues[0]};
    s->dizis[1]->Release[0] = 5001;
    ExpectSavedAndLoadedAsItIs(s, "a learned art shared by two roles");
}

// The refusal of a readable file keeps it (under its own dated name) and says where.
TEST_F(SaveRules, ARefusedFileIsKeptAndTheDialogSaysWhere) {
    auto s = RichSave();
    s->items.push_back(s->items[1]);
    for (int i = 0; i < 2; ++i) {
        WriteFile(*s);
        EXPECT_EQ(Saves().Load(), nullptr);
        const auto messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Dialog);
        EXPECT_EQ(messages[0].text, "存档文件已损坏，无法读取，已另存为 " + Copies("damaged").back() + "。将开始新的游戏。");
    }
    const auto copies = Copies("damaged");
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& name : copies) EXPECT_EQ(folder->Read(name).value(), SaveManager::SerializeSave(*s));
}

// A file or form past the bounds no game reaches is refused by the reader's own bound checks,
// before its content is built: the size of the bytes first, then the count of their elements.
TEST_F(SaveRules, OversizedFilesAndFormsAreRefusedByTheBounds) {
    // 50 MB of a file: refused on its size alone, and kept.
    {
        std::string big(50u << 20, '\0');
        folder->WriteAtomic("System.data", big);
        EXPECT_EQ(Saves().Load(), nullptr);
        ASSERT_EQ(Copies("damaged").size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(folder->Root() / Copies("damaged")[0]), big.size());
        try {
            SaveManager::DeserializeSave(big);
            ADD_FAILURE() << "a 50 MB file was read";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find("more than the"), std::string::npos) << e.what();
        }
    }
    // Under the size cap: a bag of 150,000 references to one item and a million empty places
    // stops at the element bound, before one entry is made.
    {
        auto s = RichSave();
        std::vector<std::shared_ptr<Item>> bag(150000, s->items[1]);
        bag.resize(1150000);
        s->items = std::move(bag);
        const std::string bytes = SaveManager::SerializeSave(*s);
        ASSERT_LT(bytes.size(), kSaveFileMaxBytes);
        ASSERT_GT(bytes.size() * 2, kSaveMaxElements);  // past the bound, not the bytes' own limit
        try {
            SaveManager::DeserializeSave(bytes);
            ADD_FAILURE() << "a bag of 1,150,000 places was read";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find("arrays larger than the stream allows"), std::string::npos) << e.what();
        }
    }
    // A cloud text past its cap (a 25 M-element list, 50 MB) is refused before it is parsed.
    {
        std::string text = "{\"juexingTalentIds\":[";
        text.reserve(50u << 20);
        for (int i = 0; i < 25000000; ++i) text += i == 0 ? "1" : ",1";
        text += "]}";
        try {
            JsonSave::FromText(text);
            ADD_FAILURE() << "a 50 MB form was read";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find("bytes, more than the"), std::string::npos) << e.what();
        }
    }
    // Under the cap: more values than a form holds stop the parser.
    {
        std::string text = "{\"juexingTalentIds\":[";
        for (std::size_t i = 0; i <= kCloudFormMaxValues; ++i) text += i == 0 ? "1" : ",1";
        text += "]}";
        ASSERT_LT(text.size(), kCloudFormMaxBytes);
        try {
            JsonSave::FromText(text);
            ADD_FAILURE() << "a form of too many values was read";
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find("values, more than a form holds"), std::string::npos) << e.what();
        }
    }
}

// Keys the form does not have are skipped while parsing: they are not kept, and do not count.
TEST_F(SaveRules, UnknownKeysAreSkippedNotKept) {
    const std::string plain = SaveManager::SaveToJsonSave(*RichSave()).ToText();
    Json j = Json::parse(plain);
    Json junk = Json::array();
    for (std::size_t i = 0; i <= kCloudFormMaxValues; ++i) junk.push_back(0);
    j["notAField"] = junk;
    j["player"]["alsoNotAField"] = Json{{"deep", Json::array({1, 2, 3})}};
    const std::string text = j.dump();
    ASSERT_LT(text.size(), kCloudFormMaxBytes);
    const JsonSave form = JsonSave::FromText(text);
    EXPECT_TRUE(form.ToText() == plain);
}

// A form with more bag entries than the bag holds is cut to its capacity; past the bounds it is
// refused.
TEST_F(SaveRules, ACloudBagPastItsCapacityIsCut) {
    for (const int entries : {201, 5000}) {
        Json j = Json::parse(SaveManager::SaveToJsonSave(*RichSave()).ToText());
        j["additionBeibaoCount"] = 0;
        const Json pill = j["pillItems"][0];
        for (int i = 8; i < entries; ++i) {
            Json e = pill;
            e["index"] = i;
            j["pillItems"].push_back(e);
        }
        ASSERT_TRUE(LoadCloud(j.dump())) << entries;
        EXPECT_EQ(GameManager::Instance().save->items.size(), 200u) << entries;
        ExpectSavedAndLoadedAsItIs(GameManager::Instance().save, "the cut bag");
    }
    // 200,000 entries are past the form's size cap.
    Json j = Json::parse(SaveManager::SaveToJsonSave(*RichSave()).ToText());
    const Json pill = j["pillItems"][0];
    for (int i = 8; i < 200000; ++i) {
        Json e = pill;
        e["index"] = i;
        j["pillItems"].push_back(e);
    }
    const auto before = GameManager::Instance().save;
    EXPECT_FALSE(LoadCloud(j.dump()));
    EXPECT_EQ(GameManager::Instance().save, before);
}
