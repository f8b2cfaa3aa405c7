#include "screens/roles/CreateCustomWuxueWindow.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/HoloUtils.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/Records.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"
#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueInfoWindow.h"

namespace {

// Whether the page is still an entry of the bag.
bool InBag(const std::shared_ptr<CanyeItem>& page) {
    const auto& save = GameManager::Instance().save;
    if (!page || !save) return false;
    return std::any_of(save->items.begin(), save->items.end(), [&](const std::shared_ptr<Item>& item) { return item == page; });
}

}  // namespace

void CreateCustomWuxueWindow::Init() {
    engine::Object* root = gameObject();
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _inputField = RequireComponent<engine::InputField>(root, "Content/WuxueName/InputField");
    _wuxueName = RequireComponent<engine::Text>(root, "Content/WuxueName/Text");
    _zonggangName = RequireComponent<engine::Text>(root, "Content/ZongGang/Text");
    _jingyao = RequireObject(root, "Content/Jingyao");
    _jingyaoName = RequireComponent<engine::Text>(root, "Content/Jingyao/Text");
    _experienceText = RequireComponent<engine::Text>(root, "Content/Experience");
    _info = RequireComponent<engine::Text>(root, "Content/Info");
    _wuxueRange = RequireComponent<WuxueRange>(root, "Content/Range");
    _wuxueRange->Init();
    BindButton(root, "Content/ZongGang/Btn", [this] { ZonggangBtn(); });
    BindButton(root, "Content/Jingyao/Btn", [this] { JingyaoBtn(); });
    BindButton(root, "Content/SubmitBtn", [this] { Submit(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Image", [this] { Hide(); });
    Hide();
}

void CreateCustomWuxueWindow::Show(WuxueType wuxueType) {
    _inputField->gameObject()->SetActive(true);
    _wuxueName->gameObject()->SetActive(false);
    _wuxue.reset();
    _wuxueType = wuxueType;
    _zonggangCanye.reset();
    _jingyaoCanye.reset();
    _needJingyao = true;
    _title->SetText("自创" + WuxueTypeName(wuxueType) + "武学");
    Refresh();
    gameObject()->SetActive(true);
}

void CreateCustomWuxueWindow::Show(std::shared_ptr<Wuxue> wuxue) {
    if (!wuxue) return;
    _inputField->gameObject()->SetActive(false);
    _wuxueName->gameObject()->SetActive(true);
    _wuxue = std::move(wuxue);
    _wuxueType = _wuxue->WuxueType;
    _zonggangCanye.reset();
    _jingyaoCanye.reset();
    _needJingyao = _wuxue->level == 5 || _wuxue->level == 9;
    const std::string name = WuxueManager::Instance().WuxueNameWithColor(_wuxue->wuxueId);
    _wuxueName->SetText(name);
    _title->SetText("升级 " + name);
    Refresh();
    gameObject()->SetActive(true);
}

int CreateCustomWuxueWindow::NextWuxueLevel() const { return !_wuxue || _wuxue->level < 5 ? 5 : 9; }

void CreateCustomWuxueWindow::Refresh() {
    const ItemManager& items = ItemManager::Instance();
    _zonggangName->SetText(_zonggangCanye ? items.ItemNameWithColor(_zonggangCanye.get()) : "空");
    _jingyao->SetActive(_needJingyao);
    if (_needJingyao) _jingyaoName->SetText(_jingyaoCanye ? items.ItemNameWithColor(_jingyaoCanye.get()) : "空");
    _info->SetText("武学" + std::to_string(NextWuxueLevel()) + "级时可再次使用精要");
    _experienceText->SetText("经验：" + std::to_string(GameManager::Instance().Experience()) + " / " +
                             std::to_string(WuxueManager::GetCustomWuxueExperience(_wuxue.get())));
    if (!_zonggangCanye || _zonggangCanye->WuxueType == WuxueType::心法)
        _wuxueRange->Hide();
    else
        _wuxueRange->Show(static_cast<RangeType>(_zonggangCanye->value1));
}

void CreateCustomWuxueWindow::ZonggangBtn() {
    WindowManager::Instance().ShowList(
        ListType::武学总纲,
        [this](const std::any& obj) {
            _zonggangCanye = ChosenItem<CanyeItem>(obj);
            // an essence chosen for another outline kind would make a pair that does not fit
            if (_jingyaoCanye && (!_zonggangCanye || !GameManager::JingyaoFitsZonggang(*_zonggangCanye, *_jingyaoCanye)))
                _jingyaoCanye.reset();
            Refresh();
        },
        _wuxue ? std::any(_wuxue) : std::any(_wuxueType), true, nullptr);
}

void CreateCustomWuxueWindow::JingyaoBtn() {
    if (!_zonggangCanye) {
        WindowManager::Instance().Error("请先选择武学总纲！");
        return;
    }
    WindowManager::Instance().ShowList(
        ListType::武学精要,
        [this](const std::any& obj) {
            _jingyaoCanye = ChosenItem<CanyeItem>(obj);
            Refresh();
        },
        std::any(std::shared_ptr<Item>(_zonggangCanye)), true, nullptr);
}

void CreateCustomWuxueWindow::Submit() {
    if (_wuxue)
        LevelUpCustomWuxue();
    else
        CreateCustomWuxue();
}

void CreateCustomWuxueWindow::CreateCustomWuxue() {
    WindowManager& windows = WindowManager::Instance();
    const std::string name = HoloUtils::TrimWhiteSpace(_inputField->text());
    if (name.empty()) {
        windows.Error("请输入武学名称！");
        return;
    }
    GameManager& game = GameManager::Instance();
    // a page that left the bag, or does not fit the kind, counts as none chosen
    if (_zonggangCanye && (!InBag(_zonggangCanye) || _zonggangCanye->WuxueType != _wuxueType)) _zonggangCanye.reset();
    if (_jingyaoCanye && (!InBag(_jingyaoCanye) || !_zonggangCanye ||
                          !GameManager::JingyaoFitsZonggang(*_zonggangCanye, *_jingyaoCanye)))
        _jingyaoCanye.reset();
    if (!_zonggangCanye) {
        Refresh();
        windows.Error("请选择武学总纲！");
        return;
    }
    if (!_jingyaoCanye) {
        Refresh();
        windows.Error("请选择武学精要！");
        return;
    }
    if (game.Experience() < WuxueManager::GetCustomWuxueExperience(nullptr)) {
        windows.Error("经验不足！");
        return;
    }
    const std::shared_ptr<CanyeItem> zonggang = _zonggangCanye;
    const std::shared_ptr<CanyeItem> jingyao = _jingyaoCanye;
    // the art is made first, so a page the rules refuse stays in the bag
    const int id = game.CreateCustomWuxue(*zonggang, *jingyao, name);
    game.RemoveItem(zonggang);
    game.RemoveItem(jingyao);
    windows.Prompt("成功领悟武学：" + WuxueManager::Instance().WuxueNameWithColor(id) + "！");
    EventManager::Instance().Emit(EventText::CreateWuxueSuccess);
    SaveManager::Instance().Save();
}

void CreateCustomWuxueWindow::LevelUpCustomWuxue() {
    WindowManager& windows = WindowManager::Instance();
    // an invented art tops out at the same level as every other art
    if (_wuxue->level >= Param::wuxueLevelMax) {
        windows.Error("当前武学已达到最高等级");
        return;
    }
    GameManager& game = GameManager::Instance();
    // a page that left the bag, or does not fit the art, counts as none chosen
    if (_zonggangCanye && (!InBag(_zonggangCanye) || !game.ZonggangFitsCustomWuxue(*_zonggangCanye, *_wuxue)))
        _zonggangCanye.reset();
    if (_jingyaoCanye && (!_needJingyao || !InBag(_jingyaoCanye) || !_zonggangCanye ||
                          !GameManager::JingyaoFitsZonggang(*_zonggangCanye, *_jingyaoCanye)))
        _jingyaoCanye.reset();
    if (!_zonggangCanye) {
        Refresh();
        windows.Error("请选择武学总纲！");
        return;
    }
    if (_needJingyao && !_jingyaoCanye) {
        Refresh();
        windows.Error("请选择武学精要！");
        return;
    }
    if (game.Experience() < WuxueManager::GetCustomWuxueExperience(_wuxue.get())) {
        windows.Error("经验不足！");
        return;
    }
    const std::shared_ptr<CanyeItem> zonggang = _zonggangCanye;
    const std::shared_ptr<CanyeItem> jingyao = _jingyaoCanye;
    const int oldLevel = _wuxue->level;
    // the art is raised first, so a page the rules refuse stays in the bag
    game.LevelUpCustomWuxue(*zonggang, jingyao.get(), *_wuxue);
    game.RemoveItem(zonggang);
    if (jingyao) game.RemoveItem(jingyao);
    windows.Prompt(WuxueManager::Instance().WuxueNameWithColor(_wuxue->wuxueId) + "升级成功\nLv" +
                   std::to_string(oldLevel) + " => Lv" + std::to_string(_wuxue->level));
    EventManager::Instance().Emit(EventText::CreateWuxueSuccess);
    SaveManager::Instance().Save();
}
