#include "EngineFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/SdlRenderer.h"
#include "tests/platform/TempDir.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

class EngineSdlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (SdlRenderer::FindCjkFont().empty()) GTEST_SKIP() << "no CJK font installed";
        SdlRenderer::Options o;
        o.offscreen = true;
        o.width = 540;
        o.height = 960;
        auto r = std::make_unique<SdlRenderer>(o);
        sdl = r.get();
        driver.reset();
        app = std::make_unique<App>(std::move(r));
        driver = std::make_unique<TestDriver>(*app);
    }
    SdlRenderer* sdl = nullptr;
    TempDir tmp;  // this run's own folder: suites of other builds may run beside it
};

// The colour of one pixel of a PNG file, as 0xRRGGBB.
unsigned PixelAt(const std::string& file, int x, int y) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return 0xFFFFFFFFu;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const unsigned v = (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
    SDL_FreeSurface(rgba);
    return v;
}

}  // namespace

TEST_F(EngineSdlTest, UnchangedTextIsRenderedOnceAndMeasuredWithTheFont) {
    EXPECT_EQ(Screen::DesignHeight(), 1920);
    Object* canvas = MakeCanvas();
    Text* t = MakeBox(canvas, "Label", {0, 0}, {800, 100})->AddComponent<Text>();
    // A bright tag: a run too dim for a dark ground would add a ring of its own.
    t->SetText("江湖 <color=#FFE3A0>门派</color>");
    app->Step(0.016f);
    const int first = sdl->RenderedTexts();
    EXPECT_EQ(first, 2) << "one texture per styled run";
    for (int i = 0; i < 10; ++i) app->Step(0.016f);
    EXPECT_EQ(sdl->RenderedTexts(), first);
    t->SetText("江湖 <color=#FFE3A0>门派</color>!");
    app->Step(0.016f);
    EXPECT_EQ(sdl->RenderedTexts(), first + 1) << "only the changed run is rendered again";
    // The font is proportional: a Latin letter is narrower than a CJK character.
    EXPECT_LT(CurrentFontMetrics().Width("i", 30, false, FontFace::Sans), CurrentFontMetrics().Width("江", 30, false, FontFace::Sans));
}

// A ringed run is two pictures, its text and its ring: kept while nothing changes, the ring made
// again for a new text or outline but not for a new text colour under a fixed outline.
TEST_F(EngineSdlTest, ARingIsOnePictureKeptUntilItsTextOrOutlineChanges) {
    Object* canvas = MakeCanvas();
    Text* t = MakeBox(canvas, "Label", {0, 0}, {800, 100})->AddComponent<Text>();
    t->SetText("江湖");
    t->SetOutline(Color::FromBytes(0, 0, 0));
    app->Step(0.016f);
    const int first = sdl->RenderedTexts();
    EXPECT_EQ(first, 2) << "the text and its ring";
    const struct {
        const char* change;
        std::function<void()> apply;
        int rendered;  // pictures made by the change
    } cases[] = {
        {"nothing", [] {}, 0},
        {"the outline", [&] { t->SetOutline(Color::FromBytes(255, 255, 255)); }, 1},
        {"the text", [&] { t->SetText("门派"); }, 2},
        {"the text colour", [&] { t->SetColor(Color::FromBytes(200, 40, 40)); }, 1},
    };
    for (const auto& c : cases) {
        const int before = sdl->RenderedTexts();
        c.apply();
        for (int i = 0; i < 5; ++i) app->Step(0.016f);
        EXPECT_EQ(sdl->RenderedTexts() - before, c.rendered) << "after a change of " << c.change;
    }
}

