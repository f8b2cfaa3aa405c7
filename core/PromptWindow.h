#pragma once
#include <deque>
#include <memory>
#include <string>

#include "core/EventManager.h"
#include "core/WindowTypes.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"

// One pooled toast; it hides itself on the first frame past Param::PromptTime.
class PromptItem : public engine::Component {
public:
    // Binds its own image, "Border" and "Text"; hides itself.
    void Init();
    // Restarts its clock, colours itself by kind, sets the text and shows itself.
    void Show(PromptType promptType, const std::string& content);
    // Hides itself.
    void Hide();
    // Advances the clock; past the time emits "PromptHide" with itself and hides.
    void Update(float dt) override;

    float ShowTime() const { return _showTime; }

private:
    engine::Image* _promptImage = nullptr;
    engine::Image* _promptBorderImage = nullptr;
    engine::Text* _promptText = nullptr;
    float _showTime = 0.0f;
};

// The toast layer: pooled toasts in a normal and an error style.
class PromptWindow : public engine::Component {
public:
    // Makes the empty pool, loads "Prefabs/Dialog/PromptItem", listens to "PromptHide", activates itself.
    void Init();
    // Takes an idle toast (or makes one) and shows it.
    void ShowPromptItem(PromptType promptType, const std::string& content);
    // Puts a finished toast at the tail of the pool.
    void PromptHide(PromptItem* item);

    std::size_t PoolSize() const { return _promptItemPool.size(); }

private:
    PromptItem* CreatePromptItem();

    std::deque<engine::Ref<PromptItem>> _promptItemPool;
    std::shared_ptr<const engine::Prefab> _promptItemPrefab;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
