/*
 * Drives input fields, toggles, dropdowns, layout groups, scroll lists, text outlines and window
 * keys through whole frames, together with the script driver and the frame loop they rely on. Most
 * tests build a small tree under a canvas, send input through the driver or the event queue, and
 * read the widgets back. Pushed events and most layout changes take effect in a later App::Step,
 * while driver calls such as Tap, Type and Drag run the frames they need themselves. Time, the
 * input queue and the button names for Esc and Enter are global, so the order of steps within a
 * test matters.
 */
#include "EngineFixture.h"

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/Widgets.h"

using namespace engine;

namespace {

// Builds the field as "Name", so the driver reaches it as "Canvas/Name". The InputField is given
// no references to its parts: it works with the children by their names, "Text" for the content
// and "Placeholder" for the hint.
Object* MakeInput(Object* canvas, int limit) {
    Object* field = Object::Create("Name", canvas);
    field->GetRectTransform().SetSizeDelta({400, 80});
    field->AddComponent<Image>();
    Object* text = Object::Create("Text", field);
    // Anchored to all four corners with no extra size, the text covers the whole field.
    text->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    text->GetRectTransform().SetSizeDelta({0, 0});
    // The text lies over the field, so it must not take the presses meant for the field.
    text->AddComponent<Text>()->SetRaycastTarget(false);
    Object* ph = Object::Create("Placeholder", field);
    ph->AddComponent<Text>()->SetText("请输入名字");
    field->AddComponent<InputField>()->SetCharacterLimit(limit);
    return field;
}

// Only queues the key. It is handled in the next frame, and several queued keys are handled in
// that one frame in the order they were pushed.
void PressKey(engine::Key k) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = k;
    Input::Push(e);
}

}  // namespace

TEST_F(EngineTest, InputFieldTakesChineseTextWithLimitCaretAndBackspaceByCodePoint) {
    Object* canvas = MakeCanvas();
    Object* field = MakeInput(canvas, 4);
    auto* input = field->GetComponent<InputField>();
    std::vector<std::string> changes;
    input->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    std::string ended;
    input->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // The placeholder's state is read after one frame, with the field still empty.
    app->Step(0.016f);
    EXPECT_TRUE(field->Find("Placeholder")->ActiveSelf());

    driver->Type("Canvas/Name", "张三丰大侠");
    EXPECT_EQ(input->GetText(), "张三丰大") << "cut at the limit of 4 code points";
    EXPECT_EQ(field->Find("Text")->GetComponent<Text>()->GetText(), "张三丰大");
    EXPECT_FALSE(field->Find("Placeholder")->ActiveSelf());
    EXPECT_TRUE(Input::WantsTextInput());

    // The caret starts at 4, after 大. Backspace leaves "张三丰" with the caret at 3, Left moves it to
    // 2, and the second Backspace removes 三, which leaves "张丰" with the caret at 1. All three keys
    // are handled in the one step below.
    PressKey(engine::Key::Backspace);
    PressKey(engine::Key::Left);
    PressKey(engine::Key::Backspace);
    app->Step(0.016f);
    EXPECT_EQ(input->GetText(), "张丰");
    EXPECT_EQ(input->CaretPosition(), 1);

    // An input method shows its composition at the caret before it commits.
    InputEvent compose;
    compose.kind = InputEvent::Kind::Editing;
    compose.text = "li";
    Input::Push(compose);
    // The composition appears only in the shown text. The field's value stays "张丰" until the input
    // method commits.
    app->Step(0.016f);
    EXPECT_EQ(field->Find("Text")->GetComponent<Text>()->GetText(), "张li丰");
    EXPECT_EQ(input->GetText(), "张丰");
    // The caret is still at 1, so the character goes between the two others.
    driver->Type("Canvas/Name", "李");
    EXPECT_EQ(input->GetText(), "张李丰");
    EXPECT_EQ(changes.back(), "张李丰");

    // Pressing elsewhere ends the edit.
    MakeBox(canvas, "Elsewhere", {0, 500}, {100, 100})->AddComponent<Image>();
    // The box is 500 above the field's centre, well clear of its 80 of height, so this press
    // cannot land on the field.
    driver->Tap("Canvas/Elsewhere");
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(ended, "张李丰");
    // Pushed straight into the queue, because the driver's Type would give the field the focus
    // again.
    InputEvent late;
    late.kind = InputEvent::Kind::Text;
    late.text = "x";
    Input::Push(late);
    app->Step(0.016f);
    EXPECT_EQ(input->GetText(), "张李丰") << "no focus, no typing";
}

