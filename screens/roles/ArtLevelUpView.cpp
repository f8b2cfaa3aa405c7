/*
 * Holds the text lookup shared by the level-up views, so their layouts must use the same paths. A
 * derived view has to call it before writing to the inherited text pointers, which are null until
 * then.
 */
#include "screens/roles/ArtLevelUpView.h"

#include "core/LayoutBind.h"

namespace {

constexpr const char* kCurrentDesc = "Content/Info/CurrentInfo/Desc/ScrollView/Viewport/Content/Text";
constexpr const char* kNextDesc = "Content/Info/NextInfo/Desc/ScrollView/Viewport/Content/Text";

}  // namespace

void ArtLevelUpView::BindLevelUpTexts() {
    engine::Object* root = GameObject();
    _title = RequireComponent<engine::Text>(root, "Content/WuxueName");
    _currentDesc = RequireComponent<engine::Text>(root, kCurrentDesc);
    _nextDesc = RequireComponent<engine::Text>(root, kNextDesc);
    _needMiji = RequireComponent<engine::Text>(root, "Content/Need/NeedMiji");
    _needExperience = RequireComponent<engine::Text>(root, "Content/Need/NeedExperience");
}
