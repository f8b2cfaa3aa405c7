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
    void Start() override;

    // The identity of the "GameStart" listener: the same for every Main, so it is subscribed once.
    static const void* GameStartListenerTarget();

private:
    static void LoadSaveData(std::shared_ptr<Save> save);
    static void GameStart();
    static void GameStart(const std::string& eventname, const std::any& udata);
    static void RefreshLixianAndAd(const std::string& err, const std::string& body);
    static void RefreshAd(int time);
};
