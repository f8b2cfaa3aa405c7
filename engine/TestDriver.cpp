/*
 * Runs a script of player steps against a live app and reports the first line that fails.
 * RunScript feeds lines to RunLine, which splits them and calls the matching step. Pointer steps
 * turn a path into an object with Resolve, get a screen point from CenterOf, push input events and
 * let the app handle them by running frames. Frames is the one place where the app is stepped and
 * its error count compared, so steps that need time to pass go through it. Failures travel as
 * exceptions up to RunScript, which turns them into a line number and a message.
 */
#include "engine/TestDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Widgets.h"

namespace engine {

namespace {

// The pointer the driver presses with (a finger, so leaving happens on release).
constexpr int kFinger = 0;

// Rounded to whole pixels for messages; the press itself uses the unrounded point.
std::string Describe(Vector2 p) {
    std::ostringstream s;
    s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return s.str();
}

// Pushes the event without stepping the app. The callers run a frame after it, so that a press and
// its release fall into different frames.
void Push(InputEvent::Kind kind, Vector2 at) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = kFinger;
    e.position = at;
    Input::Push(e);
}

// The child a path segment names: "Name", or "Name#N" for the N-th child of that name (from 1).
Object* Child(Object* parent, const std::string& seg) {
    // The suffix counts as an index if at least one digit and nothing else follows the last '#'.
    // "Row#" and "Row#b" are looked up as they stand, with the '#' in the name.
    const auto hash = seg.rfind('#');
    if (hash == std::string::npos || hash + 1 == seg.size() ||
        seg.find_first_not_of("0123456789", hash + 1) != std::string::npos)
        return parent->Find(seg);
    const std::string name = seg.substr(0, hash);
    // Counts down over live children of that name: for "Row#2" the first match brings left to 1
    // and the second to 0, which is returned. "Row#0" starts below the first step and finds
    // nothing.
    int left = std::stoi(seg.substr(hash + 1));
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Object* c = parent->GetChild(i);
        if (!c->IsDestroyed() && c->Name() == name && --left == 0) return c;
    }
    return nullptr;
}

}  // namespace

// Starts from the present error count, so errors raised before the driver existed do not fail its
// first frame.
TestDriver::TestDriver(App& app, float dt) : _app(app), _dt(dt), _errorsSeen(App::ErrorCount()) {}

Object* TestDriver::Resolve(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    Object* root = Object::FindRoot(rootName);
    if (!root) throw DriverError("no root object \"" + rootName + "\" (path " + path + ")");
    if (slash == std::string::npos) return root;
    Object* cur = root;
    std::size_t start = slash + 1;
    // An empty segment stays on the current object, so "A//B" equals "A/B". The <= lets a trailing
    // slash through: for "A/" start equals the size, the segment is empty and A is returned.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string seg = path.substr(start, end - start);
        Object* next = seg.empty() ? cur : Child(cur, seg);
        if (!next) throw DriverError("no object \"" + seg + "\" under " + cur->Path() + " (path " + path + ")");
        cur = next;
        start = end + 1;
    }
    return cur;
}

Vector2 TestDriver::CenterOf(Object* o, const std::string& path) const {
    // Layout has to be current before the rectangle is read, or the centre could be that of an
    // earlier arrangement.
    RunLayout();
    if (!o->ActiveInHierarchy()) throw DriverError(path + " is not active");
    const Vector2 at = Screen::CanvasToScreen(o->GetRectTransform().WorldRect().Center());
    Object* hit = Input::Raycast(at);
    if (!hit) throw DriverError(path + ": nothing can be hit at its centre " + Describe(at));
    // The tap counts when the object (or a part of it) is what the pointer hits.
    if (!hit->IsChildOf(o)) {
        // The hit lies outside the object, which is still fine when the click ends up in the same
        // place. A path to a button's label passes when the button's background is hit: the click
        // target of both is the button, and the label is inside it. Otherwise the hit object is
        // reported as the cover.
        Object* target = Input::ClickTargetOf(hit);
        if (target != o && !(target && o->IsChildOf(target) && Input::ClickTargetOf(o) == target))
            throw DriverError(path + " is covered by " + hit->Path() + " at " + Describe(at));
    }
    return at;
}

