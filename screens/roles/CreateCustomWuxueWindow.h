#pragma once
#include <memory>

#include "core/ListWindow.h"
#include "engine/Widgets.h"
#include "screens/roles/CreateWuxueMainWindow.h"
#include "screens/roles/CustomWuxueEditWindow.h"

class CanyeItem;
class WuxueRange;

// Invents an art from an outline page and an essence page, or raises an invented art with new pages.
class CreateCustomWuxueWindow : public CustomWuxueEditWindow {
public:
    // Binds the name input, page lines and buttons, the note, experience line and preview; hides.
    void Init() override;
    // Opens to invent an art of the kind (the typed name is kept).
    void Show(WuxueType wuxueType) override;
    // Opens to raise the hero's invented art.
    void Show(std::shared_ptr<Wuxue> wuxue) override;
    // 5 while inventing or below level 5, else 9: the level at which an essence is used again.
    int NextWuxueLevel() const;
    // Opens the outline chooser of the kind.
    void ZonggangBtn();
    // Opens the essence chooser that fits the outline, or asks for the outline first.
    void JingyaoBtn();
    // Invents or raises after the checks, removing the pages; saves.
    void Submit();

private:
    void Refresh();
    void CreateCustomWuxue();
    void LevelUpCustomWuxue();

    WuxueType _wuxueType = WuxueType::拳掌;
    std::shared_ptr<Wuxue> _wuxue;
    engine::InputField* _inputField = nullptr;
    std::shared_ptr<CanyeItem> _zonggangCanye;
    std::shared_ptr<CanyeItem> _jingyaoCanye;
    engine::Text* _title = nullptr;
    engine::Text* _zonggangName = nullptr;
    engine::Text* _jingyaoName = nullptr;
    engine::Text* _wuxueName = nullptr;
    engine::Object* _jingyao = nullptr;
    engine::Text* _info = nullptr;
    engine::Text* _experienceText = nullptr;
    WuxueRange* _wuxueRange = nullptr;
    bool _needJingyao = false;
};

// The chooser rows of 武学总纲: the bag's outline pages of the WuxueType in obj, or, for the invented
// art in obj that is being raised, only the outline kind it was made from.
std::vector<ListItemData> WuxueZonggang(const std::any& obj);
// Its title: the art kind's name and "总纲".
std::string WuxueZonggangTitle(const std::any& obj);
// The chooser rows of 武学精要: the bag's essence pages of the outline page in obj's art kind that fit it.
std::vector<ListItemData> WuxueJingyao(const std::any& obj);
// Its title: the art kind's name and "精要".
std::string WuxueJingyaoTitle(const std::any& obj);
