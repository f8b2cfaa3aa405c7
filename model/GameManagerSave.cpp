// The two game-state operations that write the save file themselves.
#include "core/GameError.h"
#include "core/Param.h"
#include "model/GameManager.h"
#include "model/SaveManager.h"

void GameManager::CreateNewSave(const CreatePlayerData& createPlayerData) {
    auto created = SaveManager::Instance().CreateNewSave(createPlayerData, "");
    if (!created) throw GameError("GameManager.CreateNewSave: no game state was made");
    if (created->player && created->player->UnquieID.empty()) created->player->UnquieID = CreateUnquieID();
    // RefreshAd works on the current save, so the new state has to be installed first. Until this
    // line a failed creation leaves the previous game in place.
    save = std::move(created);
    RefreshAd();
    SaveManager::Instance().Save();
}

void GameManager::RefreshAd() {
    AdSaveData& ad = CurrentSave().adSaveData;
    // Reopens the free claim and refills the ad claims of all five slots before the file is
    // written.
    ad.Ad1 = ad.Ad2 = ad.Ad3 = ad.Ad4 = ad.Ad5 = true;
    ad.AdTime1 = ad.AdTime2 = ad.AdTime3 = ad.AdTime4 = ad.AdTime5 = Param::AdTime;
    SaveManager::Instance().Save();
}
