#include "model/SaveManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <unordered_set>

#include "core/GameError.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "model/GameManager.h"
#include "model/HashUtils.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/SaveCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "platform/DataFolder.h"
#include "platform/PlatformError.h"
#include "platform/Settings.h"
#include "platform/nrbf/Binding.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace nrbf = platform::nrbf;
namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kDamagedTag = "damaged";
constexpr const char* kResetTag = "reset";
constexpr int kCustomStart = 100000;

void Log(const std::string& line) { engine::Debug::LogWarning("save: " + line); }

// The rule repairs made to a loaded state, each kind once.
// Runs `check`, which answers a fault ("" when sound; a throw is a fault too). On a fault logs
// it, tells the player the cloud save was not loaded and answers false.
template <typename Check>
bool CloudSavePasses(Check check) {
    std::string why;
    try {
        why = check();
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (why.empty()) return true;
    Log("cloud save rejected: " + why);
    WindowManager::Instance().Error("云存档数据无效，未加载");
    return false;
}

void LogRepairs(const std::string& source, const std::vector<std::string>& repairs) {
    for (const std::string& line : repairs) Log(source + " repaired: " + line);
}

// "YYYYMMDD-HHMMSS" of now, in UTC.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves `name` aside to "<name>.<tag>-<timestamp>" (with "-2", "-3" ... when that is taken, so no
// earlier copy is ever overwritten) and answers the new name; "" when it could not be moved.
std::string KeepAside(const platform::DataFolder& folder, const std::string& name, const std::string& tag) {
    const std::string stem = name + "." + tag + "-" + Timestamp();
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = n == 1 ? stem : stem + "-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(folder.PathOf(aside), ec))) continue;
        fs::rename(folder.PathOf(name), folder.PathOf(aside), ec);
        if (ec) {
            Log("cannot move " + name + " aside: " + ec.message());
            return "";
        }
        return aside;
    }
    Log("cannot move " + name + " aside: every name for the copy is taken");
    return "";
}

// A copy of an item that may be absent: an item record with item ID 0 stands for "none".
std::shared_ptr<EquipItem> SlotItem(const std::shared_ptr<EquipItem>& item) {
    if (!item || item->itemId == 0) return nullptr;
    for (auto& slot : item->slots) {
        if (slot && slot->itemId == 0) slot.reset();
    }
    return item;
}

// The cloud form's item of one bag entry, with its empty sockets made empty again.
std::shared_ptr<Item> BagItem(std::shared_ptr<Item> item) {
    if (auto equip = ItemAs<EquipItem>(item)) {
        for (auto& slot : equip->slots) {
            if (slot && slot->itemId == 0) slot.reset();
        }
    }
    return item;
}

// A player-made art as the game makes it: no level-up table, and an inner-art level without
// passives is an absent level.
void NormaliseCustomWuxue(const std::shared_ptr<WuxueData>& data) {
    if (data && data->wuxueLevelUpStages && data->wuxueLevelUpStages->empty()) data->wuxueLevelUpStages.reset();
    if (auto xinfa = std::dynamic_pointer_cast<XinfaWuxueData>(data)) {
        for (auto& effect : xinfa->xinfaWuxueEffects) {
            if (effect && effect->Passives.empty()) effect.reset();
        }
    }
}

void CopyRole(const Role& from, Role& to) {
    to.UnquieID = from.UnquieID;
    to.RoleName = from.RoleName;
    to.Gender = from.Gender;
    to.Level = from.Level;
    to.Experience = from.Experience;
    to.TalentId = from.TalentId;
    to.TalentId2 = from.TalentId2;
    to.TalentId3 = from.TalentId3;
    to.TalentId4 = from.TalentId4;
    to.Wuqi = SlotItem(from.Wuqi);
    to.Hujian = SlotItem(from.Hujian);
    to.Fangju = SlotItem(from.Fangju);
    to.Yaodai = SlotItem(from.Yaodai);
    to.Xiezi = SlotItem(from.Xiezi);
    to.Jiezi = SlotItem(from.Jiezi);
    to.Yupei = SlotItem(from.Yupei);
    to.Xianglian = SlotItem(from.Xianglian);
    to.Wuxues = from.Wuxues;
    to.Xinfas = from.Xinfas;
    // The current inner art is one of the learned inner arts, the very entry.
    to.CurrentXinfa = nullptr;
    if (from.CurrentXinfa && from.CurrentXinfa->wuxueId != 0) {
        for (const auto& x : to.Xinfas) {
            if (x && x->wuxueId == from.CurrentXinfa->wuxueId) {
                to.CurrentXinfa = x;
                break;
            }
        }
    }
    to.Release = from.Release;
    to.RecoverRelease = from.RecoverRelease;
    to.RecoverStrategy = from.RecoverStrategy;
    to.liliang = from.liliang;
    to.tipo = from.tipo;
    to.neigong = from.neigong;
    to.zhenqi = from.zhenqi;
    to.shenfa = from.shenfa;
    to.qinggong = from.qinggong;
    to.qianneng = from.qianneng;
}

