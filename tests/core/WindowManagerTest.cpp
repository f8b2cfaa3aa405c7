/*
 * Tests the window manager with no canvas or engine behind it: messages are recorded for the
 * caller to take, and a confirmation waits until it is answered by code. At most one confirmation
 * is pending at a time.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/ProcessState.h"
#include "core/WindowManager.h"

namespace {

using Kind = WindowManager::MessageKind;

class Facade : public ::testing::Test {
protected:
    // The manager is one shared instance, so queued messages and a pending question must not leak
    // into the next test.
    void TearDown() override { ProcessState::ResetAll(); }
    WindowManager& wm = WindowManager::Instance();
};

TEST_F(Facade, MessagesAreRecordedInOrderAndTaken) {
    wm.Error("银两不足！");
    wm.Prompt("保存成功");
    wm.Text("银两+10");
    wm.Dialog("登录失败: x", DialogType::Big, TextAnchor::MiddleLeft);
    // Taking hands over the records and empties the queue.
    const auto taken = wm.TakeMessages();
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0], (WindowManager::Message{Kind::Error, "银两不足！"}));
    EXPECT_EQ(taken[1].kind, Kind::Prompt);
    EXPECT_EQ(taken[2].kind, Kind::Text);
    EXPECT_EQ(taken[3], (WindowManager::Message{Kind::Dialog, "登录失败: x", DialogType::Big, TextAnchor::MiddleLeft}));
    EXPECT_TRUE(wm.Messages().empty());
}

TEST_F(Facade, SecondConfirmReplacesTheFirst) {
    std::string ran;
    wm.Confirm("first?", [&](const std::any& obj) { ran = "first " + std::any_cast<std::string>(obj); },
               std::string("a"));
    // The payload is now an int. Had the first callback run with it, its any_cast to string would
    // have thrown.
    wm.Confirm("second?", [&](const std::any& obj) { ran = "second " + std::to_string(std::any_cast<int>(obj)); }, 7);
    EXPECT_TRUE(wm.AnswerConfirm(true));
    EXPECT_EQ(ran, "second 7");
    EXPECT_FALSE(wm.HasPendingConfirm());
    // The answer used up the question, so a second one reports false.
    EXPECT_FALSE(wm.AnswerConfirm(true));
}

TEST_F(Facade, NoRunsCancelOnlyWhenGiven) {
    bool yes = false, cancelled = false;
    wm.Confirm("q", [&](const std::any&) { yes = true; });
    EXPECT_TRUE(wm.AnswerConfirm(false));  // no cancel callback: only closes
    // The empty braces pass no payload, only to reach the cancel argument.
    wm.Confirm("q", [&](const std::any&) { yes = true; }, {}, [&] { cancelled = true; });
    EXPECT_TRUE(wm.AnswerConfirm(false));
    EXPECT_FALSE(yes);
    EXPECT_TRUE(cancelled);
}

}  // namespace