// The one picture of a ring lands on the pixels the eight copies it stands for cover, at whole
// and fractional places and spreads, within the rounding of eight blends against one.
TEST_F(EngineSdlTest, ARingPictureCoversThePixelsOfItsEightCopies) {
    const struct {
        float x, y, spread;
    } cases[] = {{40, 30, 3}, {40.5f, 30.25f, 1.5f}, {41.7f, 29.4f, 1.5f}};
    const auto frame = [&](bool joined, const auto& c) {
        sdl->BeginFrame(540, 960);
        sdl->FillRect({0, 0, 200, 120}, Color::FromBytes(150, 140, 120));
        if (joined) sdl->DrawTextRing("江湖少侠", 30, false, FontFace::Sans, c.x, c.y, 1.0f, Color::FromBytes(20, 10, 0), c.spread);
        else sdl->Renderer::DrawTextRing("江湖少侠", 30, false, FontFace::Sans, c.x, c.y, 1.0f, Color::FromBytes(20, 10, 0), c.spread);
        sdl->EndFrame();
        return sdl->Pixels();
    };
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> copies = frame(false, c), joined = frame(true, c);
        ASSERT_EQ(copies.size(), joined.size());
        int worst = 0, ringed = 0;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(static_cast<int>((copies[i] >> shift) & 0xFF) - static_cast<int>((joined[i] >> shift) & 0xFF)));
            ringed += (copies[i] & 0xFF) < 60;
        }
        EXPECT_GT(ringed, 500) << c.x << "," << c.y;
        EXPECT_LE(worst, 12) << "at " << c.x << "," << c.y << " spread " << c.spread;
    }
}

TEST_F(EngineSdlTest, ScreenshotShowsWidgetsScaledToTheWindow) {
    Object* canvas = MakeCanvas();
    Object* box = Object::Create("Box", canvas);
    box->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    box->GetRectTransform().SetPivot({0, 0});
    box->GetRectTransform().SetSizeDelta({540, 960});  // the lower-left quarter of the canvas
    box->AddComponent<Image>()->SetColor(Color::FromBytes(255, 0, 0));
    const std::string file = (tmp.Path() / "engine_sdl_test.png").string();
    driver->Screenshot(file);
    EXPECT_EQ(PixelAt(file, 100, 900), 0xFF0000u) << "lower-left is red";
    EXPECT_EQ(PixelAt(file, 400, 100), 0x000000u) << "upper-right is clear";
    std::remove(file.c_str());
    EXPECT_THROW(driver->Screenshot("/nonexistent-dir/x.png"), DriverError);
}

// Fills land on the pixels SDL's renderer would cover (position and size cut to whole pixels),
// inside the clip only; an opaque fill replaces what a translucent one left under it.
TEST_F(EngineSdlTest, FillsCoverTheirWholePixelsInsideTheClip) {
    sdl->BeginFrame(540, 960);
    sdl->FillRect({0, 0, 540, 960}, Color::FromBytes(0, 0, 255, 128));
    const PixelRect clip{0, 0, 25, 960};
    sdl->SetClip(&clip);
    sdl->FillRect({10.7f, 20.2f, 30.9f, 5.5f}, Color::FromBytes(255, 0, 0));
    sdl->SetClip(nullptr);
    sdl->FillRect({100, 200, 3, 2}, Color::FromBytes(0, 255, 0));
    sdl->EndFrame();
    const std::string file = (tmp.Path() / "engine_sdl_fill_test.png").string();
    std::string error;
    ASSERT_TRUE(sdl->SaveScreenshot(file, error)) << error;
    const unsigned blue = PixelAt(file, 0, 0);
    EXPECT_EQ(blue & 0xFFFF00u, 0u);
    EXPECT_NEAR(static_cast<int>(blue & 0xFFu), 128, 1);
    const struct {
        int x, y;
        unsigned rgb;
    } cases[] = {
        {10, 20, 0xFF0000u}, {24, 24, 0xFF0000u}, {9, 20, blue},    {10, 19, blue},
        {10, 25, blue},      {25, 20, blue},      {100, 200, 0x00FF00u}, {102, 201, 0x00FF00u},
        {103, 200, blue},    {100, 202, blue},
    };
    for (const auto& c : cases) EXPECT_EQ(PixelAt(file, c.x, c.y), c.rgb) << c.x << "," << c.y;
    std::remove(file.c_str());
}