template <typename Entry>
void PutEntries(const std::vector<Entry>& entries, std::vector<std::shared_ptr<Item>>& bag) {
    for (const Entry& e : entries) bag.at(static_cast<std::size_t>(e.index)) = BagItem(e.item);
}

// How many entries the cloud form's bag lists hold together.
std::size_t CloudBagSize(const JsonSave& json) {
    std::size_t size = 0;
    ForEachCloudBagList(json, [&](const auto& list) { size += list.size(); });
    return size;
}

// Checks the positions of one list of bag entries. (An item the tables do not have, or not of
// the list's kind, is left out by the repair of the converted state.)
template <typename Entry>
std::string CheckEntries(const std::vector<Entry>& entries, std::vector<int>& seen) {
    for (const Entry& e : entries) {
        if (e.index < 0 || static_cast<std::size_t>(e.index) >= seen.size()) return "bag position " + std::to_string(e.index) + " outside the bag";
        if (seen[static_cast<std::size_t>(e.index)]++ != 0) return "bag position " + std::to_string(e.index) + " twice";
        if (!e.item) return "bag entry without item";
    }
    return "";
}

// The shape the rules rely on: a player, no null entries in the lists, lineup cells that are the
// player or disciples (each once). Throws GameError otherwise.
void CheckLoadedSave(const ::Save& s) {
    auto fail = [](const std::string& what) { throw GameError("save graph: " + what); };
    if (!s.player) fail("no player");
    std::vector<const Role*> roles = {s.player.get()};
    for (const auto& d : s.dizis) {
        if (!d) fail("null disciple");
        roles.push_back(d.get());
    }
    for (const Role* r : roles) {
        for (const auto* list : {&r->Wuxues, &r->Xinfas}) {
            if (std::find(list->begin(), list->end(), nullptr) != list->end()) fail("null learned art");
        }
    }
    if (std::find(s.items.begin(), s.items.end(), nullptr) != s.items.end()) fail("null bag entry");
    for (const auto* map : {&s.customReleaseDatas, &s.customXinfaDatas}) {
        for (const auto& [id, data] : *map) {
            if (!data) fail("null player-made art " + std::to_string(id));
        }
    }
    std::set<const Role*> placed;
    for (const auto& cell : s.zhenfaRoles) {
        if (!cell) continue;
        if (std::find(roles.begin(), roles.end(), cell.get()) == roles.end()) fail("lineup cell holds a stranger");
        if (!placed.insert(cell.get()).second) fail("role in two lineup cells");
    }
    // Every item record and socket is in one place: the game never writes one in two, and a
    // change to one (selling, strengthening, a gem set) would show in the other. Roles, learned
    // arts and texts may be shared.
    std::unordered_set<const void*> held;
    auto hold = [&](const void* record, const char* where) {
        if (record && !held.insert(record).second) fail(std::string("one item record in two places (") + where + ")");
    };
    auto holdEquip = [&](const EquipItem& e) {
        for (const auto& slot : e.slots) hold(slot.get(), "socket");
    };
    for (const auto& item : s.items) {
        hold(item.get(), "bag");
        if (const auto* equip = ItemAs<EquipItem>(item.get())) holdEquip(*equip);
    }
    for (const Role* r : roles) {
        for (const auto* slot : r->EquipSlots()) {
            hold(slot->get(), "equipment slot");
            if (*slot) holdEquip(**slot);
        }
    }
}

}  // namespace

SaveManager::SaveManager() : _fileName("System"), _fileExtension("data") {}

SaveManager::~SaveManager() = default;

std::string SaveManager::FileName() const { return _fileName + "." + _fileExtension; }

void SaveManager::SetDataFolder(std::shared_ptr<platform::DataFolder> folder) { _folder = std::move(folder); }

