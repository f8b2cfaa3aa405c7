#pragma once
#include <functional>
#include <utility>

#include "core/LayoutBind.h"
#include "core/UIWindow.h"

// Base of the pop-ups shown over a backdrop: a click on the backdrop "Image", or on the close
// button "Content/CloseBtn", closes the window.
class ModalWindow : public UIWindow {
protected:
    // Binds the window's closers to close, or to Hide when close is null; a missing one is a
    // layout error.
    void BindModal(std::function<void()> close = nullptr, ModalClosers closers = ModalClosers::BackdropAndButton) {
        if (!close) close = [this] { Hide(); };
        BindModalClose(GameObject(), std::move(close), closers);
    }
};
