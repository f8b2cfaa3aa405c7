// The jh_server executable itself: its command line, admin subcommands and shutdown.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HttpClient.h"
#include "tests/platform/TempDir.h"

// POSIX leaves it to the program to declare this; it is passed on so that the child gets the same
// environment as the test.
extern char** environ;

namespace {

// Runs jh_server with `args` to its end; answers (exit status, stdout).
std::pair<int, std::string> RunToEnd(const std::vector<std::string>& args) {
    std::string command = JH_SERVER_EXE;
    // Gift lists contain & and $, which the shell would interpret outside single quotes. An
    // argument must therefore not contain a single quote itself.
    for (const auto& a : args) command += " '" + a + "'";
    // Error output is merged in, so tests can look for refusal messages in the returned text.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = ::pclose(pipe);
    // -1 means that the process did not exit normally, for example when killed by a signal; real
    // exit codes are 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A running jh_server on a free port, ended with SIGTERM.
class ServerProcess {
public:
    // Returns only after the server has printed its port, so a test can send requests at once. The
    // arguments are taken by value because the program name is put in front and the spawn call
    // needs writable strings.
    explicit ServerProcess(std::vector<std::string> args) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, stdout becomes the write end of the pipe, and the read end is closed
        // because only the parent reads.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        args.insert(args.begin(), JH_SERVER_EXE);
        std::vector<char*> argv;
        // These pointers refer into the strings of args, so args must not change between here and
        // the spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&_pid, JH_SERVER_EXE, &actions, nullptr, argv.data(), environ);
        // The parent then closes its own write end, so if the child dies early the read loop below
        // sees the end of the pipe instead of waiting forever.
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) throw std::runtime_error("posix_spawn failed");
        // The first line names the bound port.
        std::string line;
        // Reading byte by byte stops exactly at the newline, and each read blocks until the server
        // has written something.
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(fds[0]);
        const auto colon = line.rfind(':');
        if (line.find("listening on 127.0.0.1:") == std::string::npos || colon == std::string::npos)
            throw std::runtime_error("unexpected first line: " + line);
        port = std::stoi(line.substr(colon + 1));
    }
    // Covers tests that end before calling Stop; after an explicit Stop the pid is -1 and nothing
    // more is sent.
    ~ServerProcess() {
        if (_pid > 0) Stop();
    }
    // Sends SIGTERM and answers the exit status.
    int Stop() {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        // Once waited for, the pid may be given to another process, so it is forgotten to keep the
        // destructor from signalling it.
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int port = 0;

private:
    pid_t _pid = -1;
};

// Uses a new client for each call and returns only when the request has finished, so calls made in
// a row reach the server in that order.
std::pair<std::string, std::string> Post(int port, const std::string& path, const platform::FormFields& form) {
    platform::CurlHttpClient http(std::chrono::seconds(5));
    std::pair<std::string, std::string> result{"<no callback>", ""};
    http.PostForm("http://127.0.0.1:" + std::to_string(port) + path, form,
                  [&](const std::string& e, const std::string& b) { result = {e, b}; });
    http.RunUntilIdle(std::chrono::seconds(10));
    return result;
}

TEST(JhServerExecutable, AdminCommandsShapeWhatTheServerAnswers) {
    TempDir tmp;
    const std::string db = (tmp.Path() / "s.db").string();
    // The commands write to the database file before the server opens it, and the replies further
    // down must show what they stored.
    EXPECT_EQ(RunToEnd({"set-vip", "--db", db, "acc1", "1", "0", "1", "0", "1"}).first, 0);
    EXPECT_EQ(RunToEnd({"set-version", "--db", db, "3"}).first, 0);
    EXPECT_EQ(RunToEnd({"add-code", "--db", db, "HAO", "3&0&50"}).first, 0);
    // Only codes the game grants whole are stored, judged by the game's item table.
    for (const char* bad : {"3&0", "2&0&-1000", "1&20013&0", "1&20001&10000", "9&0&1", "0&7&1", "1&30001&1",
                            "1&60001&1", "1&99999&1"})
        EXPECT_EQ(RunToEnd({"add-code", "--db", db, "BAD", bad}).first, 2) << bad;
    // The first entry is fine, so the message has to name the second one, quote it and give the
    // limit it breaks.
    const auto refused = RunToEnd({"add-code", "--db", db, "BAD", "2&0&5$1&20001&10000"});
    EXPECT_NE(refused.second.find("entry 2 \"1&20001&10000\": more than 9999"), std::string::npos) << refused.second;
    // 9999 is still allowed, which fixes the limit from the other side.
    EXPECT_EQ(RunToEnd({"add-code", "--db", db, "ITEMS", "1&20001&9999$1&70001&1"}).first, 0);
    // Another tables folder is read when named, and one without an item table is an error.
    const std::filesystem::path tables = tmp.Path() / "tables";
    std::filesystem::create_directories(tables);
    // This table lists item 20001 with type 0. The item was accepted from the default table just
    // above, so exit status 2 here shows that the named folder was read instead.
    std::ofstream(tables / "Item.csv") << "ItemId,ItemName,ItemType\n20001,x,0\n";
    EXPECT_EQ(RunToEnd({"add-code", "--db", db, "--tables", tables.string(), "EQ", "1&20001&1"}).first, 2);
    // Status 1 marks a failure to read the tables and status 2 a refused argument. The list itself
    // names no item, yet the missing table still stops the command.
    EXPECT_EQ(RunToEnd({"add-code", "--db", db, "--tables", (tmp.Path() / "none").string(), "X", "2&0&1"}).first, 1);
    EXPECT_EQ(RunToEnd({"add-support-code", "--db", db, "S1"}).first, 0);

    // Port 0 lets the system pick a free port, and a fault is given as path=fault.
    ServerProcess server({"--port", "0", "--db", db, "--fault", "/Common/Time=status:502"});
    EXPECT_EQ(Post(server.port, "/Morvane/Login", {{"open_id", "acc1"}, {"union_id", "u"}, {"storo_name", "n"}}),
              std::make_pair(std::string(), std::string("200#1#0#1#0#1")));
    EXPECT_EQ(Post(server.port, "/Morvane/VersionCode", {}).second, "3");
    EXPECT_EQ(Post(server.port, "/Morvane/Code", {{"open_id", "acc1"}, {"code", "HAO"}}).second, "200#3&0&50");
    // The refused add-code calls stored nothing under this name, so the server does not know it.
    EXPECT_EQ(Post(server.port, "/Morvane/Code", {{"open_id", "acc1"}, {"code", "BAD"}}).second.substr(0, 4), "404#");
    EXPECT_EQ(Post(server.port, "/Morvane/Code", {{"open_id", "acc1"}, {"code", "ITEMS"}}).second,
              "200#1&20001&9999$1&70001&1");
    EXPECT_NE(Post(server.port, "/Common/Time", {}).first.find("502"), std::string::npos);
    EXPECT_EQ(
        Post(server.port, "/Morvane/ErrorSaveUpload", {{"open_id", "acc1"}, {"code", "S1"}, {"content", "{}"}}).first,
        "");

    // Admin commands work beside the running server.
    const auto listed = RunToEnd({"list-uploads", "--db", db});
    EXPECT_EQ(listed.first, 0);
    EXPECT_NE(listed.second.find("acc1\tS1"), std::string::npos) << listed.second;
    // Exit status 0 means that the server handled SIGTERM and ended by itself; a process killed by
    // the signal would give -1.
    EXPECT_EQ(server.Stop(), 0);
}

TEST(JhServerExecutable, ABusyPortIsNamedAndNeverBoundTwice) {
    TempDir tmp;
    // Each server has its own database, so the port is the only thing they can clash over.
    ServerProcess first({"--port", "0", "--db", (tmp.Path() / "a.db").string()});
    const std::string port = std::to_string(first.port);
    const auto [status, out] = RunToEnd({"--port", port, "--db", (tmp.Path() / "b.db").string()});
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("cannot listen on 127.0.0.1:" + port + ": the port is in use"), std::string::npos) << out;
    // The line announcing the port must not appear when binding failed, because a starter such as
    // ServerProcess takes it as the sign that the server is ready.
    EXPECT_EQ(out.find("listening"), std::string::npos) << out;
    // The first server still answers every request itself.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Post(first.port, "/Morvane/VersionCode", {}).first, "") << i;
    EXPECT_EQ(first.Stop(), 0);
}

TEST(JhServerExecutable, RefusesBadCommandLines) {
    // Status 2 stands for a command line that cannot be used: no arguments, a port above 65535, no
    // database, an unknown fault, or set-vip without its five flags.
    EXPECT_EQ(RunToEnd({}).first, 2);
    EXPECT_EQ(RunToEnd({"--port", "80000", "--db", "/tmp/x.db"}).first, 2);
    EXPECT_EQ(RunToEnd({"--port", "0"}).first, 2);
    EXPECT_EQ(RunToEnd({"--port", "0", "--db", "/tmp/x.db", "--fault", "/a=slow"}).first, 2);
    EXPECT_EQ(RunToEnd({"set-vip", "--db", "/tmp/x.db", "acc1"}).first, 2);
}

}  // namespace