platform::DataFolder& SaveManager::Folder() {
    if (!_folder) _folder = std::make_shared<platform::DataFolder>(Param::Settings().DataFolderPath());
    return *_folder;
}

fs::path SaveManager::SaveFilePath() { return Folder().PathOf(FileName()); }

std::string SaveManager::SerializeSave(const ::Save& save) {
    // The root is written as a shared object so that it gets the root id.
    std::shared_ptr<const ::Save> root(&save, [](const ::Save*) {});
    return SaveRecordBinder().Encode(root);
}

std::shared_ptr<::Save> SaveManager::DeserializeSave(std::string_view bytes, std::vector<std::string>* repairs) {
    // Past these bounds no game writes a file, and reading one could take seconds and gigabytes.
    if (bytes.size() > kSaveFileMaxBytes)
        throw GameError("save file of " + std::to_string(bytes.size()) + " bytes, more than the " +
                        std::to_string(kSaveFileMaxBytes) + " a save may have");
    nrbf::ReadLimits limits;
    limits.maxElements = kSaveMaxElements;
    nrbf::Binder& b = SaveRecordBinder();
    std::shared_ptr<::Save> save;
    try {
        save = b.Decode<::Save>(bytes, "Save", limits);
    } catch (const nrbf::NrbfError& e) {
        throw GameError(e.what());
    }
    if (!save) throw GameError("save graph: no root");
    CheckLoadedSave(*save);
    if (const std::string why = CheckSaveRules(*save); !why.empty()) throw GameError("save state: " + why);
    std::vector<std::string> made = RepairSave(*save);
    if (repairs) *repairs = std::move(made);
    return save;
}

