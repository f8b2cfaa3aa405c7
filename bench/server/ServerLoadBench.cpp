// Load on the game server from a second process: the benchmark starts jh_server on a free loopback
// port and its threads post logins and cloud saves over kept-alive connections.
// Reports requests per second and the 99th-percentile latency over all threads.
#include <benchmark/benchmark.h>

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/Md5.h"

extern char** environ;

namespace {

constexpr const char* kKey = "BenchKey";

// jh_server on a free port with a throw-away database, for the whole run.
class ServerProcess {
public:
    ServerProcess() {
        _dir = std::filesystem::temp_directory_path() / ("jh_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        const char* exe = std::getenv("JH_SERVER_EXE");
        std::string path = exe && *exe ? exe : JH_SERVER_EXE;
        std::vector<std::string> args{path, "--port", "0", "--db", (_dir / "bench.db").string(), "--upload-key", kKey};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        if (posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + path);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string line;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(fds[0]);
        port = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ~ServerProcess() {
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    int port = 0;

private:
    pid_t _pid = -1;
    std::filesystem::path _dir;
};

ServerProcess& Server() {
    static ServerProcess server;
    return server;
}

// A cloud-save body with a text of `bytes` bytes inside, signed for `openId`.
std::string CloudSaveBody(const std::string& openId, std::size_t bytes) {
    const std::string content = R"({"openId":")" + openId +
                                R"(","shengwang":20,"yuanbao":3,"jinqian":100,"menpaiName":")" +
                                std::string(bytes, 'x') + R"("})";
    const std::string token = platform::Md5HexUpper(content + "100" + "20" + "3" + openId + kKey);
    return platform::UrlEncodeForm({{"content", content}, {"open_id", openId}, {"jinqian", "100"},
                                    {"shengwang", "20"}, {"yuanbao", "3"}, {"token", token}, {"v1", "0"},
                                    {"v2", "0"}, {"v3", "0"}, {"v4", "0"}, {"v5", "0"}});
}

std::mutex gLatencyMutex;
std::vector<double> gLatencies;  // microseconds, all threads of the current run
int gFinished = 0;

void BM_LoginAndCloudSave(benchmark::State& state) {
    const int port = Server().port;
    const std::string openId = "bench" + std::to_string(state.thread_index());
    const std::string login =
        platform::UrlEncodeForm({{"open_id", openId}, {"union_id", "u"}, {"storo_name", "侠客"}});
    const std::string save = CloudSaveBody(openId, static_cast<std::size_t>(state.range(0)));
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> latencies;
    std::int64_t failures = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const bool isSave = (n++ % 2) == 1;
        const auto start = std::chrono::steady_clock::now();
        auto res = isSave ? client.Post("/Morvane/CloudSave", save, "application/x-www-form-urlencoded")
                          : client.Post("/Morvane/Login", login, "application/x-www-form-urlencoded");
        const auto end = std::chrono::steady_clock::now();
        if (!res || res->status != 200 || (isSave && res->body != "Success")) {
            if (failures++ == 0 && state.thread_index() == 0) {
                state.SetLabel(res ? std::to_string(res->status) + " " + res->body.substr(0, 60)
                                   : "error " + httplib::to_string(res.error()));
            }
        }
        latencies.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["req_per_s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    state.counters["failures"] = static_cast<double>(failures);
    double p99 = 0.0;
    {
        std::lock_guard lock(gLatencyMutex);
        gLatencies.insert(gLatencies.end(), latencies.begin(), latencies.end());
        // The last thread to finish reports the percentile over every thread's requests.
        if (++gFinished == state.threads()) {
            std::sort(gLatencies.begin(), gLatencies.end());
            if (!gLatencies.empty())
                p99 = gLatencies[static_cast<std::size_t>(0.99 * static_cast<double>(gLatencies.size() - 1))];
            gLatencies.clear();
            gFinished = 0;
        }
    }
    state.counters["p99_us"] = p99;  // counters are summed over threads; only one is non-zero
}

// 8 clients for 10 s, with a cloud save of about 8 KiB.
BENCHMARK(BM_LoginAndCloudSave)->Arg(8 << 10)->Threads(8)->MinTime(10.0)->UseRealTime();

}  // namespace
