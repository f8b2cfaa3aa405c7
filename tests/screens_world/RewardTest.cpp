/*
 * Drives the daily reward, redeem-code and recruiting windows by taps and scripted server replies,
 * then checks the save, the item counts, the toasts and which windows are open. Rewards finds the
 * windows and counts two refresh events, while GiftCodeReplies adds a fake HTTP client so that a
 * reply arrives only when the test sends it. Messages pile up in the window manager until they are
 * taken, so a test drains them before a step whose toasts it compares.
 */
#include <algorithm>
#include <filesystem>

#include "core/AdvoManager.h"
#include "core/HttpUtils.h"
#include "core/LayoutBind.h"
#include "platform/GiftRewards.h"
#include "platform/HttpClient.h"
#include "screens/world/CodeWindow.h"
#include "screens/world/EveryDayWindow.h"
#include "screens/world/GiftWindow.h"
#include "screens/world/QiandaoWindow.h"
#include "screens/world/ZhaomuWindow.h"
#include "server/Admin.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kDaily = "Canvas/Main/WindowLayer/Juese/EveryDayWindow";
const std::string kCode = "Canvas/Main/WindowLayer/Juese/CodeWindow";
const std::string kZhaomu = "Canvas/Main/WindowLayer/Jianghu/ZhaomuWindow";
constexpr int kDay = 1767225600;  // 2026-01-01 00:00:00 UTC

class Rewards : public WorldScreensTest {
protected:
    // The base set-up must run first, because it builds the canvas that Daily() and Code() search.
    // The listeners come last, so events raised while the windows initialise are not counted.
    void SetUp() override {
        WorldScreensTest::SetUp();
        // The character tab is a stand-in here: its sub-windows are initialised directly. The
        // recruiting list belongs to the world tab, which initialised it.
        Daily().Init();
        Code().Init();
        // The action writes to a counter of this fixture, so it must not be called once the
        // fixture is gone.
        EventManager::Instance().AddListener(EventText::RefreshShoAdIcon,
                                             EventManager::Action(this, "count", [this](const std::string&, const std::any&) { ++adIcon; }));
        EventManager::Instance().AddListener(EventText::RefreshJueseWindow,
                                             EventManager::Action(this, "count", [this](const std::string&, const std::any&) { ++juese; }));
    }
    EveryDayWindow& Daily() { return *RequireComponent<EveryDayWindow>(engine::Object::FindRoot("Canvas"), "Main/WindowLayer/Juese/EveryDayWindow"); }
    CodeWindow& Code() { return *RequireComponent<CodeWindow>(engine::Object::FindRoot("Canvas"), "Main/WindowLayer/Juese/CodeWindow"); }
    ZhaomuWindow& Zhaomu() { return *RequireComponent<ZhaomuWindow>(engine::Object::FindRoot("Canvas"), "Main/WindowLayer/Jianghu/ZhaomuWindow"); }
    // Slots count from 1, as in the object names: Slot(2) ends in Jiangpin2.
    std::string Slot(int n) { return kDaily + "/Content/Content/Jiangpin" + std::to_string(n); }
    // Opens the window itself, so a test can call it again after the window was closed. The code
    // is typed as given, blanks included, which leaves the trimming to the window.
    void Redeem(const std::string& code) {
        Code().Show();
        driver->Type(kCode + "/Content/Input", code);
        driver->Tap(kCode + "/Content/Submit");
    }
    int adIcon = 0;
    int juese = 0;
};

