// The save file against the runtime's own serializer: a small C# program (SaveInterop.cs, built here
// with mcs and run with mono) writes the test states with BinaryFormatter for our Load, and reads
// the files our Save writes. Both sides compare canonical dumps: every field by name, records
// numbered where first met so that shared records (the lineup) show.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

#include "bench/save/LargeSave.h"
#include "platform/nrbf/Binding.h"
#include "tests/save/SaveFixture.h"

namespace {

namespace nrbf = platform::nrbf;

// Runs `args` (no shell); answers its exit status, -1 when it could not run or was killed.
int RunProgram(const std::vector<std::string>& args) {
    std::vector<std::vector<char>> texts;
    for (const std::string& a : args) texts.emplace_back(a.c_str(), a.c_str() + a.size() + 1);
    std::vector<char*> argv;
    for (std::vector<char>& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The dump format of SaveInterop.cs, made from the object graph of our records.
class GraphDump {
public:
    static std::string Of(const std::shared_ptr<Save>& s) {
        GraphDump d;
        d.Value("save", nrbf::Value(SaveRecordBinder().ToGraph(s)));
        return d._text;
    }

private:
    static std::string Quote(const std::string& s) {
        std::string out = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
        return out + '"';
    }

    void Line(const std::string& path, const std::string& value) { _text += path + " = " + value + "\n"; }

    void Elements(const std::string& path, const char* kind, const std::vector<nrbf::Value>& values, std::size_t n) {
        Line(path, kind + std::string(" ") + std::to_string(n));
        for (std::size_t i = 0; i < n; ++i) Value(path + "[" + std::to_string(i) + "]", values[i]);
    }

    void Value(const std::string& path, const nrbf::Value& v) {
        if (std::holds_alternative<std::monostate>(v)) return Line(path, "null");
        if (const auto* b = std::get_if<bool>(&v)) return Line(path, *b ? "true" : "false");
        if (const auto* i = std::get_if<std::int32_t>(&v)) return Line(path, std::to_string(*i));
        if (const auto* s = std::get_if<std::string>(&v)) return Line(path, Quote(*s));
        const nrbf::ObjectPtr& o = std::get<nrbf::ObjectPtr>(v);
        if (o->kind != nrbf::Object::Kind::Instance) return Elements(path, "Array", o->values, o->values.size());
        switch (o->cls->role) {
        case nrbf::ClassRole::Enum: return Value(path, o->values[0]);
        case nrbf::ClassRole::List: {
            const auto& items = std::get<nrbf::ObjectPtr>(o->values[0]);
            return Elements(path, "List", items->values, static_cast<std::size_t>(std::get<std::int32_t>(o->values[1])));
        }
        case nrbf::ClassRole::Dictionary: {
            std::map<std::int32_t, nrbf::Value> entries;
            if (const auto* pairs = std::get_if<nrbf::ObjectPtr>(&o->values[3])) {
                for (const nrbf::Value& p : (*pairs)->values) {
                    const auto& pair = std::get<nrbf::ObjectPtr>(p);
                    entries.emplace(std::get<std::int32_t>(pair->values[0]), pair->values[1]);
                }
            }
            Line(path, "Dictionary " + std::to_string(entries.size()));
            for (const auto& [key, value] : entries) Value(path + "{" + std::to_string(key) + "}", value);
            return;
        }
        default: break;
        }
        auto [it, fresh] = _numbers.emplace(o.get(), _numbers.size() + 1);
        if (!fresh) return Line(path, "@" + std::to_string(it->second));
        Line(path, "#" + std::to_string(it->second) + " " + o->cls->name);
        std::vector<std::size_t> order(o->cls->members.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return o->cls->members[a].key < o->cls->members[b].key; });
        for (std::size_t i : order) Value(path + "." + o->cls->members[i].key, o->values[i]);
    }

    std::string _text;
    std::map<const nrbf::Object*, std::size_t> _numbers;
};

}  // namespace

class SaveInteropTest : public SaveTest {
protected:
    // Builds the C# program once for the whole suite.
    static void SetUpTestSuite() {
        _build = std::make_unique<TempDir>();
        _exe = (_build->Path() / "Jianghu.exe").string();
        _built = RunProgram({JH_MCS, "-nologo", "-out:" + _exe, std::string(JH_SOURCE_DIR) + "/tests/interop/SaveInterop.cs"}) == 0;
    }
    static void TearDownTestSuite() { _build.reset(); }

    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(_built) << "mcs could not build tests/interop/SaveInterop.cs";
    }