// A frame with a clear middle is copied as its edges: the middle keeps the ground, the edges and
// the cut of a part shown are where a whole copy puts them.
TEST_F(EngineSdlTest, AClearMiddleOfAPictureLeavesTheGroundUnderIt) {
    Sprite frame;
    frame.name = "frame";
    frame.shape = Sprite::Shape::Rect;
    frame.fill = Color::FromBytes(0, 0, 0, 0);
    frame.border = Color::FromBytes(255, 255, 255);
    frame.borderWidth = 4;
    sdl->BeginFrame(540, 960);
    sdl->FillRect({0, 0, 540, 960}, Color::FromBytes(0, 0, 200));
    sdl->DrawSprite(frame, {20, 30, 300, 200}, Color::FromBytes(255, 255, 255), 0.5f);
    sdl->EndFrame();
    const std::vector<std::uint32_t> px = sdl->Pixels();
    const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * 540 + x] & 0xFFFFFFu; };
    const struct {
        int x, y;
        unsigned rgb;
    } cases[] = {
        {21, 100, 0xFFFFFFu}, {100, 31, 0xFFFFFFu}, {169, 228, 0xFFFFFFu},  // the edges shown
        {100, 100, 0x0000C8u}, {30, 40, 0x0000C8u},                         // the clear middle
        {171, 31, 0x0000C8u}, {318, 100, 0x0000C8u},                        // past the part shown
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.rgb) << c.x << "," << c.y;
}

// What a later opaque layer covers may be left out, but never what reaches past it (a fill
// mostly under it keeps its edges), what is drawn over it, or what lies under a layer that blends.
TEST_F(EngineSdlTest, OpaqueLayersLeaveOutOnlyWhatTheyCover) {
    for (const bool kept : {false, true}) {
        sdl->SetRetained(kept);
        for (int frame = 0; frame < 2; ++frame) {
            sdl->BeginFrame(540, 960);
            sdl->FillRect({0, 0, 540, 960}, Color::FromBytes(200, 0, 0));       // under everything
            sdl->FillRect({0, 0, 220, 220}, Color::FromBytes(200, 200, 0));     // mostly under it
            sdl->FillRect({20, 20, 40, 40}, Color::FromBytes(0, 200, 0));       // wholly under the cover
            sdl->FillRect({180, 180, 60, 60}, Color::FromBytes(0, 200, 0));     // reaches past it
            sdl->FillRect({0, 0, 200, 200}, Color::FromBytes(0, 0, 200));       // the cover
            sdl->FillRect({300, 0, 200, 200}, Color::FromBytes(0, 200, 0));     // under a layer that blends
            sdl->FillRect({300, 0, 200, 200}, Color::FromBytes(0, 0, 0, 128));
            sdl->FillRect({50, 50, 20, 20}, Color::FromBytes(255, 255, 255, 128));  // over the cover
            sdl->EndFrame();
        }
        const std::vector<std::uint32_t> px = sdl->Pixels();
        const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * 540 + x] & 0xFFFFFFu; };
        const struct {
            int x, y;
            unsigned rgb;
        } cases[] = {{30, 30, 0x0000C8u}, {190, 190, 0x0000C8u}, {230, 230, 0x00C800u}, {400, 400, 0xC80000u},
                     {210, 100, 0xC8C800u}, {100, 210, 0xC8C800u}, {205, 5, 0xC8C800u}, {220, 100, 0xC80000u}};
        for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.rgb) << c.x << "," << c.y << (kept ? " kept" : " whole");
        EXPECT_NEAR(static_cast<int>((at(400, 100) >> 8) & 0xFFu), 100, 2) << "the blended layer keeps what is under it";
        EXPECT_EQ(at(400, 100) & 0xFF00FFu, 0u);
        EXPECT_GT(at(55, 55) & 0xFFu, 0xC8u) << "drawn over the cover";
        EXPECT_GT((at(55, 55) >> 16) & 0xFFu, 0x60u) << "drawn over the cover";
    }
}

