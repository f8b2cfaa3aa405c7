#pragma once
#include <istream>
#include <string>

#include "engine/App.h"
#include "engine/EngineError.h"

namespace engine {

class Object;

// A failed driver step or expectation; the message says what and where.
class DriverError : public EngineError {
public:
    explicit DriverError(const std::string& message) : EngineError(message) {}
};

// Drives the running game like a player: taps through real hit testing, holds, typing, frames.
// Paths start with a root name: "Canvas/Main/NavLayer/Juese"; "Name#2" is the second child of
// that name.
class TestDriver {
public:
    explicit TestDriver(App& app, float dt = 1.0f / 60.0f);

    // The object at a path from a root; throws DriverError naming the missing segment.
    Object* Resolve(const std::string& path) const;
    // Presses and releases at the centre of the object (one frame each). Throws when the object
    // is inactive or something else is topmost there.
    void Tap(const std::string& path);
    // Presses at the centre, keeps holding for seconds (frame by frame), then releases.
    void Hold(const std::string& path, float seconds);
    // Taps an input field and types the UTF-8 text into it.
    void Type(const std::string& path, const std::string& text);
    // Sends an editing key to the focused widget: "Return", "Escape" or "Backspace" (also Delete,
    // Left, Right, Home, End); throws for another name.
    void PressKey(const std::string& name);
    // Drags from the object's centre by (dx, dy) screen pixels over frames.
    void Drag(const std::string& path, Vector2 delta, int frames = 10);
    // Ends the session the way closing the window does (App::Quit); the script stops after it.
    void Quit();
    // Runs n frames of the fixed dt; throws when the game raised an error during one of them.
    // Once the app is asked to quit (a quit step, a signal) no more frames run, waits end early and
    // a script stops.
    void Frames(int n);
    // Runs frames for seconds of game time.
    void Wait(float seconds);
    // Runs frames until the object at the path exists and is active (with text: until it shows
    // exactly that text), game time kept no faster than real time; throws when limitSeconds of
    // real time pass first. For waits on replies from outside the game (a server).
    void WaitFor(const std::string& path, double limitSeconds, const std::string* text = nullptr);
    // Runs frames at the pace of the wall clock for seconds, so replies held back by a server
    // (which arrive in real time) land in between.
    void WaitReal(float seconds);
    // The text shown by the object: its Text, its InputField, or its Button label.
    std::string TextOf(const std::string& path) const;
    bool IsActive(const std::string& path) const;
    // Runs frames until the Image at the path shows at least `amount` of its fill, at most
    // `seconds` of game time; throws when it does not get there.
    void WaitFill(const std::string& path, float amount, float seconds);
    // Draws the current frame and saves it as PNG; throws when the renderer cannot. Where the
    // renderer's pixels can be read, "texts/" beside it gets the frame drawn without its texts
    // (NAME.bmp) and every text run's box, colour and outline (NAME.json) for contrast checks.
    void Screenshot(const std::string& file);
    // One script line: tap PATH | hold PATH SECONDS | type PATH TEXT | wait SECONDS |
    // wait-real SECONDS | key NAME | frames N | wait-for PATH [SECONDS] | wait-for-text PATH TEXT |
    // wait-fill PATH AMOUNT SECONDS | expect-text PATH TEXT | expect-not-text PATH TEXT |
    // expect-active PATH | expect-inactive PATH | shot FILE.png | quit. wait-for gives up after
    // SECONDS (default 10) of real time, wait-for-text after 10; wait-fill after SECONDS of game time.
    // Blank lines and lines starting with # do nothing.
    void RunLine(const std::string& line);
    // Runs a script; returns 0 (also when the app quits part way), or the number of the first
    // failing line with error set.
    int RunScript(std::istream& script, std::string& error);
    float Dt() const { return _dt; }
    // The real-time limit of wait-for without SECONDS.
    static constexpr double kDefaultWaitLimit = 10.0;

private:
    // Writes the frame without texts and the text boxes of the picture saved as file.
    void SaveTextBoxes(const std::string& file);
    Vector2 CenterOf(Object* object, const std::string& path) const;
    App& _app;
    float _dt;
    int _errorsSeen;
};

}  // namespace engine
