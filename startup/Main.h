#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/Component.h"

class Save;

// Root component of "Scenes/Main": shows the game part of the canvas and continues the local save,
// or opens the new-character window and starts a new game on "GameStart".
class Main : public engine::Component {
public:
    // Shows the game part; continues the local save or opens the new-character window.
    void Start() override;

    // The end of a session (window closed, SIGINT, SIGTERM): writes the state to the local file when
    // the main scene runs and holds a game; in the menu or before the new character exists, nothing.
    static void SaveOnQuit();

    // The identity of the "GameStart" listener: the same for every Main, so it is subscribed once.
    static const void* GameStartListenerTarget();

private:
    // Installs the save, adds its player-made arts to the catalogue and enters the game.
    static void LoadSaveData(std::shared_ptr<Save> save);
    // Enters the game on the first tab.
    static void GameStart();
    // The "GameStart" listener: a new game from the CreatePlayerData payload, then the first tab.
    static void GameStart(const std::string& eventname, const std::any& udata);
    // The server time: error → dialog; a number → daily reset check and "RefreshShoAdIcon".
    static void RefreshLixianAndAd(const std::string& err, const std::string& body);
    // Resets the daily ads when the server's UTC+8 date is later than the last reset's.
    static void RefreshAd(int time);
};