// Beside each picture the driver leaves the frame drawn without its texts and every run's box:
// a plate lies under its text in both, an outlined run names its ring (a dark tagged run gets a
// white one of its own), and a run under a panel
// drawn later is not one the player reads. The frame left on the surface is the one with texts.
TEST_F(EngineSdlTest, ScreenshotNotesEveryTextRunOverTheFrameWithoutIt) {
    Object* canvas = MakeCanvas();
    MakeBox(canvas, "Ground", {0, 0}, {1080, 1920})->AddComponent<Image>()->SetColor(Color::FromBytes(40, 40, 40));
    Text* plated = MakeBox(canvas, "Plated", {0, 400}, {600, 100})->AddComponent<Text>();
    plated->SetText("江湖<color=#335DDB>门派</color>");
    plated->SetAlignment(TextAnchor::MiddleCenter);
    plated->SetPlate(Color::FromBytes(250, 245, 230));
    Text* ringed = MakeBox(canvas, "Ringed", {0, 0}, {600, 100})->AddComponent<Text>();
    ringed->SetText("少侠");
    ringed->SetColor(Color::FromBytes(51, 93, 219));
    ringed->SetAutoOutline(true);
    Text* hidden = MakeBox(canvas, "Hidden", {0, -400}, {600, 100})->AddComponent<Text>();
    hidden->SetText("山贼");
    MakeBox(canvas, "Panel", {0, -400}, {700, 200})->AddComponent<Image>()->SetColor(Color::FromBytes(90, 60, 30, 200));

    const auto dir = tmp.Path() / "engine_text_boxes";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    app->RenderNow();
    const std::vector<std::uint32_t> withTexts = sdl->Pixels();
    driver->Screenshot((dir / "shot.png").string());
    EXPECT_EQ(sdl->Pixels(), withTexts) << "the surface holds the frame with its texts again";

    std::ifstream in(dir / "texts/shot.json");
    ASSERT_TRUE(in) << "text boxes beside the picture";
    const nlohmann::json doc = nlohmann::json::parse(in);
    EXPECT_EQ(doc["picture"], "shot.png");
    EXPECT_EQ(doc["width"], 540);
    const auto& texts = doc["texts"];
    ASSERT_EQ(texts.size(), 4u) << texts.dump();
    const struct {
        const char* text;
        const char* color;
        const char* outline;  // null: none
        bool visible;
    } expected[] = {
        {"江湖", "#323232", nullptr, true}, {"门派", "#335DDB", "#FFFFFF", true},
        {"少侠", "#335DDB", "#FFFFFF", true}, {"山贼", "#323232", nullptr, false},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& t = texts[i];
        EXPECT_EQ(t["text"], expected[i].text);
        EXPECT_EQ(t["color"].get<std::string>().substr(0, 7), expected[i].color) << expected[i].text;
        EXPECT_EQ(t.contains("outline"), expected[i].outline != nullptr) << expected[i].text;
        if (expected[i].outline) {
            EXPECT_EQ(t["outline"].get<std::string>().substr(0, 7), expected[i].outline);
        }
        EXPECT_EQ(t["visible"], expected[i].visible) << expected[i].text;
        EXPECT_EQ(t["size"], 30);
    }
    // 540 wide: the plated line is centred 200 pixels above the middle, at y 280.
    const auto& box = texts[0]["box"];
    EXPECT_NEAR(box[1].get<int>() + box[3].get<int>() / 2, 280, 3);
    EXPECT_NEAR(box[2].get<int>(), 30, 3) << "two characters of 15 pixels";
    SDL_Surface* under = SDL_LoadBMP((dir / "texts/shot.bmp").string().c_str());
    ASSERT_NE(under, nullptr) << SDL_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(under, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(under);
    const auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
    };
    unsigned plate = 0, ground = 0;
    bool plain = true;  // no glyph left in the box of the plated text
    for (int y = box[1].get<int>(); y < box[1].get<int>() + box[3].get<int>(); ++y)
        for (int x = box[0].get<int>(); x < box[0].get<int>() + box[2].get<int>(); ++x) plain = plain && pixel(x, y) == 0xFAF5E6u;
    plate = pixel(270, 280);
    ground = pixel(20, 280);
    SDL_FreeSurface(rgba);
    EXPECT_TRUE(plain);
    EXPECT_EQ(plate, 0xFAF5E6u);
    EXPECT_EQ(ground, 0x282828u);
    std::filesystem::remove_all(dir);
}

TEST_F(EngineTest, NullRendererCannotTakeScreenshots) {
    EXPECT_THROW(driver->Screenshot("x.png"), DriverError);
}