void TestDriver::Tap(const std::string& path) {
    // The point is taken once, before the press, so the release goes to the same spot even if the
    // object moves in the frame between.
    const Vector2 at = CenterOf(Resolve(path), path);
    Push(InputEvent::Kind::PointerDown, at);
    Frames(1);
    Push(InputEvent::Kind::PointerUp, at);
    Frames(1);
}

void TestDriver::Hold(const std::string& path, float seconds) {
    const Vector2 at = CenterOf(Resolve(path), path);
    Push(InputEvent::Kind::PointerDown, at);
    Frames(1);
    // The held time comes on top of the press and release frames: 0.5 s at 1/60 s runs 1 + 30 + 1
    // frames.
    Wait(seconds);
    Push(InputEvent::Kind::PointerUp, at);
    Frames(1);
}

void TestDriver::Type(const std::string& path, const std::string& text) {
    Object* o = Resolve(path);
    if (!o->GetComponent<InputField>()) throw DriverError(path + " has no InputField");
    if (Input::Focused() != o) Tap(path);
    // A text event names no target, so without this second check the text could go to another
    // widget or get lost, and the step would still pass.
    if (Input::Focused() != o) throw DriverError(path + " did not take the text focus");
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = text;
    Input::Push(e);
    Frames(1);
}

void TestDriver::PressKey(const std::string& name) {
    // Names are compared exactly: "return" or "Enter" ends in the error below. A key step sends a
    // key down and no key up.
    static const std::pair<const char*, Key> kKeys[] = {
        {"Return", Key::Enter}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
        {"Left", Key::Left},    {"Right", Key::Right},   {"Home", Key::Home},           {"End", Key::End},
    };
    for (const auto& [keyName, key] : kKeys) {
        if (name != keyName) continue;
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = key;
        Input::Push(e);
        Frames(1);
        return;
    }
    throw DriverError("unknown key \"" + name + "\"");
}

void TestDriver::Drag(const std::string& path, Vector2 delta, int frames) {
    const Vector2 at = CenterOf(Resolve(path), path);
    Push(InputEvent::Kind::PointerDown, at);
    Frames(1);
    const int n = std::max(1, frames);
    for (int i = 1; i <= n; ++i) {
        // Positions are worked out from the start point, not from the previous move, so rounding
        // does not add up. A delta of (100, 0) over 10 frames moves to 10, 20 and so on; the last
        // move has i / n = 1 and lands where the release happens.
        Push(InputEvent::Kind::PointerMove, at + delta * (static_cast<float>(i) / static_cast<float>(n)));
        Frames(1);
    }
    Push(InputEvent::Kind::PointerUp, at + delta);
    Frames(1);
}

void TestDriver::Quit() { _app.Quit(0); }

void TestDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Asked before each frame, because a quit can come from the frame just run. Returning
        // quietly lets the waits above it finish as well.
        if (_app.QuitRequested()) return;
        _app.Step(_dt);
        if (App::ErrorCount() != _errorsSeen) {
            // The new count is stored before throwing, so one error fails one step and is not
            // reported again by later frames.
            _errorsSeen = App::ErrorCount();
            throw DriverError("the game raised an error: " + App::LastError());
        }
    }
}

void TestDriver::Wait(float seconds) {
    // Part of a frame counts as a whole one: 0.01 s at 1/60 s is 0.6 frames and runs 1. The small
    // amount taken off keeps a quotient such as 30.000002, a rounding leftover, from becoming 31.
    // Negative seconds run nothing.
    const int n = static_cast<int>(std::ceil(seconds / _dt - 1e-4f));
    Frames(std::max(0, n));
}

