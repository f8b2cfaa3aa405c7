#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Records.h"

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
    // Reads a JSON text; missing keys keep their defaults, unknown keys are ignored, a player-made
    // art becomes the kind its WuxueCategory names. Throws GameError on malformed text, a value of
    // the wrong JSON type or an enumeration value outside its range.
    static JsonSave FromText(std::string_view text);
};

namespace platform::nrbf {
class Binder;
}

// The descriptions of every saved record class (the file's and the cloud form's), built once.
platform::nrbf::Binder& SaveRecordBinder();