TEST_F(Rewards, TheDayResetsOnANewUtc8DayOfTheServerClockOnly) {
    AdSaveData& ad = S().adSaveData;
    ad.RefreshTime = kDay;  // 08:00 on 1 January, UTC+8
    // The free claim is spent and two video claims are left, a state that a reset would visibly
    // change.
    ad.Ad2 = false;
    ad.AdTime2 = 2;
    Daily().Show(kDay + 15 * 3600 + 3599);  // 15:59:59 UTC: still 1 January in UTC+8
    EXPECT_EQ(driver->TextOf(Slot(2) + "/ChooseBtn/Text"), "剩余:2");
    EXPECT_TRUE(driver->IsActive(Slot(2) + "/ChooseBtn/Image"));
    // This is 31 December in UTC+8: another day, but an earlier one. A test for a merely different
    // day would reset here, so the count must stay at 2.
    Daily().Show(kDay - 86400);  // a clock that goes back
    EXPECT_EQ(ad.AdTime2, 2);
    Daily().Show(kDay + 16 * 3600);  // 16:00:00 UTC: 2 January in UTC+8
    EXPECT_TRUE(ad.Ad2);
    EXPECT_EQ(ad.AdTime2, Param::AdTime);
    EXPECT_EQ(ad.RefreshTime, kDay + 16 * 3600);
    // The reset reaches all five slots, not just the second one whose values were changed above.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(driver->TextOf(Slot(n) + "/ChooseBtn/Text"), "免费");
    EXPECT_EQ(driver->TextOf(Slot(1) + "/Text"), ItemManager::Instance().ItemName(Param::Ad1) + " x 5");
    EXPECT_EQ(driver->TextOf(Slot(3) + "/Text"), ItemManager::Instance().ItemName(Param::Ad3) + " x 1");
}

TEST_F(Rewards, AFreeClaimThenFiveVideoClaimsThenNothing) {
    // With the check answering true, a video claim is granted at once and needs no real video.
    AdvoManager::Instance().SetAdFreeCheck([] { return true; });
    Daily().Show(kDay);
    driver->Tap(Slot(1) + "/ChooseBtn");
    EXPECT_EQ(Game().GetItemCount(Param::Ad1), 5);
    EXPECT_EQ(adIcon, 1);
    EXPECT_EQ(Shown(WindowManager::MessageKind::Text),
              std::vector<std::string>{"获得" + ItemManager::Instance().ItemNameWithColor(Param::Ad1) + " x 5"});
    EXPECT_EQ(driver->TextOf(Slot(1) + "/Text"), ItemManager::Instance().ItemName(Param::Ad1) + " x 1");
    EXPECT_EQ(driver->TextOf(Slot(1) + "/ChooseBtn/Text"), "剩余:5");
    // The free claim gave 5 pieces and each of these five taps gives 1, so the total becomes 10
    // and the remaining count falls from 5 to 0.
    for (int i = 0; i < 5; ++i) driver->Tap(Slot(1) + "/ChooseBtn");
    EXPECT_EQ(Game().GetItemCount(Param::Ad1), 10);
    EXPECT_EQ(adIcon, 1);  // video claims change no free flag
    EXPECT_EQ(driver->TextOf(Slot(1) + "/ChooseBtn/Text"), "剩余:0");
    Windows().TakeMessages();
    // The sixth video claim finds the count at 0. It is refused with a toast and the total stays
    // at 10.
    driver->Tap(Slot(1) + "/ChooseBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"今日已领取完毕"});
    EXPECT_EQ(Game().GetItemCount(Param::Ad1), 10);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

TEST_F(Rewards, AFullBagRefusesAVideoClaimBeforeTheVideoPlays) {
    int videos = 0;
    // Counts how often the claim gets as far as the video. Zero afterwards proves that the bag was
    // tested first, so the player never watches a video for nothing.
    AdvoManager::Instance().SetAdFreeCheck([&videos] {
        ++videos;
        return true;
    });
    // With the free claim spent, the tap has to take the video path.
    S().adSaveData.Ad2 = false;
    S().adSaveData.AdTime2 = 5;
    FillBag();
    Daily().Show(kDay);
    driver->Tap(Slot(2) + "/ChooseBtn");
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"背包已满，无法获得物品"});
    // A refused claim must not use up one of the day's video claims.
    EXPECT_EQ(S().adSaveData.AdTime2, 5);
    // Room in the bag, but the item's stack at its cap: the toast names the stack.
    S().items.clear();
    ASSERT_TRUE(Game().AddItem(Param::Ad2, Param::ItemCountMax));
    driver->Tap(Slot(2) + "/ChooseBtn");
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"物品数量已达上限"});
    EXPECT_EQ(S().adSaveData.AdTime2, 5);
    AdvoManager::Instance().SetAdFreeCheck(nullptr);  // the counter goes with this test
}

