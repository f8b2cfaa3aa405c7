#include "RoleScreenFixture.h"

#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"

void RoleScreenTest::ResetManagers() {
    GameManager::ResetInstance();
    DetectionManager::ResetInstance();
    DuanzaoManager::ResetInstance();
    ExperienceManager::ResetInstance();
    ItemManager::ResetInstance();
    JianghuManager::ResetInstance();
    RoleManager::ResetInstance();
    TalentManager::ResetInstance();
    WuxueManager::ResetInstance();
    ZhenfaManager::ResetInstance();
    SaveManager::ResetInstance();
    AdvoManager::ResetInstance();
    WindowManager::ResetInstance();
    EventManager::ResetInstance();
}
