#include "platform/HttpClient.h"

#include <gtest/gtest.h>

namespace {

using platform::FakeHttpClient;
using platform::FakeHttpReply;
using platform::FakeHttpRequest;
using platform::UrlEncodeForm;

TEST(UrlEncodeForm, KeepsFieldOrderAndEncodesUtf8) {
    EXPECT_EQ(UrlEncodeForm({}), "");
    EXPECT_EQ(UrlEncodeForm({{"open_id", "b"}, {"code", "a"}}), "open_id=b&code=a");
    EXPECT_EQ(UrlEncodeForm({{"storo_name", "少侠 A"}}), "storo_name=%E5%B0%91%E4%BE%A0+A");
    EXPECT_EQ(UrlEncodeForm({{"content", R"({"a":"x&y=z#1$2+%"})"}}),
              "content=%7B%22a%22%3A%22x%26y%3Dz%231%242%2B%25%22%7D");
    EXPECT_EQ(UrlEncodeForm({{"empty", ""}}), "empty=");
}

TEST(FakeHttpClient, CompletionsRunOnlyInPoll) {
    FakeHttpClient http;
    std::vector<std::pair<std::string, std::string>> calls;
    auto record = [&](const std::string& err, const std::string& body) { calls.emplace_back(err, body); };
    http.PostForm("http://s/Morvane/Login", {{"open_id", "a"}, {"union_id", "b"}}, record);
    http.Get("http://s/x", "q=1", record);
    ASSERT_EQ(http.Sent().size(), 2u);
    EXPECT_EQ(http.Sent()[0].body, "open_id=a&union_id=b");
    EXPECT_EQ(http.Sent()[0].form.size(), 2u);
    EXPECT_EQ(http.Sent()[1].url, "http://s/x?q=1");
    EXPECT_EQ(http.InFlight(), 2u);

    http.ReplyNext("200#1#0#1#0#1");
    http.FailNext("HTTP/1.1 404 error");
    EXPECT_TRUE(calls.empty());
    http.Poll();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(std::string(), std::string("200#1#0#1#0#1")));
    EXPECT_EQ(calls[1], std::make_pair(std::string("HTTP/1.1 404 error"), std::string()));
    EXPECT_EQ(http.InFlight(), 0u);
    EXPECT_THROW(http.ReplyNext("x"), std::logic_error);
}

TEST(FakeHttpClient, ResponderAnswersAndCallbacksMayPostAgain) {
    FakeHttpClient http;
    http.SetResponder([](const FakeHttpRequest& r) -> std::optional<FakeHttpReply> {
        if (r.url.ends_with("/Common/Time")) return FakeHttpReply::Body("1700000000");
        return std::nullopt;
    });
    std::string time;
    http.PostForm("http://s/Common/Time", {}, [&](const std::string&, const std::string& body) {
        time = body;
        http.PostForm("http://s/Morvane/Login", {}, nullptr);  // left pending by the responder
    });
    EXPECT_EQ(http.Sent()[0].body, "");
    http.Poll();
    EXPECT_EQ(time, "1700000000");
    EXPECT_EQ(http.Unanswered(), 1u);
    EXPECT_EQ(http.NextUnanswered().url, "http://s/Morvane/Login");
    http.ReplyNext("ignored");  // an empty callback is fire and forget
    http.Poll();
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(FakeHttpClient, ThrowingCallbackKeepsLaterAnswersForTheNextPoll) {
    FakeHttpClient http;
    int second = 0;
    http.PostForm("http://s/a", {}, [](const std::string&, const std::string&) { throw std::runtime_error("bad"); });
    http.PostForm("http://s/b", {}, [&](const std::string&, const std::string&) { ++second; });
    http.ReplyNext("1");
    http.ReplyNext("2");
    EXPECT_THROW(http.Poll(), std::runtime_error);
    EXPECT_EQ(second, 0);
    http.Poll();
    EXPECT_EQ(second, 1);
}

}  // namespace
