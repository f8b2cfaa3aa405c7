#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/ListWindow.h"
#include "core/EventManager.h"
#include "engine/Widgets.h"
#include "model/WuxueData.h"
#include "screens/roles/DiziWindow.h"
#include "screens/roles/DiziChildWindow.h"

class Wuxue;

// One slot of a disciple's arts: a filled slot opens the art's detail, an empty one the teaching.
class DiziWuxueSlot : public engine::Component {
public:
    // Finds "Text", binds the slot's click.
    void Init();
    // Keeps the position and the art (or null) and writes the text.
    void Show(int index, std::shared_ptr<Wuxue> wuxue);
    // Emits "DiziWuxueItemClick" with the art, or "DiziChuanshouWuxue" with the slot's kind.
    void WuxueItemClick();
    const std::shared_ptr<Wuxue>& GetWuxue() const { return _wuxue; }

protected:
    // The kind sent by an empty slot.
    virtual WuxueType EmptyKind() const = 0;

private:
    int _index = 0;
    std::shared_ptr<Wuxue> _wuxue;
    engine::Text* _text = nullptr;
};

// A slot of the disciple's martial arts.
class DiziReleaseItem : public DiziWuxueSlot {
protected:
    WuxueType EmptyKind() const override;
};

// A slot of the disciple's inner arts.
class DiziXinfaItem : public DiziWuxueSlot {
protected:
    WuxueType EmptyKind() const override;
};

// The disciple's arts in two columns; an empty slot passes one of the hero's arts on for a manual.
class DiziWuxueWindow : public DiziChildWindow {
public:
    // Binds the texts and both columns, listens to the two slot events; hides.
    void Init() override;
    // Title, count lines and slots.
    void Refresh() override;
    // Spends the first stage's manual and teaches the art at level 1; saves.
    void ChuanshouCallBack(const std::any& obj);

private:
    engine::Text* _roleName = nullptr;
    engine::Text* _wuxueDesc = nullptr;
    engine::Text* _xinfaDesc = nullptr;
    std::vector<DiziReleaseItem*> _diziReleaseItems;
    std::vector<DiziXinfaItem*> _diziXinfaItems;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// The chooser rows of 传授武学 (or, with xinfa, 传授心法): the hero's arts (inner arts) that the
// disciple in obj does not know; invented arts are never offered.
std::vector<ListItemData> ChuanshouList(const std::any& obj, bool xinfa);