void TestDriver::WaitFor(const std::string& path, double limitSeconds, const std::string* text) {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    const auto deadline = begin + std::chrono::duration<double>(limitSeconds);
    long stepped = 0;
    auto reached = [&] {
        try {
            // The path is resolved anew on each check, since the object may be created or replaced
            // while frames run. An object that has no text yet makes TextOf throw, which also
            // counts as not reached.
            Object* o = Resolve(path);
            if (!o->ActiveInHierarchy()) return false;
            return !text || TextOf(path) == *text;
        } catch (const DriverError&) {
            return false;  // not there yet
        }
    };
    // Checked before the first frame, so a state that already holds costs no time. A quit ends the
    // wait without an error.
    while (!reached() && !_app.QuitRequested()) {
        if (Clock::now() >= deadline) {
            std::string shown;
            if (text) {
                // Adds the text shown at the end to the message; when the object cannot be read,
                // the message goes without it.
                try {
                    shown = ", it shows \"" + TextOf(path) + "\"";
                } catch (const DriverError&) {
                }
            }
            // A stream writes the limit as "10", where std::to_string would give "10.000000".
            std::ostringstream limit;
            limit << limitSeconds;
            throw DriverError(path + (text ? " did not show \"" + *text + "\"" : std::string(" did not become active")) +
                              " within " + limit.str() + " s" + shown);
        }
        // Game time runs no faster than real time while waiting, as in the running game: a reply
        // that takes 5 ms arrives within a frame, and toasts and timers do not run on meanwhile.
        std::this_thread::sleep_until(begin + std::chrono::duration<double>(stepped * static_cast<double>(_dt)));
        Frames(1);
        // The next frame starts no earlier than begin + stepped * dt. After a slow frame that
        // moment is already past, so the sleep returns at once and the following frames catch up.
        ++stepped;
    }
}

void TestDriver::WaitReal(float seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto frame = std::chrono::duration<double>(_dt);
    const int n = static_cast<int>(std::ceil(seconds / _dt - 1e-4f));
    for (int i = 1; i <= n && !_app.QuitRequested(); ++i) {
        // Measured from the common start rather than from the last frame, so late wake-ups do not
        // add up. The cast brings the fractional seconds to the clock's own ticks.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame * i));
        Frames(1);
    }
}

void TestDriver::WaitFill(const std::string& path, float amount, float seconds) {
    auto* image = Resolve(path)->GetComponent<Image>();
    if (!image) throw DriverError(path + " is not an image");
    const int n = static_cast<int>(std::ceil(seconds / _dt - 1e-4f));
    // The limit is counted in frames, so it is game time: 2 s at 1/60 s allows 120 frames. An
    // image that is already full enough runs none.
    for (int i = 0; i < n && image->FillAmount() < amount; ++i) Frames(1);
    if (image->FillAmount() < amount)
        throw DriverError(path + " is filled to " + std::to_string(image->FillAmount()) + " after " +
                          std::to_string(seconds) + " s, expected at least " + std::to_string(amount));
}

std::string TestDriver::TextOf(const std::string& path) const {
    Object* o = Resolve(path);
    // The first component found in this order decides. A button without a label falls through to
    // the error. Being active is not asked for, so the text of a hidden object can be read too.
    if (auto* t = o->GetComponent<Text>()) return t->GetText();
    if (auto* f = o->GetComponent<InputField>()) return f->GetText();
    if (auto* b = o->GetComponent<Button>())
        if (Text* l = b->Label()) return l->GetText();
    throw DriverError(path + " shows no text");
}

bool TestDriver::IsActive(const std::string& path) const { return Resolve(path)->ActiveInHierarchy(); }

void TestDriver::Screenshot(const std::string& file) {
    _app.RenderNow();
    std::string error;
    if (!_app.GetRenderer().SaveScreenshot(file, error)) throw DriverError("shot " + file + ": " + error);
    SaveTextBoxes(file);
}