TEST_F(EngineTest, TogglesInAGroupKeepOneOn) {
    Object* canvas = MakeCanvas();
    Object* bar = MakeBox(canvas, "Tabs", {0, 0}, {900, 100});
    auto* group = bar->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        // Three tabs 200 wide with centres at -300, 0 and 300, so they do not overlap and a tap
        // hits exactly one.
        Object* t = MakeBox(bar, "Tab" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 100});
        t->AddComponent<Image>();
        Object* check = Object::Create("Checkmark", t);
        check->AddComponent<Image>()->SetRaycastTarget(false);
        auto* toggle = t->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable is gone when the listener runs.
        // The events read "0-" for tab 0 going off and "2+" for tab 2 coming on.
        toggle->onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(toggle);
    }
    tabs[0]->SetIsOn(true);
    // Turning on the first tab reports a change too, and only the events of the tap are wanted
    // below.
    events.clear();
    driver->Tap("Canvas/Tabs/Tab2");
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_FALSE(tabs[0]->IsOn());
    // The tab that was on goes off before the new one comes on, so a listener that shows and hides
    // pages sees them in this order.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    // The checkmark follows the toggle through its Image being enabled, while its object stays in
    // place.
    EXPECT_FALSE(tabs[0]->GameObject()->Find("Checkmark")->GetComponent<Image>()->Enabled());
    driver->Tap("Canvas/Tabs/Tab2");
    EXPECT_TRUE(tabs[2]->IsOn()) << "the group keeps one on";
    // The same tap that had no effect a moment ago now turns the tab off, and the group is left
    // with none on.
    group->SetAllowSwitchOff(true);
    driver->Tap("Canvas/Tabs/Tab2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EngineTest, DropdownPicksAnOptionFromItsList) {
    Object* canvas = MakeCanvas();
    Object* d = MakeBox(canvas, "Sort", {0, 0}, {300, 80});
    d->AddComponent<Image>();
    Object* label = Object::Create("Label", d);
    label->AddComponent<Text>()->SetRaycastTarget(false);
    auto* dropdown = d->AddComponent<Dropdown>();
    dropdown->AddOptions({"品质", "类型", "数量"});
    // Not a valid index, so it shows whether the listener ran.
    int picked = -1;
    dropdown->onValueChanged.AddListener([&](int v) { picked = v; });
    driver->Tap("Canvas/Sort");
    ASSERT_TRUE(dropdown->IsExpanded());
    // The open list is placed directly under the canvas and not under the dropdown, and its items
    // count from 0: "Item 2" is the third option.
    driver->Tap("Canvas/Dropdown List/List/Item 2");
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(driver->TextOf("Canvas/Sort/Label"), "数量");
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(EngineTest, LayoutGroupsSkipInactiveChildrenAndGridCellSizeChangesAtRunTime) {
    Object* canvas = MakeCanvas();
    Object* grid = MakeBox(canvas, "Grid", {0, 0}, {640, 400});
    // The pivot is the top left corner, so when the fitter changes the height the grid grows
    // downwards and the top left corner stays put. The rectangle taken below can therefore still
    // be used after the cell size changes.
    grid->GetRectTransform().SetPivot({0, 1});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {200, 100};
    g->spacing = {20, 10};
    // Left, right, top and bottom: the cells start 10 from the side and 5 from the top.
    g->padding = {10, 10, 5, 5};
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Object::Create("Cell" + std::to_string(i), grid));
    // The four cells left close up, so Cell2 takes the second place of the first row.
    cells[1]->SetActive(false);
    app->Step(0.016f);
    const Rect g0 = grid->GetRectTransform().WorldRect();
    // Two columns fit in 620 (three need 640); four active cells make two rows.
    EXPECT_FLOAT_EQ(grid->GetRectTransform().size().y, 5 + 100 + 10 + 100 + 5.0f);
    // The offsets run from the top left corner: the second column starts at 10 + 200 + 20 = 230,
    // the first row ends 5 + 100 = 105 below the top and the second row 105 + 10 + 100 = 215 below
    // it.
    EXPECT_EQ(cells[0]->GetRectTransform().WorldRect(), (Rect{g0.x + 10, g0.YMax() - 105, 200, 100}));
    EXPECT_EQ(cells[2]->GetRectTransform().WorldRect(), (Rect{g0.x + 230, g0.YMax() - 105, 200, 100}));
    EXPECT_EQ(cells[3]->GetRectTransform().WorldRect(), (Rect{g0.x + 10, g0.YMax() - 215, 200, 100}));
    EXPECT_EQ(cells[4]->GetRectTransform().WorldRect(), (Rect{g0.x + 230, g0.YMax() - 215, 200, 100}));

    g->SetCellSize({120, 60});
    app->Step(0.016f);
    // Four cells of 120 need 540 of the 620 and five would need 680. The last active cell is now
    // the fourth in the first row, at 10 + 3 × 140 = 430, and ends 5 + 60 = 65 below the top.
    EXPECT_EQ(cells[4]->GetRectTransform().WorldRect(), (Rect{g0.x + 430, g0.YMax() - 65, 120, 60})) << "four columns now";

    Object* column = MakeBox(canvas, "Column", {0, 0}, {300, 0});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childAlignment = TextAnchor::UpperCenter;
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    MakeBox(column, "A", {0, 0}, {100, 50});
    MakeBox(column, "B", {0, 0}, {100, 70})->SetActive(false);
    Object* c = MakeBox(column, "C", {0, 0}, {200, 30});
    app->Step(0.016f);
    // 50 + 10 + 30: the inactive box takes neither its height nor a spacing.
    EXPECT_FLOAT_EQ(column->GetRectTransform().size().y, 90.0f);
    const Rect col = column->GetRectTransform().WorldRect();
    // Centred in the column, (300 - 200) / 2 = 50 from its left, and at its bottom because it is
    // the last child.
    EXPECT_EQ(c->GetRectTransform().WorldRect(), (Rect{col.x + 50, col.y, 200, 30}));
}

