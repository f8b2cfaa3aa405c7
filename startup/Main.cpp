/*
 * Starts play in the main scene, either from the local save or from a new character. With a save,
 * Start installs it, enters the game and then asks for the server time, whose reply drives the
 * daily ad reset. Without one, it opens the name window and waits for the GameStart event, whose
 * payload creates the save. Both paths meet in the parameterless GameStart, which expects
 * GameManager to hold a save by then.
 */
#include "startup/Main.h"

#include <limits>

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"

namespace {

// Only the address counts, not the value: it is unique in the program and stays valid for the
// whole run, unlike the address of a Main component.
const char kGameStartListenerTag = 0;

}  // namespace

const void* Main::GameStartListenerTarget() { return &kGameStartListenerTag; }

void Main::Start() {
    WindowManager::Instance().ShowMain();
    std::shared_ptr<Save> save = SaveManager::Instance().Load();
    if (save) {
        LoadSaveData(std::move(save));
        // Sent after the save is installed, because RefreshAd compares the reply with the time
        // stored in it and does nothing without one.
        HttpUtils::Post(Param::domain() + "/Common/Time", {}, &Main::RefreshLixianAndAd);
        return;
    }
    WindowManager::Instance().PlayerNameInput();
    auto listener = EventManager::Action(GameStartListenerTarget(), "Main.GameStart",
                                         [](const std::string& eventname, const std::any& udata) {
                                             GameStart(eventname, udata);
                                         });
    // One handle for the whole run: a second start replaces the listener instead of adding one.
    static EventManager::Subscription gameStart;
    gameStart = EventManager::Instance().Subscribe(EventText::GameStart, listener);
}

void Main::SaveOnQuit() {
    const engine::Object* root = engine::Object::FindRoot("Main");
    // Tests scene, component and save in turn, so it can be called at any point of the run.
    if (!root || !root->GetComponent<Main>() || !GameManager::Instance().save) return;
    if (!SaveManager::Instance().Save()) engine::Debug::LogError("the game could not be saved on quit");
}

void Main::LoadSaveData(std::shared_ptr<Save> save) {
    // The save is moved away here, so the next line has to read it through GameManager; the
    // parameter is null from now on.
    GameManager::Instance().save = std::move(save);
    WuxueManager::Instance().LoadCustomWuxueData(*GameManager::Instance().save);
    GameStart();
}

void Main::GameStart() { WindowManager::Instance().EnterGame(); }

void Main::GameStart(const std::string&, const std::any& udata) {
    // The pointer form gives null for an empty or differently typed payload instead of throwing
    // bad_any_cast, so the error can name the event.
    const auto* data = std::any_cast<CreatePlayerData>(&udata);
    if (!data) throw GameError("GameStart: the payload is not a CreatePlayerData");
    GameManager::Instance().CreateNewSave(*data);
    GameStart();
}

void Main::RefreshLixianAndAd(const std::string& err, const std::string& body) {
    if (!err.empty()) {
        WindowManager::Instance().Dialog(err, DialogType::Normal, TextAnchor::MiddleCenter);
        return;
    }
    const std::optional<long long> time = ParseReplyInt64(body);
    // The range is checked before the cast to int: 4294967296 would otherwise usually turn into 0
    // and look like a valid time.
    if (!time || *time < 0 || *time > std::numeric_limits<int>::max()) {
        engine::Debug::LogError("server time is not a usable number: " + body);
        return;
    }
    // The reset precedes the event, so listeners that redraw the icon see the state after it.
    RefreshAd(static_cast<int>(*time));
    EventManager::Instance().Emit(EventText::RefreshShoAdIcon);
}

void Main::RefreshAd(int time) {
    GameManager& game = GameManager::Instance();
    if (!game.save) return;
    // Compares calendar dates, not elapsed time: a last reset at 23:50 and a server time of 00:10
    // the next day reset after twenty minutes, while 00:10 and 23:50 of one day do not. An earlier
    // date also changes nothing.
    if (HoloUtils::TimeToDateInt(game.save->adSaveData.RefreshTime) < HoloUtils::TimeToDateInt(time)) {
        game.RefreshAdTime(time);
        game.RefreshAd();
    }
}
