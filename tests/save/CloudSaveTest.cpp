/*
 * Checks the JSON cloud form of a save in both directions, and the upload that carries it.
 * SaveToJsonSave turns a Save into text, and JsonSaveToSave turns text back into the game's
 * current state and the local file. Damaged forms are made by spoiling one value of a good form,
 * and they fall into two groups: those refused with nothing changed, and those mended and loaded.
 * Uploads go to a fake HTTP client, so the tests can read the request and choose the reply.
 */
#include <nlohmann/json.hpp>

#include "model/HashUtils.h"
#include "platform/HttpClient.h"
#include "tests/save/SaveFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Relies on ordered_json keeping keys in the order of the text. A plain json object would sort
// them by name, and the order checks below would then say nothing about what was written.
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace

// Gives each test its own settings, a fake HTTP client and a signed-in account. These sit in
// global places (Param, HttpUtils, GameManager), so TearDown has to put the client and the
// settings back, or they would leak into later tests.
class CloudTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The domain and the key set here come back in the upload test, in the expected URL and as
        // the last part of the signed text.
        Param::SetSettings(platform::Settings::FromJsonText(R"({"domain":"http://cloud.test","cloud_upload_key":"k3y!"})"));
        http = std::make_shared<platform::FakeHttpClient>();
        HttpUtils::SetClient(http);
        // A cloud form is accepted only for the account that is signed in, so without this ID the
        // loads below would be refused.
        GameManager::Instance().OpenId = "open-42";  // the account of RichSave
    }
    void TearDown() override {
        HttpUtils::SetClient(nullptr);
        Param::SetSettings(platform::Settings());
        SaveTest::TearDown();
    }

    // Loads `text` as a cloud reply into a game that already holds RichSave; true when accepted.
    bool LoadCloud(const std::string& text) { return Saves().JsonSaveToSave(std::string_view(text)); }

    std::shared_ptr<platform::FakeHttpClient> http;
};