TEST_F(Rewards, BuiltInCodesRedeemOncePerSave) {
    Redeem("  Qp7rTm ");
    EXPECT_EQ(S().shengwang, 500);
    // The flag is part of the save, and the second attempt further down is refused with the
    // reputation still at 500.
    EXPECT_TRUE(S().lb1);
    EXPECT_TRUE(driver->IsActive(kCode + "/GiftWindow"));
    EXPECT_EQ(driver->TextOf(kCode + "/GiftWindow/Content/Desc"), "声望 + 500");
    EXPECT_EQ(juese, 1);
    driver->Tap(kCode + "/GiftWindow/Content/CloseBtn");
    // Closing the reward window closes the input window behind it as well.
    EXPECT_FALSE(driver->IsActive(kCode));

    Redeem("Qp7rTm");
    EXPECT_EQ(Errors(), std::vector<std::string>{"兑换码已使用"});
    EXPECT_EQ(S().shengwang, 500);
    Redeem("\u3000Wk3sGv\u3000");  // full-width spaces of a Chinese keyboard are blanks too
    EXPECT_EQ(S().jinqian, 1000);
    EXPECT_TRUE(S().lb2);
    Redeem("Ud4jCn");
    EXPECT_EQ(Game().GetItemCount(20006), 10);
    EXPECT_EQ(driver->TextOf(kCode + "/GiftWindow/Content/Desc"), ItemManager::Instance().ItemNameWithColor(20006) + " x 10");

    Windows().TakeMessages();
    Redeem("");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请输入兑换码"});
    Redeem("qp7rtm");  // another case: a server code, and no account yet
    EXPECT_EQ(Errors(), std::vector<std::string>{"账号信息获取失败"});
}

TEST_F(Rewards, ServerRepliesGrantTheirEntriesInOrder) {
    Code().Show();
    // A reply is a status, then entries after the first '#'. Entries are separated by '$' and each
    // holds type, ID and count joined by '&'. Here 4&0&200 adds 200 reputation and 1&20013&3 adds
    // three of item 20013, and the lines below keep that order.
    Code().GiftCallBack("", "200#4&0&200$1&20013&3");
    EXPECT_EQ(S().shengwang, 200);
    EXPECT_EQ(Game().GetItemCount(20013), 3);
    EXPECT_EQ(driver->TextOf(kCode + "/GiftWindow/Content/Desc"),
              "声望 + 200\n" + ItemManager::Instance().ItemNameWithColor(20013) + " x 3");
    // The refresh event is raised once for the reply, not once for each of its two entries.
    EXPECT_EQ(juese, 1);

    // Type 9 is unknown here: it is passed over without a line or an error, and the entries around
    // it still count. Text after a second '#' has no effect.
    Code().GiftCallBack("", "200#0&1&1$9&5&5$5&0&40#ignored");
    EXPECT_EQ(Game().Vip1(), 1);
    EXPECT_EQ(S().player->Experience, 40);
    EXPECT_EQ(driver->TextOf(kCode + "/GiftWindow/Content/Desc"), "免广权益 x 1\n经验 + 40");

    // With a status other than 200, the text after the '#' is shown as the error.
    Code().GiftCallBack("", "500#兑换码无效");
    EXPECT_EQ(Errors(), std::vector<std::string>{"兑换码无效"});
    // The first argument carries a transport error. It grants nothing and stays silent.
    Code().GiftCallBack("timeout", "");
    EXPECT_TRUE(Windows().TakeMessages().empty());
    // A reply outside the grammar grants nothing, not even its well-formed entries.
    Code().GiftCallBack("", "200#2&0&100$3&x");
    EXPECT_EQ(S().jinqian, 0);
    EXPECT_EQ(Errors().size(), 1u);
    // Still two, one for each reply that granted something; the refused and failed replies raise
    // no event.
    EXPECT_EQ(juese, 2);
}

