// jh_server: the game's local HTTP server on 127.0.0.1, and its admin commands.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Settings.h"
#include "server/Admin.h"
#include "server/Form.h"
#include "server/GameServer.h"
#include "server/ServerDb.h"

namespace {

// The made-up upload constant of config/settings.example.json; real deployments pass their own.
constexpr const char* kExampleUploadKey = "Xq4z";

// Returns 2 so that callers can write `return Usage();`. A failure while starting or running exits
// with 1 instead, which lets a script tell a bad command line from a failed start.
int Usage() {
    std::cerr << "usage: jh_server --port N --db FILE [--upload-key KEY | env JH_UPLOAD_KEY | --settings FILE]\n"
                 "                 [--fixed-time UNIX] [--time-offset SECONDS] [--max-body BYTES]\n"
                 "                 [--fault PATH=status:CODE|empty|malformed|stall:MS]...\n"
                 "       jh_server add-code|set-vip|set-version|add-support-code|list-uploads --db FILE ...\n";
    return 2;
}

// Accepts a text only when the whole of it is a decimal number: "80x" stops at the x and gives
// nullopt. The empty text is refused first because strtoll would leave `end` on its terminator and
// it would pass as 0.
std::optional<long long> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // An admin command is recognised by the first word alone and takes over the whole command
    // line, so none of the server options below are parsed for it.
    if (!args.empty() && server::IsAdminCommand(args[0])) return server::RunAdmin(args, std::cout, std::cerr);

    std::optional<long long> port;
    std::string dbFile;
    std::optional<std::string> uploadKey;
    std::optional<std::string> settingsFile;
    server::ServerConfig config;
    std::vector<std::pair<std::string, server::Fault>> faults;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every server option takes a value, so a name in last place has none and is refused here,
        // before the name itself is looked at.
        if (i + 1 >= args.size()) return Usage();
        const std::string& v = args[++i];
        if (a == "--port") {
            port = Number(v);
            // Port 0 passes this check. The port printed at the end is the one Run reports as
            // bound, not the one given here.
            if (!port || *port < 0 || *port > 65535) return Usage();
        } else if (a == "--db") {
            dbFile = v;
        } else if (a == "--upload-key") {
            uploadKey = v;
        } else if (a == "--settings") {
            settingsFile = v;
        } else if (a == "--fixed-time") {
            auto n = Number(v);
            if (!n) return Usage();
            config.fixedTime = *n;
        } else if (a == "--time-offset") {
            auto n = Number(v);
            if (!n) return Usage();
            config.timeOffset = *n;
        } else if (a == "--max-body") {
            auto n = Number(v);
            if (!n || *n <= 0) return Usage();
            config.maxBodyBytes = static_cast<std::size_t>(*n);
        } else if (a == "--fault") {
            const auto eq = v.find('=');
            // Splits at the first '=': "/a=stall:50" becomes path "/a" and fault text "stall:50".
            // A value without '=' leaves `fault` empty, so the test below stops before it reads
            // the first character.
            auto fault = eq == std::string::npos ? std::nullopt : server::Fault::Parse(v.substr(eq + 1));
            if (!fault || v[0] != '/') return Usage();
            faults.emplace_back(v.substr(0, eq), *fault);
        } else {
            return Usage();
        }
    }
    if (!port || dbFile.empty()) return Usage();

    try {
        // The first source present wins, in the order option, environment, settings file. The file
        // is opened only when the other two are absent, so a broken one does no harm next to an
        // explicit key.
        if (uploadKey) {
            config.uploadKey = *uploadKey;
        } else if (const char* env = std::getenv("JH_UPLOAD_KEY"); env && *env) {
            config.uploadKey = env;
        } else if (settingsFile) {
            config.uploadKey = platform::Settings::LoadFile(*settingsFile).CloudUploadKey();
        }
        if (config.uploadKey.empty()) config.uploadKey = kExampleUploadKey;

        // SIGINT/SIGTERM end the server through a waiting thread, not inside a signal handler.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // Must come before any thread is started: new threads inherit this mask. A thread with the
        // signals unblocked could take SIGTERM with its default action and end the process before
        // the waiter sees it.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        // Declared before `game`, which uses it, so that it is destroyed after it.
        server::ServerDb db(dbFile);
        server::GameServer game(db, config);
        for (const auto& [path, fault] : faults) game.SetFault(path, fault);
        std::thread waiter([&] {
            int sig = 0;
            sigwait(&signals, &sig);
            game.Stop();
        });
        // Wakes the waiter when Run ends for any other reason, so it can be joined.
        struct JoinWaiter {
            // `join` is declared after `waiter` and `game`, so its destructor runs first, also
            // when Run throws. The woken waiter still calls Stop on a living `game`, and a
            // std::thread destroyed unjoined would terminate the process.
            std::thread& t;
            ~JoinWaiter() {
                pthread_kill(t.native_handle(), SIGTERM);
                t.join();
            }
        } join{waiter};
        // std::endl flushes the line, so a process reading this output through a pipe learns the
        // port at once.
        game.Run(static_cast<int>(*port), [](int bound) {
            std::cout << "jh_server listening on 127.0.0.1:" << bound << std::endl;
        });
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "jh_server: " << e.what() << "\n";
        return 1;
    }
}