std::string SaveManager::WhyNotSaved(::Save& save) {
    try {
        CheckLoadedSave(save);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (std::string why = CheckSaveRules(save); !why.empty()) return "refused: " + why;
    if (const auto repairs = RepairSave(save, false); !repairs.empty()) return "would be repaired: " + repairs.front();
    return "";
}

std::shared_ptr<::Save> SaveManager::Load() {
    platform::DataFolder& folder = Folder();
    const std::string name = FileName();
    if (const int stale = folder.RemoveStaleTemporaries(name); stale > 0)
        Log("removed " + std::to_string(stale) + " temporary file(s) of an interrupted save");
    std::string failure;
    std::error_code ec;
    // Reads one file of the folder as a state: null (and why in `failure`) when it cannot.
    auto read = [&](const std::string& file) -> std::shared_ptr<::Save> {
        try {
            const auto size = fs::file_size(folder.PathOf(file), ec);
            if (!ec && size > kSaveFileMaxBytes)
                throw GameError("file of " + std::to_string(size) + " bytes, more than a save may have");
            std::vector<std::string> repairs;
            auto save = DeserializeSave(folder.Read(file).value_or(""), &repairs);
            LogRepairs(file, repairs);
            return save;
        } catch (const std::exception& e) {
            failure = e.what();
            return nullptr;
        }
    };
    if (!folder.Exists(name)) {
        // Something other than a file under the name (a folder, say) is as unreadable as a damaged
        // file, and would stop every save: it goes aside the same way.
        if (!fs::exists(fs::symlink_status(folder.PathOf(name), ec))) return nullptr;
        failure = "not a regular file";
    } else if (auto save = read(name)) {
        return save;
    }
    Log("cannot read " + name + ": " + failure);

    // The unreadable file is kept under a name of its own, never over an earlier copy.
    const std::string damaged = KeepAside(folder, name, kDamagedTag);

    const std::string backup = name + kBackupSuffix;
    if (folder.Exists(backup)) {
        if (auto save = read(backup)) {
            // The backup's state is the game even when it cannot be put back in place now: the
            // backup stays, and the next save writes the file again.
            try {
                if (!folder.Exists(name)) {
                    folder.WriteAtomic(name, folder.Read(backup).value_or(""));
                    Log("restored " + name + " from " + backup);
                }
            } catch (const std::exception& e) {
                Log("read " + backup + " but cannot put it back as " + name + ": " + e.what());
            }
            return save;
        }
        Log("cannot restore from " + backup + ": " + failure);
    }
    WindowManager::Instance().Dialog("存档文件已损坏，无法读取，已另存为 " + (damaged.empty() ? name : damaged) +
                                     "。将开始新的游戏。");
    return nullptr;
}

bool SaveManager::Save() {
    const std::shared_ptr<::Save> save = GameManager::Instance().save;
    if (!save) {
        Log("no game state to save");
        return false;
    }
    // A state the next start would refuse or change is not written: the file keeps the last good one.
    if (const std::string why = WhyNotSaved(*save); !why.empty()) {
        Log("not saved, the state " + why);
        WindowManager::Instance().Error(kNotSavedToast);
        return false;
    }
    std::string bytes;
    try {
        bytes = SerializeSave(*save);
    } catch (const std::exception& e) {
        Log(std::string("cannot encode the game state: ") + e.what());
        WindowManager::Instance().Error("存档失败");
        return false;
    }
    try {
        platform::DataFolder& folder = Folder();
        const std::string name = FileName();
        if (folder.Exists(name)) {
            // The previous file becomes the backup: a second name for it (or a copy where the folder
            // has no links), so the file itself stays in place until the new one replaces it.
            const std::string backup = name + kBackupSuffix;
            const fs::path temp = folder.PathOf("." + backup + ".tmp");
            std::error_code ec;
            fs::remove(temp, ec);
            fs::create_hard_link(folder.PathOf(name), temp, ec);
            if (ec) fs::copy_file(folder.PathOf(name), temp, fs::copy_options::overwrite_existing, ec);
            if (!ec) fs::rename(temp, folder.PathOf(backup), ec);
            if (ec) Log("cannot keep the backup: " + ec.message());
        }
        folder.WriteAtomic(name, bytes);
    } catch (const std::exception& e) {
        Log(std::string("cannot write the save file: ") + e.what());
        WindowManager::Instance().Error("存档失败");
        return false;
    }
    return true;
}

std::shared_ptr<::Save> SaveManager::CreateNewSave(const CreatePlayerData& createPlayerData, const std::string& /*playerID*/) {
    auto save = std::make_shared<::Save>();
    save->openId = GameManager::Instance().OpenId;
    save->shengwang = 0;
    save->yuanbao = 0;
    save->jinqian = 0;
    save->player = RoleManager::Instance().CreatePlayer(createPlayerData.playerName, createPlayerData.gender,
                                                       createPlayerData.talentId);
    save->zhenfaRoles[4] = save->player;
    save->customWuxueId = 0;
    save->hasMenpai = false;
    save->menpaiName = "";
    save->juexingTalentIds = {createPlayerData.talentId};
    save->adSaveData = AdSaveData{};
    return save;
}

void SaveManager::DeleteSaveFile() {
    try {
        platform::DataFolder& folder = Folder();
        // The last save stays as a dated copy in the data folder; the backup goes with the game.
        if (folder.Exists(FileName())) {
            const std::string kept = KeepAside(folder, FileName(), kResetTag);
            if (!kept.empty()) Log("the last save is kept as " + kept);
        }
        folder.Delete(FileName() + kBackupSuffix);
    } catch (const std::exception& e) {
        Log(std::string("cannot delete the save file: ") + e.what());
    }
}

void SaveManager::Delete() { DeleteSaveFile(); }

bool SaveManager::HasSave() const {
    return const_cast<SaveManager*>(this)->Folder().Exists(FileName());
}

// ---- cloud form ----------------------------------------------------------------------------

JsonSave SaveManager::SaveToJsonSave(const ::Save& save) {
    JsonSave json;
    ForEachSharedSaveField([&](std::string_view, auto saveField, auto jsonField) { json.*jsonField = save.*saveField; });
    json.player = save.player;
    json.dizis = save.dizis;
    int p = 0;
    for (const auto& item : save.items) {
        const int index = p++;
        if (!item) continue;
        ForEachCloudBagList(json, [&](auto& list) {
            using Entry = typename std::decay_t<decltype(list)>::value_type;
            using Kind = typename decltype(Entry::item)::element_type;
            if (auto typed = ItemAs<Kind>(item)) list.push_back({index, std::move(typed)});
        });
    }
    auto entries = [](const std::unordered_map<int, std::shared_ptr<WuxueData>>& map) {
        std::vector<WuxueDataJsonData> out;
        for (const auto& [key, data] : map) out.push_back({key, data});
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        return out;
    };
    json.customReleaseDatas = entries(save.customReleaseDatas);
    json.customXinfaDatas = entries(save.customXinfaDatas);
    for (int i = 0; i < 9; ++i) {
        if (const auto& role = save.zhenfaRoles[static_cast<std::size_t>(i)]) json.zhenfaRoles.push_back({i, role->UnquieID});
    }
    return json;
}

std::string SaveManager::ValidateJsonSave(const JsonSave& json) {
    // What the conversion itself relies on; the rules of the state are CheckSaveRules' part.
    if (json.openId != GameManager::Instance().OpenId) return "the save belongs to another account";
    if (!json.player) return "no player";
    std::vector<int> seen(CloudBagSize(json), 0);
    std::string bagError;
    ForEachCloudBagList(json, [&](const auto& list) {
        if (bagError.empty()) bagError = CheckEntries(list, seen);
    });
    if (!bagError.empty()) return bagError;

    // Player-made arts: each key once (the dictionaries would drop a second one), naming a definition.
    std::set<int> customIds;
    for (const auto* arts : {&json.customReleaseDatas, &json.customXinfaDatas}) {
        for (const auto& e : *arts) {
            if (!customIds.insert(e.key).second) return "player-made art key " + std::to_string(e.key) + " twice";
            if (!e.wuxueData) return "player-made art " + std::to_string(e.key) + " without definition";
        }
    }

    // The conversion keeps a current inner art only when it is one of the learned ones.
    auto checkRole = [](const Role* role) -> std::string {
        if (role == nullptr) return "missing role";
        if (role->CurrentXinfa && role->CurrentXinfa->wuxueId != 0 &&
            std::none_of(role->Xinfas.begin(), role->Xinfas.end(),
                         [&](const auto& x) { return x && x->wuxueId == role->CurrentXinfa->wuxueId; }))
            return "current inner art " + std::to_string(role->CurrentXinfa->wuxueId) + " is not learned";
        return "";
    };
    if (auto err = checkRole(json.player.get()); !err.empty()) return err;
    for (const auto& d : json.dizis) {
        if (auto err = checkRole(d.get()); !err.empty()) return err;
    }

    std::set<int> cells;
    std::set<std::string> placed;
    for (const auto& z : json.zhenfaRoles) {
        if (z.index < 0 || z.index > 8) return "lineup cell " + std::to_string(z.index) + " outside 0 to 8";
        if (!cells.insert(z.index).second) return "lineup cell " + std::to_string(z.index) + " twice";
        if (!placed.insert(z.unquieID).second) return "role " + z.unquieID + " in two lineup cells";
    }
    return "";
}

std::shared_ptr<Player> SaveManager::JsonSaveToSavePlayer(const Player& player) {
    auto out = std::make_shared<Player>();
    CopyRole(player, *out);
    return out;
}

std::shared_ptr<Dizi> SaveManager::JsonSaveToSaveDizi(const Dizi& dizi) {
    auto out = std::make_shared<Dizi>();
    CopyRole(dizi, *out);
    out->roleLevel = dizi.roleLevel;
    out->roleId = dizi.roleId;
    out->wuxing = dizi.wuxing;
    out->defaultHp = dizi.defaultHp;
    out->LiliangZizhi = dizi.LiliangZizhi;
    out->TipoZizhi = dizi.TipoZizhi;
    out->NeigongZizhi = dizi.NeigongZizhi;
    out->ZhenqiZizhi = dizi.ZhenqiZizhi;
    out->ShenfaZizhi = dizi.ShenfaZizhi;
    out->QinggongZizhi = dizi.QinggongZizhi;
    return out;
}

bool SaveManager::JsonSaveToSave(const JsonSave& json) {
    if (!CloudSavePasses([&] { return ValidateJsonSave(json); })) return false;
    auto save = std::make_shared<::Save>();
    ForEachSharedSaveField([&](std::string_view, auto saveField, auto jsonField) { (*save).*saveField = json.*jsonField; });
    save->player = JsonSaveToSavePlayer(*json.player);
    for (const auto& d : json.dizis) save->dizis.push_back(JsonSaveToSaveDizi(*d));

    save->items.assign(CloudBagSize(json), nullptr);
    ForEachCloudBagList(json, [&](const auto& list) { PutEntries(list, save->items); });

    // A counter behind its arts (a form without the key) moves past the highest number, so the next
    // invented art gets a free one.
    for (const auto* arts : {&json.customReleaseDatas, &json.customXinfaDatas}) {
        for (const auto& e : *arts) {
            const long long next = static_cast<long long>(e.key) - kCustomStart + 1;
            if (next > save->customWuxueId) save->customWuxueId = static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max()));
        }
    }
    for (const auto& e : json.customReleaseDatas) {
        NormaliseCustomWuxue(e.wuxueData);
        save->customReleaseDatas.emplace(e.key, e.wuxueData);
    }
    for (const auto& e : json.customXinfaDatas) {
        NormaliseCustomWuxue(e.wuxueData);
        save->customXinfaDatas.emplace(e.key, e.wuxueData);
    }
    for (const auto& z : json.zhenfaRoles) {
        std::shared_ptr<Role> role;
        if (z.unquieID == save->player->UnquieID) {
            role = save->player;
        } else {
            for (const auto& d : save->dizis) {
                if (d->UnquieID == z.unquieID) {
                    role = d;
                    break;
                }
            }
        }
        save->zhenfaRoles[static_cast<std::size_t>(z.index)] = role;
    }

    // The same rules as a loaded file, on the state as the game would hold it.
    if (!CloudSavePasses([&] {
            CheckLoadedSave(*save);
            return CheckSaveRules(*save);
        }))
        return false;
    LogRepairs("cloud save", RepairSave(*save));

    const std::shared_ptr<::Save> previous = GameManager::Instance().save;
    GameManager::Instance().save = save;
    if (!Save()) {
        // The file still holds the previous state (the toast has told the player): so does the game.
        GameManager::Instance().save = previous;
        return false;
    }
    return true;
}

