/*
 * Keeps the battle screen's texts and buff icons for reuse: Create takes the one that has waited
 * longest and copies the template only when none is idle, and Recycle or Remove puts it back at
 * the end of the queue. Init has to run before Create, which needs the template and the container.
 */
#include "screens/battle/BattlePools.h"

#include <algorithm>

#include "screens/battle/BattleElement.h"
#include "core/GameError.h"
#include "core/LayoutBind.h"

namespace {

std::shared_ptr<const engine::Prefab> LoadTemplate(const std::string& path) {
    auto prefab = engine::Resources::LoadPrefab(path);
    // Thrown during Init, so a missing template stops the set-up instead of surfacing at the first
    // Create.
    if (!prefab) throw GameError("missing template \"" + path + "\"");
    return prefab;
}

template <typename T>
T* MakeFromTemplate(const std::shared_ptr<const engine::Prefab>& prefab, engine::Object* content) {
    engine::Object* object = engine::Instantiate(prefab, content);
    // The templates hold only widgets; the behaviour is attached to each copy.
    T* component = object->GetComponent<T>();
    return component ? component : object->AddComponent<T>();
}

}  // namespace

// ---- DamagePool

void DamagePool::Init(engine::Object* content) {
    _damageItemTemplate = LoadTemplate("Prefabs/Battle/DamageItem");
    // Only the pointers are dropped; no object is destroyed here.
    DamageItems.clear();
    DamageShowItems.clear();
    _content = content;
}

DamageItem* DamagePool::Create() {
    if (DamageItems.empty()) {
        auto* item = MakeFromTemplate<DamageItem>(_damageItemTemplate, _content.get());
        item->Init();
        DamageItems.push_back(item);
    }
    DamageItem* item = DamageItems.front();
    DamageItems.pop_front();
    DamageShowItems.push_back(item);
    return item;
}

// Hand an item back once for each Create: queued twice, it would be given out to two texts at the
// same time.
void DamagePool::Recycle(DamageItem* item) {
    DamageItems.push_back(item);
    auto it = std::find(DamageShowItems.begin(), DamageShowItems.end(), item);
    if (it != DamageShowItems.end()) DamageShowItems.erase(it);
    item->Over();
    item->Hide();
}

void DamagePool::RecycleAll() {
    // Runs from the end because Recycle erases from this same list; going down, the indexes still
    // to come stay valid.
    for (auto i = static_cast<int>(DamageShowItems.size()) - 1; i >= 0; --i) Recycle(DamageShowItems[i]);
}

// ---- BuffPool

void BuffPool::Init(engine::Object* content) {
    _buffItems.clear();
    _buffShowItems.clear();
    _content = content;
    _buffItemTemplate = LoadTemplate("Prefabs/Battle/BuffItem");
}

BuffItem* BuffPool::Create() {
    if (_buffItems.empty()) {
        auto* icon = MakeFromTemplate<BuffItem>(_buffItemTemplate, _content.get());
        icon->Init();
        _buffItems.push_back(icon);
    }
    BuffItem* icon = _buffItems.front();
    _buffItems.pop_front();
    return icon;
}

void BuffPool::Remove(BuffItem* icon) {
    _buffItems.push_back(icon);
    auto it = std::find(_buffShowItems.begin(), _buffShowItems.end(), icon);
    if (it != _buffShowItems.end()) _buffShowItems.erase(it);
    // A panel finds its icons by looking at the active children of its own container, so this move
    // is what takes the icon off the panel.
    icon->GameObject()->SetParent(_content.get());
    icon->GameObject()->SetActive(false);
}
