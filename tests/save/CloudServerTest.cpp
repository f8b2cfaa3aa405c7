/*
 * Runs the cloud upload and load over real HTTP between the game's client and a server started in
 * the same process. SetUp starts the server, then points the game's settings at its port with the
 * matching key. Requests finish only while Wait drives the client, so each test waits before it
 * looks at messages or replies.
 */
#include <chrono>

#include "server/GameServer.h"
#include "server/ServerDb.h"
#include "tests/save/SaveFixture.h"

// The cloud upload and load against the local game server on a loopback port.
class CloudServerTest : public SaveTest {
protected:
    // Goes to both the server and the client settings; uploads are accepted only while the two
    // agree.
    static constexpr const char* kKey = "Sv9q";

    void SetUp() override {
        SaveTest::SetUp();
        db = std::make_unique<server::ServerDb>((serverDir.Path() / "server.db").string());
        game = std::make_unique<server::GameServer>(*db, server::ServerConfig{kKey, 4u << 20, std::nullopt, 0, {}});
        // Port 0 leaves the choice to the system, and Start returns the port in use. The settings
        // therefore can't be written until the server is running.
        const int port = game->Start(0);
        UseKey(kKey, port);
        client = std::make_shared<platform::CurlHttpClient>(std::chrono::seconds(5));
        HttpUtils::SetClient(client);
    }
    void TearDown() override {
        HttpUtils::SetClient(nullptr);
        Param::SetSettings(platform::Settings());
        game->Stop();
        SaveTest::TearDown();
    }

    // Remembers the port, so a test can change the key and still reach the same server.
    void UseKey(const std::string& key, int port) {
        _port = port;
        Param::SetSettings(platform::Settings::FromJsonText("{\"domain\":\"http://127.0.0.1:" + std::to_string(port) +
                                                            "\",\"cloud_upload_key\":\"" + key + "\"}"));
    }

    void Wait() { client->RunUntilIdle(std::chrono::seconds(20)); }

    // Posts the cloud load as the menu does; the reply body.
    std::string LoadCloud(const std::string& openId) {
        // The callback writes to this local by reference, so Wait has to finish the request before
        // the function returns.
        std::string reply = "<no reply>";
        HttpUtils::Post(Param::domain() + "/Morvane/LoadCloud", {{"open_id", openId}},
                        [&reply](const std::string& err, const std::string& body) { reply = err.empty() ? body : "error: " + err; });
        Wait();
        return reply;
    }

    // Members are destroyed in reverse order: the server goes before the database it was given,
    // and the database before its folder.
    TempDir serverDir;
    std::unique_ptr<server::ServerDb> db;
    std::unique_ptr<server::GameServer> game;
    std::shared_ptr<platform::CurlHttpClient> client;
    int _port = 0;
};

TEST_F(CloudServerTest, UploadLoadBackAndOncePerDay) {
    GameManager& gm = GameManager::Instance();
    auto rich = RichSave();
    gm.OpenId = rich->openId;
    gm.save = rich;
    const std::string canon = Canon(*rich);

    Saves().CloudSave();
    Wait();
    EXPECT_EQ(Messages(), (std::vector<WindowManager::Message>{{WindowManager::MessageKind::Prompt, "上传成功"}}));

    gm.save = std::make_shared<Save>();
    const std::string reply = LoadCloud(rich->openId);
    ASSERT_TRUE(Saves().JsonSaveToSave(std::string_view(reply))) << reply.substr(0, 200);
    ASSERT_TRUE(gm.save);
    EXPECT_EQ(Canon(*gm.save), canon);
    ExpectRichShape(*gm.save);
    auto fromFile = Saves().Load();
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(Canon(*fromFile), canon);

    // The first load used up the day's turn, so the same account now gets a word instead of the
    // save.
    EXPECT_EQ(LoadCloud(rich->openId), "Loaded");
    EXPECT_EQ(LoadCloud("someone-else"), "Null");
}

TEST_F(CloudServerTest, UploadWithAnotherKeyIsRefusedAndShown) {
    GameManager& gm = GameManager::Instance();
    gm.save = RichSave();
    gm.OpenId = gm.save->openId;
    UseKey("wrong", _port);
    Saves().CloudSave();
    Wait();
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Error);
    // "Null" is the answer for an account without a save, so the refused upload stored nothing.
    EXPECT_EQ(LoadCloud(gm.save->openId), "Null");
}
