/*
 * Drives HttpUtils through a fake client that records requests and leaves the answers to the test.
 * An answer given to the fake reaches the callback only when completions are polled, either by
 * calling Poll directly or through a ServicePump in the running app. The client is shared by the
 * static functions, so the fixture installs the fake before each test and removes it afterwards.
 * The parsers for replies separated by # are checked without any client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/HttpUtils.h"
#include "core/ServicePump.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "platform/HttpClient.h"

namespace {

class Poster : public ::testing::Test {
protected:
    void SetUp() override { HttpUtils::SetClient(fake); }
    void TearDown() override { HttpUtils::SetClient(nullptr); }
    HttpUtils::OnHttpCompleted Capture() {
        // The callback writes into the fixture through this, so it must not outlive the test; the
        // counter tells one completion from several.
        return [this](const std::string& err, const std::string& body) {
            ++calls;
            lastErr = err;
            lastBody = body;
        };
    }
    std::shared_ptr<platform::FakeHttpClient> fake = std::make_shared<platform::FakeHttpClient>();
    int calls = 0;
    std::string lastErr, lastBody;
};

TEST_F(Poster, FormPostCompletesOnPollWithBodyOrError) {
    HttpUtils::Post("http://h/Morvane/Login", {{"open_id", "o 1"}, {"union_id", "u"}, {"storo_name", "张三"}},
                    Capture());
    ASSERT_EQ(fake->Sent().size(), 1u);
    EXPECT_EQ(fake->Sent()[0].method, "POST");
    EXPECT_EQ(fake->Sent()[0].form.size(), 3u);
    fake->ReplyNext("0#1#0#1#0#1#x");
    EXPECT_EQ(calls, 0);  // completions wait for the frame's poll
    HttpUtils::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastErr, "");
    EXPECT_EQ(lastBody, "0#1#0#1#0#1#x");

    HttpUtils::Post("http://h/Common/Time", {}, Capture());
    fake->FailNext("HTTP 404");
    HttpUtils::Poll();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lastErr, "HTTP 404");
    EXPECT_EQ(lastBody, "");
}

TEST_F(Poster, JsonPostAndGetAppendTheirParam) {
    HttpUtils::Post("http://h/x", "a=1", "{}", Capture());
    HttpUtils::Get("http://h/y", "", Capture());
    HttpUtils::Post("http://h/z", {}, nullptr);  // fire and forget
    ASSERT_EQ(fake->Sent().size(), 3u);
    // The parameter is joined to the address with a question mark; an empty one, as in the Get,
    // adds nothing.
    EXPECT_EQ(fake->Sent()[0].url, "http://h/x?a=1");
    EXPECT_EQ(fake->Sent()[0].contentType, "application/json");
    EXPECT_EQ(fake->Sent()[1].url, "http://h/y");
    fake->ReplyNext("");
    fake->ReplyNext("ok");
    fake->ReplyNext("ignored");
    HttpUtils::Poll();
    // Three answers but two calls, since the last request has no callback. The final body comes
    // from the second request, so completions follow sending order.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lastBody, "ok");
}

TEST(ReplyFields, NumbersAndStatusReplies) {
    EXPECT_EQ(ParseReplyInt("4102444800"), std::nullopt);  // above int
    EXPECT_EQ(ParseReplyInt64("4102444800"), 4102444800LL);
    EXPECT_EQ(ParseReplyInt("-3"), -3);
    // The whole text has to be a decimal number: blanks, trailing letters, a lone sign and a hex
    // prefix are refused, not partly read.
    for (const char* bad : {"", " 1", "1 ", "1a", "-", "0x10"}) EXPECT_EQ(ParseReplyInt(bad), std::nullopt) << bad;
    EXPECT_EQ(SplitReply("a##b"), (std::vector<std::string>{"a", "", "b"}));
    // An empty reply still splits into one empty field.
    EXPECT_EQ(SplitReply(""), (std::vector<std::string>{""}));
    EXPECT_EQ(ParseStatusReply("200#上传成功"), (std::pair<int, std::string>{200, "上传成功"}));
    EXPECT_EQ(ParseStatusReply("200"), std::nullopt);
    EXPECT_EQ(ParseStatusReply("x#y"), std::nullopt);
}

}  // namespace

namespace {

TEST_F(Poster, TheFrameLoopDeliversCompletions) {
    engine::ResetEngine();
    engine::App app;
    engine::Object::Create("GameRoot")->AddComponent<ServicePump>();
    HttpUtils::Post("http://h/Common/Time", {}, Capture());
    fake->ReplyNext("1767196800");
    // Nothing here calls Poll; the pump component does it during this single frame.
    app.Step(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastBody, "1767196800");
    engine::ResetEngine();
}

}  // namespace