TEST_F(EngineTest, ScrollToBottomRightAfterAddingTextMeasuresTheNewText) {
    Object* canvas = MakeCanvas();
    Object* view = MakeBox(canvas, "Log", {0, 0}, {600, 300});
    // No paths are set, so the scroll view works with the children it finds under the names
    // "Viewport" and "Content".
    auto* scroll = view->AddComponent<ScrollRect>();
    Object* viewport = Object::Create("Viewport", view);
    viewport->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    viewport->GetRectTransform().SetSizeDelta({0, 0});
    viewport->AddComponent<RectMask2D>();
    Object* content = Object::Create("Content", viewport);
    content->GetRectTransform().SetAnchors({0, 1}, {1, 1});
    // Hung from the top edge, the content grows downwards as the text gets longer.
    content->GetRectTransform().SetPivot({0.5f, 1});
    content->GetRectTransform().SetSizeDelta({0, 300});
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    auto* text = Object::Create("Text", content)->AddComponent<Text>();
    // Settles the layout for the empty text, so an old height exists that the scroll call below
    // must not use.
    app->Step(0.016f);

    std::string log;
    for (int i = 0; i < 40; ++i) log += "第 " + std::to_string(i) + " 回合\n";
    text->SetText(log);
    // 0 is the bottom and 1 the top. There is no frame between the new text and this call, so the
    // call itself has to bring the layout up to date. Measured with the old height, it would stop
    // short of the real end.
    scroll->SetVerticalNormalizedPosition(0);
    const Rect viewRect = viewport->GetRectTransform().WorldRect();
    EXPECT_NEAR(content->GetRectTransform().WorldRect().y, viewRect.y, 0.01) << "bottom of the content at the bottom of the view";
    app->Step(0.016f);
    // The layout of a regular frame must agree with the one made early and leave the list at the
    // bottom.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4);
}

TEST_F(EngineTest, ScriptRunsStepsAndStopsAtTheFirstFailedExpectation) {
    Object* canvas = Instantiate("Prefabs/Window", nullptr);
    Object* window = canvas->Find("DialogWindow");
    // The prefab's button does nothing to the window by itself in this test; the listener closes
    // it, and the second expect-active step then fails.
    window->Find("Content/CloseBtn")->GetComponent<Button>()->onClick.AddListener([window] { window->SetActive(false); });
    std::istringstream script(
        "# close the dialog\n"
        "expect-text Canvas/DialogWindow/Content/Desc 你好\n"
        "expect-active Canvas/DialogWindow\n"
        "tap Canvas/DialogWindow/Content/CloseBtn\n"
        "wait 0.5\n"
        "expect-active Canvas/DialogWindow\n"
        "tap Canvas/Nothing\n");
    std::string error;
    // The result is the number of the line that failed, counted from 1 with the comment line
    // included. The sixth line expects a window that the fourth has closed. The seventh would fail
    // too, but it is never reached.
    EXPECT_EQ(driver->RunScript(script, error), 6);
    EXPECT_NE(error.find("line 6"), std::string::npos) << error;
    EXPECT_NE(error.find("not active"), std::string::npos) << error;

    std::istringstream bad("expect-text Canvas/DialogWindow/Content/Desc 再见\n");
    EXPECT_EQ(driver->RunScript(bad, error), 1);
    // The message quotes the text that was found, not only the one expected.
    EXPECT_NE(error.find("\"你好\""), std::string::npos) << error;
    std::istringstream unknown("jump Canvas\n");
    // An unknown step fails on its line like an expectation that is not met.
    EXPECT_EQ(driver->RunScript(unknown, error), 1);
    EXPECT_NE(error.find("unknown step"), std::string::npos) << error;
}

TEST_F(EngineTest, ScriptKeyStepEditsAndEndsTheFocusedFieldAndTheCounterShowsTheLimit) {
    Object* canvas = MakeCanvas();
    Object* field = MakeInput(canvas, 8);
    // Added after the InputField and still picked up by its name, with the length and the limit
    // counted in code points.
    auto* counter = Object::Create("Counter", field)->AddComponent<Text>();
    auto* input = field->GetComponent<InputField>();
    std::string ended;
    input->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    std::istringstream script(
        "type Canvas/Name 柳无尘\n"
        "key Backspace\n"
        "key Return\n");
    std::string error;
    // 0 means that no line failed. Three characters are typed, Backspace removes one, and Return
    // ends the edit with the two that remain.
    ASSERT_EQ(driver->RunScript(script, error), 0) << error;
    EXPECT_EQ(input->GetText(), "柳无");
    EXPECT_EQ(counter->GetText(), "2/8");
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(ended, "柳无");

    // Escape ends the edit as Return does.
    std::istringstream escape("type Canvas/Name 大侠\nkey Escape\n");
    ASSERT_EQ(driver->RunScript(escape, error), 0) << error;
    EXPECT_FALSE(input->IsFocused());
    std::istringstream unknown("key Space\n");
    EXPECT_EQ(driver->RunScript(unknown, error), 1);
    EXPECT_NE(error.find("unknown key"), std::string::npos) << error;
}