void TestDriver::SaveTextBoxes(const std::string& file) {
    Renderer& renderer = _app.GetRenderer();
    // Kept from the frame with texts, to be compared below with the same frame drawn while its
    // texts are collected instead.
    const std::vector<std::uint32_t> shown = renderer.Pixels();
    const int w = Screen::Width(), h = Screen::Height();
    // When the pixels do not match the screen size the step ends here with the picture alone. Past
    // this point y * w + x is a valid index into shown.
    if (shown.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
    std::vector<ProbedText> texts;
    RenderScene(renderer, &texts);
    const std::vector<std::uint32_t> under = renderer.Pixels();
    const std::filesystem::path picture(file);
    const std::filesystem::path folder = picture.parent_path() / "texts";
    // The error code form does not throw; a folder that could not be made shows up as a failed
    // save below.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string stem = (folder / picture.stem()).string();
    std::string error;
    const bool saved = renderer.SaveScreenshot(stem + ".bmp", error);
    _app.RenderNow();  // the frame with its texts again
    if (!saved) throw DriverError("shot " + file + ": " + error);
    nlohmann::json boxes = nlohmann::json::array();
    for (const ProbedText& t : texts) {
        // Rounds outwards so that partly touched pixels count: x = 10.3 with width 5.2 gives 10 to
        // 16, a width of 6. The right and bottom edges are exclusive, and clamping keeps the pixel
        // loop inside the picture.
        const int x0 = std::clamp(static_cast<int>(std::floor(t.box.x)), 0, w);
        const int y0 = std::clamp(static_cast<int>(std::floor(t.box.y)), 0, h);
        const int x1 = std::clamp(static_cast<int>(std::ceil(t.box.x + t.box.w)), 0, w);
        const int y1 = std::clamp(static_cast<int>(std::ceil(t.box.y + t.box.h)), 0, h);
        if (x1 <= x0 || y1 <= y0) continue;
        // A text under something opaque leaves the pixels of its box as they are without it; one
        // under a layer drawn later (a dialog and its dimmer) is not what the player reads now.
        bool visible = false;
        for (int y = y0; y < y1 && !visible; ++y)
            for (int x = x0; x < x1 && !visible; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
                visible = shown[i] != under[i];
            }
        nlohmann::json box = {{"text", t.text}, {"size", t.size}, {"box", {x0, y0, x1 - x0, y1 - y0}},
                              {"color", ColorToHex(t.color)}, {"visible", visible && !t.covered}};
        // The key is left out for a fully transparent outline, so readers must treat it as
        // optional.
        if (t.outline.a > 0.0f) box["outline"] = ColorToHex(t.outline);
        boxes.push_back(std::move(box));
    }
    const nlohmann::json doc = {{"picture", picture.filename().string()}, {"under", picture.stem().string() + ".bmp"},
                                {"width", w}, {"height", h}, {"texts", std::move(boxes)}};
    std::ofstream out(stem + ".json", std::ios::binary | std::ios::trunc);
    out << doc.dump(1) << "\n";
    // A file that could not be opened leaves the stream in a failed state, which this check picks
    // up after the output.
    if (!out) throw DriverError("shot " + file + ": cannot write " + stem + ".json");
}

void TestDriver::RunLine(const std::string& raw) {
    std::string line = raw;
    // Lines of a script with Windows line ends keep their '\r' after getline; left in, it would
    // become part of the last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return;
    line = line.substr(first);
    // Splits at the first two spaces, the rest stays whole: "type Canvas/Name Li Bai" gives
    // "type", "Canvas/Name" and "Li Bai". A path therefore cannot hold a space, and two spaces
    // after the command give an empty path.
    const auto sp = line.find(' ');
    const std::string cmd = line.substr(0, sp);
    const std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    const auto sp2 = rest.find(' ');
    const std::string arg1 = rest.substr(0, sp2);
    const std::string arg2 = sp2 == std::string::npos ? "" : rest.substr(sp2 + 1);
    auto number = [&](const std::string& s) {
        try {
            std::size_t used = 0;
            const float v = std::stof(s, &used);
            // std::stof stops at the first character it cannot use, so "5s" would pass as 5
            // without this comparison.
            if (used == s.size()) return v;
        } catch (const std::exception&) {
        }
        throw DriverError("\"" + s + "\" is not a number");
    };
    auto need = [&](const std::string& v, const char* what) {
        if (v.empty()) throw DriverError(cmd + " needs " + what);
    };
    if (cmd == "tap") {
        need(arg1, "a path");
        Tap(arg1);
    } else if (cmd == "hold") {
        need(arg2, "a path and seconds");
        Hold(arg1, number(arg2));
    } else if (cmd == "type") {
        need(arg1, "a path and a text");
        Type(arg1, arg2);
    } else if (cmd == "key") {
        need(arg1, "a key name");
        PressKey(arg1);
    } else if (cmd == "wait") {
        need(arg1, "seconds");
        Wait(number(arg1));
    } else if (cmd == "wait-real") {
        need(arg1, "seconds");
        WaitReal(number(arg1));
    } else if (cmd == "frames") {
        need(arg1, "a count");
        // Fractions are cut off: "frames 2.7" runs 2 frames.
        Frames(static_cast<int>(number(arg1)));
    } else if (cmd == "wait-for") {
        need(arg1, "a path");
        WaitFor(arg1, arg2.empty() ? kDefaultWaitLimit : number(arg2));
    } else if (cmd == "wait-for-text") {
        need(arg1, "a path and a text");
        WaitFor(arg1, kDefaultWaitLimit, &arg2);
    } else if (cmd == "expect-text") {
        need(arg1, "a path and a text");
        const std::string shown = TextOf(arg1);
        if (shown != arg2) throw DriverError(arg1 + " shows \"" + shown + "\", expected \"" + arg2 + "\"");
    } else if (cmd == "expect-not-text") {
        need(arg1, "a path and a text");
        if (TextOf(arg1) == arg2) throw DriverError(arg1 + " shows \"" + arg2 + "\"");
    } else if (cmd == "expect-active") {
        need(arg1, "a path");
        if (!IsActive(arg1)) throw DriverError(arg1 + " is not active");
    } else if (cmd == "expect-inactive") {
        need(arg1, "a path");
        if (IsActive(arg1)) throw DriverError(arg1 + " is active");
    } else if (cmd == "wait-fill") {
        // "wait-fill Bar 0.5 3" has "0.5 3" in arg2, split here into amount and seconds. With one
        // number missing there is no space, and need gets an empty value so that it fails.
        const auto sp3 = arg2.find(' ');
        need(sp3 == std::string::npos ? "" : arg2, "a path, an amount and seconds");
        WaitFill(arg1, number(arg2.substr(0, sp3)), number(arg2.substr(sp3 + 1)));
    } else if (cmd == "quit") {
        Quit();
    } else if (cmd == "shot") {
        need(arg1, "a file name");
        // Takes everything after the command, so a file name may contain spaces.
        Screenshot(rest);
    } else {
        throw DriverError("unknown step \"" + cmd + "\"");
    }
}

int TestDriver::RunScript(std::istream& script, std::string& error) {
    std::string line;
    int number = 0;
    while (!_app.QuitRequested() && std::getline(script, line)) {
        // Blank and comment lines are counted too, so the number matches the line in the script.
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& e) {
            if (_app.QuitRequested()) return 0;  // the step was cut short by the end of the session
            error = "line " + std::to_string(number) + ": " + line + ": " + e.what();
            return number;
        }
    }
    return 0;
}

}  // namespace engine
