#pragma once

// Every item kind once, in ItemType order: X(ItemType member, bag class, the cloud form's list of it).
// The order is the order of the cloud form's bag lists.
#define JH_ITEM_KINDS(X)              \
    X(装备, EquipItem, equipItems)     \
    X(丹药, PillItem, pillItems)       \
    X(道具, PropItem, propItems)       \
    X(宝石, MaterialItem, materialItems) \
    X(秘籍, MijiItem, mijiItems)       \
    X(残页, CanyeItem, canyeItems)     \
    X(配方, PeifangItem, peifangItems)

// Every field of the Save (the save file) and of its cloud form (JsonSave), each named once, in
// declaration order: the order of the file's members and of the cloud form's keys. A line is one of
//   SHARED(type, name, initialiser)   in both forms with one type, copied one to one;
//   RESHAPED(save type, cloud type, name)  in both forms, each in its own shape, copied by hand;
//   BAG(name)                         the bag: one list in the Save, one list per item kind in the
//                                     cloud form (JH_ITEM_KINDS) where it stands;
//   CLOUD_ONLY(type, name)            in the cloud form only.
// Types with a comma go through an alias (Records.h, JsonSave.h).
#define JH_SAVE_FIELDS(SHARED, RESHAPED, BAG, CLOUD_ONLY)                          \
    SHARED(std::string, openId, )                                                  \
    SHARED(int, shengwang, 0)                                                      \
    SHARED(int, yuanbao, 0)                                                        \
    SHARED(int, jinqian, 0)                                                        \
    /* Copied by value: the cloud form's roles are its own. */                     \
    RESHAPED(std::shared_ptr<::Player>, std::shared_ptr<::Player>, player)         \
    RESHAPED(std::vector<std::shared_ptr<Dizi>>, std::vector<std::shared_ptr<Dizi>>, dizis) \
    SHARED(int, additionDiziCount, 0)                                              \
    BAG(items)                                                                     \
    SHARED(int, additionBeibaoCount, 0)                                            \
    SHARED(bool, sellLevel1, false)                                                \
    SHARED(bool, sellLevel2, false)                                                \
    SHARED(bool, sellLevel3, false)                                                \
    SHARED(bool, sellLevel4, false)                                                \
    SHARED(bool, sellLevel5, false)                                                \
    SHARED(bool, sellLevel6, false)                                                \
    SHARED(bool, sellLevel7, false)                                                \
    SHARED(bool, sellLevel8, false)                                                \
    SHARED(bool, sellLevel9, false)                                                \
    SHARED(bool, sellEquip, false)                                                 \
    SHARED(bool, sellMiji, false)                                                  \
    SHARED(bool, sellPill, false)                                                  \
    SHARED(bool, sellProp, false)                                                  \
    SHARED(bool, sellCailiao, false)                                               \
    SHARED(bool, sellCanye, false)                                                 \
    SHARED(bool, sellPeifang, false)                                               \
    SHARED(int, customWuxueId, 0)                                                  \
    /* By key in the Save, as (key, definition) pairs in key order in the cloud form. */ \
    RESHAPED(CustomWuxueDatas, std::vector<WuxueDataJsonData>, customReleaseDatas) \
    RESHAPED(CustomWuxueDatas, std::vector<WuxueDataJsonData>, customXinfaDatas)   \
    SHARED(int, additionCustomReleaseCount, 0)                                     \
    SHARED(int, additionCustomXinfaCount, 0)                                       \
    /* The 3x3 lineup row by row (null = empty cell); the filled cells by UnquieID in the cloud form. */ \
    RESHAPED(ZhenfaCells, std::vector<ZhanfaRoleJsonData>, zhenfaRoles)            \
    SHARED(bool, hasMenpai, false)                                                 \
    SHARED(std::string, menpaiName, )                                              \
    SHARED(std::vector<int>, juexingTalentIds, )                                   \
    /* A null list in an old save is read as empty. */                             \
    SHARED(std::vector<int>, zhaomuAreaIds, )                                      \
    SHARED(::AdSaveData, adSaveData, )                                             \
    CLOUD_ONLY(::LeaveData, leaveData)                                             \
    SHARED(bool, lb1, false)                                                       \
    SHARED(bool, lb2, false)                                                       \
    SHARED(bool, lb3, false)                                                       \
    SHARED(bool, lb4, false)                                                       \
    SHARED(bool, lb5, false)                                                       \
    SHARED(bool, lb6, false)                                                       \
    SHARED(bool, lb7, false)                                                       \
    SHARED(bool, lb8, false)

// Expansions that leave a kind of line out.
#define JH_SAVE_FIELD_SKIP2(a, b)
#define JH_SAVE_FIELD_SKIP3(a, b, c)
#define JH_SAVE_FIELD_SKIP1(a)
