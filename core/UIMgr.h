#pragma once
#include <string>

#include "core/HoloSingleton.h"
#include "engine/Object.h"

class UICtrl;

// Keeps the canvas and the UI event system alive across scene loads; loads and removes views.
class UIMgr : public HoloSingleton<UIMgr> {
public:
    // Finds "Canvas" (warning when absent) and "EventSystem" and keeps both across scene loads.
    void Init();
    // Destroys at once the scene object named by the path's last segment.
    void RemoveUIWindow(const std::string& uiWindowPath);
    // Instantiates the template at viewPath under parent (or the canvas), named as the template,
    // and adds the view class registered as the template's name + "_UICtrl".
    UICtrl* ShowUIView(const std::string& viewPath, engine::Object* parent = nullptr);
    // Destroys at once the canvas child named by the path's last segment, if any.
    void RemoveUIView(const std::string& viewPath);
    // Destroys at once every child of the canvas.
    void RemoveAllViews();
    // Destroys at once every child of the canvas child "Game".
    void ClearGame();
    // Stores the node of the buff pool.
    void SetBuffPoolNode(engine::Object* node) { _buffPoolNode = node; }
    // The stored buff-pool node, or null.
    engine::Object* BuffPoolNode() const { return _buffPoolNode.get(); }

    // The scene object "Canvas" found by Init, or null.
    engine::Object* GetCanvas() const { return _canvas.get(); }

private:
    engine::Ref<engine::Object> _canvas;
    engine::Ref<engine::Object> _buffPoolNode;
};