TEST_F(EngineTest, TheEndOfTheSessionEndsTheScriptWithoutAnError) {
    MakeCanvas();
    std::string error;
    // A quit step: the lines after it are not run (this one would fail).
    std::istringstream quit("frames 2\nquit\nexpect-text Canvas/Nothing x\n");
    // Stopping on a request to quit is a success, so the result is 0 as for a script that ran to
    // its end.
    EXPECT_EQ(driver->RunScript(quit, error), 0) << error;
    EXPECT_TRUE(app->QuitRequested());

    // A signal's request, from another thread in the middle of a long real-time wait: the wait
    // ends at the next frame and the script stops there.
    app = std::make_unique<App>();
    // The old driver belongs to the App just replaced, so the new one needs its own.
    driver = std::make_unique<TestDriver>(*app);
    std::thread signal([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // RequestQuit is static, so the thread needs no pointer to the App.
        App::RequestQuit();
    });
    // Without the request the script would wait for a minute, and both lines after the wait would
    // fail.
    std::istringstream waiting("wait-real 60\nwait-for Canvas/Nothing 60\nexpect-text Canvas/Nothing x\n");
    // The result is kept so that the thread is joined before the checks. A std::thread destroyed
    // while still joinable ends the process.
    const int failed = driver->RunScript(waiting, error);
    signal.join();
    EXPECT_EQ(failed, 0) << error;
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(EngineTest, WaitForStepsFramesUntilAReplyFromOutsideArrives) {
    Object* canvas = MakeCanvas();
    Object* toast = MakeBox(canvas, "Toast", {0, 0}, {200, 50});
    toast->AddComponent<Text>()->SetText("…");
    toast->SetActive(false);
    // Has the same name as the toast, so a path needs "#2" to mean this one. A path without a
    // number means the first.
    Object* twin = MakeBox(canvas, "Toast", {0, 100}, {200, 50});
    twin->AddComponent<Text>()->SetText("二");
    // A reply that comes on another thread after a stretch of real time, as a server's does.
    std::thread server([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Objects are touched on the main thread only. The posted function runs there during one
        // of the frames of the wait, and looks the toast up by name when it runs.
        MainThread::Post([] {
            Object* t = Object::FindRoot("Canvas")->Find("Toast");
            t->SetActive(true);
            t->GetComponent<Text>()->SetText("已保存");
        });
    });
    std::istringstream script(
        "wait-for Canvas/Toast 5\n"
        "expect-text Canvas/Toast 已保存\n"
        "wait-for-text Canvas/Toast#2 二\n"
        "wait-for Canvas/Later 0.05\n");
    std::string error;
    // The first wait ends when the toast becomes active and the third line finds the twin's text.
    // Nothing named "Later" exists, so the fourth line runs out of time.
    EXPECT_EQ(driver->RunScript(script, error), 4);
    server.join();
    EXPECT_NE(error.find("Canvas/Later did not become active within 0.05 s"), std::string::npos) << error;
    // Waiting runs frames instead of blocking, which is what lets the posted reply arrive at all.
    EXPECT_GT(Time::FrameCount(), 1);

    // The twin is active but no longer has the text asked for, so a wait that names a text must
    // run out of time although the object is there.
    twin->GetComponent<Text>()->SetText("三");
    const std::string two = "二";
    EXPECT_THROW(driver->WaitFor("Canvas/Toast#2", 0.02, &two), DriverError);
    // Only two objects share the name, so a third cannot be resolved.
    EXPECT_THROW(driver->Resolve("Canvas/Toast#3"), DriverError);
}

TEST_F(EngineTest, FramesAreDrawnOnlyAsOftenAsAsked) {
    auto counting = std::make_unique<NullRenderer>();
    // The App takes ownership of the renderer, so a plain pointer is kept to read its counts. It
    // is valid as long as the App lives.
    NullRenderer* renderer = counting.get();
    App drawn(std::move(counting));
    MakeCanvas();
    for (int i = 0; i < 6; ++i) drawn.Step(1.0f / 60);
    EXPECT_EQ(renderer->GetStats().frames, 6);
    drawn.SetDrawEvery(3);
    for (int i = 0; i < 6; ++i) drawn.Step(1.0f / 60);
    // Six steps with every third one drawn add two frames to the first six.
    EXPECT_EQ(renderer->GetStats().frames, 8);
    drawn.SetDrawEvery(0);
    for (int i = 0; i < 6; ++i) drawn.Step(1.0f / 60);
    drawn.RenderNow();
    // With 0 no step draws, so the ninth frame comes from RenderNow alone.
    EXPECT_EQ(renderer->GetStats().frames, 9);
    // All 18 steps count, whether drawn or not.
    EXPECT_NEAR(Time::GetTime(), 18.0 / 60, 1e-6) << "game time does not depend on drawing";
}

TEST_F(EngineTest, HoldKeepsThePointerDownForTheGivenTime) {
    Object* canvas = MakeCanvas();
    Object* pad = MakeBox(canvas, "More", {0, 0}, {200, 200});
    pad->AddComponent<Image>();
    auto* trigger = pad->AddComponent<EventTrigger>();
    // Both start at a time that no event can have. If neither event came, the difference would be
    // 0 and the check would fail.
    double downAt = -1, upAt = -1;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { downAt = Time::GetTime(); });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { upAt = Time::GetTime(); });
    driver->Hold("Canvas/More", 1.5f);
    // The release is seen one frame after the hold has run its time, hence the extra Dt.
    EXPECT_NEAR(upAt - downAt, 1.5 + driver->Dt(), 1e-3);
}

TEST_F(EngineTest, WaitRealRunsFramesAtThePaceOfTheWallClock) {
    const auto start = std::chrono::steady_clock::now();
    const double before = Time::GetTime();
    driver->WaitReal(0.25f);
    // The steady clock is used because the system clock can be set back during the wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    // Game time has to match to the nearest frame, so frames are neither skipped nor run in a
    // burst.
    EXPECT_NEAR(Time::GetTime() - before, 0.25, driver->Dt() / 2);
}