// The digest is in upper-case hex, and empty text gives empty text instead of a digest. The length
// check shows that text outside ASCII still gives 32 digits.
TEST_F(CloudTest, Md5OfTexts) {
    EXPECT_EQ(HashUtils::MD5Encrypt2(""), "");
    EXPECT_EQ(HashUtils::MD5Encrypt2("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(HashUtils::MD5Encrypt2("江湖").size(), 32u);
}

TEST_F(CloudTest, JsonFormHasTheKeysInOrderAndDefaultRecordsForNulls) {
    const std::string text = SaveManager::SaveToJsonSave(*RichSave()).ToText();
    // The whole form is a single line of text.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json j = Json::parse(text);
    // The full list is compared in order, so a key that is added, dropped or moved in the form
    // fails here until this list follows.
    const std::vector<std::string> top = {
        "openId", "shengwang", "yuanbao", "jinqian", "player", "dizis", "additionDiziCount", "equipItems",
        "pillItems", "propItems", "materialItems", "mijiItems", "canyeItems", "peifangItems", "additionBeibaoCount",
        "sellLevel1", "sellLevel2", "sellLevel3", "sellLevel4", "sellLevel5", "sellLevel6", "sellLevel7", "sellLevel8",
        "sellLevel9", "sellEquip", "sellMiji", "sellPill", "sellProp", "sellCailiao", "sellCanye", "sellPeifang",
        "customWuxueId", "customReleaseDatas", "customXinfaDatas", "additionCustomReleaseCount",
        "additionCustomXinfaCount", "zhenfaRoles", "hasMenpai", "menpaiName", "juexingTalentIds", "zhaomuAreaIds",
        "adSaveData", "leaveData", "lb1", "lb2", "lb3", "lb4", "lb5", "lb6", "lb7", "lb8"};
    EXPECT_EQ(Keys(j), top);
    // Role fields first, the disciple's own after them.
    const auto diziKeys = Keys(j["dizis"][0]);
    EXPECT_EQ(diziKeys.front(), "UnquieID");
    // Index 30 is the 31st key, so a field added or removed anywhere ahead of roleLevel shifts it
    // and fails this line.
    EXPECT_EQ(diziKeys[30], "roleLevel");
    EXPECT_EQ(diziKeys.back(), "QinggongZizhi");
    // Bag split by kind with positions: equipment at 0 and 7, the pill at 1.
    EXPECT_EQ(j["equipItems"].size(), 2u);
    EXPECT_EQ(j["equipItems"][0]["index"], 0);
    EXPECT_EQ(j["equipItems"][1]["index"], 7);
    // Position 1 lies between the two pieces of equipment: the lists share one numbering of the
    // bag, which lets a load put mixed kinds back in their old order.
    EXPECT_EQ(j["pillItems"][0]["index"], 1);
    EXPECT_EQ(Keys(j["equipItems"][0]["item"]).front(), "itemId");
    // Nulls as default records: a missing shoulder guard, a disciple without inner art, empty sockets.
    EXPECT_EQ(j["player"]["Hujian"]["itemId"], 0);
    // An item ID of 0 together with an empty socket list stands for no item.
    EXPECT_EQ(j["player"]["Hujian"]["slots"], Json::array());
    EXPECT_EQ(j["dizis"][1]["CurrentXinfa"], Json::parse(R"({"wuxueId":0,"level":0,"WuxueType":0})"));
    EXPECT_EQ(j["player"]["Wuqi"]["slots"][1], Json::parse(R"({"itemId":0,"passive":{"PassiveType":0,"Value":0}})"));
    // Lineup by role identity, in cell order; the art entries carry their kind's own fields.
    ASSERT_EQ(j["zhenfaRoles"].size(), 3u);
    EXPECT_EQ(j["zhenfaRoles"][0]["index"], 0);
    EXPECT_EQ(j["zhenfaRoles"][1]["index"], 4);
    // The lineup stores who stands in a cell, not a second copy of the role, so the entry must
    // carry the same identity as the player record.
    EXPECT_EQ(j["zhenfaRoles"][1]["unquieID"], j["player"]["UnquieID"]);
    // The map of player-made arts becomes a list of records, each with its map key beside the
    // art's data.
    EXPECT_EQ(j["customReleaseDatas"][0]["key"], 100000);
    EXPECT_EQ(j["customReleaseDatas"][0]["wuxueData"]["ReleaseWuxueStages"][1]["RangeType"], 3);
    EXPECT_EQ(j["leaveData"], Json::parse(R"({"leaveTime":0,"areaId":0})"));
}

TEST_F(CloudTest, RichStateRoundTripsThroughTheCloudForm) {
    auto rich = RichSave();
    const std::string text = SaveManager::SaveToJsonSave(*rich).ToText();
    // An empty state goes in first, so whatever is found after the load must have come from the
    // text.
    GameManager::Instance().save = std::make_shared<Save>();
    ASSERT_TRUE(LoadCloud(text));
    const auto& loaded = GameManager::Instance().save;
    ASSERT_TRUE(loaded);
    // A different object with equal content shows that the state was rebuilt, not left in place.
    EXPECT_NE(loaded.get(), rich.get());
    EXPECT_EQ(Canon(*loaded), Canon(*rich));
    ExpectRichShape(*loaded);
    // The map holds base pointers. The cast gives null if the load built the wrong concrete type,
    // so these lines also check that each art comes back as its own kind with its own fields.
    auto release = std::dynamic_pointer_cast<ReleaseWuxueData>(loaded->customReleaseDatas.at(100000));
    ASSERT_EQ(release->ReleaseWuxueStages.size(), 2u);
    EXPECT_EQ(release->ReleaseWuxueStages[1].ngDamage, 25);
    auto heal = std::dynamic_pointer_cast<RecoverReleaseWuxueData>(loaded->customReleaseDatas.at(100001));
    EXPECT_TRUE(heal->IsReborn);
    EXPECT_EQ(heal->Cd, 3);
    // The local file was written with the new state.
    auto fromFile = Saves().Load();
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(Canon(*fromFile), Canon(*rich));
    // The stored JSON text is compared as well, so the file agrees with the state in both ways of
    // reading it.
    ASSERT_EQ(Saves().GetJsonSave().value(), Canon(*rich));
}

TEST_F(CloudTest, MissingKeysTakeTheirDefaults) {
    // A sparse form: most keys are absent, one is unknown, and one lineup entry names a role that
    // doesn't exist. The art numbered 100000 also settles the invention counter, which counts from
    // that number: with 100000 taken, the next free art is 100001, so the counter must come out as
    // 1.
    const std::string text = R"({"openId":"open-42","player":{"UnquieID":"p1","RoleName":"甲","Level":3,
        "RecoverStrategy":{"RecoverPre":90,"RecoverConsumeType":1,"RecoverPriorityTypes":[1,0,2]}},
        "customXinfaDatas":[{"key":100000,"wuxueData":{"wuxueId":100000,"wuxueName":"旧心法","WuxueType":8,"WuxueCategory":3,
            "xinfaWuxueEffects":[{"Passives":[{"PassiveType":2,"Value":5}]}]}}],
        "zhenfaRoles":[{"index":4,"unquieID":"p1"},{"index":2,"unquieID":"nobody"}],"unknownKey":[1,2]})";
    ASSERT_TRUE(LoadCloud(text));
    const Save& s = *GameManager::Instance().save;
    EXPECT_EQ(s.player->Level, 3);
    // An absent equipment or inner art key loads as null, the same state that a default record
    // stands for.
    EXPECT_EQ(s.player->Wuqi, nullptr);
    EXPECT_EQ(s.player->CurrentXinfa, nullptr);
    // Pointer equality matters here: the cell must refer to the player object itself, so that
    // later changes to the player show in the lineup.
    EXPECT_EQ(s.zhenfaRoles[4].get(), s.player.get());
    // No role has the identity "nobody", so the entry is dropped and its cell stays empty, while
    // the rest of the form still loads.
    EXPECT_EQ(s.zhenfaRoles[2], nullptr);
    auto xinfa = std::dynamic_pointer_cast<XinfaWuxueData>(s.customXinfaDatas.at(100000));
    ASSERT_TRUE(xinfa);
    EXPECT_EQ(xinfa->wuxueName, "旧心法");
    EXPECT_FALSE(xinfa->wuxueLevelUpStages.has_value());
    // The form has no counter: the next invented art must not take the loaded art's number.
    EXPECT_EQ(s.customWuxueId, 1);
}

