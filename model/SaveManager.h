#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "model/JsonSave.h"
#include "model/Records.h"

namespace platform {
class DataFolder;
}

// Keeps the game state in the local file "System.data" (one object-graph stream rooted at the
// Save) and converts it to and from the cloud form. Writes are atomic: the previous good file is
// kept as "System.data.bak" and a failed write answers false with an error toast.
class SaveManager : public Singleton<SaveManager> {
public:
    // The graph in the local file; null when there is none. A file that cannot be read falls back
    // to the backup; when neither reads, the file is moved aside as "System.data.damaged", the
    // player is told in a dialog and null is returned.
    std::shared_ptr<::Save> Load();
    // Writes GameManager.save to the file (keeping the previous one as backup); false when there
    // is no state, false with the error toast "存档失败" when the write fails.
    bool Save();
    // The first state of a new game; playerID is not used.
    std::shared_ptr<::Save> CreateNewSave(const CreatePlayerData& createPlayerData, const std::string& playerID);
    // Deletes the file (and its backup) when it exists.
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
    // The state held in a stream; throws GameError when the bytes are not a Save graph.
    static std::shared_ptr<::Save> DeserializeSave(std::string_view bytes);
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
