#pragma once
#include <string>

#include "core/ItemIds.h"

namespace platform {
class Settings;
}

// The game's global constants. The server base URL comes from the settings file.
class Param {
public:
    Param() = delete;

    static constexpr int MajorVersion = 1;        // major version shown to the player
    static constexpr int MinorVersion = 1;        // minor version shown to the player
    static constexpr int versionCode = 1;         // this build's number, compared with the server's

    // Base URL of the game server (scheme and host, no trailing "/"), from the settings file.
    static std::string domain();
    // The settings of the run: the built-in defaults until start-up installs the loaded file.
    static const platform::Settings& Settings();
    // Installs the settings of the run (start-up; tests pointing at a local server).
    static void SetSettings(const platform::Settings& settings);

    static constexpr int DefaultTalentId = 1;                 // talent first offered on the new-character form
    static constexpr float AutoSaveInterval = 120.0f;         // seconds of the save cycle
    static constexpr float PromptTime = 1.5f;                 // seconds a toast stays
    static constexpr float TextTime = 1.0f;                   // seconds a floating text rises and fades
    static constexpr int ResourceMax = 999999999;             // cap of currencies and role experience
    static constexpr int ItemCountMax = 9999;                 // cap of one bag stack
    static constexpr int DefaultItemCount = 200;              // bag capacity before extensions
    static constexpr int CustomStartNumber = 100000;          // first ID of player-made martial arts
    static constexpr int QianghuaMax = 12;                    // highest strengthening level
    static constexpr int SlotMax = 5;                         // most gem sockets on one equipment
    static constexpr int MaxLevel = 120;                      // highest role level
    static constexpr int DiziWuxueCountMax = 10;              // most attack arts of a disciple
    static constexpr int DiziXinfaCountMax = 4;               // most inner arts of a disciple
    static constexpr int DiziDefaultCount = 3;                // disciple cap before bonuses
    static constexpr int PlayerLimitDizievel = 5;             // disciple level lead over the player, plus wuxing
    static constexpr int wuxueLevelMax = 10;                  // highest martial-art level
    static constexpr int customReleaseCount = 3;              // player-made attack arts before extensions
    static constexpr int customXinfaCount = 1;                // player-made inner arts before extensions
    static constexpr int wuxingMax = 12;                      // highest wuxing of a disciple
    static constexpr float BloodAnimation = 0.2f;             // seconds of a health-bar change
    static constexpr float DamageAnimation = 0.4f;            // seconds of a damage pop-up
    static constexpr float ActionRoleMoveAnimationTime = 0.1f;  // seconds of a turn-order portrait move
    static constexpr float CommandInterval = 0.2f;            // seconds between queued battle commands
    static constexpr int CreateMenpaiShengwang = 2000;        // reputation to found a sect
    static constexpr int CreateMenpaiJinqian = 2000;          // silver to found a sect
    static constexpr int JuexingTalent1Level = 1;             // player level opening talent slot 1
    static constexpr int JuexingTalent2Level = 25;            // slot 2
    static constexpr int JuexingTalent3Level = 65;            // slot 3
    static constexpr int JuexingTalent4Level = 100;           // slot 4
    static constexpr int PaimingRoleMax = 300;                // length of the role ranking
    static constexpr int Ad1 = ItemIds::铜挑战令;              // item of daily reward slot 1
    static constexpr int Ad2 = ItemIds::鉴定符;                // slot 2
    static constexpr int Ad3 = ItemIds::一品强化石;            // slot 3
    static constexpr int Ad4 = ItemIds::青灵果;                // slot 4
    static constexpr int Ad5 = ItemIds::九转还魂丹;            // slot 5
    static constexpr int AdTime = 5;                          // ad claims per reward slot per day
};
