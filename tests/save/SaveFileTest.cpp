#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <set>
#include <cstdio>
#include <string_view>

#include "bench/save/LargeSave.h"
#include "model/SaveCheck.h"
#include "platform/nrbf/Binding.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "tests/save/SaveFixture.h"

namespace {

// Set in a child process to die at the moment a finished temporary file is renamed into place.
std::atomic<bool> g_killAtRename{false};
// Set to make the renaming of a finished temporary file into place fail.
std::atomic<bool> g_failRename{false};

}  // namespace

// Stands in for the C library's rename in this test program: the kill test uses it to stop the
// process between writing the temporary file and replacing the save file.
extern "C" int rename(const char* from, const char* to) {
    if (g_killAtRename.load() && std::string_view(to).ends_with("/System.data")) std::raise(SIGKILL);
    if (g_failRename.load() && std::string_view(to).ends_with("/System.data")) {
        errno = EIO;
        return -1;
    }
    using RenameFn = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

TEST_F(SaveTest, NoFileMeansNoSave) {
    EXPECT_EQ(Saves().Load(), nullptr);
    EXPECT_FALSE(Saves().HasSave());
    EXPECT_FALSE(Saves().GetJsonSave().has_value());
    Saves().DeleteSaveFile();
    Saves().Delete();
    EXPECT_FALSE(Saves().HasSave());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Saves().SaveFilePath().filename(), "System.data");
}

TEST_F(SaveTest, NewSaveComesBackWithThePlayerInTheCentre) {
    GameManager::Instance().OpenId = "open-7";
    GameManager::Instance().CreateNewSave(CreatePlayerData{"萧峰", Gender::男, 2});
    ASSERT_TRUE(Saves().HasSave());
    auto loaded = Saves().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->openId, "open-7");
    EXPECT_EQ(loaded->player->RoleName, "萧峰");
    EXPECT_EQ(loaded->zhenfaRoles[4].get(), loaded->player.get());
    EXPECT_EQ(std::count(loaded->zhenfaRoles.begin(), loaded->zhenfaRoles.end(), nullptr), 8);
    EXPECT_EQ(loaded->juexingTalentIds, std::vector<int>{2});
    EXPECT_TRUE(loaded->dizis.empty());
    EXPECT_TRUE(loaded->items.empty());
    EXPECT_TRUE(loaded->customReleaseDatas.empty());
    EXPECT_EQ(loaded->jinqian, 0);
}

TEST_F(SaveTest, RichStateRoundTripsThroughTheFile) {
    auto rich = RichSave();
    GameManager::Instance().save = rich;
    ASSERT_TRUE(Saves().Save());
    auto loaded = Saves().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Canon(*loaded), Canon(*rich));
    ExpectRichShape(*loaded);

    // A disciple found by identity in the lineup can be dismissed by identity.
    auto d = loaded->dizis[0];
    std::erase(loaded->dizis, d);
    for (auto& cell : loaded->zhenfaRoles) {
        if (cell == d) cell.reset();
    }
    EXPECT_EQ(loaded->zhenfaRoles[0], nullptr);
    EXPECT_EQ(loaded->zhenfaRoles[4].get(), loaded->player.get());
}

