// Engine figures: instantiating a large layout, hit testing, drawing a text-heavy frame offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SdlRenderer.h"
#include "engine/Widgets.h"

using namespace engine;

namespace {

// A canvas with 100 rows of 19 cells (an image, a text or a button each): 2,001 objects.
nlohmann::json BigLayout() {
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 100; ++r) {
        nlohmann::json cells = nlohmann::json::array();
        for (int c = 0; c < 19; ++c) {
            nlohmann::json comps = nlohmann::json::array();
            // The remainder of c picks the kind of cell: 0, 3 and so on to 18 make 7 images,
            // leaving 6 texts and 6 buttons per row.
            if (c % 3 == 0) comps.push_back({{"type", "Image"}, {"color", "#336699"}});
            if (c % 3 == 1) comps.push_back({{"type", "Text"}, {"text", "物品 " + std::to_string(c)}, {"fontSize", 24}});
            if (c % 3 == 2) {
                comps.push_back({{"type", "Image"}, {"color", "#B78252"}});
                comps.push_back({{"type", "Button"}});
            }
            // Cells are 54 wide at steps of 56. The last starts at 1008 and ends at 1062, inside
            // the row's 1080.
            cells.push_back({{"name", "Cell" + std::to_string(c)},
                             {"rect", {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {c * 56, 0}}, {"size", {54, 18}}}},
                             {"components", comps}});
        }
        // Positions count from the top left with y upwards, so rows go down by negative steps of
        // 19. Row 99 sits at -1881 and ends 1899 below the top.
        rows.push_back({{"name", "Row" + std::to_string(r)},
                        {"rect", {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {0, -r * 19}}, {"size", {1080, 18}}}},
                        {"components", nlohmann::json::array({{{"type", "Image"}, {"color", "#202020"}}})},
                        {"children", cells}});
    }
    // json::array keeps a list of one component a list; bare braces around a single element can
    // collapse to that element on some compilers.
    return {{"name", "Canvas"}, {"components", nlohmann::json::array({{{"type", "Canvas"}}})}, {"children", rows}};
}

void BM_Instantiate2000Objects(benchmark::State& state) {
    ResetEngine();
    const nlohmann::json layout = BigLayout();
    for (auto _ : state) {
        Object* root = BuildLayout(layout, nullptr, "bench");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        // Destroying the tree stays outside the timing, and doing it in each iteration keeps the
        // next build from starting beside older trees.
        Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    ResetEngine();
}
BENCHMARK(BM_Instantiate2000Objects)->Unit(benchmark::kMillisecond);

void BM_HitTest10000Points(benchmark::State& state) {
    ResetEngine();
    BuildLayout(BigLayout(), nullptr, "bench");
    std::vector<Vector2> points;
    // A fixed seed gives the same points in each run. Unsigned arithmetic wraps by definition, and
    // the shift by 8 drops the low bits, which repeat soonest in such a generator. The first step
    // yields 3554416254, shifted 13884438, so the first x is 1038.
    unsigned seed = 12345;
    for (int i = 0; i < 10000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % 1080);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % 1920);
        points.push_back({x, y});
    }
    Input::Raycast({0, 0});  // the hit list is built once per tree change
    for (auto _ : state) {
        int hits = 0;
        for (const Vector2& p : points) hits += Input::Raycast(p) != nullptr;
        benchmark::DoNotOptimize(hits);
    }
    ResetEngine();
}
BENCHMARK(BM_HitTest10000Points)->Unit(benchmark::kMillisecond);

// One whole frame (hooks, layout, drawing calls) of the 2,000-object layout without pixels.
void BM_Step2000ObjectsNullRenderer(benchmark::State& state) {
    ResetEngine();
    App app;
    BuildLayout(BigLayout(), nullptr, "bench");
    // One step before the loop keeps the work of the first frame out of the figure.
    app.Step(1.0f / 60);
    for (auto _ : state) app.Step(1.0f / 60);
    ResetEngine();
}
BENCHMARK(BM_Step2000ObjectsNullRenderer)->Unit(benchmark::kMillisecond);

// 300 texts of a few runs each on a 1080×1920 offscreen surface.
void Build300Texts() {
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 300; ++i) {
        Object* o = Object::Create("T" + std::to_string(i), canvas);
        o->GetRectTransform().SetAnchors({0, 1}, {0, 1});
        o->GetRectTransform().SetPivot({0, 1});
        // Three columns 360 apart, filled row by row: text 7 goes to column 1, row 2, at (360,
        // -38). The last, 299, lands at (720, -1881), so the whole grid fits the 1080×1920
        // surface.
        o->GetRectTransform().SetAnchoredPosition({static_cast<float>((i % 3) * 360), -static_cast<float>(i / 3) * 19.0f});
        o->GetRectTransform().SetSizeDelta({350, 19});
        Text* t = o->AddComponent<Text>();
        t->SetFontSize(16);
        // The number makes each string different, so no two texts could share one rendered line.
        t->SetText("第 " + std::to_string(i) + " 行 <color=#E2A432>玄铁剑</color> +" + std::to_string(i * 7));
    }
}

std::unique_ptr<App> OffscreenApp() {
    SdlRenderer::Options o;
    o.offscreen = true;
    o.width = 1080;
    o.height = 1920;
    return std::make_unique<App>(std::make_unique<SdlRenderer>(o));
}

void BM_Render300TextsFirstFrame(benchmark::State& state) {
    if (SdlRenderer::FindCjkFont().empty()) {
        state.SkipWithError("no CJK font");
        return;
    }
    for (auto _ : state) {
        // Each iteration gets a new engine state, renderer and set of texts, so RenderNow has
        // nothing left over from an earlier frame. Only that call is timed.
        state.PauseTiming();
        ResetEngine();
        auto app = OffscreenApp();
        Build300Texts();
        state.ResumeTiming();
        app->RenderNow();
        state.PauseTiming();
        app.reset();
        // The timer must be running when the iteration ends, since the library stops it itself
        // after the last one.
        state.ResumeTiming();
    }
    ResetEngine();
}
// The count is fixed because the costly set-up is untimed; left to choose, the library would add
// iterations until the timed part alone was long enough.
BENCHMARK(BM_Render300TextsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Render300TextsSteadyFrame(benchmark::State& state) {
    if (SdlRenderer::FindCjkFont().empty()) {
        state.SkipWithError("no CJK font");
        return;
    }
    ResetEngine();
    auto app = OffscreenApp();
    Build300Texts();
    // This untimed step takes the first drawing of the texts, so the loop measures frames that
    // follow it. Unlike the first-frame benchmark, it times whole steps, not RenderNow alone.
    app->Step(1.0f / 60);
    for (auto _ : state) app->Step(1.0f / 60);
    // The app goes before the engine state is reset, as in the first-frame benchmark.
    app.reset();
    ResetEngine();
}
BENCHMARK(BM_Render300TextsSteadyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