TEST_F(CloudTest, CurrentInnerArtIsTheLearnedEntryWithItsId) {
    auto rich = RichSave();
    rich->player->CurrentXinfa = MakeWuxue(5007, 9, WuxueType::心法);  // a copy, not the entry itself
    ASSERT_TRUE(LoadCloud(SaveManager::SaveToJsonSave(*rich).ToText()));
    const auto& p = GameManager::Instance().save->player;
    // The form carries the current inner art as a separate record, so the load has to link it back
    // by ID to the learned entry. Were it left as a second object, raising the level of one would
    // not raise the other.
    EXPECT_EQ(p->CurrentXinfa.get(), p->Xinfas[0].get());
}

// A form with one of these faults must be refused as a whole: the same state object, the same file
// bytes and a single error message.
TEST_F(CloudTest, InvalidFormsChangeNothing) {
    const std::string good = SaveManager::SaveToJsonSave(*RichSave()).ToText();
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // Each entry breaks one rule of the good form. The pill moved to position 0 collides with the
    // equipment there although they are in different lists, since both share the bag. Number
    // 4294967296 is 2 to the power 32, too large for a 32-bit field.
    const std::vector<Case> cases = {
        {"bag position twice", [](Json& j) { j["pillItems"][0]["index"] = 0; }},
        {"bag position outside the bag", [](Json& j) { j["pillItems"][0]["index"] = 8; }},
        {"negative bag position", [](Json& j) { j["pillItems"][0]["index"] = -1; }},
        {"lineup cell 9", [](Json& j) { j["zhenfaRoles"][0]["index"] = 9; }},
        {"lineup cell twice", [](Json& j) { j["zhenfaRoles"][1]["index"] = 0; }},
        {"art key below the player-made range", [](Json& j) { j["customReleaseDatas"][0]["key"] = 5001; }},
        {"art key twice", [](Json& j) { j["customXinfaDatas"][0]["key"] = 100000; }},
        {"invention counter past the last number", [](Json& j) { j["customWuxueId"] = 2147483647; }},
        {"art number leaving no next number", [](Json& j) {
             // The copied art gets the largest 32-bit int as both key and ID. The two agree and
             // clash with no other art, so what is left to refuse is that the number after it
             // would overflow.
             Json art = j["customXinfaDatas"][0];
             art["key"] = art["wuxueData"]["wuxueId"] = 2147483647;
             j["customXinfaDatas"].push_back(art);
         }},
        {"passive kind out of range", [](Json& j) { j["equipItems"][0]["item"]["defaultPassives"][0]["PassiveType"] = 999; }},
        {"level out of range", [](Json& j) { j["pillItems"][0]["item"]["itemLevel"] = 9; }},
        {"art category out of range", [](Json& j) { j["customReleaseDatas"][0]["wuxueData"]["WuxueCategory"] = 7; }},
        {"text where a number belongs", [](Json& j) { j["jinqian"] = "100"; }},
        {"number too large", [](Json& j) { j["yuanbao"] = 4294967296LL; }},
        {"record where a list belongs", [](Json& j) { j["dizis"] = Json::object(); }},
        {"move slots of the wrong length", [](Json& j) { j["player"]["Release"].push_back(0); }},
        {"another account's save", [](Json& j) { j["openId"] = "open-43"; }},
        {"healer priority 3", [](Json& j) { j["dizis"][0]["RecoverStrategy"]["RecoverPriorityTypes"] = {0, 1, 3}; }},
        {"gender 2", [](Json& j) { j["player"]["Gender"] = 2; }},
        {"weapon kind 7", [](Json& j) { j["equipItems"][0]["item"]["WuqiType"] = 7; }},
        {"page kind 14", [](Json& j) { j["canyeItems"][0]["item"]["canyeType"] = 14; }},
        {"player-made art with a range kind 5", [](Json& j) {
             j["customReleaseDatas"][0]["wuxueData"]["ReleaseWuxueStages"][0]["RangeType"] = 5;
         }},
        {"player-made art with an unknown state", [](Json& j) {
             j["customReleaseDatas"][2]["wuxueData"]["BuffTypes"].push_back(4242);
         }},
    };
    for (const Case& c : cases) {
        auto before = RichSave();
        // An amount that the good form doesn't have, so a form that was partly taken over would
        // show in the state or the file.
        before->jinqian = 31337;
        GameManager::Instance().save = before;
        // Writes the marked state to disk first, which gives the byte comparison below something
        // to compare with.
        ASSERT_TRUE(Saves().Save());
        const std::string file = folder->Read("System.data").value();
        // Empties the message queue, so the count below covers this load alone.
        Messages();
        // Parsed afresh for each case, so one case's damage can't carry over into the next.
        Json j = Json::parse(good);
        c.spoil(j);
        EXPECT_FALSE(LoadCloud(j.dump())) << c.name;
        // Compares the pointer, not the content: a refused load must not even replace the state
        // with an equal copy.
        EXPECT_EQ(GameManager::Instance().save.get(), before.get()) << c.name;
        EXPECT_EQ(folder->Read("System.data").value(), file) << c.name;
        const auto messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Error) << c.name;
    }
    // Texts that never become a usable form: empty, the server's word for no save, a list at the
    // top, a record cut short, and very deep nesting.
    for (const char* text : {"", "Null", "[1,2]", "{\"player\":", "{\"a\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}"}) {
        EXPECT_FALSE(LoadCloud(text)) << text;
    }
}