TEST_F(Rewards, ServerRepliesWithANonPositiveOrOverCapCountAreRefusedWhole) {
    // Starting balances well above zero make a wrongly applied negative count visible: -1000 would
    // leave 4000 money.
    S().jinqian = 5000;
    Game().AddItem(20013, 4);
    const int experience = S().player->Experience;
    // Some replies put a good entry in front of the bad one. In 4&0&10$2&0&0 the first would add
    // 10 reputation before the zero count is met, so a reputation of 0 at the end proves that the
    // whole reply is checked before anything is granted. The last count is the smallest 32-bit
    // integer, which has no positive counterpart.
    for (const char* reply : {"200#2&0&-1000", "200#5&0&-1000", "200#1&20013&-3", "200#4&0&10$2&0&0",
                              "200#0&1&0", "200#1&20013&10000", "200#4&0&10$1&20001&-2147483648"}) {
        SCOPED_TRACE(reply);
        Windows().TakeMessages();
        Code().GiftCallBack("", reply);
        EXPECT_EQ(Errors(), std::vector<std::string>{"兑换失败，请稍后再试"});
    }
    EXPECT_EQ(S().jinqian, 5000);
    EXPECT_EQ(S().shengwang, 0);
    EXPECT_EQ(S().player->Experience, experience);
    EXPECT_EQ(Game().GetItemCount(20013), 4);
    EXPECT_EQ(Game().Vip1(), 0);
    EXPECT_EQ(juese, 0);
}

TEST_F(Rewards, ServerItemEntriesAreCheckedLikeDailyRewards) {
    // Equipment, pages and unknown IDs cannot be stacked into the bag: such a reply grants
    // nothing, and one of them alone opens no empty reward window.
    for (const char* reply : {"200#1&30001&2", "200#1&60001&1", "200#1&99999&3", "200#1&30001&2$2&0&50"}) {
        SCOPED_TRACE(reply);
        Windows().TakeMessages();
        Code().GiftCallBack("", reply);
        EXPECT_EQ(Errors(), std::vector<std::string>{"兑换失败，请稍后再试"});
        // The last reply holds a valid money entry next to the equipment, and it too must leave
        // the reward window closed.
        EXPECT_FALSE(driver->IsActive(kCode + "/GiftWindow"));
    }
    EXPECT_EQ(S().jinqian, 0);
    EXPECT_EQ(Game().GetItemCount(30001), 0);
    EXPECT_EQ(juese, 0);

    // A stack that would pass the cap takes nothing and says so, as a daily claim does.
    Game().AddItem(20013, Param::ItemCountMax - 5);
    Windows().TakeMessages();
    // The stack stands 5 below the cap, so adding 6 would pass it by one. It is not topped up to
    // the cap, yet the second entry is still granted: a full stack refuses one entry, whereas a
    // malformed reply is refused as a whole.
    Code().GiftCallBack("", "200#1&20013&6$1&20001&3");
    EXPECT_EQ(Game().GetItemCount(20013), Param::ItemCountMax - 5);
    EXPECT_EQ(Game().GetItemCount(20001), 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{"物品数量已达上限"});
    // Five pieces land exactly on the cap, which is still allowed.
    Code().GiftCallBack("", "200#1&20013&5");
    EXPECT_EQ(Game().GetItemCount(20013), Param::ItemCountMax);
}