TEST_F(EngineTest, ElasticScrollOvershootsWhileDraggedAndSpringsBack) {
    Object* canvas = MakeCanvas();
    Object* view = MakeBox(canvas, "List", {0, 0}, {600, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContentPath("Content");
    scroll->SetViewportPath("");
    ASSERT_EQ(scroll->GetMovementType(), ScrollRect::MovementType::Elastic);
    Object* content = Object::Create("Content", view);
    content->GetRectTransform().SetAnchors({0, 1}, {1, 1});
    // The content hangs from the top of the view. An offset of 0 shows the top, a positive one is
    // scrolled towards the end, and a negative one is pulled past the top.
    content->GetRectTransform().SetPivot({0.5f, 1});
    content->GetRectTransform().SetSizeDelta({0, 1000});
    Object* row = MakeBox(content, "Row", {0, -50}, {600, 100});
    row->GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    row->AddComponent<Image>();

    // Pulling down past the top moves the content by half the pull.
    const Vector2 at = Screen::CanvasToScreen(row->GetRectTransform().WorldRect().Center());
    // The press lands on the row and not on the list itself, so the drag has to find its way up to
    // the ScrollRect. A frame runs between press and move so that each is handled by itself.
    Pointer(InputEvent::Kind::PointerDown, 0, at);
    app->Step(0.016f);
    Pointer(InputEvent::Kind::PointerMove, 0, at + Vector2{0, -100});
    app->Step(0.016f);
    EXPECT_FLOAT_EQ(content->GetRectTransform().AnchoredPosition().y, -50.0f);
    Pointer(InputEvent::Kind::PointerUp, 0, at + Vector2{0, -100});
    // Nearly a second of frames, enough for the spring to bring the content back.
    for (int i = 0; i < 60; ++i) app->Step(0.016f);
    EXPECT_NEAR(content->GetRectTransform().AnchoredPosition().y, 0.0f, 0.5f) << "springs back to the top";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

namespace {

// A 600×400 list view ("Canvas/List", its own viewport) over content of the given height, at the top.
ScrollRect* MakeList(Object* canvas, float contentHeight, ScrollRect::MovementType type) {
    // The name is fixed, so the driver reaches the list as "Canvas/List".
    Object* view = Object::Create("List", canvas);
    view->GetRectTransform().SetSizeDelta({600, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContentPath("Content");
    scroll->SetViewportPath("");
    scroll->SetMovementType(type);
    Object* content = Object::Create("Content", view);
    content->GetRectTransform().SetAnchors({0, 1}, {1, 1});
    content->GetRectTransform().SetPivot({0.5f, 1});
    // The list can scroll by the content height less the 400 of the view: 2600 for a content of
    // 3000 and 600 for one of 1000.
    content->GetRectTransform().SetSizeDelta({0, contentHeight});
    return scroll;
}

// 0 at the top, growing towards the end of the list, and negative when pulled past the top.
float ContentY(ScrollRect* scroll) { return scroll->Content()->GetRectTransform().AnchoredPosition().y; }

}  // namespace

TEST_F(EngineTest, FlickGlidesAfterReleaseSlowsDownAndComesToRest) {
    // The content is tall enough for the glide to end by itself. Even at the finger's own speed it
    // would stop well before the end at 2600, so no edge disturbs the numbers below.
    ScrollRect* scroll = MakeList(MakeCanvas(), 3000, ScrollRect::MovementType::Elastic);
    ASSERT_TRUE(scroll->Inertia());
    // The speeds and distances below are worked out from this default, so a different one has to
    // stop the test here.
    ASSERT_FLOAT_EQ(scroll->DecelerationRate(), 0.135f);
    app->Step(driver->Dt());
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });

    // 300 pixels in five frames: the finger is still moving fast when it lifts.
    driver->Drag("Canvas/List", {0, 300}, 5);
    EXPECT_FLOAT_EQ(ContentY(scroll), 300.0f) << "the release frame shows the content where the finger left it";
    const float v0 = scroll->Velocity().y;
    EXPECT_GT(v0, 1000.0f);
    // The finger covers 60 pixels a frame, which is 3600 a second at 60 frames a second.
    EXPECT_LT(v0, 300.0f / (5 * driver->Dt()) + 1.0f) << "never faster than the finger";

    // The drag reported changes as well, and only those of the glide are counted.
    changes = 0;
    driver->Frames(60);
    // The rate is the share of the speed left after one second, and 60 frames make a second.
    EXPECT_NEAR(scroll->Velocity().y, v0 * 0.135f, v0 * 0.135f * 0.01f) << "0.135 of the speed left after a second";
    EXPECT_EQ(changes, 60) << "the list reports every frame of the glide";
    driver->Frames(300);
    // Exactly zero and not merely small: the decay alone would never get there, so the glide is
    // cut off once it is slow enough.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const float rest = ContentY(scroll);
    // The speed falls as v0 × 0.135^t, and its sum over all time is v0 / ln(1 / 0.135), about half
    // of v0. A start at 3000 a second would glide about 1500 pixels. The tolerance covers the
    // frame steps and the early cut-off.
    EXPECT_NEAR(rest - 300.0f, v0 / std::log(1.0f / 0.135f), v0 * 0.02f);
    driver->Frames(5);
    EXPECT_EQ(ContentY(scroll), rest) << "at rest";
}

TEST_F(EngineTest, AListHasFrameWorkOnlyWhileDraggedGlidingOrSpringingBack) {
    ScrollRect* scroll = MakeList(MakeCanvas(), 3000, ScrollRect::MovementType::Elastic);
    app->Step(driver->Dt());
    // FrameWorkDue tells when the component next needs a frame: 0 means now, and kNoFrameWork
    // means that it has nothing to do.
    EXPECT_EQ(scroll->FrameWorkDue(), Component::kNoFrameWork);
    driver->Drag("Canvas/List", {0, 300}, 5);
    EXPECT_EQ(scroll->FrameWorkDue(), 0.0) << "gliding";
    int frames = 0;
    // The limit of 600 frames keeps a list that never settles from hanging the test.
    while (scroll->FrameWorkDue() == 0.0 && frames < 600) {
        driver->Frames(1);
        ++frames;
    }
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const float rest = ContentY(scroll);
    driver->Frames(5);
    EXPECT_EQ(ContentY(scroll), rest) << "no work left means nothing moves";

    // Pulled past the top and let go slowly: it has work until it is back.
    scroll->SetInertia(false);
    // Back to the top, so that the pull below goes straight past the edge.
    scroll->SetVerticalNormalizedPosition(1);
    driver->Frames(1);
    // Inertia is off, so the only work left after the release is the spring.
    driver->Drag("Canvas/List", {0, -200}, 20);
    EXPECT_EQ(scroll->FrameWorkDue(), 0.0) << "springing back";
    for (frames = 0; scroll->FrameWorkDue() == 0.0 && frames < 600; ++frames) driver->Frames(1);
    EXPECT_NEAR(ContentY(scroll), 0.0f, 0.01f);
}

TEST_F(EngineTest, FlickPastTheEndStopsOrSpringsBackByMovementType) {
    using MT = ScrollRect::MovementType;
    // The ranges cover both the furthest point of the glide and the place where it ends. The two
    // differ only when the list springs back.
    struct Case {
        const char* name;
        MT type;
        bool inertia;
        float minPeak, maxPeak, minRest, maxRest;  // content offsets; the end of the list is at 600
    };
    // Each list is let go at 300. A flick this fast would carry it at least 500 further, well past
    // the end at 600, so the movement type decides the rest. Without inertia it stays exactly at
    // 300.
    const Case cases[] = {
        {"clamped stops at the end", MT::Clamped, true, 599.99f, 600.01f, 599.99f, 600.01f},
        {"elastic overshoots and returns", MT::Elastic, true, 610, 800, 599.5f, 600.5f},
        {"unrestricted glides on", MT::Unrestricted, true, 900, 1e9f, 900, 1e9f},
        {"without inertia the list stops dead", MT::Elastic, false, 300, 300, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* canvas = MakeCanvas();
        ScrollRect* scroll = MakeList(canvas, 1000, c.type);
        scroll->SetInertia(c.inertia);
        app->Step(driver->Dt());
        driver->Drag("Canvas/List", {0, 300}, 5);
        EXPECT_FLOAT_EQ(ContentY(scroll), 300.0f);
        // Starts from the release point, so a list that does not move has its peak there.
        float peak = ContentY(scroll);
        for (int i = 0; i < 300; ++i) {
            driver->Frames(1);
            peak = std::max(peak, ContentY(scroll));
        }
        EXPECT_GE(peak, c.minPeak);
        EXPECT_LE(peak, c.maxPeak);
        EXPECT_GE(ContentY(scroll), c.minRest);
        EXPECT_LE(ContentY(scroll), c.maxRest);
        // An unrestricted list has no edge to stop it, so its glide is not required to be over by
        // now.
        if (c.type != MT::Unrestricted) {
            EXPECT_EQ(scroll->Velocity().y, 0.0f);
        }
        // The next case makes another canvas with the same names, so this one has to go for
        // "Canvas/List" to mean the new list.
        Object::Destroy(canvas);
        app->Step(driver->Dt());
    }
}

TEST_F(EngineTest, TapsNewDragsAndStopMovementEndAGlide) {
    ScrollRect* scroll = MakeList(MakeCanvas(), 3000, ScrollRect::MovementType::Elastic);
    app->Step(driver->Dt());
    PointerEventData tap;
    // The pointer is where it was pressed, so the drag has no motion. The handlers are called
    // directly, which leaves out the input queue and the driver.
    tap.position = tap.pressPosition = Screen::CanvasToScreen(scroll->GameObject()->GetRectTransform().WorldRect().Center());
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    scroll->OnBeginDrag(tap);
    driver->Frames(1);
    scroll->OnEndDrag(tap);
    driver->Frames(10);
    EXPECT_EQ(ContentY(scroll), 0.0f) << "a drag without motion does not move the list";
    // Even the report is held back: a listener must not hear of a change that did not happen.
    EXPECT_EQ(changes, 0);

    // A new drag catches the gliding list: held and released without motion, it stays put.
    driver->Drag("Canvas/List", {0, 300}, 5);
    driver->Frames(3);
    // If the glide were already over, the checks below would pass without showing anything.
    ASSERT_GT(scroll->Velocity().y, 0.0f);
    float at = ContentY(scroll);
    scroll->OnBeginDrag(tap);
    // The speed is gone as soon as the drag begins, before the next frame could move the content.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    driver->Frames(1);
    scroll->OnEndDrag(tap);
    driver->Frames(10);
    EXPECT_EQ(ContentY(scroll), at);

    driver->Drag("Canvas/List", {0, 300}, 5);
    driver->Frames(3);
    // Stops the glide at once, without a drag and without changing the position.
    scroll->StopMovement();
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    at = ContentY(scroll);
    driver->Frames(10);
    EXPECT_EQ(ContentY(scroll), at);

    // Hidden mid-glide and shown again, the list stays where it was.
    driver->Drag("Canvas/List", {0, 300}, 5);
    // Both calls come between two frames, so the speed has to be dropped by the change itself and
    // not by a frame that finds the list hidden.
    scroll->GameObject()->SetActive(false);
    scroll->GameObject()->SetActive(true);
    at = ContentY(scroll);
    driver->Frames(10);
    EXPECT_EQ(ContentY(scroll), at);
}

TEST_F(EngineTest, ScrollInertiaSettingsLoadAndSave) {
    auto* scroll = MakeCanvas()->AddComponent<ScrollRect>();
    nlohmann::json saved;
    // Saved before anything is loaded, so these are the defaults, and they are written out even
    // though nothing has changed them.
    scroll->SaveProperties(saved);
    EXPECT_EQ(saved["inertia"], true);
    EXPECT_FLOAT_EQ(saved["decelerationRate"].get<float>(), 0.135f);
    scroll->LoadProperties({{"inertia", false}, {"decelerationRate", 0.5}});
    EXPECT_FALSE(scroll->Inertia());
    EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.5f);
    // The rate is the share of speed left after a second, so values above 1 are brought down to 1,
    // where a glide keeps its speed.
    scroll->LoadProperties({{"decelerationRate", 3}});
    EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 1.0f) << "a glide never speeds up";
    EXPECT_FALSE(scroll->Inertia()) << "keys left out keep their value";
}

// Which runs of a text get a ring, as the probe notes them: an outline colour rings every run,
// "auto" each in black or white, "light" only the dark ones, and a text without an outline only
// the dark runs its colour tags make.
TEST_F(EngineTest, OutlinesRingTheRunsTheirModeNames) {
    struct Case {
        const char* outline;  // the layout's "outline", or "" for none
        const char* base;     // the text's own colour
        const char* rings;    // per run of "甲<color=#335DDB>乙</color><color=#FFE3A0>丙</color>": W, B or -
                              // (a tag of the text's own colour joins the run before it)
    };
    // On #335DDB the text's own colour is that of 乙, so 甲乙 is one run and only two letters are
    // expected. That dark run is ringed under "light" but not without an outline, because its
    // colour comes from the text and not from a tag. #102030 is neither black nor white and gives
    // X.
    const Case cases[] = {
        {"", "#F3E6C4", "-W-"},     {"", "#335DDB", "--"},       {"auto", "#F3E6C4", "BWB"},
        {"light", "#F3E6C4", "-W-"}, {"light", "#335DDB", "W-"}, {"#102030", "#F3E6C4", "XXX"},
    };
    Object* canvas = MakeCanvas();
    Object* last = nullptr;
    for (const Case& c : cases) {
        // The boxes share one place and name, so the earlier one is hidden to keep its runs out of
        // the probe.
        if (last) last->SetActive(false);
        last = MakeBox(canvas, "T", {0, 0}, {800, 100});
        Text* t = last->AddComponent<Text>();
        nlohmann::json p = {{"text", "甲<color=#335DDB>乙</color><color=#FFE3A0>丙</color>"}, {"color", c.base}};
        // The key is left out altogether, since a text without an outline differs from each of the
        // modes.
        if (*c.outline) p["outline"] = c.outline;
        t->LoadProperties(p);
        NullRenderer renderer;
        std::vector<ProbedText> probe;
        RenderScene(renderer, &probe);
        EXPECT_EQ(renderer.GetStats().texts, 0) << "a probed frame draws no text";
        std::string rings;
        for (const ProbedText& run : probe) {
            // An outline with no alpha means that the run has no ring. The first seven characters
            // are the # and the colour digits, without the alpha.
            const std::string hex = run.outline.a > 0.0f ? ColorToHex(run.outline).substr(0, 7) : "";
            rings += hex.empty() ? '-' : hex == "#FFFFFF" ? 'W' : hex == "#000000" ? 'B' : 'X';
        }
        EXPECT_EQ(rings, c.rings) << "outline \"" << c.outline << "\" on " << c.base;
    }
    // The ring is kept with the layout, and follows a new text or outline.
    Text* t = last->GetComponent<Text>();
    // Uses the box of the last case, with outline #102030 on a light text, and notes only whether
    // each run has a ring.
    const auto ringsNow = [&] {
        NullRenderer renderer;
        std::vector<ProbedText> probe;
        RenderScene(renderer, &probe);
        std::string rings;
        for (const ProbedText& run : probe) rings += run.outline.a > 0.0f ? 'R' : '-';
        return rings;
    };
    EXPECT_EQ(ringsNow(), "RRR");
    // A colour with no alpha takes the outline away.
    t->SetOutline(Color{0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(ringsNow(), "-R-") << "back to the tagged runs' own ring";
    t->SetText("甲<color=#FFE3A0>丙</color>");
    // 甲 is light and so is the tagged 丙, so the ring of the old dark run must not be kept.
    EXPECT_EQ(ringsNow(), "--");
    t->SetLightOutline(true);
    // The bytes of #335DDB. The text itself is now dark and gets the ring, while 丙 keeps the light
    // colour of its tag.
    t->SetColor(Color::FromBytes(51, 93, 219));
    EXPECT_EQ(ringsNow(), "R-");
    // The ring has the glyphs of the text's own face.
    t->SetFace(FontFace::Brush);
    // Fatal, because the loop below reads through the pointer.
    ASSERT_NE(t->Ring(1.0f), nullptr);
    for (const auto& line : t->Ring(1.0f)->lines)
        for (const auto& run : line.runs) EXPECT_EQ(run.run.face, FontFace::Brush) << run.run.text;
}

namespace {

// A window: a backdrop over the whole canvas and, on it, buttons named as given (each counts its
// clicks in `clicks`, by "Window/Button").
Object* MakeWindow(Object* canvas, const std::string& name, const std::vector<std::string>& buttons,
                   std::map<std::string, int>& clicks, bool backdrop = true) {
    Object* window = Object::Create(name, canvas);
    // Covers the whole canvas, so a window with a backdrop hides everything made before it.
    window->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    window->GetRectTransform().SetSizeDelta({0, 0});
    // Without an Image the window itself covers nothing, and the windows below stay open to input.
    if (backdrop) window->AddComponent<Image>();
    float x = -300;
    for (const std::string& b : buttons) {
        Object* button = Object::Create(b, window);
        // The step is added before use, so the buttons are centred at -150, 0, 150 and so on. At
        // 120 wide they stay 30 apart.
        button->GetRectTransform().SetAnchoredPosition({x += 150, 0});
        button->GetRectTransform().SetSizeDelta({120, 60});
        button->AddComponent<Image>();
        // The key is copied because the loop's strings do not outlive this call. The counts are
        // held by reference and have to live as long as the buttons can be pressed.
        button->AddComponent<Button>()->onClick.AddListener([&clicks, key = name + "/" + b] { ++clicks[key]; });
    }
    return window;
}

// Names the buttons that Esc and Enter may press. The lists belong to Input and are global, so
// they are set after the base has set itself up and emptied again before it is taken down. Other
// tests then run without such buttons.
class WindowKeysTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::SetCancelButtonNames({"CloseBtn", "NoBtn"});
        Input::SetSubmitButtonNames({"Submit"});
    }
    void TearDown() override {
        Input::SetCancelButtonNames({});
        Input::SetSubmitButtonNames({});
        EngineTest::TearDown();
    }
    // A member and not a local, so the reference held by the listeners stays valid for the whole
    // test.
    std::map<std::string, int> clicks;
};

TEST_F(WindowKeysTest, EscPressesTheCloseButtonOfTheWindowOnTopOnly) {
    Object* canvas = MakeCanvas();
    // Made without a backdrop and with no close button, like a bar that stays behind the windows.
    MakeWindow(canvas, "Tabs", {"Juese", "Beibao"}, clicks, false);
    Object* panel = MakeWindow(canvas, "Panel", {"Ok", "CloseBtn"}, clicks);
    Object* confirm = MakeWindow(canvas, "Confirm", {"YesBtn", "NoBtn"}, clicks);
    // Windows made later lie on top, so Confirm gets the key, and NoBtn is its button on the
    // cancel list.
    driver->PressKey("Escape");
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Confirm/NoBtn", 1}}));  // the panel's is covered
    confirm->SetActive(false);
    driver->PressKey("Escape");
    EXPECT_EQ(clicks["Panel/CloseBtn"], 1);
    // A window without a close button over the panel: nothing can be closed, so nothing happens.
    MakeWindow(canvas, "Form", {"Submit"}, clicks);
    driver->PressKey("Escape");
    // With the panel hidden as well, only the bar and the form are left, and neither has a button
    // on the cancel list.
    panel->SetActive(false);
    driver->PressKey("Escape");
    // The whole map is compared, so a click on a wrong button would show as an extra entry.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Confirm/NoBtn", 1}, {"Panel/CloseBtn", 1}}));
    // A close button that cannot be pressed is not pressed by Esc either.
    canvas->Find("Form")->SetActive(false);
    panel->SetActive(true);
    // The button is still visible and on the list. Only its being disabled keeps Esc from pressing
    // it.
    panel->Find("CloseBtn")->GetComponent<Button>()->SetInteractable(false);
    driver->PressKey("Escape");
    EXPECT_EQ(clicks["Panel/CloseBtn"], 1);
}

TEST_F(WindowKeysTest, EnterEndsTheFieldAndPressesItsFormsSubmitButton) {
    Object* canvas = MakeCanvas();
    Object* form = MakeWindow(canvas, "Form", {"Submit", "CloseBtn"}, clicks);
    Object* row = Object::Create("Row", form);
    row->GetRectTransform().SetAnchoredPosition({0, 200});
    row->GetRectTransform().SetSizeDelta({400, 80});
    Object* field = MakeInput(canvas, 8);
    // The field ends up inside a row of the form, so its submit button is not beside it and has to
    // be looked for further up.
    field->SetParent(row);
    std::string ended;
    // Set by the listener below. If it never runs, -1 remains and the check fails.
    int sentWhenEnded = -1;
    field->GetComponent<InputField>()->onEndEdit.AddListener([&](const std::string& s) {
        ended = s;
        // Reading through [] adds the entry with 0 when it is missing. The click that follows
        // raises it to 1, so the map compared below still has a single entry.
        sentWhenEnded = clicks["Form/Submit"];
    });
    driver->Type("Canvas/Form/Row/Name", "柳无尘");
    // One key does both: the edit ends and reports its text, and then the form's button is
    // pressed.
    driver->PressKey("Return");
    EXPECT_EQ(ended, "柳无尘");
    EXPECT_EQ(sentWhenEnded, 0);  // the text is final before the form is sent
    // The close button has no entry, so Enter pressed the submit button alone.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Form/Submit", 1}}));
    // Without the focus, Enter presses nothing.
    driver->PressKey("Return");
    EXPECT_EQ(clicks["Form/Submit"], 1);
    // Esc in the field ends the entry and closes the form.
    driver->Type("Canvas/Form/Row/Name", "大侠");
    // Both effects come from one press of the key. The form does not need a second Esc after the
    // field has lost the focus.
    driver->PressKey("Escape");
    EXPECT_FALSE(field->GetComponent<InputField>()->IsFocused());
    EXPECT_EQ(clicks["Form/CloseBtn"], 1);
}

}  // namespace