TEST_F(SaveTest, FileHoldsTheStandardStream) {
    GameManager::Instance().save = RichSave();
    ASSERT_TRUE(Saves().Save());
    const std::string bytes = folder->Read("System.data").value();
    const std::string game = "Jianghu, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string core = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    for (const std::string& text : {game, std::string("Save"), std::string("Player"), std::string("Dizi"),
                                    std::string("EquipItem"), "System.Collections.Generic.List`1[[Item, " + game + "]]",
                                    "System.Collections.Generic.Dictionary`2[[System.Int32, " + core + "],[WuxueData, " + game + "]]",
                                    std::string("_items"), std::string("_size"), std::string("_version"),
                                    std::string("value__"), std::string("KeyValuePairs")}) {
        EXPECT_NE(bytes.find(text), std::string::npos) << text;
    }
    // Inherited fields by their plain names (UnquieID of Role, itemId of Item).
    for (const char* text : {"Role+", "Item+", "WuxueData+", "System.Version"}) {
        EXPECT_EQ(bytes.find(text), std::string::npos) << text;
    }
    EXPECT_NE(bytes.find("\x08UnquieID"), std::string::npos);

    // The file is written and read straight from the records; the generic object graph gives the
    // same bytes and the same state.
    auto& binder = SaveRecordBinder();
    EXPECT_EQ(platform::nrbf::Write(binder.GetSchema(), binder.ToGraph(GameManager::Instance().save)), bytes);
    auto viaGraph = binder.FromGraph<Save>(platform::nrbf::Read(binder.GetSchema(), bytes, "Save"));
    ASSERT_TRUE(viaGraph);
    EXPECT_EQ(Canon(*viaGraph), Canon(*SaveManager::DeserializeSave(bytes)));
}

TEST_F(SaveTest, StoredFilesLoadAndWriteBackInTheCurrentForm) {
    // Files of earlier builds (short names, "Role+UnquieID") and files of the runtime's own
    // serializer: each loads, and writing it again gives a file that loads as the same state and
    // writes back byte for byte.
    for (const char* name : {"rich.bin", "new.bin", "rich-net.bin", "new-net.bin"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadFile(std::string(JH_SOURCE_DIR) + "/fuzz/corpus/save/" + name).value();
        const std::shared_ptr<Save> stored = SaveManager::DeserializeSave(bytes);
        ASSERT_TRUE(stored);
        if (std::string_view(name).starts_with("rich")) ExpectRichShape(*stored);
        const std::string current = SaveManager::SerializeSave(*stored);
        const std::shared_ptr<Save> again = SaveManager::DeserializeSave(current);
        EXPECT_EQ(Canon(*again), Canon(*stored));
        EXPECT_EQ(SaveManager::SerializeSave(*again), current);
    }
}

TEST_F(SaveTest, ADictionaryCutShortIsADamagedFile) {
    // The three player-made moves of the rich state, their entry array cut to two: with the third
    // entry left in place, and with it taken out. Either way the file is damaged, not a state
    // with one art less.
    GameManager::Instance().save = RichSave();
    const std::string bytes = SaveManager::SerializeSave(*GameManager::Instance().save);
    const std::string pairs = SaveRecordBinder().GetSchema().Get("System.Collections.Generic.KeyValuePair`2[[System.Int32],[WuxueData]]").name;
    // A single-dimension array of three, of the system class of the pairs (its length in two bytes).
    const std::string head = std::string("\x00\x01\x00\x00\x00\x03\x00\x00\x00\x03", 10) +
                             static_cast<char>(0x80 | (pairs.size() & 0x7F)) + static_cast<char>(pairs.size() >> 7) + pairs;
    const std::size_t at = bytes.find(head);
    ASSERT_NE(at, std::string::npos);
    std::string lengthOnly = bytes;
    lengthOnly[at + 5] = 2;
    // The third entry: the pair record (record type, its number, its class), key 100002, reference.
    const std::string key = std::string("\xA2\x86\x01\x00\x09", 5);
    const std::size_t third = bytes.find(key, at);
    ASSERT_NE(third, std::string::npos);
    std::string entryGone = lengthOnly;
    entryGone.erase(third - 9, 9 + 4 + 5);
    ASSERT_NO_THROW(SaveManager::DeserializeSave(bytes));
    for (const std::string& cut : {lengthOnly, entryGone}) {
        EXPECT_THROW(SaveManager::DeserializeSave(cut), GameError);
    }
}

TEST_F(SaveTest, EveryCutOfTheFileIsRejectedCleanly) {
    GameManager::Instance().save = RichSave();
    const std::string bytes = SaveManager::SerializeSave(*GameManager::Instance().save);
    for (std::size_t n = 0; n < bytes.size(); n += 13) {
        EXPECT_THROW(SaveManager::DeserializeSave(std::string_view(bytes).substr(0, n)), GameError) << n;
    }
}

TEST_F(SaveTest, FailedWriteAnswersFalseWithAToastAndKeepsTheOldFile) {
    GameManager::Instance().save = RichSave();
    ASSERT_TRUE(Saves().Save());
    const std::string before = folder->Read("System.data").value();
    // A data folder whose directory vanished cannot take the temporary file.
    auto gone = std::make_shared<platform::DataFolder>(tmp.Path() / "gone");
    std::filesystem::remove_all(tmp.Path() / "gone");
    Saves().SetDataFolder(gone);
    GameManager::Instance().save->jinqian = 5;
    EXPECT_FALSE(Saves().Save());
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Error);
    EXPECT_EQ(messages[0].text, "存档失败");
    Saves().SetDataFolder(folder);
    EXPECT_EQ(folder->Read("System.data").value(), before);
    GameManager::Instance().save.reset();
    EXPECT_FALSE(Saves().Save());
}

