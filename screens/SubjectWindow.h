#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "core/ModalWindow.h"

class Dizi;
class Role;

// Where a window keeps the subject it opens on, under the subject's own name.
template <class T>
class SubjectSlot;

template <>
class SubjectSlot<Role> {
public:
    // The role shown.
    const std::shared_ptr<Role>& GetRole() const { return _role; }

protected:
    std::shared_ptr<Role> _role;
};

template <>
class SubjectSlot<Dizi> {
public:
    // The disciple shown (kept after the window hides).
    const std::shared_ptr<Dizi>& GetDizi() const { return _dizi; }

protected:
    std::shared_ptr<Dizi> _dizi;
};

// A window that opens on one subject (a role, a disciple): Show keeps it, refreshes and activates.
template <class T>
class SubjectWindow : public ModalWindow, public SubjectSlot<T> {
public:
    // Keeps the subject, refreshes, activates.
    virtual void Show(std::shared_ptr<T> subject) {
        Subject() = std::move(subject);
        Refresh();
        GameObject()->SetActive(true);
    }
    using UIWindow::Show;
    // Rewrites the window from the subject kept.
    virtual void Refresh() = 0;

private:
    std::shared_ptr<T>& Subject() {
        if constexpr (std::is_same_v<T, Role>) return this->_role;
        else return this->_dizi;
    }
};
