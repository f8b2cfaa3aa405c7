/*
 * Builds object trees from layout files, inline JSON or direct calls, then checks their contents
 * and how they answer pointer input. The driver's Tap and Drag find their target by path, and Tap
 * throws DriverError when the target is inactive or covered. Pointer and Input::Push instead queue
 * raw events, which the tests follow with app->Step to have them handled. Broken layouts are
 * checked through small helpers that turn the exception into its message, and a failed build must
 * leave no roots in the scene.
 */
#include "EngineFixture.h"

using namespace engine;

namespace {

// Gives an empty string when the copy succeeds, so a search for expected words then fails the
// test. Exceptions other than EngineError pass through and fail it too.
std::string ErrorOf(const std::string& path) {
    try {
        Instantiate(path, nullptr);
    } catch (const EngineError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(EngineTest, LayoutFileBuildsTreeAndTheCloseButtonHidesItsWindow) {
    Object* canvas = Instantiate("Prefabs/Window", nullptr);
    ASSERT_EQ(canvas->Name(), "Canvas");
    Object* window = canvas->Find("DialogWindow");
    Object* close = window->Find("Content/CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(window->Find("Content/Desc")->GetComponent<Text>()->GetText(), "你好");
    EXPECT_EQ(close->GetComponent<Button>()->Label()->GetText(), "关闭");
    // The referenced template comes in with the overrides of the referring entry.
    Object* prompt = window->Find("提示");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->ActiveSelf());
    EXPECT_EQ(prompt->GetRectTransform().AnchoredPosition(), (Vector2{0, 400}));
    EXPECT_EQ(prompt->GetRectTransform().SizeDelta(), (Vector2{400, 80}));
    EXPECT_EQ(prompt->Find("Text")->GetComponent<Text>()->GetColor(), (Color{1, 1, 1, 1}));

    int clicks = 0;
    close->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Hides the window from inside the click. The button goes inactive along with its ancestor, so
    // the second tap finds nothing it may press.
    close->GetComponent<Button>()->onClick.AddListener([window] { window->SetActive(false); });
    driver->Tap("Canvas/DialogWindow/Content/CloseBtn");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_THROW(driver->Tap("Canvas/DialogWindow/Content/CloseBtn"), DriverError) << "an inactive button cannot be tapped";
}

TEST_F(EngineTest, BrokenLayoutsReportFileAndObjectPath) {
    const std::string unknown = ErrorOf("Prefabs/Bad/UnknownComponent");
    EXPECT_NE(unknown.find("UnknownComponent.json"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("Root/Row"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("NoSuchWidget"), std::string::npos) << unknown;

    // Only the file name is asked of this message; the next one must name the object and the
    // property at fault.
    const std::string malformed = ErrorOf("Prefabs/Bad/Malformed");
    EXPECT_NE(malformed.find("Malformed.json"), std::string::npos) << malformed;

    const std::string wrongType = ErrorOf("Prefabs/Bad/WrongType");
    EXPECT_NE(wrongType.find("Root/Label"), std::string::npos) << wrongType;
    EXPECT_NE(wrongType.find("fontSize"), std::string::npos) << wrongType;

    // A layout that takes itself in would expand without end, so it has to be reported as an error
    // instead.
    EXPECT_NE(ErrorOf("Prefabs/Bad/Cycle").find("refers to itself"), std::string::npos);
    EXPECT_NE(ErrorOf("Prefabs/Missing").find("Prefabs/Missing"), std::string::npos);
    EXPECT_TRUE(SceneManager::Instance().Roots().empty()) << "a failed copy leaves nothing behind";
}

TEST_F(EngineTest, InstantiatedTemplateKeepsItsPropertyValuesUnderTheParent) {
    Object* canvas = MakeCanvas();
    Object* parent = MakeBox(canvas, "PromptWindow", {0, 0}, {500, 500});
    Object* item = Instantiate("Prefabs/Dialog/PromptItem", parent);
    EXPECT_EQ(item->Parent(), parent);
    EXPECT_EQ(item->GetComponent<Image>()->GetColor(), Color::FromBytes(0x4F, 0x08, 0x00));

    // A copy of a changed live object carries the changed values, not the template's.
    item->Find("Text")->GetComponent<Text>()->SetText("银两不足！");
    // These values exist only on the live object, so a copy made by reading the template again
    // would fail the checks below.
    item->GetComponent<Image>()->SetFillAmount(0.25f);
    item->GetRectTransform().SetAnchoredPosition({10, 20});
    Object* copy = Instantiate(*item, parent);
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_EQ(copy->Find("Text")->GetComponent<Text>()->GetText(), "银两不足！");
    // The test never sets the alignment, so this value has come from the template through the
    // first object into the copy.
    EXPECT_EQ(copy->Find("Text")->GetComponent<Text>()->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(copy->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(copy->GetRectTransform().AnchoredPosition(), (Vector2{10, 20}));
    copy->Find("Text")->GetComponent<Text>()->SetText("other");
    EXPECT_EQ(item->Find("Text")->GetComponent<Text>()->GetText(), "银两不足！") << "a deep copy";
}

TEST_F(EngineTest, CoveredButtonIsNotClickableAndTheCoverIsNamed) {
    Object* canvas = MakeCanvas();
    Object* button = MakeBox(canvas, "Btn", {0, 0}, {200, 100});
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Both boxes are 200 wide, so Btn spans x -100 to 100 and Cover -50 to 150 around the canvas
    // centre. Cover, the later sibling, lies on top of Btn's centre at 0, where the tap aims.
    Object* cover = MakeBox(canvas, "Cover", {50, 0}, {200, 100});
    cover->AddComponent<Image>();

    try {
        driver->Tap("Canvas/Btn");
        // Records the failure without leaving the test, so the raw input checks below still run.
        ADD_FAILURE() << "tap went through";
    } catch (const DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("Canvas/Cover"), std::string::npos) << e.what();
    }
    // A raw press and release at the centre also misses it.
    const Vector2 at = Screen::CanvasToScreen(button->GetRectTransform().WorldRect().Center());
    Pointer(InputEvent::Kind::PointerDown, 0, at);
    Pointer(InputEvent::Kind::PointerUp, 0, at);
    app->Step(0.016f);
    EXPECT_EQ(clicks, 0);
    // The front object comes first. Btn is listed although covered, but the click goes by the
    // front hit alone.
    EXPECT_EQ(Input::RaycastAll(at), (std::vector<Object*>{cover, button}));

    // A cover that does not catch hits lets the tap through; so does moving it away.
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    driver->Tap("Canvas/Btn");
    EXPECT_EQ(clicks, 1);
    // Catching hits again, so that only the group set on the next line can let the second tap
    // through.
    cover->GetComponent<Image>()->SetRaycastTarget(true);
    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    driver->Tap("Canvas/Btn");
    EXPECT_EQ(clicks, 2);
    button->GetComponent<Button>()->SetInteractable(false);
    // This tap does not throw, unlike one on an inactive or covered button: Btn is still hit but
    // ignores the click, so the count stays at 2.
    driver->Tap("Canvas/Btn");
    EXPECT_EQ(clicks, 2);
}

TEST_F(EngineTest, ClickNeedsPressAndReleaseOverTheSameControl) {
    Object* canvas = MakeCanvas();
    int a = 0, b = 0;
    Object* left = MakeBox(canvas, "A", {-300, 0}, {200, 200});
    left->AddComponent<Image>();
    left->AddComponent<Button>()->onClick.AddListener([&] { ++a; });
    Object* right = MakeBox(canvas, "B", {300, 0}, {200, 200});
    right->AddComponent<Image>();
    right->AddComponent<Button>()->onClick.AddListener([&] { ++b; });
    const Vector2 pa = Screen::CanvasToScreen(left->GetRectTransform().WorldRect().Center());
    const Vector2 pb = Screen::CanvasToScreen(right->GetRectTransform().WorldRect().Center());
    Pointer(InputEvent::Kind::PointerDown, 0, pa);
    // The step between press and release puts them in separate frames, as with a real finger
    // moving from one control to the other.
    app->Step(0.016f);
    Pointer(InputEvent::Kind::PointerUp, 0, pb);
    app->Step(0.016f);
    // Checks both counters at once: neither the pressed control nor the one under the release gets
    // a click.
    EXPECT_EQ(a + b, 0);
    // Touch phases as game code sees them.
    Pointer(InputEvent::Kind::PointerDown, 0, pa);
    app->Step(0.016f);
    // Asserted rather than expected, because the lines below read touch 0.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::IsPointerOverUI());
    // A frame without pointer events turns Began into Stationary.
    app->Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Pointer(InputEvent::Kind::PointerUp, 0, pa);
    app->Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(a, 1);
    // Ended is visible for the one frame that handles the release, so code that polls can see it;
    // this step then drops the touch.
    app->Step(0.016f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(EngineTest, EventTriggerRelaysPointerEventsInOrder) {
    Object* canvas = MakeCanvas();
    Object* pad = MakeBox(canvas, "Pad", {0, 0}, {400, 400});
    pad->AddComponent<Image>();
    auto* trigger = pad->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // The returned listener takes `what` by value because the parameter is gone once note returns,
    // and `seen` by reference so that all listeners write to one list in call order.
    auto note = [&](const char* what) { return [&seen, what](PointerEventData&) { seen.push_back(what); }; };
    trigger->AddListener(EventTriggerType::PointerDown, note("down"));
    trigger->AddListener(EventTriggerType::PointerUp, note("up"));
    trigger->AddListener(EventTriggerType::PointerClick, note("click"));
    trigger->AddListener(EventTriggerType::PointerExit, note("exit"));
    trigger->AddListener(EventTriggerType::BeginDrag, note("begin"));
    trigger->AddListener(EventTriggerType::Drag, note("drag"));
    trigger->AddListener(EventTriggerType::EndDrag, note("end"));

    driver->Tap("Canvas/Pad");
    // The exit after the click shows that the pointer leaves the pad when the tap is over.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click", "exit"}));
    seen.clear();
    // The pad reaches 200 above its centre, so a move of 60 ends over it and a click is possible.
    // The 3 steps give three drag events, with one begin before them and the end after the click.
    driver->Drag("Canvas/Pad", {0, 60}, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "click", "end", "exit"}))
        << "the dragged object was also pressed, so it gets its click";
}

TEST_F(EngineTest, DraggingAScrollListDoesNotClickTheRowUnderThePointer) {
    Object* canvas = MakeCanvas();
    Object* view = MakeBox(canvas, "Scroll", {0, 0}, {600, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Object* viewport = Object::Create("Viewport", view);
    // Anchors at opposite corners with no size delta give the viewport the size of its parent, 600
    // by 400.
    viewport->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    viewport->GetRectTransform().SetSizeDelta({0, 0});
    viewport->AddComponent<RectMask2D>();
    Object* content = Object::Create("Content", viewport);
    // Anchored and pivoted at the top edge, the content grows downwards, and a positive y position
    // moves later rows into view.
    content->GetRectTransform().SetAnchors({0, 1}, {1, 1});
    content->GetRectTransform().SetPivot({0.5f, 1});
    content->GetRectTransform().SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    // The column sets the width of the rows, which are made 0 wide below and would otherwise leave
    // nothing to hit.
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    // Makes the content as tall as its rows, which is what gives the list a scroll range.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        Object* row = MakeBox(content, "Row" + std::to_string(i), {0, 0}, {0, 100});
        row->AddComponent<Image>();
        row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    }
    app->Step(0.016f);
    // Ten rows of 100 make 1000; the viewport shows 400, so 600 are left to scroll. A normalised
    // position of 1 is the top and 0 the bottom.
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    // Row1's centre starts 50 above the middle of the view, whose top edge is at 200, so the drag
    // ends at 350, outside the view, and still scrolls the full 300. The row was pressed, but the
    // list took the drag, so no click follows.
    driver->Drag("Canvas/Scroll/Viewport/Content/Row1", {0, 300}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->GetRectTransform().AnchoredPosition().y, 300.0f);
    // Rows scrolled out of the viewport cannot be hit.
    EXPECT_THROW(driver->Tap("Canvas/Scroll/Viewport/Content/Row0"), DriverError);
    // At offset 300 the centre of Row5, 550 down the content, shows 250 below the viewport's top,
    // so it can be grabbed. The 2000 asked for are cut to the range of 600.
    driver->Drag("Canvas/Scroll/Viewport/Content/Row5", {0, 2000}, 5);
    EXPECT_FLOAT_EQ(content->GetRectTransform().AnchoredPosition().y, 600.0f) << "clamped at the bottom";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    // At offset 600 Row9 fills the last 100 of the viewport. Its click shows that the earlier
    // drags do not suppress later taps.
    driver->Tap("Canvas/Scroll/Viewport/Content/Row9");
    EXPECT_EQ(clicks, 1);

    // The wheel moves towards the top and stops there.
    for (int i = 0; i < 40; ++i) {
        InputEvent wheel;
        wheel.kind = InputEvent::Kind::Wheel;
        wheel.wheel = 1;
        // The wheel event is given no position of its own, so a pointer move over the view goes
        // first to choose what scrolls.
        Pointer(InputEvent::Kind::PointerMove, -1, Screen::CanvasToScreen(view->GetRectTransform().WorldRect().Center()));
        Input::Push(wheel);
    }
    // All 40 turns are handled in this one step, and the position stops at 1 rather than running
    // past the top.
    app->Step(0.016f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(EngineTest, CanvasRootsDrawAndCatchHitsAboveOtherRoots) {
    Object* canvas = MakeCanvas();
    Object* button = MakeBox(canvas, "Btn", {0, 0}, {200, 100});
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // A later plain root over the same place stays below the canvas.
    Object* world = Object::Create("World");
    world->GetRectTransform().SetAnchors({0, 0}, {1, 1});
    world->GetRectTransform().SetSizeDelta({0, 0});
    // The image makes the full-size root a target for hits; without it the tap below would prove
    // nothing about the order.
    world->AddComponent<Image>();
    driver->Tap("Canvas/Btn");
    EXPECT_EQ(clicks, 1);
    // Drawn first comes first here, so the canvas ends up on top. This is the reverse of
    // RaycastAll, which starts at the front.
    EXPECT_EQ(SceneManager::Instance().DrawOrder(), (std::vector<Object*>{world, canvas}));
    // The canvas centre is at 540, 960, where the button has its pivot, so the point 560, 970 lies
    // 20 and 10 from it.
    const Vector2 local = button->GetRectTransform().ScreenPointToLocalPoint(Screen::CanvasToScreen({560, 970}));
    EXPECT_EQ(local, (Vector2{20, 10}));
}

namespace {

// A list "List" whose one child entry is `entry`, built from JSON.
Object* ListWith(const nlohmann::json& entry) {
    // The explicit array keeps a single entry from depending on how braces around one JSON value
    // are read. "inline" is the source name that build errors begin with.
    return BuildLayout({{"name", "List"}, {"children", nlohmann::json::array({entry})}}, nullptr, "inline");
}

std::vector<std::string> ChildNames(const Object* o) {
    std::vector<std::string> names;
    for (int i = 0; i < o->ChildCount(); ++i) names.push_back(o->GetChild(i)->Name());
    return names;
}

// Catches LayoutError alone, so a fault reported as any other type escapes and fails the test. An
// entry that builds without error gives an empty string.
std::string RepeatError(const nlohmann::json& entry) {
    try {
        ListWith(entry);
    } catch (const LayoutError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(EngineTest, ARepeatedEntryBuildsNumberedCopiesPlacedInLinesOfColumns) {
    const nlohmann::json cell = {{"name", "Cell"}, {"components", {{{"type", "Text"}, {"text", "x"}}}}};
    Object* list = ListWith({{"name", "Slot"},
                             {"repeat", {{"count", 5}, {"from", 1}, {"columns", 2}, {"step", {100, -50}}}},
                             {"active", false},
                             {"rect", {{"pos", {10, -5}}, {"size", {90, 40}}}},
                             {"children", {cell}}});
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"Slot1", "Slot2", "Slot3", "Slot4", "Slot5"}));
    // Copy i stands in column i % 2 of line i / 2, each step added to the entry's own position.
    // For i = 3 that is 10 + 100 and -5 - 50, so 110, -55.
    const Vector2 places[] = {{10, -5}, {110, -5}, {10, -55}, {110, -55}, {10, -105}};
    for (int i = 0; i < 5; ++i) {
        const Object* copy = list->GetChild(i);
        EXPECT_EQ(copy->GetRectTransform().AnchoredPosition(), places[i]) << copy->Name();
        EXPECT_EQ(copy->GetRectTransform().SizeDelta(), (Vector2{90, 40}));
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Find("Cell")->GetComponent<Text>()->GetText(), "x") << "each copy has its own body";
    }
    // Compares the objects themselves, as equal texts alone would not rule out a shared child.
    EXPECT_NE(list->GetChild(0)->Find("Cell"), list->GetChild(1)->Find("Cell"));
}

TEST_F(EngineTest, ARepeatedTemplateTakesItsNamesAndTextsFromTheLists) {
    Object* list = ListWith({{"prefab", "Prefabs/Dialog/PromptItem"},
                             {"repeat", {{"names", {"装备", "秘籍"}}, {"texts", {{"Text", {"装备", "秘籍"}}}}}}});
    // Two names make two copies, with no count given. Each key in "texts" is a path below the
    // copy, and its list holds one text per copy.
    EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"装备", "秘籍"}));
    EXPECT_EQ(list->Find("装备/Text")->GetComponent<Text>()->GetText(), "装备");
    EXPECT_EQ(list->Find("秘籍/Text")->GetComponent<Text>()->GetText(), "秘籍");
    // Only names and texts are replaced; the colour still comes from the template.
    EXPECT_EQ(list->Find("秘籍")->GetComponent<Image>()->GetColor(), Color::FromBytes(0x4F, 0x08, 0x00));
}

TEST_F(EngineTest, AFaultyRepeatIsALayoutErrorNamingTheEntry) {
    const nlohmann::json body = {{"components", {{{"type", "Text"}}}}};
    // An empty name leaves the "name" key out altogether, which the cases with a names list or a
    // missing name need.
    auto entry = [&body](const std::string& name, nlohmann::json repeat) {
        nlohmann::json e = body;
        if (!name.empty()) e["name"] = name;
        e["repeat"] = std::move(repeat);
        return e;
    };
    // Each case breaks one rule and holds a piece of the message expected for it. For example,
    // "Row" together with a names list fails because the list stands instead of the name, and one
    // text for a count of 2 fails because the numbers differ.
    const struct {
        nlohmann::json entry;
        const char* says;
    } cases[] = {
        {entry("Row", 3), "must be an object"},
        {entry("Row", {{"count", 0}}), "repeat.count"},
        {entry("Row", {{"count", 100000}}), "repeat.count"},
        {entry("Row", {{"count", 2.5}}), "repeat.count"},
        {entry("Row", {{"count", 2}, {"from", -1}}), "repeat.from"},
        {entry("Row", {{"count", 2}, {"columns", 0}}), "repeat.columns"},
        {entry("Row", {{"count", 2}, {"step", {1}}}), "repeat.step"},
        {entry("Row", {{"count", 2}, {"rows", 2}}), "unknown repeat key \"rows\""},
        {entry("Row", nlohmann::json::object()), "needs a \"count\" or \"names\""},
        {entry("", {{"count", 2}}), "needs the \"name\""},
        {entry("Row", {{"names", {"A", "B"}}}), "stands instead of"},
        {entry("", {{"names", nlohmann::json::array()}}), "repeat.names"},
        {entry("", {{"names", {"A", 3}}}), "repeat.names"},
        {entry("Row", {{"count", 2}, {"texts", {{"", {"one"}}}}}), "one text for each of the 2 copies"},
        {entry("Row", {{"count", 1}, {"texts", {{"Label", {"one"}}}}}), "no Text at \"Label\""},
    };
    for (const auto& c : cases) {
        const std::string error = RepeatError(c.entry);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.entry.dump() << " gave: " << error;
        // Looks for the path only as far as the list, which also fits the cases whose entry has no
        // name.
        EXPECT_NE(error.find("inline: List"), std::string::npos) << error;
    }
    EXPECT_TRUE(SceneManager::Instance().Roots().empty()) << "a failed build leaves nothing behind";

    // BuildLayout returns a single root, so a repeat on the top entry has no list of children to
    // put its copies in and must be refused.
    nlohmann::json top = body;
    top["name"] = "Top";
    top["repeat"] = {{"count", 2}};
    try {
        BuildLayout(top, nullptr, "inline");
        FAIL() << "repeated the root";
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find("only stands in a list of children"), std::string::npos) << e.what();
    }
}
