/*
 * Runs the game server on a loopback port and checks its replies over real HTTP, mostly through
 * the harness's libcurl client. Each server test builds its own harness, so accounts, codes and
 * faults never carry over between tests. A result is a pair of error text and body: transport and
 * HTTP failures fill the first, while the game's own refusals arrive as a normal body starting
 * with a code such as "403#". Where a request must be malformed or use another method, a raw
 * httplib client sends it instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <httplib.h>

#include "tests/server/ServerHarness.h"
#include "tests/support/LoopbackPort.h"

namespace {

using Result = std::pair<std::string, std::string>;

// An empty error text is what marks success, so comparing with this checks both that no error came
// and that the body matches exactly.
Result Ok(std::string body) { return {"", std::move(body)}; }

TEST(GameServer, LoginRecordsTheAccountAndAnswersItsEntitlements) {
    ServerHarness s;
    const platform::FormFields login{{"open_id", "acc1"}, {"union_id", "u1"}, {"storo_name", "少侠"}};
    // An account the database has not seen before gets five zeros after the 200.
    EXPECT_EQ(s.Post("/Morvane/Login", login), Ok("200#0#0#0#0#0"));
    // Written straight to the database while the server runs; the next login must show it, in the
    // same order as the array.
    s.db->SetEntitlements("acc1", server::Entitlements{{1, 0, 1, 0, 1}});
    EXPECT_EQ(s.Post("/Morvane/Login", login), Ok("200#1#0#1#0#1"));
}

TEST(GameServer, VersionAndClock) {
    ServerHarness s;
    EXPECT_EQ(s.Post("/Morvane/VersionCode", {}), Ok("1"));
    s.db->SetVersionCode(2);
    EXPECT_EQ(s.Post("/Morvane/VersionCode", {}), Ok("2"));

    s.game->SetFixedTime(1767196800);
    EXPECT_EQ(s.Post("/Common/Time", {}), Ok("1767196800"));
    // The offset is added on top of the fixed time: 1767196800 - 60 = 1767196740.
    s.game->SetTimeOffset(-60);
    EXPECT_EQ(s.Post("/Common/Time", {}), Ok("1767196740"));
    // Both settings are undone, since a remaining offset of -60 would miss the 5-second tolerance
    // below.
    s.game->SetFixedTime(std::nullopt);
    s.game->SetTimeOffset(0);
    const long long now = std::stoll(s.Post("/Common/Time", {}).second);
    EXPECT_NEAR(now, std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count(), 5);
}

TEST(GameServer, CloudSaveChecksTheTokenAndLoadsOncePerUtc8Day) {
    ServerHarness s;
    const std::string content = R"({"openId":"acc1","shengwang":20,"yuanbao":3,"jinqian":100,"menpaiName":"华山"})";
    // Starting ten seconds before midnight lets the test cross into the next day by moving the
    // fixed time, without waiting.
    s.game->SetFixedTime(1767196800 - 10);  // 23:59:50 in UTC+8

    // Only the code before the # is compared, which leaves the message wording free to change.
    EXPECT_EQ(s.Post("/Morvane/CloudSave", ServerHarness::CloudSaveForm("acc1", content, "nope")).second.substr(0, 4),
              "403#");
    // The refused save has stored nothing. Answering "Null" does not use up the day's load either,
    // as the load after the good save, on the same day, still delivers.
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok("Null"));

    EXPECT_EQ(s.Post("/Morvane/CloudSave", ServerHarness::CloudSaveForm("acc1", content)), Ok("Success"));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok(content));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok("Loaded"));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "other"}}), Ok("Null"));

    s.game->SetFixedTime(1767196800);  // the next UTC+8 day
    // The save itself is still there after a load; only the right to fetch it is limited, and it
    // returns with the new day.
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok(content));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok("Loaded"));

    // A tampered currency breaks the token.
    auto form = ServerHarness::CloudSaveForm("acc1", content);
    // Index 2 is jinqian in the order CloudSaveForm builds. The token was computed over 100, so it
    // no longer fits the form.
    form[2].second = "999999";
    EXPECT_EQ(s.Post("/Morvane/CloudSave", form).second.substr(0, 4), "403#");
    // Content that is not a save record is refused with a message.
    EXPECT_EQ(s.Post("/Morvane/CloudSave", ServerHarness::CloudSaveForm("acc1", "not json")).second.substr(0, 4),
              "400#");
}

TEST(GameServer, ASaveIsStoredOnlyUnderItsOwnAccount) {
    ServerHarness s;
    const std::string own = R"({"openId":"acc1","jinqian":100})";
    const std::string none = R"({"jinqian":100})";
    // Each save is signed for the account it names (none: the empty one), then sent as "acc2"'s.
    for (const std::string& content : {own, none}) {
        SCOPED_TRACE(content);
        auto form = ServerHarness::CloudSaveForm(content == own ? "acc1" : "", content);
        // Index 1 is open_id; the content and its token stay as they were signed.
        form[1].second = "acc2";
        EXPECT_EQ(s.Post("/Morvane/CloudSave", form), Ok("403#存档账号不符，上传被拒绝"));
    }
    // Nothing may be stored under either name, neither the account that sent the save nor the one
    // written inside it.
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc2"}}), Ok("Null"));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok("Null"));
    // The same content goes through under its own account, which shows that the mismatch alone
    // caused the refusals.
    EXPECT_EQ(s.Post("/Morvane/CloudSave", ServerHarness::CloudSaveForm("acc1", own)), Ok("Success"));
}

TEST(GameServer, ACloudLoadReplyThatIsNotDeliveredLeavesTheDaysLoad) {
    // The client waits 150 ms and the reply is held for 400 ms, so the client is gone by the time
    // the server writes.
    ServerHarness s(std::chrono::milliseconds(150));
    const std::string content = R"({"openId":"acc1","jinqian":100})";
    ASSERT_EQ(s.Post("/Morvane/CloudSave", ServerHarness::CloudSaveForm("acc1", content)), Ok("Success"));
    // The client gives up and hangs up before the held reply is written.
    s.game->SetFault("/Morvane/LoadCloud", server::Fault{server::Fault::Kind::Stall, 0, std::chrono::milliseconds(400)});
    EXPECT_NE(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}).first.find("Timeout"), std::string::npos);
    // Gives the server time to finish the 400 ms hold and notice the failed write; checking sooner
    // could pass before the server had done anything at all.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    s.game->ClearFaults();
    // Asks the database directly first, because a load request would itself use up the day.
    EXPECT_FALSE(s.db->CloudLoadTaken("acc1", server::Utc8Day(s.game->Now())));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok(content));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok("Loaded"));
}

TEST(GameServer, OtherMethodsOnAGamePathGet405) {
    ServerHarness s;
    httplib::Client raw("127.0.0.1", s.port);
    // The requests are sent while this array is being built, one after another; the loop below
    // only inspects the replies.
    const std::pair<const char*, httplib::Result> cases[] = {
        {"GET", raw.Get("/Morvane/Login")},
        {"HEAD", raw.Head("/Common/Time")},
        {"PUT", raw.Put("/Morvane/Code", "open_id=a&code=b", "application/x-www-form-urlencoded")},
        {"DELETE", raw.Delete("/Morvane/CloudSave")},
        {"PATCH", raw.Patch("/Morvane/LoadCloud", "open_id=a", "application/x-www-form-urlencoded")},
        {"OPTIONS", raw.Options("/Morvane/VersionCode")},
    };
    for (const auto& [method, res] : cases) {
        ASSERT_TRUE(res) << method;
        EXPECT_EQ(res->status, 405) << method;
        EXPECT_EQ(res->get_header_value("Allow"), "POST") << method;
    }
    // An unknown path gives 404 whatever the method, so 405 is kept for paths the game does use.
    auto unknown = raw.Get("/Morvane/Nothing");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

TEST(GameServer, LargeCloudSaveRoundTrips) {
    ServerHarness s;
    std::string big = R"({"openId":"acc1","menpaiName":")";
    // Each round adds 10 bytes of UTF-8, at most 30 once escaped, so the body stays near 3,000,000
    // bytes, below the harness's default limit of 4,194,304. The characters &, =, # and % would
    // also break the form apart if they were sent unescaped.
    for (int i = 0; i < 100000; ++i) big += "门派&=#%";
    big += R"("})";  // about 1.1 MB of text, 2 to 3 times that URL-encoded
    EXPECT_EQ(s.Post("/Morvane/CloudSave", ServerHarness::CloudSaveForm("acc1", big)), Ok("Success"));
    EXPECT_EQ(s.Post("/Morvane/LoadCloud", {{"open_id", "acc1"}}), Ok(big));
}

TEST(GameServer, GiftCodeIsGrantedOncePerAccount) {
    ServerHarness s;
    s.db->AddGiftCode("XINCHUN", "4&0&200$1&20013&3");
    EXPECT_EQ(s.Post("/Morvane/Code", {{"open_id", "acc1"}, {"code", "XINCHUN"}}), Ok("200#4&0&200$1&20013&3"));
    EXPECT_EQ(s.Post("/Morvane/Code", {{"open_id", "acc1"}, {"code", "XINCHUN"}}), Ok("403#兑换码已使用"));
    // Use is recorded per account and code, so acc1's grant does not block acc2.
    EXPECT_EQ(s.Post("/Morvane/Code", {{"open_id", "acc2"}, {"code", "XINCHUN"}}), Ok("200#4&0&200$1&20013&3"));
    // Codes are matched case-sensitively, so the lower-case spelling is an unknown code rather
    // than a used one.
    EXPECT_EQ(s.Post("/Morvane/Code", {{"open_id", "acc1"}, {"code", "xinchun"}}), Ok("404#兑换码不存在"));
}

TEST(GameServer, AStoredCodeTheGameWouldRefuseIsNotSpent) {
    ServerHarness s;
    // Lists stored without the admin command's check, as an older server kept them.
    s.db->AddGiftCode("OLD", "1&20001&10000");
    // The first entry is a valid one, so this shows that a single bad entry refuses the whole list
    // rather than granting part of it.
    s.db->AddGiftCode("KIND", "2&0&5$9&0&1");
    for (const char* code : {"OLD", "KIND"}) {
        EXPECT_EQ(s.Post("/Morvane/Code", {{"open_id", "acc1"}, {"code", code}}), Ok("404#兑换码无效")) << code;
    }
    // Adding the same code again replaces its list. acc1 was refused before and now gets the
    // reward, so the refusal did not mark the code as used.
    s.db->AddGiftCode("OLD", "1&20001&9999");
    EXPECT_EQ(s.Post("/Morvane/Code", {{"open_id", "acc1"}, {"code", "OLD"}}), Ok("200#1&20001&9999"));
}

TEST(GameServer, SupportCodeGatesTheDebugUpload) {
    ServerHarness s;
    s.db->AddSupportCode("K123");
    EXPECT_EQ(s.Post("/Morvane/ErrorSave", {{"open_id", "acc1"}, {"code", "bad"}}).second.substr(0, 4), "404#");
    EXPECT_EQ(s.Post("/Morvane/ErrorSave", {{"open_id", "acc1"}, {"code", "K123"}}).second.substr(0, 4), "200#");
    // The upload checks the support code itself and does not rely on an earlier ErrorSave having
    // accepted it.
    EXPECT_EQ(s.Post("/Morvane/ErrorSaveUpload", {{"open_id", "acc1"}, {"code", "bad"}, {"content", "{}"}})
                  .second.substr(0, 4),
              "404#");
    EXPECT_EQ(s.Post("/Morvane/ErrorSaveUpload", {{"open_id", "acc1"}, {"code", "K123"}, {"content", "{\"a\":1}"}})
                  .second.substr(0, 4),
              "200#");
    const auto uploads = s.db->ListUploads();
    // Just one entry: the upload with the bad code left nothing behind.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].openId, "acc1");
    // The size counts the bytes of the decoded content: {"a":1} is 7.
    EXPECT_EQ(uploads[0].size, 7u);
}

TEST(GameServer, FailuresReachTheCallbackAsErrorTexts) {
    ServerHarness s(std::chrono::milliseconds(400));
    const auto notFound = s.Post("/Morvane/Nothing", {});
    EXPECT_EQ(notFound.first, "HTTP/1.1 404 Not Found");
    // The body of an error reply is dropped; the callback gets the status line alone.
    EXPECT_EQ(notFound.second, "");

    const std::string unreachable = "http://127.0.0.1:" + std::to_string(test_support::ClosedLoopbackPort());
    // Both halves start with values the callback must overwrite, so the empty body checked below
    // proves that it ran.
    Result r{"<no callback>", "x"};
    s.http.PostForm(unreachable + "/Morvane/Login", {}, [&](const std::string& e, const std::string& b) { r = {e, b}; });
    s.http.RunUntilIdle(std::chrono::seconds(10));
    EXPECT_FALSE(r.first.empty());
    EXPECT_EQ(r.second, "");

    s.game->SetFault("/Common/Time", server::Fault{server::Fault::Kind::Stall, 0, std::chrono::seconds(5)});
    const auto start = std::chrono::steady_clock::now();
    const auto stalled = s.Post("/Common/Time", {});
    EXPECT_NE(stalled.first.find("Timeout"), std::string::npos) << stalled.first;
    EXPECT_EQ(stalled.second, "");
    // The limit lies between the 400 ms timeout and the 5 s hold, so passing means the client gave
    // up by itself and did not wait for the reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST(HttpClient, OnlyA2xxReplyIsASuccess) {
    // A plain server that answers each path with its status: redirects are not followed.
    httplib::Server plain;
    plain.set_keep_alive_max_count(1);  // no kept-alive connection to wait for when it stops
    // The number in the path becomes the status, so one handler serves every case.
    plain.Post(R"(/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        // The target would answer 200 with "body", so a client that followed the redirect would be
        // caught by the expected error text.
        if (res.status >= 300 && res.status < 400) res.set_header("Location", "/200");
        // HTTP allows no body on 204 and 304.
        if (res.status != 204 && res.status != 304) res.set_content("body", "text/plain");
    });
    // Binding happens before the thread starts, so the port is known when the URLs are built.
    const int port = plain.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { plain.listen_after_bind(); });
    platform::CurlHttpClient http(std::chrono::seconds(5));
    const std::pair<int, Result> cases[] = {
        {200, Ok("body")},
        {204, Ok("")},
        {301, {"HTTP/1.1 301 Moved Permanently", ""}},
        {302, {"HTTP/1.1 302 Found", ""}},
        {303, {"HTTP/1.1 303 See Other", ""}},
        {304, {"HTTP/1.1 304 Not Modified", ""}},
        {307, {"HTTP/1.1 307 Temporary Redirect", ""}},
        {308, {"HTTP/1.1 308 Permanent Redirect", ""}},
        {404, {"HTTP/1.1 404 Not Found", ""}},
    };
    for (const auto& [status, expected] : cases) {
        Result r{"<no callback>", ""};
        http.PostForm("http://127.0.0.1:" + std::to_string(port) + "/" + std::to_string(status), {},
                      [&](const std::string& e, const std::string& b) { r = {e, b}; });
        http.RunUntilIdle(std::chrono::seconds(5));
        EXPECT_EQ(r, expected) << status;
    }
    // Must come before the join, since the serving thread returns only once the server is stopped.
    plain.stop();
    serving.join();
}

TEST(GameServer, FaultInjectionPerPath) {
    ServerHarness s;
    using Kind = server::Fault::Kind;
    s.game->SetFault("/Morvane/VersionCode", server::Fault{Kind::Status, 503, {}});
    s.game->SetFault("/Common/Time", server::Fault{Kind::Empty, 0, {}});
    s.game->SetFault("/Morvane/Login", server::Fault{Kind::Malformed, 0, {}});
    EXPECT_NE(s.Post("/Morvane/VersionCode", {}).first.find("503"), std::string::npos);
    // An empty reply still counts as a success at the HTTP level; it is left to the caller to see
    // that nothing came.
    EXPECT_EQ(s.Post("/Common/Time", {}), Ok(""));
    const auto malformed = s.Post("/Morvane/Login", {});
    EXPECT_EQ(malformed.first, "");
    // A login reply is split by #, so a body without one is a successful reply that cannot be read
    // as a login.
    EXPECT_EQ(malformed.second.find('#'), std::string::npos);
    s.game->ClearFaults();
    EXPECT_EQ(s.Post("/Morvane/VersionCode", {}), Ok("1"));
}

TEST(GameServer, BadFormsAndOversizedBodiesAreRefused) {
    // The second argument lowers the body limit to 1024 bytes, so a small upload is enough to
    // exceed it.
    ServerHarness s(std::chrono::seconds(5), 1024);
    httplib::Client raw("127.0.0.1", s.port);
    // Sent raw because the harness client escapes its fields properly and could not produce a
    // broken escape. The CloudSave body has all its fields and fails on jinqian=1.5, which is not
    // a whole number.
    const std::pair<const char*, std::string> cases[] = {
        {"/Morvane/Login", "open_id=a&union_id=b"},  // a field missing
        {"/Morvane/LoadCloud", "open_id="},         // an empty account
        {"/Morvane/Code", "open_id=a&code=%zz"},    // a broken escape
        {"/Morvane/Code", "open_id=a&code=%FF"},    // not UTF-8
        {"/Morvane/CloudSave",
         "content=x&open_id=a&jinqian=1.5&shengwang=0&yuanbao=0&token=T&v1=0&v2=0&v3=0&v4=0&v5=0"},
    };
    for (const auto& [path, body] : cases) {
        auto res = raw.Post(path, body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 400) << path << " " << body;
    }
    // The field is right but the body is JSON, which is not accepted in place of a form.
    auto json = raw.Post("/Morvane/LoadCloud", R"({"open_id":"a"})", "application/json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 400);

    // The libcurl client sees a refused request as an error text, and so does an oversized body.
    EXPECT_NE(s.Post("/Morvane/Login", {{"open_id", "a"}}).first.find("400"), std::string::npos);
    // The content alone is 4096 bytes, four times the limit.
    const auto big = s.Post("/Morvane/ErrorSaveUpload", {{"open_id", "a"}, {"code", "c"}, {"content", std::string(4096, 'x')}});
    EXPECT_NE(big.first.find("413"), std::string::npos) << big.first;
    EXPECT_TRUE(s.db->ListUploads().empty());
}

TEST(GameServer, ServesConcurrentClientsAndManyRequestsInFlight) {
    ServerHarness s;
    s.db->AddGiftCode("ONCE", "2&0&1000");
    // Callbacks run on eight client threads at once, hence the atomics.
    std::atomic<int> granted{0}, ok{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c) {
        // The index c is copied because the loop variable moves on while the thread runs.
        // Everything else is held by reference and outlives the threads, which are joined before
        // the test ends.
        clients.emplace_back([&, c] {
            platform::CurlHttpClient http(std::chrono::seconds(10));
            for (int i = 0; i < 20; ++i) {
                const std::string id = "acc" + std::to_string(c);
                http.PostForm(s.base + "/Morvane/Login", {{"open_id", id}, {"union_id", "u"}, {"storo_name", "n"}},
                              [&](const std::string& e, const std::string& b) {
                                  if (e.empty() && b == "200#0#0#0#0#0") {
                                      ++ok;
                                  } else {
                                      ADD_FAILURE() << e << "|" << b;
                                  }
                              });
                // Every client races for the same code with one account: exactly one grant in total.
                http.PostForm(s.base + "/Morvane/Code", {{"open_id", "shared"}, {"code", "ONCE"}},
                              [&](const std::string& e, const std::string& b) {
                                  if (e.empty() && b.rfind("200#", 0) == 0) ++granted;
                              });
            }
            // PostForm only starts a request and no callback has run yet, so 20 rounds of two
            // requests leave 40 in flight.
            EXPECT_EQ(http.InFlight(), 40u);
            http.RunUntilIdle(std::chrono::seconds(30));
        });
    }
    for (auto& t : clients) t.join();
    // 8 clients with 20 logins each make 160. The gift code is also tried 160 times, yet it is
    // granted once because all tries name the same account.
    EXPECT_EQ(ok.load(), 160);
    EXPECT_EQ(granted.load(), 1);
}

}  // namespace