TEST_F(SaveTest, DamagedFileFallsBackToTheBackup) {
    auto rich = RichSave();
    GameManager::Instance().save = rich;
    ASSERT_TRUE(Saves().Save());
    const std::string first = Canon(*rich);
    rich->jinqian = 999;
    ASSERT_TRUE(Saves().Save());  // the first file is now the backup
    folder->WriteAtomic("System.data", "garbage");
    auto loaded = Saves().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Canon(*loaded), first);
    EXPECT_TRUE(Messages().empty());
    const auto copies = Copies("damaged");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(folder->Read(copies[0]).value(), "garbage");
    // The restored file is the save file again.
    ASSERT_TRUE(Saves().Load());
}

TEST_F(SaveTest, ABackupThatCannotBePutBackIsStillTheGameAndStaysTheBackup) {
    auto rich = RichSave();
    GameManager::Instance().save = rich;
    ASSERT_TRUE(Saves().Save());
    const std::string first = Canon(*rich);
    const std::string backupBytes = folder->Read("System.data").value();
    rich->jinqian = 999;
    ASSERT_TRUE(Saves().Save());
    folder->WriteAtomic("System.data", "garbage");
    g_failRename = true;
    auto loaded = Saves().Load();
    g_failRename = false;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Canon(*loaded), first);
    EXPECT_TRUE(Messages().empty());  // no new-game dialog
    EXPECT_EQ(folder->Read("System.data.bak").value(), backupBytes);
    // The next save puts the file back and keeps the good backup.
    GameManager::Instance().save = loaded;
    ASSERT_TRUE(Saves().Save());
    EXPECT_EQ(folder->Read("System.data.bak").value(), backupBytes);
    ASSERT_TRUE(Saves().Load());
}

TEST_F(SaveTest, DamagedFileWithoutBackupIsMovedAsideAndThePlayerTold) {
    folder->WriteAtomic("System.data", std::string("\x00\x01\x00\x00\x00", 5));
    EXPECT_EQ(Saves().Load(), nullptr);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, WindowManager::MessageKind::Dialog);
    const auto copies = Copies("damaged");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(messages[0].text, "存档文件已损坏，无法读取，已另存为 " + copies[0] + "。将开始新的游戏。");
    EXPECT_FALSE(Saves().HasSave());
    // The new game's first save does not touch the damaged file.
    GameManager::Instance().CreateNewSave(CreatePlayerData{"萧峰", Gender::男, 1});
    EXPECT_TRUE(Saves().HasSave());
    EXPECT_EQ(folder->Read(copies[0]).value(), std::string("\x00\x01\x00\x00\x00", 5));
}