// Every reward list the server's add-code stores, and so hands out, the game grants whole: one
// line per entry, no refusal and no "cannot add" toast, from an empty bag. Single entries of every
// kind, ID and count that matter, and lists that put them together.
TEST_F(Rewards, EveryCodeTheServerStoresIsGrantedWhole) {
    std::vector<std::string> lists;
    // Nine types, thirteen IDs and five counts give 585 single-entry lists, good and bad mixed;
    // the server's own check sorts them out below.
    for (const int type : {-1, 0, 1, 2, 3, 4, 5, 6, 9})
        for (const int id : {-1, 0, 1, 5, 6, 10001, 20001, 30001, 40001, 51001, 60001, 70001, 99999})
            for (const int count : {-1, 0, 1, 9999, 10000})
                lists.push_back(std::to_string(type) + "&" + std::to_string(id) + "&" + std::to_string(count));
    // These lists test what single entries cannot, such as one item named twice: 5 + 9994 gives
    // 9999 and 5 + 9995 gives 10000, one piece apart. Others have a trailing separator, an extra
    // field or a blank inside an entry.
    for (const char* list : {"4&0&200$1&20013&3", "0&1&1$0&5&1$2&0&999999999$3&0&1$4&0&1$5&0&1",
                             "1&20001&5$1&20001&9994", "1&20001&5$1&20001&9995", "2&0&5&extra", "2&0&5$",
                             "2& 0&5", "2&0&2147483647", "1&20013&1$1&51001&2$1&70001&3$1&40001&4$1&10001&5",
                             "2&0&1$1&30001&1", "9&0&1$2&0&1"})
        lists.push_back(list);
    const std::filesystem::path tables = std::string(JH_RESOURCES_DIR) + "/Datas/Csv";
    int stored = 0;
    for (const std::string& list : lists) {
        SCOPED_TRACE(list);
        // The check of `jh_server add-code`; the server hands a stored list out as it is.
        if (!server::AddCodeFault("CODE", list, tables).empty()) continue;
        ++stored;
        // The bag is emptied for each list; otherwise stacks from earlier lists would grow to the
        // cap and cause refusals that have nothing to do with this one.
        S().items.clear();
        Windows().TakeMessages();
        const int events = juese;
        Code().GiftCallBack("", "200#" + list);
        EXPECT_TRUE(Windows().TakeMessages().empty());
        EXPECT_EQ(juese, events + 1);
        const std::string lines = driver->TextOf(kCode + "/GiftWindow/Content/Desc");
        // The text has no newline after its last line, so the number of lines is the newlines plus
        // one: two entries make one newline. The expected number comes from the parser of the
        // reward lists.
        EXPECT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n') + 1),
                  platform::ReadGiftRewards(list).rewards.size())
            << lines;
    }
    // The table reached the game: every kind with its good IDs and counts was stored.
    EXPECT_GT(stored, 100);
}

// Server codes through a scripted client whose replies wait for the test.
class GiftCodeReplies : public Rewards {
protected:
    void SetUp() override {
        Rewards::SetUp();
        http = std::make_shared<platform::FakeHttpClient>();
        HttpUtils::SetClient(http);
        // A server code needs an account ID. Without one, the window reports an error, as the test
        // of the built-in codes shows.
        Game().OpenId = "open-5c2e";
    }
    void TearDown() override {
        // The client is taken out before the base class tears down the engine and the process
        // state, the reverse of the set-up order.
        HttpUtils::SetClient(nullptr);
        Rewards::TearDown();
    }
    // ReplyNext only queues the answer; Poll hands it to the waiting callback, and one frame then
    // lets the windows take up the change.
    void Answer(const std::string& reply) {
        http->ReplyNext(reply);
        HttpUtils::Poll();
        driver->Frames(1);
    }
    std::shared_ptr<platform::FakeHttpClient> http;
};

TEST_F(GiftCodeReplies, AReplyAfterTheInputWindowClosedOpensTheRewardWindowByItselfAndLeavesNothingStale) {
    Redeem("SRV001");
    ASSERT_EQ(http->Unanswered(), 1u);
    EXPECT_EQ(http->NextUnanswered().form, (platform::FormFields{{"open_id", "open-5c2e"}, {"code", "SRV001"}}));
    driver->Tap(kCode + "/Content/CloseBtn");
    // The whole test rests on the input window being closed before the reply arrives, hence an
    // assertion that stops here.
    ASSERT_FALSE(driver->IsActive(kCode));
    Answer("200#2&0&100");
    EXPECT_EQ(S().jinqian, 100);
    EXPECT_TRUE(driver->IsActive(kCode + "/GiftWindow"));
    EXPECT_EQ(driver->TextOf(kCode + "/GiftWindow/Content/Desc"), "金钱 + 100");
    EXPECT_EQ(juese, 1);
    driver->Tap(kCode + "/GiftWindow/Content/CloseBtn");
    // The reward window lies inside the code window, so the late reply had to bring the parent
    // back. Closing it must leave neither open.
    EXPECT_FALSE(driver->IsActive(kCode));
    // The next opening is the input window alone, and a reply to it shows its own lines.
    Code().Show();
    EXPECT_TRUE(driver->IsActive(kCode));
    EXPECT_FALSE(driver->IsActive(kCode + "/GiftWindow"));
    driver->Type(kCode + "/Content/Input", "SRV002");
    driver->Tap(kCode + "/Content/Submit");
    Answer("200#3&0&7");
    EXPECT_TRUE(driver->IsActive(kCode + "/GiftWindow"));
    EXPECT_EQ(driver->TextOf(kCode + "/GiftWindow/Content/Desc"), "元宝 + 7");
    // The typed code is still in the input field, so the reply wrote only to the reward window.
    EXPECT_EQ(driver->TextOf(kCode + "/Content/Input"), "SRV002");
}

