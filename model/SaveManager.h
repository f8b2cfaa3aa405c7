#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "model/JsonSave.h"
#include "model/Records.h"

namespace platform {
class DataFolder;
}

// The toast of a save that was not written because the state would not load back as it is.
inline constexpr const char* kNotSavedToast = "存档失败，已保留上次的存档";

// Keeps the game state in the local file "System.data" (one object-graph stream rooted at the
// Save) and converts it to and from the cloud form. Writes are atomic: the previous good file is
// kept as "System.data.bak" and a failed write answers false with an error toast. A file or form
// passes the rules of SaveCheck.h on the way in: repaired where a default fixes it, refused only
// when the game could not start from it.
class SaveManager : public Singleton<SaveManager> {
public:
    // The graph in the local file, repaired to the rules; null when there is none. A file that is
    // refused is moved aside as "System.data.damaged-<UTC time>" (never over an earlier copy) and
    // the backup is read instead; when that fails too, the player is told in a dialog and null is
    // returned.
    std::shared_ptr<::Save> Load();
    // Writes GameManager.save to the file (keeping the previous one as backup). False when there
    // is no state; false with the toast kNotSavedToast, the file untouched, when the state is one
    // Load would refuse or repair; false with the toast "存档失败" when the write fails.
    bool Save();
    // The first state of a new game; playerID is not used.
    std::shared_ptr<::Save> CreateNewSave(const CreatePlayerData& createPlayerData, const std::string& playerID);
    // Ends the game in the file: the file is kept as "System.data.reset-<UTC time>" beside it and
    // the backup deleted, so that HasSave answers false.
    void DeleteSaveFile();
    // Same as DeleteSaveFile.
    void Delete();
    // Whether the file exists.
    bool HasSave() const;

    // Uploads the current state to the server's cloud slot (dialog and nothing sent without an open ID).
    void CloudSave();
    // Replaces the current state with `json` and writes the file. The form is checked first: an
    // invalid one changes nothing, keeps the file, shows an error toast and answers false. A failed
    // write (toast "存档失败") also answers false and keeps the previous state.
    bool JsonSaveToSave(const JsonSave& json);
    // Parses the reply text of a cloud load and hands it to JsonSaveToSave; false (error toast,
    // nothing changed) when the text is not a valid cloud form.
    bool JsonSaveToSave(std::string_view jsonText);
    // The cloud JSON text of the local file's state; nullopt when there is no readable file.
    std::optional<std::string> GetJsonSave();

    // The stream form of a state (what the file holds).
    static std::string SerializeSave(const ::Save& save);
    // The state held in a stream, repaired to the rules (what was repaired goes to `repairs`);
    // throws GameError when the bytes are not a Save graph, are past the file bounds of SaveCheck.h
    // or hold a state the rules refuse.
    static std::shared_ptr<::Save> DeserializeSave(std::string_view bytes, std::vector<std::string>* repairs = nullptr);
    // Why `save` may not be written ("" when it may): a graph or state Load would refuse, or one
    // it would repair. Changes nothing.
    static std::string WhyNotSaved(::Save& save);
    // The cloud form of a state.
    static JsonSave SaveToJsonSave(const ::Save& save);
    // Why `json` cannot be loaded ("" when it can): bag and lineup positions, art keys, known IDs.
    static std::string ValidateJsonSave(const JsonSave& json);

    // Uses `folder` for the file (tests, start-up); null goes back to the settings' data folder.
    void SetDataFolder(std::shared_ptr<platform::DataFolder> folder);
    // The full path of the save file.
    std::filesystem::path SaveFilePath();

private:
    friend class Singleton<SaveManager>;
    friend std::default_delete<SaveManager>;
    SaveManager();
    ~SaveManager() override;

    void CloudSaveCallBack(const std::string& err, const std::string& body);
    std::shared_ptr<Player> JsonSaveToSavePlayer(const Player& player);
    std::shared_ptr<Dizi> JsonSaveToSaveDizi(const Dizi& dizi);
    platform::DataFolder& Folder();
    std::string FileName() const;

    std::string _fileName;
    std::string _fileExtension;
    std::shared_ptr<platform::DataFolder> _folder;
};