bool SaveManager::JsonSaveToSave(std::string_view jsonText) {
    JsonSave json;
    try {
        // FromText refuses a text past the size cap before parsing it.
        json = JsonSave::FromText(jsonText);
    } catch (const std::exception& e) {
        Log(std::string("cloud save rejected: ") + e.what());
        WindowManager::Instance().Error("云存档数据无效，未加载");
        return false;
    }
    return JsonSaveToSave(json);
}

std::optional<std::string> SaveManager::GetJsonSave() {
    platform::DataFolder& folder = Folder();
    for (const std::string& name : {FileName(), FileName() + kBackupSuffix}) {
        try {
            const auto bytes = folder.Read(name);
            if (!bytes) continue;
            return SaveToJsonSave(*DeserializeSave(*bytes)).ToText();
        } catch (const std::exception& e) {
            Log("cannot read " + name + ": " + e.what());
        }
    }
    return std::nullopt;
}

void SaveManager::CloudSave() {
    GameManager& gm = GameManager::Instance();
    if (gm.OpenId.empty()) {
        WindowManager::Instance().Dialog("账号信息获取失败");
        return;
    }
    if (!gm.save) return;
    const ::Save& save = *gm.save;
    const std::string content = SaveToJsonSave(save).ToText();
    const std::string token = HashUtils::MD5Encrypt2(content + std::to_string(save.jinqian) + std::to_string(save.shengwang) +
                                                     std::to_string(save.yuanbao) + save.openId +
                                                     Param::Settings().CloudUploadKey());
    const HttpUtils::Form form = {
        {"content", content},
        {"open_id", gm.OpenId},
        {"jinqian", std::to_string(save.jinqian)},
        {"shengwang", std::to_string(save.shengwang)},
        {"yuanbao", std::to_string(save.yuanbao)},
        {"token", token},
        {"v1", std::to_string(gm.Vip1())},
        {"v2", std::to_string(gm.Vip2())},
        {"v3", std::to_string(gm.Vip3())},
        {"v4", std::to_string(gm.Vip4())},
        {"v5", std::to_string(gm.Vip5())},
    };
    HttpUtils::Post(Param::domain() + "/Morvane/CloudSave", form,
                    [this](const std::string& err, const std::string& body) { CloudSaveCallBack(err, body); });
}

void SaveManager::CloudSaveCallBack(const std::string& err, const std::string& body) {
    if (!err.empty()) {
        Log("cloud upload failed: " + err);
        WindowManager::Instance().Error("上传失败：" + err);
        return;
    }
    if (body == "Success") {
        WindowManager::Instance().Prompt("上传成功");
        return;
    }
    const auto reply = ParseStatusReply(body);
    if (!reply) {
        Log("cloud upload: unexpected reply " + body);
        WindowManager::Instance().Error("上传失败");
        return;
    }
    if (reply->first != 200) WindowManager::Instance().Error(reply->second);
}