TEST_F(EngineSdlTest, ProceduralSpritesKeepTheirColours) {
    EngineSprites::SetAtlas(SpriteAtlas::Parse(
        R"({"sprites": [{"name": "dot", "shape": "circle", "fill": "#1AD0E6", "glyph": "男", "glyphColor": "#FFFFFF"}]})",
        "inline"));
    Object* canvas = MakeCanvas();
    Object* dot = Object::Create("Dot", canvas);
    dot->GetRectTransform().SetSizeDelta({400, 400});
    dot->AddComponent<Image>()->SetSprite(EngineSprites::Get("dot"));
    const std::string file = (tmp.Path() / "engine_sprite_test.png").string();
    driver->Screenshot(file);
    // 540 pixels wide: the dot is 200 pixels across, centred at (270, 480).
    EXPECT_EQ(PixelAt(file, 190, 480), 0x1AD0E6u) << "fill inside the circle, left of the glyph";
    EXPECT_EQ(PixelAt(file, 50, 480), 0x000000u) << "outside the circle";
    std::remove(file.c_str());
    EngineSprites::SetAtlas(nullptr);
}

TEST_F(EngineSdlTest, SpriteFromAPngUnderTheResourceFolder) {
    const auto dir = tmp.Path() / "engine_png_sprite";
    std::filesystem::create_directories(dir / "Textures");
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, (dir / "Textures/leaf.png").string().c_str()), 0);
    SDL_FreeSurface(green);
    Resources::SetRoot(dir.string());
    EngineSprites::SetAtlas(SpriteAtlas::Parse(R"({"sprites": [{"name": "leaf", "png": "Textures/leaf"}]})", "inline"));

    Object* canvas = MakeCanvas();
    Object* icon = Object::Create("Icon", canvas);
    icon->GetRectTransform().SetSizeDelta({200, 200});
    icon->AddComponent<Image>()->SetSprite(EngineSprites::Get("leaf"));
    EXPECT_EQ(EngineSprites::Get("missing"), nullptr);
    const std::string file = (dir / "shot.png").string();
    driver->Screenshot(file);
    EXPECT_EQ(PixelAt(file, 270, 480), 0x00C800u) << "the PNG stretched over the image";
    EngineSprites::SetAtlas(nullptr);
    std::filesystem::remove_all(dir);
}

namespace {

// One thing a synthetic frame draws.
struct DrawnItem {
    enum class Kind { Fill, Sprite, Text } kind = Kind::Fill;
    PixelRect rect;
    Color color;
    float fillAmount = 1.0f;
    std::string text;
    const Sprite* sprite = nullptr;
    bool clipped = false;
    PixelRect clip;
    bool hidden = false;
};

DrawnItem Plain(DrawnItem::Kind kind, const PixelRect& rect, const Color& color, const std::string& text = "") {
    DrawnItem it;
    it.kind = kind;
    it.rect = rect;
    it.color = color;
    it.text = text;
    return it;
}

void DrawItems(SdlRenderer& sdl, const std::vector<DrawnItem>& items, int w, int h) {
    sdl.BeginFrame(w, h);
    for (const DrawnItem& it : items) {
        if (it.hidden) continue;
        sdl.SetClip(it.clipped ? &it.clip : nullptr);
        switch (it.kind) {
            case DrawnItem::Kind::Fill: sdl.FillRect(it.rect, it.color); break;
            case DrawnItem::Kind::Sprite: sdl.DrawSprite(*it.sprite, it.rect, it.color, it.fillAmount); break;
            case DrawnItem::Kind::Text: sdl.DrawText(it.text, 20, false, FontFace::Sans, it.rect.x, it.rect.y, 1.0f, it.color); break;
        }
    }
    sdl.SetClip(nullptr);
    sdl.EndFrame();
}

}  // namespace

