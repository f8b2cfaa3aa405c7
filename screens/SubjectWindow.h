#pragma once
#include <memory>
#include <utility>

#include "core/ModalWindow.h"

// A window that opens on one subject (a role, a disciple): Show keeps it, refreshes and activates.
// Each window keeps the subject in its own member and hands it out through Subject().
template <class T>
class SubjectWindow : public ModalWindow {
public:
    // Keeps the subject, refreshes, activates.
    virtual void Show(std::shared_ptr<T> subject) {
        Subject() = std::move(subject);
        Refresh();
        gameObject()->SetActive(true);
    }
    using UIWindow::Show;
    // Rewrites the window from the subject kept.
    virtual void Refresh() = 0;

protected:
    // The member that holds the subject.
    virtual std::shared_ptr<T>& Subject() = 0;
};
