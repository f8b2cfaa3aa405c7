// Icons two ways: each SVG rasterised at the size it is drawn (what the game does), against a PNG
// rasterised once at 128 px by librsvg (rsvg-convert) and scaled smoothly to that size. Sizes are
// a bag icon's at 540×960 (46 px) and at 1080×1920 (92 px). The counter "error" is the mean
// difference of the icon's coverage from librsvg's own rendering at the exact size, in 1/255 steps
// (0: the same picture; larger: softer or rougher edges). The PNG rows need rsvg-convert.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    const fs::path folder = fs::path(engine::Resources::Root()) / "Textures" / "Icons";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    return names;
}

std::string IconFile(const std::string& name) { return engine::Resources::Root() + "/Textures/Icons/" + name + ".svg"; }

// librsvg's rendering of an icon at side pixels, in a scratch folder; "" when it cannot be made.
std::string RsvgPng(const std::string& name, int side) {
    const fs::path folder = fs::temp_directory_path() / "jianghu-icon-bench";
    fs::create_directories(folder);
    const fs::path out = folder / (name + "@" + std::to_string(side) + ".png");
    if (!fs::exists(out)) {
        const std::string command = "rsvg-convert -w " + std::to_string(side) + " -h " + std::to_string(side) + " -o '" +
                                    out.string() + "' '" + IconFile(name) + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return "";
    }
    return out.string();
}

SDL_Surface* FromSvg(const std::string& name, int side) {
    SDL_RWops* in = SDL_RWFromFile(IconFile(name).c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(in, side, side);
    SDL_RWclose(in);
    return s;
}

SDL_Surface* FromPng(const std::string& file, int side) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* from = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!from) return nullptr;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
    SDL_FreeSurface(from);
    return to;
}

// Mean coverage difference of a from b (both side×side), in 1/255 steps.
double CoverageError(SDL_Surface* a, SDL_Surface* b) {
    SDL_Surface* x = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    double sum = 0;
    const int w = std::min(x->w, y->w), h = std::min(x->h, y->h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const auto* p = static_cast<const Uint8*>(x->pixels) + r * x->pitch + c * 4;
            const auto* q = static_cast<const Uint8*>(y->pixels) + r * y->pitch + c * 4;
            sum += std::abs(int{p[3]} - int{q[3]});
        }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    return sum / (static_cast<double>(w) * h);
}

void Report(benchmark::State& state, const std::vector<std::string>& names, int side, bool svg) {
    double error = 0;
    int measured = 0;
    for (const std::string& name : names) {
        const std::string reference = RsvgPng(name, side);
        SDL_Surface* ref = reference.empty() ? nullptr : IMG_Load(reference.c_str());
        SDL_Surface* got = svg ? FromSvg(name, side) : FromPng(RsvgPng(name, 128), side);
        if (ref && got) {
            error += CoverageError(got, ref);
            ++measured;
        }
        if (ref) SDL_FreeSurface(ref);
        if (got) SDL_FreeSurface(got);
    }
    if (measured) state.counters["error"] = error / measured;
    state.counters["icons"] = static_cast<double>(names.size());
}

void BM_IconsFromSvgAtTheirSize(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<std::string> names = IconNames();
    for (auto _ : state)
        for (const std::string& name : names)
            if (SDL_Surface* s = FromSvg(name, side)) SDL_FreeSurface(s);
    Report(state, names, side, true);
}
BENCHMARK(BM_IconsFromSvgAtTheirSize)->Arg(46)->Arg(92)->Unit(benchmark::kMillisecond);

void BM_IconsFromPngScaled(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<std::string> names = IconNames();
    std::vector<std::string> files;
    for (const std::string& name : names) files.push_back(RsvgPng(name, 128));
    if (files.empty() || files.front().empty()) {
        state.SkipWithError("rsvg-convert is not installed");
        return;
    }
    for (auto _ : state)
        for (const std::string& file : files)
            if (SDL_Surface* s = FromPng(file, side)) SDL_FreeSurface(s);
    Report(state, names, side, false);
}
BENCHMARK(BM_IconsFromPngScaled)->Arg(46)->Arg(92)->Unit(benchmark::kMillisecond);

}  // namespace
