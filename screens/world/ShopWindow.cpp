#include "screens/world/ShopWindow.h"

#include <algorithm>

#include "core/LayoutBind.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "screens/world/WorldOpeners.h"

const std::array<std::string, ShopWindow::kSlotCount>& PagedSlotPaths() {
    static const std::array<std::string, ShopWindow::kSlotCount> paths = {
        "Content/Content/ShopItem",  "Content/Content/ShopItem1", "Content/Content/ShopItem2",
        "Content/Content/ShopItem3", "Content/Content/ShopItem4", "Content/Content/ShopItem5",
        "Content/Content/ShopItem6", "Content/Content/ShopItem7", "Content/Content/ShopItem8",
        "Content/Content/ShopItem9"};
    return paths;
}

int PageCount(std::size_t entries, int limit) {
    const int pages = static_cast<int>((entries + static_cast<std::size_t>(limit) - 1) / static_cast<std::size_t>(limit));
    return std::max(1, pages);
}

void ShopItem::Init() {
    _info = RequireObject(gameObject(), "Info");
    _null = RequireObject(gameObject(), "Null");
    _itemName = RequireComponent<engine::Text>(gameObject(), "Info/ItemName");
    _count = RequireComponent<engine::Text>(gameObject(), "Info/Count");
    RequireComponent<engine::Button>(gameObject(), "")->onClick.AddListener([this] { ShopItemClick(); });
}

void ShopItem::Show(const ShopItemData* shopItemData) {
    _shopItemData = shopItemData;
    _info->SetActive(shopItemData != nullptr);
    _null->SetActive(shopItemData == nullptr);
    if (!shopItemData) return;
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(*shopItemData));
    _count->SetText(JianghuManager::Instance().ShopPrice(*shopItemData));
}

void ShopItem::ShopItemClick() {
    if (_shopItemData) ItemDialogShow(rectTransform().WorldRect(), *_shopItemData);
}

void ShopWindow::Init() {
    _shopItemDatas = nullptr;
    for (std::size_t i = 0; i < _shopItems.size(); ++i) {
        _shopItems[i] = RequireComponent<ShopItem>(gameObject(), PagedSlotPaths()[i]);
        _shopItems[i]->Init();
    }
    _limit = static_cast<int>(_shopItems.size());
    _title = RequireComponent<engine::Text>(gameObject(), "Content/Title");
    _pageText = RequireComponent<engine::Text>(gameObject(), "Content/Page/PageCount");
    RequireComponent<engine::Button>(gameObject(), "Content/Page/PrePage")->onClick.AddListener([this] { PrePage(); });
    RequireComponent<engine::Button>(gameObject(), "Content/Page/NextPage")->onClick.AddListener([this] { NextPage(); });
    RequireComponent<engine::Button>(gameObject(), "Image")->onClick.AddListener([this] { Hide(); });
    RequireComponent<engine::Button>(gameObject(), "Content/CloseBtn")->onClick.AddListener([this] { Hide(); });
    Hide();
}

void ShopWindow::Show(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas) {
    _title->SetText(shopName);
    _currentPage = 1;
    _shopItemDatas = &shopItemDatas;
    Refresh();
    gameObject()->SetActive(true);
}

void ShopWindow::Hide() { gameObject()->SetActive(false); }

void ShopWindow::PrePage() {
    --_currentPage;
    Refresh();
}

void ShopWindow::NextPage() {
    ++_currentPage;
    Refresh();
}

void ShopWindow::Refresh() {
    const std::size_t count = _shopItemDatas ? _shopItemDatas->size() : 0;
    _totalPage = PageCount(count, _limit);
    _currentPage = std::clamp(_currentPage, 1, _totalPage);
    _pageText->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
    for (int i = 0; i < _limit; ++i) {
        const std::size_t index = static_cast<std::size_t>((_currentPage - 1) * _limit + i);
        _shopItems[static_cast<std::size_t>(i)]->Show(index < count ? &(*_shopItemDatas)[index] : nullptr);
    }
}
