#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "platform/HttpClient.h"
#include "platform/Md5.h"
#include "server/GameServer.h"
#include "server/ServerDb.h"
#include "tests/platform/TempDir.h"

// A real server on a free loopback port with its own database, and a libcurl client driven the
// way the frame loop drives it.
class ServerHarness {
public:
    static constexpr const char* kUploadKey = "Tk9z";

    explicit ServerHarness(std::chrono::milliseconds timeout = std::chrono::seconds(5), std::size_t maxBody = 4u << 20,
                           server::ConnectionLimits limits = {})
        : db(std::make_unique<server::ServerDb>((tmp.Path() / "server.db").string())),
          game(std::make_unique<server::GameServer>(*db, server::ServerConfig{kUploadKey, maxBody, std::nullopt, 0, limits})),
          http(timeout) {
        port = game->Start(0);
        base = "http://127.0.0.1:" + std::to_string(port);
    }

    // Posts a form and polls until its callback ran; answers (error text, body).
    std::pair<std::string, std::string> Post(const std::string& path, const platform::FormFields& form) {
        std::pair<std::string, std::string> result{"<no callback>", ""};
        http.PostForm(base + path, form, [&](const std::string& err, const std::string& body) { result = {err, body}; });
        http.RunUntilIdle(std::chrono::seconds(20));
        return result;
    }

    // The cloud-save form of `content`, signed with `key`.
    static platform::FormFields CloudSaveForm(const std::string& openId, const std::string& content,
                                              const std::string& key = kUploadKey) {
        const std::string token = platform::Md5HexUpper(content + "100" + "20" + "3" + openId + key);
        return {{"content", content}, {"open_id", openId}, {"jinqian", "100"}, {"shengwang", "20"},
                {"yuanbao", "3"},     {"token", token},     {"v1", "0"},       {"v2", "1"},
                {"v3", "0"},          {"v4", "0"},          {"v5", "0"}};
    }

    TempDir tmp;
    std::unique_ptr<server::ServerDb> db;
    std::unique_ptr<server::GameServer> game;
    platform::CurlHttpClient http;
    int port = 0;
    std::string base;
};