// Frame after frame a few things move, fade, change or hide under and over translucent layers and
// clips: each frame drawn from the kept last one matches the same frame drawn whole, and most of
// them are drawn in part only.
TEST_F(EngineSdlTest, KeptFramesMatchFramesDrawnWhole) {
    constexpr int w = 270, h = 480;
    Sprite panel;
    panel.name = "panel";
    panel.shape = Sprite::Shape::RoundRect;
    panel.fill = Color::FromBytes(60, 40, 20, 230);
    panel.border = Color::FromBytes(220, 180, 90);
    panel.borderWidth = 3;
    Sprite dot;
    dot.name = "dot";
    dot.shape = Sprite::Shape::Circle;
    dot.fill = Color::FromBytes(30, 200, 230);
    dot.glyph = "男";
    std::mt19937 rng(11);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<DrawnItem> items;
    items.push_back(Plain(DrawnItem::Kind::Fill, {0, 0, w, h}, Color::FromBytes(20, 30, 40)));
    const char* words[] = {"江湖", "门派 12", "暴击 -345", "中毒", "少侠"};
    for (int i = 0; i < 40; ++i) {
        DrawnItem it;
        it.kind = static_cast<DrawnItem::Kind>(i % 3);
        it.rect = {uni(-20, w - 10), uni(-20, h - 10), uni(4, 120), uni(4, 90)};
        it.color = {uni(0, 1), uni(0, 1), uni(0, 1), i % 4 == 0 ? 1.0f : uni(0.2f, 1)};
        it.sprite = i % 2 ? &panel : &dot;
        it.text = words[i % 5];
        it.fillAmount = i % 5 == 1 ? uni(0.1f, 1) : 1.0f;
        it.clipped = i % 6 == 0;
        it.clip = {uni(0, w / 2), uni(0, h / 2), uni(20, w / 2), uni(20, h / 2)};
        items.push_back(it);
        if (i == 20) items.push_back(Plain(DrawnItem::Kind::Fill, {0, 0, w, h}, Color::FromBytes(0, 0, 0, 120)));
    }
    DrawItems(*sdl, items, w, h);
    int partial = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const int changes = 1 + frame % 3;
        for (int c = 0; c < changes; ++c) {
            DrawnItem& it = items[1 + rng() % (items.size() - 1)];
            switch (rng() % 5) {
                case 0: it.rect.x += uni(-6, 6); it.rect.y += uni(-6, 6); break;
                case 1: it.color.a = uni(0, 1); break;
                case 2: it.hidden = !it.hidden; break;
                case 3: it.fillAmount = uni(0, 1); break;
                default: it.text += "1"; break;
            }
        }
        if (frame % 9 == 4) items.insert(items.begin() + 5, Plain(DrawnItem::Kind::Text, {uni(0, w), uni(0, h), 1, 1}, {1, 1, 0, 1}, "+99"));
        DrawItems(*sdl, items, w, h);
        if (sdl->LastFrameDrawnPixels() < static_cast<long long>(w) * h) ++partial;
        const std::vector<std::uint32_t> kept = sdl->Pixels();
        sdl->SetRetained(true);  // forgets the kept frame: the next one is drawn whole
        DrawItems(*sdl, items, w, h);
        ASSERT_EQ(sdl->LastFrameDrawnPixels(), static_cast<long long>(w) * h);
        const std::vector<std::uint32_t> whole = sdl->Pixels();
        ASSERT_EQ(kept.size(), whole.size());
        std::size_t firstDiff = kept.size();
        for (std::size_t i = 0; i < kept.size() && firstDiff == kept.size(); ++i)
            if (kept[i] != whole[i]) firstDiff = i;
        ASSERT_EQ(firstDiff, kept.size()) << "frame " << frame << ": pixel (" << firstDiff % w << ", " << firstDiff / w
                                          << ") differs";
    }
    EXPECT_GT(partial, 30) << "most frames change a small part and are drawn in part";
}

