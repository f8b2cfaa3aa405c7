#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Records.h"

// The longest cloud form text read; a longer one is refused before it is parsed. A full game's
// form is well under a tenth of it.
constexpr std::size_t kCloudFormMaxBytes = 4u << 20;
// The most values (numbers, texts, records, lists) a form may hold in all.
constexpr std::size_t kCloudFormMaxValues = 1u << 20;

// One bag entry of the cloud form: its position in the bag and the item.
struct EquipItemJsonData {
    int index = 0;
    std::shared_ptr<EquipItem> item;
};
struct PillItemJsonData {
    int index = 0;
    std::shared_ptr<PillItem> item;
};
struct PropItemJsonData {
    int index = 0;
    std::shared_ptr<PropItem> item;
};
struct MaterialItemJsonData {
    int index = 0;
    std::shared_ptr<MaterialItem> item;
};
struct MijiItemJsonData {
    int index = 0;
    std::shared_ptr<MijiItem> item;
};
struct CanyeItemJsonData {
    int index = 0;
    std::shared_ptr<CanyeItem> item;
};
struct PeifangItemJsonData {
    int index = 0;
    std::shared_ptr<PeifangItem> item;
};

// One player-made art of the cloud form: its ID and its definition.
struct WuxueDataJsonData {
    int key = 0;
    std::shared_ptr<WuxueData> wuxueData;
};

// One filled lineup cell of the cloud form, naming its role by UnquieID.
struct ZhanfaRoleJsonData {
    int index = 0;
    std::string unquieID;
};

// The cloud (JSON) form of a Save; field names are the JSON keys, in this order.
class JsonSave {
public:
    std::string openId;
    int shengwang = 0;
    int yuanbao = 0;
    int jinqian = 0;
    std::shared_ptr<Player> player;
    std::vector<std::shared_ptr<Dizi>> dizis;
    int additionDiziCount = 0;
    std::vector<EquipItemJsonData> equipItems;
    std::vector<PillItemJsonData> pillItems;
    std::vector<PropItemJsonData> propItems;
    std::vector<MaterialItemJsonData> materialItems;
    std::vector<MijiItemJsonData> mijiItems;
    std::vector<CanyeItemJsonData> canyeItems;
    std::vector<PeifangItemJsonData> peifangItems;
    int additionBeibaoCount = 0;
    bool sellLevel1 = false;
    bool sellLevel2 = false;
    bool sellLevel3 = false;
    bool sellLevel4 = false;
    bool sellLevel5 = false;
    bool sellLevel6 = false;
    bool sellLevel7 = false;
    bool sellLevel8 = false;
    bool sellLevel9 = false;
    bool sellEquip = false;
    bool sellMiji = false;
    bool sellPill = false;
    bool sellProp = false;
    bool sellCailiao = false;
    bool sellCanye = false;
    bool sellPeifang = false;
    int customWuxueId = 0;
    std::vector<WuxueDataJsonData> customReleaseDatas;
    std::vector<WuxueDataJsonData> customXinfaDatas;
    int additionCustomReleaseCount = 0;
    int additionCustomXinfaCount = 0;
    std::vector<ZhanfaRoleJsonData> zhenfaRoles;
    bool hasMenpai = false;
    std::string menpaiName;
    std::vector<int> juexingTalentIds;
    std::vector<int> zhaomuAreaIds;
    ::AdSaveData adSaveData;
    ::LeaveData leaveData;
    bool lb1 = false;
    bool lb2 = false;
    bool lb3 = false;
    bool lb4 = false;
    bool lb5 = false;
    bool lb6 = false;
    bool lb7 = false;
    bool lb8 = false;

    // The JSON text: one object, keys in declaration order (base-class fields first), no line breaks;
    // a null record is written as a record of defaults, a player-made art with its kind's own fields.
    std::string ToText() const;
    // Reads a JSON text; missing keys keep their defaults, unknown keys are skipped (not kept), a
    // player-made art becomes the kind its WuxueCategory names. Throws GameError on a text past
    // kCloudFormMaxBytes (before parsing) or kCloudFormMaxValues, malformed text, a value of the
    // wrong JSON type or an enumeration value outside its range.
    static JsonSave FromText(std::string_view text);
};