TEST_F(GiftCodeReplies, ARefusalThatLandsAfterClosingIsAToastAndOpensNothing) {
    Redeem("SRV003");
    driver->Tap(kCode + "/Content/CloseBtn");
    // Drops earlier messages, so the error compared below can only come from the reply.
    Windows().TakeMessages();
    Answer("500#兑换码不存在");
    EXPECT_EQ(Errors(), std::vector<std::string>{"兑换码不存在"});
    EXPECT_FALSE(driver->IsActive(kCode));
    // Opening the window again would reveal a reward window that the refusal had left switched on
    // inside it.
    Code().Show();
    EXPECT_FALSE(driver->IsActive(kCode + "/GiftWindow"));
}

TEST_F(Rewards, RecruitingTestsTheCapThenTheReputationThenAsks) {
    Windows().GameLayerShow(GameLayerType::江湖);
    driver->Tap("Canvas/Main/GameLayer/JianghuWindow/BoxContent/Zhaomu");
    EXPECT_TRUE(driver->IsActive(kZhaomu));
    // The new save has no recruiting area yet, so the window shows its prompt in place of a list.
    EXPECT_TRUE(driver->IsActive(kZhaomu + "/Content/Prompt"));
    const DungeonData* site = nullptr;
    // Keeps the last dungeon with a recruiting price. The price has to be above zero, so that one
    // point less is still a valid balance.
    for (const auto& [id, area] : JianghuManager::Instance().AreaDatas())
        if (const auto* d = dynamic_cast<const DungeonData*>(area.get()); d && d->ZhaomuShengwang > 0) site = d;
    ASSERT_NE(site, nullptr);
    S().zhaomuAreaIds = {site->areaId};
    // The rows come from the save's area list, which has just changed, so the window is shown
    // again to rebuild them.
    Zhaomu().Show();
    EXPECT_FALSE(driver->IsActive(kZhaomu + "/Content/Prompt"));
    ASSERT_EQ(Zhaomu().ZhaomuItems().size(), 1u);
    ZhaomuItem& row = *Zhaomu().ZhaomuItems()[0];
    EXPECT_EQ(row.GameObject()->Find("Shengwang")->GetComponent<engine::Text>()->GetText(),
              "<color=white>声望：</color>" + std::to_string(site->ZhaomuShengwang));

    // One point short is refused, and the exact price a few lines below is enough.
    S().shengwang = site->ZhaomuShengwang - 1;
    row.ZhaomuItemClick();
    EXPECT_EQ(Errors(), std::vector<std::string>{"声望不足，无法进行招募。"});
    S().shengwang = site->ZhaomuShengwang;
    row.ZhaomuItemClick();
    EXPECT_EQ(Shown(WindowManager::MessageKind::Confirm),
              std::vector<std::string>{"是否花费" + std::to_string(site->ZhaomuShengwang) + "声望在" + site->areaName +
                                       "进行弟子招募?"});
    // The disciple is recruited after the confirmation. The balance was exactly the price, so it
    // ends at 0.
    Windows().AnswerConfirm(true);
    EXPECT_EQ(S().shengwang, 0);
    EXPECT_EQ(S().dizis.size(), 1u);
    EXPECT_EQ(Shown(WindowManager::MessageKind::Text), std::vector<std::string>{"招募成功"});

    while (Game().AbleZhaomu()) Game().Zhaomu(site->areaId);
    // The roster is full now and reputation is plentiful, so the cap is the one reason left to
    // refuse, and no question is asked.
    S().shengwang = 1000000;
    row.ZhaomuItemClick();
    EXPECT_EQ(Errors(), std::vector<std::string>{"弟子已达到上限，无法进行招募。"});
    EXPECT_FALSE(Windows().HasPendingConfirm());
}

}  // namespace