// Forms whose faults a default or leaving an entry out mends (or that are no fault at all) load,
// and the file they leave loads again as it is.
TEST_F(CloudTest, FormsTheRulesRepairOrAcceptLoad) {
    const std::string good = SaveManager::SaveToJsonSave(*RichSave()).ToText();
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // Faults here are confined to one value or entry, so a default, a limit or leaving the entry
    // out can settle them. Compare the list above: an item level of 9 refuses the form, while an
    // art level of 99 is accepted.
    const std::vector<Case> cases = {
        {"negative invention counter", [](Json& j) { j["customWuxueId"] = -1; }},
        {"unknown disciple template", [](Json& j) { j["dizis"][0]["roleId"] = 9999; }},
        {"unknown item", [](Json& j) { j["pillItems"][0]["item"]["itemId"] = 55555; }},
        {"item in the wrong list", [](Json& j) { j["pillItems"][0]["item"]["itemId"] = 20024; }},
        {"unknown talent", [](Json& j) { j["player"]["TalentId2"] = 77; }},
        {"unknown awakened talent", [](Json& j) { j["juexingTalentIds"].push_back(78); }},
        {"unknown art", [](Json& j) { j["dizis"][0]["Wuxues"][0]["wuxueId"] = 4242; }},
        {"unknown art in a move slot", [](Json& j) { j["player"]["Release"][5] = 4243; }},
        {"shared role identity", [](Json& j) { j["dizis"][1]["UnquieID"] = j["player"]["UnquieID"]; }},
        {"stack of -5", [](Json& j) { j["pillItems"][0]["item"]["itemCount"] = -5; }},
        {"stack of 0", [](Json& j) { j["propItems"][0]["item"]["itemCount"] = 0; }},
        {"stack past the cap", [](Json& j) { j["materialItems"][0]["item"]["itemCount"] = 10000; }},
        {"two pieces of equipment in one entry", [](Json& j) { j["equipItems"][0]["item"]["itemCount"] = 2; }},
        {"art level 0", [](Json& j) { j["player"]["Wuxues"][0]["level"] = 0; }},
        {"art level 99", [](Json& j) { j["dizis"][0]["Xinfas"][0]["level"] = 99; }},
        {"art learned past its defined levels", [](Json& j) { j["player"]["Wuxues"][1]["level"] = 3; }},
        {"art of another school than its definition", [](Json& j) { j["player"]["Wuxues"][0]["WuxueType"] = 2; }},
        {"player level 0", [](Json& j) { j["player"]["Level"] = 0; }},
        {"player level 5000", [](Json& j) { j["player"]["Level"] = 5000; }},
        {"negative experience", [](Json& j) { j["dizis"][1]["Experience"] = -1; }},
        {"strengthening 99", [](Json& j) { j["equipItems"][0]["item"]["qianghuaLevel"] = 99; }},
        {"strengthening of worn equipment 13", [](Json& j) { j["player"]["Wuqi"]["qianghuaLevel"] = 13; }},
        {"six sockets", [](Json& j) {
             // The six are appended to whatever sockets the equipment already has, so the result
             // has at least six.
             for (int i = 0; i < 6; ++i) j["equipItems"][0]["item"]["slots"].push_back(j["player"]["Wuqi"]["slots"][0]);
         }},
        {"silver -100", [](Json& j) { j["jinqian"] = -100; }},
        {"silver 2,000,000,000", [](Json& j) { j["jinqian"] = 2000000000; }},
        {"negative reputation", [](Json& j) { j["shengwang"] = -1; }},
        {"healer priorities [0,0,0]", [](Json& j) { j["player"]["RecoverStrategy"]["RecoverPriorityTypes"] = {0, 0, 0}; }},
        {"healing threshold 101", [](Json& j) { j["player"]["RecoverStrategy"]["RecoverPre"] = 101; }},
        {"wuxing 99", [](Json& j) { j["dizis"][0]["wuxing"] = 99; }},
        {"one art in two move slots", [](Json& j) { j["player"]["Release"][1] = j["player"]["Release"][0]; }},
        {"an art not learned in a move slot", [](Json& j) { j["dizis"][1]["Release"][0] = 5001; }},
        {"an art learned twice", [](Json& j) { j["player"]["Wuxues"].push_back(j["player"]["Wuxues"][0]); }},
        {"a 100,000-character name", [](Json& j) { j["player"]["RoleName"] = std::string(100000, 'a'); }},
        {"a 33-character sect name", [](Json& j) {
             std::string name;
             // The character takes three bytes in UTF-8, so 33 of them make 99 bytes; the case is
             // about characters, not bytes.
             for (int i = 0; i < 33; ++i) name += "派";
             j["menpaiName"] = name;
         }},
        {"equipment in another type's slot", [](Json& j) { j["player"]["Hujian"] = j["player"]["Wuqi"]; }},
        {"player-made art with its base fields only", [](Json& j) {
             // A reference into the form, so the assignment below replaces the art in place. The
             // new record is built in full from the old values before it overwrites them.
             Json& art = j["customReleaseDatas"][0]["wuxueData"];
             art = Json{{"wuxueId", art["wuxueId"]}, {"wuxueName", art["wuxueName"]}, {"wuxueLevel", 4},
                        {"WuxueType", art["WuxueType"]}, {"WuxueCategory", art["WuxueCategory"]}};
         }},
    };
    for (const Case& c : cases) {
        Json j = Json::parse(good);
        c.spoil(j);
        EXPECT_TRUE(LoadCloud(j.dump())) << c.name;
        // Mending is silent: an accepted form puts no message before the player.
        EXPECT_TRUE(Messages().empty()) << c.name;
        std::vector<std::string> repairs;
        // Reads the file just written and collects what the reader had to repair. An empty list
        // means all mending was done before the write, so the next start finds nothing left to
        // change.
        const auto loaded = SaveManager::DeserializeSave(folder->Read("System.data").value(), &repairs);
        EXPECT_TRUE(repairs.empty()) << c.name;
        // The file must also hold the state now in play; a file that needs no repair could still
        // differ from it.
        EXPECT_EQ(Canon(*loaded), Canon(*GameManager::Instance().save)) << c.name;
    }
}

