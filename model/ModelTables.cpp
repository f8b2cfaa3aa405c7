/*
 * Passes the caller's registry through the Register function of eight managers in turn and keeps
 * nothing itself, so a manager left out of this list gets no registration from here.
 */
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/TableCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"

void RegisterModelTables(TableRegistry& registry) {
    TalentManager::Register(registry);
    ItemManager::Register(registry);
    WuxueManager::Register(registry);
    RoleManager::Register(registry);
    JianghuManager::Register(registry);
    DuanzaoManager::Register(registry);
    ExperienceManager::Register(registry);
    ZhenfaManager::Register(registry);
}