    // Runs the C# program with `args`; whether it succeeded.
    static bool Mono(std::vector<std::string> args) {
        args.insert(args.begin(), {JH_MONO, _exe});
        return RunProgram(args) == 0;
    }

    struct State {
        const char* name;  // as the C# program knows it
        std::function<std::shared_ptr<Save>()> build;
        // Whether the state keeps the game's rules on the test catalogues; the benchmark's large
        // state names items and arts of the shipped tables, which they lack, so its file is read by
        // the record reader alone.
        bool playable;
    };

    // The states both sides build, with the identities the C# program gives.
    static std::vector<State> States() {
        return {{"rich",
                 [] {
                     auto s = RichSave();
                     s->player->UnquieID = "rich-hero";
                     s->dizis[0]->UnquieID = "rich-disciple-1";
                     s->dizis[1]->UnquieID = "rich-disciple-2";
                     return s;
                 },
                 true},
                {"fresh",
                 [] {
                     GameManager::Instance().OpenId = "open-fresh";
                     auto s = SaveManager::Instance().CreateNewSave(CreatePlayerData{"萧峰", Gender::男, 2}, "");
                     s->player->UnquieID = "fresh-hero";
                     return s;
                 },
                 true},
                {"large", [] { return bench_save::LargeSave(); }, false}};
    }

    static std::unique_ptr<TempDir> _build;
    static std::string _exe;
    static bool _built;
};

std::unique_ptr<TempDir> SaveInteropTest::_build;
std::string SaveInteropTest::_exe;
bool SaveInteropTest::_built = false;

TEST_F(SaveInteropTest, FilesOfTheRuntimeSerializerLoadAsTheirState) {
    for (const State& state : States()) {
        SCOPED_TRACE(state.name);
        const std::shared_ptr<Save> expected = state.build();
        const std::string file = (tmp.Path() / (std::string(state.name) + ".bin")).string();
        ASSERT_TRUE(Mono({"write", state.name, file}));
        const std::string bytes = ReadFile(file).value();
        folder->WriteAtomic("System.data", bytes);
        const std::shared_ptr<Save> loaded = state.playable ? Saves().Load() : SaveRecordBinder().Decode<Save>(bytes, "Save");
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(GraphDump::Of(loaded), GraphDump::Of(expected));
        EXPECT_EQ(Canon(*loaded), Canon(*expected));
        if (std::string(state.name) == "rich") ExpectRichShape(*loaded);
        EXPECT_EQ(loaded->zhenfaRoles[4].get(), loaded->player.get());
    }
}

TEST_F(SaveInteropTest, OurFilesReadInTheRuntimeSerializerAsTheirState) {
    for (const State& state : States()) {
        SCOPED_TRACE(state.name);
        GameManager::Instance().save = state.build();
        if (state.playable) {
            ASSERT_TRUE(Saves().Save());
        } else {
            // Save checks the state against the test catalogues first; the encoder alone writes it.
            folder->WriteAtomic("System.data", SaveManager::SerializeSave(*GameManager::Instance().save));
        }
        const std::string dump = (tmp.Path() / (std::string(state.name) + ".dump")).string();
        ASSERT_TRUE(Mono({"dump", Saves().SaveFilePath().string(), dump}));
        EXPECT_EQ(ReadFile(dump).value_or(""), GraphDump::Of(GameManager::Instance().save));
    }
}
