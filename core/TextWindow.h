#pragma once
#include <deque>
#include <memory>
#include <string>

#include "core/EventManager.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

// One pooled floating text: rises 100 units and fades out over Param::TextTime, from the place
// it was shown at.
class TextItem : public engine::Component {
public:
    // Binds its own text and rectangle; hides itself.
    void Init();
    // Restarts its clock, sets the text, places and colours it for time 0 at start units above
    // the window's middle (0 or below), shows itself.
    void Show(const std::string& content, float start = 0.0f);
    // Advances the clock, places and colours again; past the time emits "TextHide" with itself and hides.
    void Update(float dt) override;

    float ShowTime() const { return _showTime; }
    // Its height, for stacking.
    float Height() const;

private:
    // Alpha (TextTime - t) / TextTime, position (0, start + t * 100 / TextTime, 0).
    void RefreshTextAlphaAndPosition();

    engine::Text* _text = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    float _showTime = 0.0f;
    float _start = 0.0f;
};

// The floating-text layer.
class TextWindow : public engine::Component {
public:
    // Makes the empty pool, loads "Prefabs/Dialog/TextItem", listens to "TextHide", activates itself.
    void Init();
    // Takes an idle floating text (or makes one) and shows it at the highest place, at the middle
    // or below, where it meets no shown text: texts shown within TextTime of each other stand one
    // above the other, and as they all rise alike they never meet later.
    void Show(const std::string& content);
    // Puts a finished text at the tail of the pool.
    void TextHide(TextItem* item);

    std::size_t PoolSize() const { return _textItemPool.size(); }

private:
    TextItem* CreateTextItem();

    std::deque<engine::Ref<TextItem>> _textItemPool;
    std::shared_ptr<const engine::Prefab> _textItemPrefab;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