TEST_F(CloudTest, CloudLoadThatCannotBeWrittenKeepsTheState) {
    const auto before = RichSave();
    GameManager::Instance().save = before;
    // Made from a second rich state, so the text itself is valid and the failure can come only
    // from the write.
    const std::string text = SaveManager::SaveToJsonSave(*RichSave()).ToText();
    // A data folder whose directory vanished cannot take the file.
    auto gone = std::make_shared<platform::DataFolder>(tmp.Path() / "gone");
    // Removed after the DataFolder object exists, so the folder is missing at the moment of
    // writing, whatever its constructor did.
    std::filesystem::remove_all(tmp.Path() / "gone");
    Saves().SetDataFolder(gone);
    EXPECT_FALSE(LoadCloud(text));
    // The old state must still be in place when the write fails, or the game would go on with a
    // state that its file doesn't hold.
    EXPECT_EQ(GameManager::Instance().save.get(), before.get());
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Error);
    EXPECT_EQ(messages[0].text, "存档失败");
}

TEST_F(CloudTest, UploadSendsTheSignedForm) {
    GameManager& gm = GameManager::Instance();
    gm.save = RichSave();
    gm.SetVip(2, 1);
    // Without an account ID, nothing is sent and the player gets a dialog instead of a toast.
    gm.OpenId.clear();
    Saves().CloudSave();
    ASSERT_EQ(http->Sent().size(), 0u);
    auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Dialog);
    EXPECT_EQ(messages[0].text, "账号信息获取失败");

    gm.OpenId = "open-42";
    Saves().CloudSave();
    ASSERT_EQ(http->Sent().size(), 1u);
    const auto& req = http->Sent()[0];
    EXPECT_EQ(req.url, "http://cloud.test/Morvane/CloudSave");
    std::vector<std::string> names;
    for (const auto& [name, value] : req.form) names.push_back(name);
    // The order is part of the check, since the lines below pick fields by position: 2 to 4 are
    // the currencies, 5 is the token and 7 is v2.
    EXPECT_EQ(names, (std::vector<std::string>{"content", "open_id", "jinqian", "shengwang", "yuanbao", "token", "v1",
                                                "v2", "v3", "v4", "v5"}));
    const std::string content = req.form[0].second;
    EXPECT_EQ(content, Canon(*gm.save));
    EXPECT_EQ(req.form[2].second, "100");
    EXPECT_EQ(req.form[3].second, "20");
    EXPECT_EQ(req.form[4].second, "3");
    // The token is the digest of the content, silver, reputation, yuanbao, account ID and key,
    // joined without separators. The account ID comes second in the form but after the amounts
    // here, and changing this order changes the token.
    EXPECT_EQ(req.form[5].second, HashUtils::MD5Encrypt2(content + "100" + "20" + "3" + "open-42" + "k3y!"));
    EXPECT_EQ(req.form[7].second, "1");
}

