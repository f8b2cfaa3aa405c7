#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"
#include "engine/Resources.h"

class BuffItem;
class DamageItem;

// The floating texts of the battle screen: idle ones wait in a queue, new ones are made from
// "Prefabs/Battle/DamageItem" only when the queue is empty.
class DamagePool : public Singleton<DamagePool> {
public:
    // Loads the template, empties the queue and the shown list and keeps the container.
    void Init(engine::Object* content);
    // An idle text (made in the container when none waits), now counted as shown.
    DamageItem* Create();
    // Queues the text again, drops it from the shown list, marks it idle and hides it.
    void Recycle(DamageItem* item);
    // Recycles every shown text, last first.
    void RecycleAll();

    std::deque<DamageItem*> DamageItems;
    std::vector<DamageItem*> DamageShowItems;

private:
    friend class Singleton<DamagePool>;
    friend std::default_delete<DamagePool>;
    DamagePool() = default;
    ~DamagePool() override = default;

    engine::Ref<engine::Object> _content;
    std::shared_ptr<const engine::Prefab> _damageItemTemplate;
};

// The buff icons of the battle screen's panels, made from "Prefabs/Battle/BuffItem" on demand.
class BuffPool : public Singleton<BuffPool> {
public:
    // Empties the queue and the list, keeps the container and loads the template.
    void Init(engine::Object* content);
    // An idle icon (made in the container when none waits).
    BuffItem* Create();
    // Queues the icon again, moves it back into the pool's container and hides it.
    void Remove(BuffItem* icon);
    // Icons waiting in the queue.
    std::size_t IdleCount() const { return _buffItems.size(); }
    engine::Object* Content() const { return _content.get(); }

private:
    friend class Singleton<BuffPool>;
    friend std::default_delete<BuffPool>;
    BuffPool() = default;
    ~BuffPool() override = default;

    std::deque<BuffItem*> _buffItems;
    std::vector<BuffItem*> _buffShowItems;
    engine::Ref<engine::Object> _content;
    std::shared_ptr<const engine::Prefab> _buffItemTemplate;
};
