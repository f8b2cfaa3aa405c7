#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TestDriver.h"
#include "engine/Widgets.h"

// A fresh engine with the null renderer, resources from the fixture folder, a 1080×1920 screen.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        engine::Resources::SetRoot(std::string(JH_SOURCE_DIR) + "/tests/engine/fixtures");
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app);
        engine::Debug::SetSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::Debug::SetSink(nullptr);
        engine::ResetEngine();
        engine::Resources::SetRoot("");
        driver.reset();
        app.reset();
    }

    // A root with a full-screen rectangle, for widgets made in code.
    static engine::Object* MakeCanvas(const std::string& name = "Canvas") {
        engine::Object* c = engine::Object::Create(name);
        c->AddComponent<engine::Canvas>();
        return c;
    }
    // A child of the given size at a position from the parent's centre.
    static engine::Object* MakeBox(engine::Object* parent, const std::string& name, engine::Vector2 pos,
                                   engine::Vector2 size) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->GetRectTransform().SetAnchoredPosition(pos);
        o->GetRectTransform().SetSizeDelta(size);
        return o;
    }

    // A raw pointer event for the next frame.
    static void Pointer(engine::InputEvent::Kind kind, int id, engine::Vector2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = at;
        engine::Input::Push(e);
    }

    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
    std::vector<std::string> log;
};