TEST_F(CloudTest, UploadRepliesAreShown) {
    GameManager& gm = GameManager::Instance();
    gm.save = RichSave();
    gm.OpenId = "open-42";
    struct Case {
        bool fail;
        std::string reply;
        std::vector<WindowManager::Message> shown;
    };
    using K = WindowManager::MessageKind;
    // A reply with a number before "#" is split there: 200 shows nothing, while 500 shows the text
    // after the mark. Text that is neither this nor "Success" gives the general failure message,
    // and a transport error is added to that message.
    const std::vector<Case> cases = {
        {false, "Success", {{K::Prompt, "上传成功"}}},
        {false, "200#已保存", {}},
        {false, "500#服务器忙", {{K::Error, "服务器忙"}}},
        {false, "什么", {{K::Error, "上传失败"}}},
        {true, "timeout", {{K::Error, "上传失败：timeout"}}},
    };
    for (const Case& c : cases) {
        Messages();
        // The request is sent first and stays pending; the fake client is then told how it ends.
        Saves().CloudSave();
        if (c.fail) {
            http->FailNext(c.reply);
        } else {
            http->ReplyNext(c.reply);
        }
        // The reply reaches the upload's callback during Poll, so the messages can be read only
        // after it.
        HttpUtils::Poll();
        EXPECT_EQ(Messages(), c.shown) << c.reply;
    }
}
