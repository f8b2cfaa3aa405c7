#pragma once
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/ModalWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"
#include "model/WuxueData.h"
#include "screens/roles/CreateWuxueWindow.h"
#include "screens/roles/CustomWuxueEditWindow.h"

class Wuxue;

// Which list of the sect's invented arts is shown.
enum class CustomWuxueType : int {
    招式 = 0,
    心法 = 1,
};

// The member name ("招式", "心法"); "" outside the enumeration.
std::string CustomWuxueTypeName(CustomWuxueType type);

// The sect's invented moves or inner arts: invent, raise, forget, and open their detail.
class CreateWuxueMainWindow : public ModalWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/Jianghu/Menpai/CreateWuxueItem";

    // Loads the row template, binds its texts and buttons, inits the child windows, listens to the
    // four events of the invented arts; hides.
    void Init() override;
    // Shows one list.
    void Show(CustomWuxueType customWuxueType);
    // Title, count line, invent button and rows of the list shown.
    void Refresh();
    // The invent button: the creation window for inner arts, the kind chooser for moves.
    void CreateWuxue();
    const std::vector<CreateWuxueItem*>& CreateWuxueItems() const { return _createWuxueItems; }
    CustomWuxueType GetCustomWuxueType() const { return _customWuxueType; }

private:
    engine::Text* _title = nullptr;
    engine::Text* _count = nullptr;
    engine::Text* _btnText = nullptr;
    engine::Object* _content = nullptr;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    std::vector<CreateWuxueItem*> _createWuxueItems;
    CreateWuxueWindow* _createWuxueWindow = nullptr;
    CustomWuxueEditWindow* _createCustomWuxueWindow = nullptr;
    CustomWuxueType _customWuxueType = CustomWuxueType::招式;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