// An SVG icon is rasterised at the pixel size it is drawn, in its colour over its shape; a missing
// file leaves only the shape. A tile texture repeats under the fill without being stretched. The
// brush face is a font of its own, measured with its own widths.
TEST_F(EngineSdlTest, IconsAreDrawnAtTheirPixelSizeAndTheBrushFaceIsItsOwnFont) {
    const std::filesystem::path folder = tmp.Path() / "engine_sdl_icons";
    std::filesystem::create_directories(folder / "Textures");
    {
        // A square filling the middle half of a 512-unit view.
        FILE* f = std::fopen((folder / "Textures" / "box.svg").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
                   "<path fill=\"#fff\" d=\"M128 128h256v256H128z\"/></svg>\n", f);
        std::fclose(f);
    }
    {
        // Two pixels: white, then grey.
        SDL_Surface* t = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(t, nullptr);
        static_cast<Uint32*>(t->pixels)[0] = SDL_MapRGBA(t->format, 255, 255, 255, 255);
        static_cast<Uint32*>(t->pixels)[1] = SDL_MapRGBA(t->format, 128, 128, 128, 255);
        ASSERT_EQ(IMG_SavePNG(t, (folder / "Textures" / "grain.png").c_str()), 0);
        SDL_FreeSurface(t);
    }
    Resources::SetRoot(folder.string());
    Sprite paper;
    paper.name = "paper";
    paper.fill = Color::FromBytes(200, 100, 0);
    paper.tile = "Textures/grain";
    sdl->BeginFrame(540, 960);
    sdl->DrawSprite(paper, {0, 100, 9, 4}, Color{1, 1, 1, 1}, 1.0f);
    sdl->EndFrame();
    {
        const std::vector<std::uint32_t> px = sdl->Pixels();
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(px[100 * 540 + static_cast<std::size_t>(x)] & 0xFFFFFFu, x % 2 ? 0x643200u : 0xC86400u) << x;
    }
    // An opaque picture replaces what lies below; faded, it still blends with it.
    sdl->BeginFrame(540, 960);
    sdl->FillRect({0, 100, 9, 4}, Color::FromBytes(0, 0, 200));
    sdl->DrawSprite(paper, {0, 100, 9, 4}, Color{1, 1, 1, 0.5f}, 1.0f);
    sdl->EndFrame();
    {
        const std::uint32_t faded = sdl->Pixels()[100 * 540] & 0xFFFFFFu;
        EXPECT_NEAR(static_cast<int>(faded >> 16), 100, 2);
        EXPECT_NEAR(static_cast<int>(faded & 0xFF), 100, 2) << "half of the blue below shows through";
    }
    Sprite icon;
    icon.name = "box";
    icon.shape = Sprite::Shape::Rect;
    icon.fill = Color::FromBytes(0, 0, 255);
    icon.svg = "Textures/box";
    icon.glyphColor = Color::FromBytes(255, 200, 0);
    Sprite missing = icon;
    missing.name = "missing";
    missing.svg = "Textures/none";
    for (int side : {40, 200}) {
        sdl->BeginFrame(540, 960);
        sdl->DrawSprite(icon, {0, 0, static_cast<float>(side), static_cast<float>(side)}, Color{1, 1, 1, 1}, 1.0f);
        sdl->DrawSprite(missing, {300, 0, 40, 40}, Color{1, 1, 1, 1}, 1.0f);
        sdl->EndFrame();
        const std::vector<std::uint32_t> px = sdl->Pixels();
        auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)] & 0xFFFFFFu; };
        EXPECT_EQ(at(side / 2, side / 2), 0xFFC800u) << side << ": the icon in its colour";
        EXPECT_EQ(at(side / 8, side / 8), 0x0000FFu) << side << ": the shape around it";
        // Sharp at every size: the icon's edge is at a quarter of the side, to the pixel.
        EXPECT_EQ(at(side / 4 + 1, side / 2), 0xFFC800u) << side;
        EXPECT_EQ(at(side / 4 - 2, side / 2), 0x0000FFu) << side;
        EXPECT_EQ(at(320, 20), 0x0000FFu) << "a missing icon leaves its shape";
    }
    Resources::SetRoot("");
    std::filesystem::remove_all(folder);

    if (SdlRenderer::FindBrushFont().empty()) GTEST_SKIP() << "no brush face installed";
    EXPECT_EQ(sdl->FontPath(FontFace::Brush), SdlRenderer::FindBrushFont());
    FontMetrics& m = sdl->Metrics();
    EXPECT_NE(m.Width("iiiWWWmmm", 30, false, FontFace::Brush), m.Width("iiiWWWmmm", 30, false, FontFace::Sans));
    SetFontMetrics(&m);
    Object* canvas = MakeCanvas();
    Text* t = MakeBox(canvas, "Title", {0, 0}, {800, 100})->AddComponent<Text>();
    t->SetText("iiiWWWmmm");
    const float sans = t->PreferredWidth();
    t->SetFace(FontFace::Brush);
    EXPECT_NE(t->PreferredWidth(), sans) << "a face change lays the text out again";
}