TEST_F(SaveTest, EveryRefusedFileIsKeptAndNoCopyOverwritesAnother) {
    // Two refusals in a row (the same second, as like as not), then a third after a new game.
    const std::vector<std::string> files = {"first damaged file", "second damaged file", "third damaged file"};
    for (const std::string& bytes : files) {
        folder->WriteAtomic("System.data", bytes);
        EXPECT_EQ(Saves().Load(), nullptr);
        Messages();
    }
    const auto copies = Copies("damaged");
    ASSERT_EQ(copies.size(), 3u);
    std::set<std::string> kept;
    for (const auto& name : copies) kept.insert(folder->Read(name).value());
    EXPECT_EQ(kept, std::set<std::string>(files.begin(), files.end()));
}

TEST_F(SaveTest, ARestartKeepsTheLastSaveAsADatedCopy) {
    GameManager::Instance().save = RichSave();
    ASSERT_TRUE(Saves().Save());
    ASSERT_TRUE(Saves().Save());
    ASSERT_TRUE(folder->Exists("System.data.bak"));
    const std::string last = folder->Read("System.data").value();
    Saves().DeleteSaveFile();
    EXPECT_FALSE(Saves().HasSave());
    EXPECT_FALSE(folder->Exists("System.data.bak"));
    EXPECT_EQ(Saves().Load(), nullptr);
    // A second restart of the next game keeps its own copy beside the first.
    GameManager::Instance().CreateNewSave(CreatePlayerData{"萧峰", Gender::男, 1});
    Saves().Delete();
    const auto copies = Copies("reset");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(std::count_if(copies.begin(), copies.end(), [&](const auto& n) { return folder->Read(n).value() == last; }), 1);
    EXPECT_FALSE(Saves().HasSave());
}

TEST_F(SaveTest, KillDuringSaveLeavesThePreviousSaveReadable) {
    auto rich = RichSave();
    GameManager::Instance().save = rich;
    ASSERT_TRUE(Saves().Save());
    const std::string before = Canon(*rich);
    GTEST_FLAG_SET(death_test_style, "fast");  // the child works in this test's data folder
    EXPECT_EXIT(
        {
            GameManager::Instance().save->jinqian = 1;
            g_killAtRename = true;
            SaveManager::Instance().Save();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The child died with its finished temporary file not yet renamed.
    bool leftTemp = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder->Root())) {
        leftTemp = leftTemp || entry.path().filename().string().rfind(".System.data.", 0) == 0;
    }
    EXPECT_TRUE(leftTemp);
    auto loaded = Saves().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Canon(*loaded), before);
    // The next start clears the dead run's temporary file away.
    for (const auto& entry : std::filesystem::directory_iterator(folder->Root()))
        EXPECT_NE(entry.path().filename().string().rfind(".System.data.", 0), 0u) << entry.path();
}

TEST_F(SaveTest, GraphsTheRulesCannotUseAreRejected) {
    const std::vector<std::pair<const char*, std::function<void(Save&)>>> cases = {
        {"no player", [](Save& s) { s.player.reset(); }},
        {"null disciple", [](Save& s) { s.dizis.push_back(nullptr); }},
        {"null bag entry", [](Save& s) { s.items.insert(s.items.begin() + 2, nullptr); }},
        {"null learned art", [](Save& s) { s.dizis[0]->Xinfas.push_back(nullptr); }},
        {"null player-made art", [](Save& s) { s.customXinfaDatas[100004] = nullptr; }},
        {"stranger in the lineup", [](Save& s) { s.zhenfaRoles[1] = Disciple("路人", 1002); }},
        {"role in two cells", [](Save& s) { s.zhenfaRoles[2] = s.player; }},
    };
    for (const auto& [name, spoil] : cases) {
        auto s = RichSave();
        spoil(*s);
        EXPECT_THROW(SaveManager::DeserializeSave(SaveManager::SerializeSave(*s)), GameError) << name;
    }
}

