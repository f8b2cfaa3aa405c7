/*
 * Exercises the dialog, confirm, prompt and floating-text windows on the real prefabs, plus the
 * pulsing ad badge on its own. The fixture builds a small canvas, and the tests call Show on a
 * window, step frames through the driver, and read the result from the object tree. Time moves in
 * steps of 0.125 s, which add up without rounding, so tests can stand exactly on a time limit and
 * then one frame past it. Engine state is global and is therefore reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/AdIcon.h"
#include "core/ColorManager.h"
#include "core/ConfirmWindow.h"
#include "core/CoreComponents.h"
#include "core/DialogWindow.h"
#include "core/PromptWindow.h"
#include "core/TextWindow.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/TestDriver.h"
#include "engine/Widgets.h"

namespace {

// The dialog layer of the canvas built from the game's own templates, under a root "Canvas".
class DialogLayer : public ::testing::Test {
protected:
    // Order matters: the components must be registered before a prefab that names them is
    // instantiated, and the windows must exist before Init is called on them.
    void SetUp() override {
        engine::ResetEngine();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app, 0.125f);  // exact in binary
        canvas = engine::Object::Create("Canvas");
        // Anchors from 0 to 1 with a zero size delta make the object fill its parent; the Dialog
        // object below does the same.
        canvas->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        canvas->GetRectTransform().SetSizeDelta({0, 0});
        engine::Object* dialog = engine::Object::Create("Dialog", canvas);
        dialog->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        dialog->GetRectTransform().SetSizeDelta({0, 0});
        dialogWindow = engine::Instantiate("Prefabs/Dialog/DialogWindow", dialog)->GetComponent<DialogWindow>();
        confirmWindow = engine::Instantiate("Prefabs/Dialog/ConfirmWindow", dialog)->GetComponent<ConfirmWindow>();
        promptWindow = engine::Instantiate("Prefabs/Dialog/PromptWindow", dialog)->GetComponent<PromptWindow>();
        textWindow = engine::Instantiate("Prefabs/Dialog/TextWindow", dialog)->GetComponent<TextWindow>();
        dialogWindow->Init();
        confirmWindow->Init();
        promptWindow->Init();
        textWindow->Init();
    }
    // The driver was built on the app, so it goes first, then the app, and the engine's global
    // state last.
    void TearDown() override {
        driver.reset();
        app.reset();
        engine::ResetEngine();
    }
    // The true argument includes inactive objects, so toasts that are hidden and waiting in the
    // pool are returned as well.
    std::vector<PromptItem*> Toasts() const {
        return promptWindow->GameObject()->GetComponentsInChildren<PromptItem>(true);
    }
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
    // These pointers do not own their objects. They are set in SetUp and must not be used once
    // ResetEngine has run.
    engine::Object* canvas = nullptr;
    DialogWindow* dialogWindow = nullptr;
    ConfirmWindow* confirmWindow = nullptr;
    PromptWindow* promptWindow = nullptr;
    TextWindow* textWindow = nullptr;
};

// The window starts hidden after Init. The second Show comes while the first is still open, and
// the sizes follow the new type: content 900 to 600, description 600 to 300.
TEST_F(DialogLayer, DialogSizesByTypeAndClosesByItsButtons) {
    EXPECT_FALSE(driver->IsActive("Canvas/Dialog/DialogWindow"));
    dialogWindow->Show("获取用户信息失败 x", DialogType::Big, TextAnchor::MiddleLeft);
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/Dialog/DialogWindow/Content/Desc"), "获取用户信息失败 x");
    auto* content = driver->Resolve("Canvas/Dialog/DialogWindow/Content");
    auto* desc = driver->Resolve("Canvas/Dialog/DialogWindow/Content/Desc");
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, 900.0f);
    EXPECT_FLOAT_EQ(desc->GetRectTransform().size().y, 600.0f);
    dialogWindow->Show("门派创建成功", DialogType::Normal, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, 600.0f);
    EXPECT_FLOAT_EQ(desc->GetRectTransform().size().y, 300.0f);
    driver->Tap("Canvas/Dialog/DialogWindow/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive("Canvas/Dialog/DialogWindow"));
}

TEST_F(DialogLayer, ConfirmYesAndNoRunTheRightCallbacks) {
    std::string ran;
    // The next Show replaces this question before it is answered, so its callback must never run.
    confirmWindow->Show("first?", [&](const std::any&) { ran = "first"; }, {}, nullptr, "确定", "取消");
    // The value 5 travels as std::any and comes back through any_cast, which throws unless the
    // type is exactly int.
    confirmWindow->Show("出售？", [&](const std::any& o) { ran = "yes " + std::to_string(std::any_cast<int>(o)); }, 5,
                        [&] { ran = "no"; }, "确定", "取消");
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/Dialog/ConfirmWindow/Content/Desc"), "出售？");
    EXPECT_EQ(driver->TextOf("Canvas/Dialog/ConfirmWindow/Content/YesBtn"), "确定");
    driver->Tap("Canvas/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_EQ(ran, "yes 5");
    EXPECT_FALSE(driver->IsActive("Canvas/Dialog/ConfirmWindow"));

    confirmWindow->Show("q", [&](const std::any&) { ran = "yes"; }, {}, [&] { ran = "no"; }, "确定", "取消");
    driver->Frames(1);
    driver->Tap("Canvas/Dialog/ConfirmWindow/Content/NoBtn");
    EXPECT_EQ(ran, "no");
    // ran still holds "no" from the question before, so an unchanged value shows that neither
    // callback ran.
    confirmWindow->Show("q", [&](const std::any&) { ran = "yes again"; }, {}, nullptr, "确定", "取消");
    driver->Frames(1);
    driver->Tap("Canvas/Dialog/ConfirmWindow/Content/NoBtn");  // no cancel callback: only closes
    EXPECT_EQ(ran, "no");
    EXPECT_FALSE(driver->IsActive("Canvas/Dialog/ConfirmWindow"));
}

// The callback opens a new question in the same window while the first answer is still being
// handled. If the window were hidden after the callback returned, the second question would vanish
// with the first.
TEST_F(DialogLayer, AYesCallbackThatAsksAgainKeepsTheNewQuestionOpen) {
    int answers = 0;
    confirmWindow->Show("first?", [&](const std::any&) {
        ++answers;
        confirmWindow->Show("second?", [&](const std::any&) { ++answers; }, {}, nullptr, "确定", "取消");
    }, {}, nullptr, "确定", "取消");
    driver->Frames(1);
    driver->Tap("Canvas/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(driver->IsActive("Canvas/Dialog/ConfirmWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/Dialog/ConfirmWindow/Content/Desc"), "second?");
    driver->Tap("Canvas/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(driver->IsActive("Canvas/Dialog/ConfirmWindow"));
}

TEST_F(DialogLayer, TwoToastsVanishOnTheFirstFramePastTheirTimeAndArePooled) {
    promptWindow->ShowPromptItem(PromptType::错误, "银两不足！");
    promptWindow->ShowPromptItem(PromptType::普通, "保存成功");
    // Kept so that the reuse check at the end can tell which object came back.
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    driver->Frames(12);  // 1.5 s: not past it yet
    int visible = 0;
    for (PromptItem* t : Toasts()) visible += t->GameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(visible, 2);
    // The thirteenth frame brings the time to 1.625 s, the first moment past the 1.5 s limit.
    driver->Frames(1);
    for (PromptItem* t : Toasts()) EXPECT_FALSE(t->GameObject()->ActiveSelf());
    // Both hidden toasts are now in the pool, which hands them out in the order they came in.
    EXPECT_EQ(promptWindow->PoolSize(), 2u);

    // The first toast to vanish is the first reused; no new object is made.
    promptWindow->ShowPromptItem(PromptType::普通, "again");
    EXPECT_EQ(Toasts().size(), 2u);
    EXPECT_TRUE(toasts[0]->GameObject()->ActiveSelf());
}

TEST_F(DialogLayer, ToastColoursByKind) {
    const ColorManager& cm = ColorManager::Instance();
    promptWindow->ShowPromptItem(PromptType::错误, "e");
    promptWindow->ShowPromptItem(PromptType::普通, "n");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    // The parts are looked up by their child names in the prefab, "Text" and "Border".
    auto text = [](PromptItem* t) { return t->GameObject()->Find("Text")->GetComponent<engine::Text>(); };
    auto border = [](PromptItem* t) { return t->GameObject()->Find("Border")->GetComponent<engine::Image>(); };
    EXPECT_EQ(toasts[0]->GetComponent<engine::Image>()->GetColor(), cm.promptErrorColor);
    EXPECT_EQ(border(toasts[0])->GetColor(), cm.promptErrorBorderColor);
    EXPECT_EQ(text(toasts[0])->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(toasts[1]->GetComponent<engine::Image>()->GetColor(), cm.promptNormalColor);
    // A normal toast writes its text in the border colour, while an error toast uses white.
    EXPECT_EQ(text(toasts[1])->GetColor(), cm.promptNormalBorderColor);
}

TEST_F(DialogLayer, FloatingTextRisesAndFadesOverOneSecond) {
    textWindow->Show("银两+100");
    auto items = textWindow->GameObject()->GetComponentsInChildren<TextItem>(true);
    ASSERT_EQ(items.size(), 1u);
    engine::Object* item = items[0]->GameObject();
    auto* text = item->GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    // Four frames are 0.5 s: half the alpha is gone and the text has risen 50 units.
    driver->Frames(4);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(item->GetRectTransform().LocalPosition().y, 50.0f);
    driver->Frames(4);
    EXPECT_TRUE(item->ActiveSelf());  // exactly 1 s is not past it
    // The ninth frame makes 1.125 s; the text is hidden and goes to the pool.
    driver->Frames(1);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(textWindow->PoolSize(), 1u);
}

// Five gains claimed in a row stand one above the other while they rise, a new one takes the
// highest place left free, and none rises into the tabs' 120-unit title bar.
TEST_F(DialogLayer, FloatingTextsShownTogetherStackBelowTheTitleBar) {
    const float top = canvas->GetRectTransform().WorldRect().YMax();
    // Passing false leaves out the inactive texts, so pooled ones do not count as taking up a row.
    const auto shown = [&] {
        std::vector<engine::Rect> rects;
        for (TextItem* item : textWindow->GameObject()->GetComponentsInChildren<TextItem>(false))
            rects.push_back(item->GetRectTransform().WorldRect());
        return rects;
    };
    // Checks the texts on screen against the title bar and against one another, then returns how
    // many there are. Starting j at i + 1 compares each pair once, which makes ten pairs for five
    // texts. Texts that just touch are allowed.
    const auto check = [&](const char* when) {
        const auto rects = shown();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_LE(rects[i].YMax(), top - 120.0f) << when << ": text " << i << " reaches the title bar";
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_TRUE(rects[i].y >= rects[j].YMax() || rects[j].y >= rects[i].YMax())
                    << when << ": texts " << i << " and " << j << " overlap";
        }
        return rects.size();
    };
    // The frame between two texts staggers their ages by 0.125 s, so the earlier ones have already
    // risen when a new one needs a place.
    for (int i = 0; i < 5; ++i) {
        textWindow->Show("获得青灵果 x " + std::to_string(i + 1));
        check("shown");
        driver->Frames(1);
    }
    EXPECT_EQ(check("all five"), 5u);
    // The first text has now lived nine frames, 1.125 s, and is gone. The second has lived eight,
    // exactly 1 s, and still shows, which leaves four.
    driver->Frames(4);  // the first text is gone: its row is free again
    EXPECT_EQ(check("first gone"), 4u);
    textWindow->Show("获得银两 x 100");
    EXPECT_EQ(check("a sixth"), 5u);
    // Two seconds outlast even the newest text.
    driver->Frames(16);
    EXPECT_EQ(check("all gone"), 0u);
}

// Update is called by hand, so no app or driver is needed. The values fit a scale that grows by
// 0.8 a second from 0.5: 0.3125 s gives 0.75, and 1 s gives 1.3.
TEST(AdBadge, PulsesAndFades) {
    engine::ResetEngine();
    engine::Object* badge = engine::Object::Create("AdBadge");
    engine::Object* image = engine::Object::Create("Image", badge);
    image->AddComponent<engine::Image>();
    auto* icon = badge->AddComponent<AdIcon>();
    auto* img = image->GetComponent<engine::Image>();
    icon->Update(0.3125f);
    EXPECT_FLOAT_EQ(image->GetRectTransform().LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(img->GetColor().a, 0.5f);
    icon->Update(1.0f - 0.3125f);
    EXPECT_NEAR(image->GetRectTransform().LocalScale().x, 1.3f, 1e-5);
    EXPECT_FLOAT_EQ(img->GetColor().a, 0.0f);
    // At the same pace the scale would reach 1.54, so the 1.5 limit is one of scale and not of
    // seconds.
    icon->Update(0.3f);  // past 1.5: back to the start, opaque
    EXPECT_FLOAT_EQ(image->GetRectTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(img->GetColor().a, 1.0f);
    engine::ResetEngine();
}

}  // namespace
