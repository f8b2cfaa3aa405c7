/*
 * Finds the canvas by name, keeps it across scene loads and uses it as the default parent for
 * views built from templates. Init has to run first, since the other canvas methods work on the
 * reference it stores. Views are created and removed by name: ShowUIView names the instance after
 * its template, and RemoveUIView looks for the last segment of the path it is given.
 */
#include "core/UIMgr.h"

#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/UICtrl.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace {

// The last segment of a path when its last "/" stands after the first character, else the path.
std::string LastSegment(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "UI/Shop" gives "Shop", while "/Shop" is returned whole because its only slash is the first
    // character.
    return slash != std::string::npos && slash > 0 ? path.substr(slash + 1) : path;
}

// The first active object of that name in the loaded objects.
engine::Object* FindActiveByName(const std::string& name) {
    for (engine::Object* root : engine::SceneManager::Instance().Roots()) {
        std::vector<engine::Object*> stack{root};
        while (!stack.empty()) {
            engine::Object* o = stack.back();
            stack.pop_back();
            // An inactive object is skipped together with its whole subtree, so nothing below it
            // can be found.
            if (!o->ActiveInHierarchy()) continue;
            if (o->Name() == name) return o;
            // Children are pushed last to first so that the stack yields the first child first,
            // which makes the search depth-first in sibling order.
            for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
        }
    }
    return nullptr;
}

}  // namespace

void UIMgr::Init() {
    engine::Object* canvas = FindActiveByName("Canvas");
    if (!canvas) {
        engine::Debug::LogWarning("UI manager load  Canvas failed!!!!!");
    } else {
        canvas->DontDestroyOnLoad();
        _canvas = canvas;
    }
    if (engine::Object* eventSystem = FindActiveByName("EventSystem")) eventSystem->DontDestroyOnLoad();
}

void UIMgr::RemoveUIWindow(const std::string& uiWindowPath) {
    if (engine::Object* o = FindActiveByName(LastSegment(uiWindowPath))) engine::Object::DestroyImmediate(o);
}

UICtrl* UIMgr::ShowUIView(const std::string& viewPath, engine::Object* parent) {
    auto prefab = engine::Resources::LoadPrefab(viewPath);
    if (!prefab) throw GameError("UIMgr.ShowUIView: no view template \"" + viewPath + "\"");
    engine::Object* view = engine::Instantiate(prefab, parent ? parent : GetCanvas());
    view->SetName(prefab->Name());
    // A template named "Shop" needs a component class registered as "Shop_UICtrl". Neither Init
    // nor Show is called on the view here.
    engine::Component* added = view->AddComponent(prefab->Name() + "_UICtrl");
    auto* ctrl = dynamic_cast<UICtrl*>(added);
    if (!ctrl) throw GameError("UIMgr.ShowUIView: \"" + prefab->Name() + "_UICtrl\" is not a view class");
    return ctrl;
}

void UIMgr::RemoveUIView(const std::string& viewPath) {
    engine::Object* c = GetCanvas();
    if (!c) return;
    // The parent check limits removal to direct children of the canvas, whatever deeper object the
    // lookup may return.
    if (engine::Object* child = c->Find(LastSegment(viewPath)); child && child->Parent() == c)
        engine::Object::DestroyImmediate(child);
}

void UIMgr::RemoveAllViews() { HoloUtils::DestroyAllChildren(GetCanvas()); }

void UIMgr::ClearGame() {
    engine::Object* c = GetCanvas();
    if (!c) return;
    HoloUtils::DestroyAllChildren(c->Find("Game"));
}
