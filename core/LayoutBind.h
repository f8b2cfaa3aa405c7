#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/GameError.h"
#include "core/HoloSingleton.h"
#include "engine/Object.h"
#include "engine/Widgets.h"

// The object at path below root; a missing one is a layout error naming the path.
inline engine::Object* RequireObject(const engine::Object* root, const std::string& path) {
    engine::Object* found = root ? root->Find(path) : nullptr;
    if (!found)
        throw GameError("layout: no object \"" + path + "\" under \"" + (root ? root->Path() : std::string("?")) +
                        "\"");
    return found;
}

// The T on the object at path below root ("" for root itself); a missing one is a layout error.
template <typename T>
T* RequireComponent(const engine::Object* root, const std::string& path) {
    const engine::Object* object = path.empty() ? root : RequireObject(root, path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component)
        throw GameError("layout: \"" + (object ? object->Path() : path) + "\" has no " + HoloTypeName<T>() +
                        " component");
    return component;
}

// Makes a click on the button at path below root run the action; a missing button is a layout error.
inline void BindButton(const engine::Object* root, const std::string& path, std::function<void()> action) {
    RequireComponent<engine::Button>(root, path)->onClick.AddListener(std::move(action));
}

// What closes a pop-up: its backdrop "Image" and its close button "Content/CloseBtn", or the
// backdrop alone.
enum class ModalClosers { BackdropAndButton, Backdrop };

// Makes a click on the pop-up's closers below root run close; a missing one is a layout error.
inline void BindModalClose(const engine::Object* root, std::function<void()> close,
                           ModalClosers closers = ModalClosers::BackdropAndButton) {
    if (closers == ModalClosers::BackdropAndButton) BindButton(root, "Content/CloseBtn", close);
    BindButton(root, "Image", std::move(close));
}
