// The libcurl client driven by the engine's frame loop against the real server: the game's setup.
#include <gtest/gtest.h>

#include <thread>

#include "engine/App.h"
#include "engine/Object.h"
#include "tests/server/ServerHarness.h"

namespace {

// Polls the HTTP client once per frame, as the game root does.
class HttpPump : public engine::Component {
public:
    platform::HttpClient* http = nullptr;
    void Update(float) override { http->Poll(); }
};

TEST(FrameLoop, RepliesCompleteInsideFramesOnTheMainThread) {
    engine::ResetEngine();
    ServerHarness s;
    s.db->SetEntitlements("acc1", server::Entitlements{{0, 1, 0, 0, 0}});
    {
        engine::App app;
        engine::Object::Create("GameRoot")->AddComponent<HttpPump>()->http = &s.http;
        std::vector<std::string> bodies;
        std::vector<std::thread::id> threads;
        auto record = [&](const std::string& err, const std::string& body) {
            bodies.push_back(err.empty() ? body : "error: " + err);
            threads.push_back(std::this_thread::get_id());
        };
        s.http.PostForm(s.base + "/Morvane/Login", {{"open_id", "acc1"}, {"union_id", "u"}, {"storo_name", "n"}},
                        record);
        s.http.PostForm(s.base + "/Morvane/VersionCode", {}, record);
        s.http.PostForm(s.base + "/Morvane/Missing", {}, record);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (bodies.size() < 3 && std::chrono::steady_clock::now() < deadline) {
            app.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(bodies.size(), 3u);
        std::sort(bodies.begin(), bodies.end());  // completion order between requests is not promised
        EXPECT_EQ(bodies[0], "1");
        EXPECT_EQ(bodies[1], "200#0#1#0#0#0");
        EXPECT_EQ(bodies[2].rfind("error: ", 0), 0u);
        for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    }
    engine::ResetEngine();
}

}  // namespace
