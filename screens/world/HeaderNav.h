#pragma once
#include "engine/Component.h"
#include "engine/Widgets.h"

// A filter-tab header (bag, martial arts): colours its own image; the owning window binds its
// button and decides which header is selected.
class HeaderNav : public engine::Component {
public:
    // Takes the image on its own object.
    void Awake() override;
    // Image in ColorManager.NavSelected.
    void Selected();
    // Image in ColorManager.NavNormal.
    void Normal();

private:
    engine::Image* _image = nullptr;
};