// The fields a Save and its cloud form hold alike, visited as (name, Save member, JsonSave member)
// and copied one to one in both directions. The others change shape between the two forms and are
// listed in kReshapedSaveFields; a field added to Save belongs in one of the two.
template <typename Visit>
void ForEachSharedSaveField(Visit&& visit) {
    visit("openId", &::Save::openId, &JsonSave::openId);
    visit("shengwang", &::Save::shengwang, &JsonSave::shengwang);
    visit("yuanbao", &::Save::yuanbao, &JsonSave::yuanbao);
    visit("jinqian", &::Save::jinqian, &JsonSave::jinqian);
    visit("additionDiziCount", &::Save::additionDiziCount, &JsonSave::additionDiziCount);
    visit("additionBeibaoCount", &::Save::additionBeibaoCount, &JsonSave::additionBeibaoCount);
    visit("sellLevel1", &::Save::sellLevel1, &JsonSave::sellLevel1);
    visit("sellLevel2", &::Save::sellLevel2, &JsonSave::sellLevel2);
    visit("sellLevel3", &::Save::sellLevel3, &JsonSave::sellLevel3);
    visit("sellLevel4", &::Save::sellLevel4, &JsonSave::sellLevel4);
    visit("sellLevel5", &::Save::sellLevel5, &JsonSave::sellLevel5);
    visit("sellLevel6", &::Save::sellLevel6, &JsonSave::sellLevel6);
    visit("sellLevel7", &::Save::sellLevel7, &JsonSave::sellLevel7);
    visit("sellLevel8", &::Save::sellLevel8, &JsonSave::sellLevel8);
    visit("sellLevel9", &::Save::sellLevel9, &JsonSave::sellLevel9);
    visit("sellEquip", &::Save::sellEquip, &JsonSave::sellEquip);
    visit("sellMiji", &::Save::sellMiji, &JsonSave::sellMiji);
    visit("sellPill", &::Save::sellPill, &JsonSave::sellPill);
    visit("sellProp", &::Save::sellProp, &JsonSave::sellProp);
    visit("sellCailiao", &::Save::sellCailiao, &JsonSave::sellCailiao);
    visit("sellCanye", &::Save::sellCanye, &JsonSave::sellCanye);
    visit("sellPeifang", &::Save::sellPeifang, &JsonSave::sellPeifang);
    visit("customWuxueId", &::Save::customWuxueId, &JsonSave::customWuxueId);
    visit("additionCustomReleaseCount", &::Save::additionCustomReleaseCount, &JsonSave::additionCustomReleaseCount);
    visit("additionCustomXinfaCount", &::Save::additionCustomXinfaCount, &JsonSave::additionCustomXinfaCount);
    visit("hasMenpai", &::Save::hasMenpai, &JsonSave::hasMenpai);
    visit("menpaiName", &::Save::menpaiName, &JsonSave::menpaiName);
    visit("juexingTalentIds", &::Save::juexingTalentIds, &JsonSave::juexingTalentIds);
    visit("zhaomuAreaIds", &::Save::zhaomuAreaIds, &JsonSave::zhaomuAreaIds);
    visit("adSaveData", &::Save::adSaveData, &JsonSave::adSaveData);
    visit("lb1", &::Save::lb1, &JsonSave::lb1);
    visit("lb2", &::Save::lb2, &JsonSave::lb2);
    visit("lb3", &::Save::lb3, &JsonSave::lb3);
    visit("lb4", &::Save::lb4, &JsonSave::lb4);
    visit("lb5", &::Save::lb5, &JsonSave::lb5);
    visit("lb6", &::Save::lb6, &JsonSave::lb6);
    visit("lb7", &::Save::lb7, &JsonSave::lb7);
    visit("lb8", &::Save::lb8, &JsonSave::lb8);
}

// The Save fields the cloud form holds in another shape: the roles (copied by value), the bag (one
// list per item kind), the player-made arts (key and definition pairs) and the lineup (by UnquieID).
inline constexpr std::array<std::string_view, 6> kReshapedSaveFields = {
    "player", "dizis", "items", "customReleaseDatas", "customXinfaDatas", "zhenfaRoles"};

namespace platform::nrbf {
class Binder;
}

// The descriptions of every saved record class (the file's and the cloud form's), built once.
platform::nrbf::Binder& SaveRecordBinder();