// The save benchmarks time the load of their large state: on the shipped tables it must be a state
// the game takes, or they would time a refusal.
TEST_F(SaveTest, TheBenchmarksLargeStateLoadsOnTheShippedTables) {
    HoloUtils::SetTextLoader([](const std::string& path) { return ReadFile(std::string(JH_RESOURCES_DIR) + "/" + path + ".csv"); });
    TalentManager::Instance().Init();
    ItemManager::Instance().Init();
    WuxueManager::Instance().Init();
    RoleManager::Instance().Init();
    const auto large = bench_save::LargeSave();
    EXPECT_EQ(CheckSaveRules(*large), "");
    const auto loaded = SaveManager::DeserializeSave(SaveManager::SerializeSave(*large));
    EXPECT_EQ(Canon(*loaded), Canon(*large));
}

TEST_F(SaveTest, AFileThatCannotStartGivesWayToTheBackup) {
    auto rich = RichSave();
    GameManager::Instance().save = rich;
    ASSERT_TRUE(Saves().Save());
    const std::string first = Canon(*rich);
    // A readable file whose player-made art takes a table art's number: the catalogue could not
    // take it when the game starts.
    auto art = rich->customReleaseDatas.at(100000);
    rich->customReleaseDatas.erase(100000);
    art->wuxueId = 1001;
    rich->customReleaseDatas.emplace(1001, art);
    // Save does not write it (the file stays the last good one) ...
    EXPECT_FALSE(Saves().Save());
    EXPECT_EQ(Messages(), (std::vector<WindowManager::Message>{{WindowManager::MessageKind::Error, kNotSavedToast}}));
    ASSERT_EQ(Canon(*Saves().Load()), first);
    // ... but a file may hold it all the same (an earlier build, a copy from elsewhere), with the
    // last good one as its backup.
    folder->WriteAtomic("System.data.bak", folder->Read("System.data").value());
    WriteFile(*rich);
    auto loaded = Saves().Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Canon(*loaded), first);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Copies("damaged").size(), 1u);
    EXPECT_NO_THROW(WuxueManager::Instance().LoadCustomWuxueData(*loaded));
}

TEST_F(SaveTest, AFolderUnderTheFileNameIsTreatedAsADamagedFile) {
    for (const bool withBackup : {false, true}) {
        std::filesystem::remove_all(folder->Root());
        std::filesystem::create_directories(folder->Root() / "System.data");
        std::ofstream(folder->Root() / "System.data" / "inside") << "x";
        if (withBackup) {
            GameManager::Instance().save = RichSave();
            folder->WriteAtomic("System.data.bak", SaveManager::SerializeSave(*GameManager::Instance().save));
        }
        Messages();
        auto loaded = Saves().Load();
        EXPECT_EQ(loaded != nullptr, withBackup);
        EXPECT_EQ(Messages().size(), withBackup ? 0u : 1u);
        const auto copies = Copies("damaged");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder->Root() / copies[0] / "inside"));
        std::filesystem::remove_all(folder->Root() / copies[0]);
        // The game can be saved again.
        GameManager::Instance().CreateNewSave(CreatePlayerData{"萧峰", Gender::男, 1});
        EXPECT_TRUE(Saves().HasSave()) << withBackup;
        ASSERT_TRUE(Saves().Load()) << withBackup;
    }
    // A second folder goes aside beside the first.
    std::filesystem::remove(folder->Root() / "System.data");
    std::filesystem::remove(folder->Root() / "System.data.bak");
    std::filesystem::create_directories(folder->Root() / "System.data");
    EXPECT_EQ(Saves().Load(), nullptr);
    std::filesystem::create_directories(folder->Root() / "System.data");
    EXPECT_EQ(Saves().Load(), nullptr);
    const auto copies = Copies("damaged");
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& name : copies) EXPECT_TRUE(std::filesystem::is_directory(folder->Root() / name));
    EXPECT_FALSE(std::filesystem::exists(folder->Root() / "System.data"));
}
