/*
 * Resets the game's singletons one by one, battle, game and save state ahead of the catalogues
 * such as talents, items and arts. A test should fetch instances again after the call instead of
 * keeping references from before it.
 */
#pragma once
// Drops every game-wide singleton a booted game fills (managers, tables, colours, sprites), so the
// next boot in the same process starts from nothing.
#include "battle/BattleManager.h"
#include "battle/BuffManager.h"
#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/SpriteResourceManager.h"
#include "core/VersionLogManager.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TableCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"

// The list is kept by hand: a new singleton that a boot fills needs its own line here, or its
// state carries over into the next boot.
inline void ResetGameSingletons() {
    BattleManager::ResetInstance();
    AdvoManager::ResetInstance();
    GameManager::ResetInstance();
    SaveManager::ResetInstance();
    // Table registrations live in this registry, so they have to be made again before tables are
    // next loaded or checked.
    TableRegistry::ResetInstance();
    ColorManager::ResetInstance();
    SpriteResourceManager::ResetInstance();
    TalentManager::ResetInstance();
    ItemManager::ResetInstance();
    WuxueManager::ResetInstance();
    PassiveManager::ResetInstance();
    RoleManager::ResetInstance();
    JianghuManager::ResetInstance();
    DuanzaoManager::ResetInstance();
    ExperienceManager::ResetInstance();
    BuffManager::ResetInstance();
    ZhenfaManager::ResetInstance();
    VersionLogManager::ResetInstance();
}
