#include "screens/world/smithy/MenpaiWindow.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/PassiveManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"

namespace {

void CentredDialog(const std::string& text) {
    WindowManager::Instance().Dialog(text, DialogType::Normal, TextAnchor::MiddleCenter);
}

engine::Color Html(const std::string& html) {
    return engine::ParseColor(html).value_or(engine::Color{0, 0, 0, 0});
}

constexpr std::array<int, 4> kSlotLevels{Param::JuexingTalent1Level, Param::JuexingTalent2Level,
                                         Param::JuexingTalent3Level, Param::JuexingTalent4Level};

int& SlotField(Role& player, int index) {
    switch (index) {
        case 1: return player.TalentId;
        case 2: return player.TalentId2;
        case 3: return player.TalentId3;
        default: return player.TalentId4;
    }
}

// The talent's record; an id outside the catalogue is a data error.
const TalentData& TalentRecord(int talentId) {
    std::shared_ptr<const TalentData> data = TalentManager::Instance().TalentDatas().Find(talentId);
    if (!data) throw GameError("TalentDialogWindow: no talent " + std::to_string(talentId));
    return *data;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Founding
// ---------------------------------------------------------------------------------------------

void CreateMenpaiConsumeWindow::Init() {
    engine::Object* root = gameObject();
    _desc = RequireComponent<engine::Text>(root, "Content/Desc");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/Btn", [this] { CreateMenpaiClick(); });
    Hide();
}

void CreateMenpaiConsumeWindow::Show() {
    const GameManager& game = GameManager::Instance();
    _desc->SetText("创建门派需要资源\n声望：" + HoloUtils::CountShow(game.Shengwang(), Param::CreateMenpaiShengwang) +
                   "\n金钱：" + HoloUtils::CountShow(game.Jinqian(), Param::CreateMenpaiJinqian));
    gameObject()->SetActive(true);
}

void CreateMenpaiConsumeWindow::CreateMenpaiClick() {
    const GameManager& game = GameManager::Instance();
    WindowManager& windows = WindowManager::Instance();
    if (game.Shengwang() < Param::CreateMenpaiShengwang) {
        windows.Error("声望不足！");
        return;
    }
    if (game.Jinqian() < Param::CreateMenpaiJinqian) {
        windows.Error("银两不足！");
        return;
    }
    windows.MenpaiNameInput();
}

void CreateMenpaiWindow::Init() {
    engine::Object* root = gameObject();
    _inputField = RequireComponent<engine::InputField>(root, "Content/Input");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/Submit", [this] { Submit(); });
    Hide();
}

void CreateMenpaiWindow::Show() {
    _inputField->SetText("我的门派");
    gameObject()->SetActive(true);
}

void CreateMenpaiWindow::Submit() {
    const std::string name = HoloUtils::TrimWhiteSpace(_inputField->text());
    if (name.empty()) {
        CentredDialog("请输入门派名称");
        return;
    }
    GameManager& game = GameManager::Instance();
    if (game.Shengwang() < Param::CreateMenpaiShengwang) {
        CentredDialog("声望不足！");
        return;
    }
    if (game.Jinqian() < Param::CreateMenpaiJinqian) {
        CentredDialog("银两不足！");
        return;
    }
    game.AddShengwang(-Param::CreateMenpaiShengwang);
    game.AddJinqian(-Param::CreateMenpaiJinqian);
    game.save->hasMenpai = true;
    game.save->menpaiName = name;
    SaveManager::Instance().Save();
    EventManager::Instance().Emit(EventText::CreateMenpai);
    CentredDialog("门派创建成功");
    Hide();
}

// ---------------------------------------------------------------------------------------------
// Awakening
// ---------------------------------------------------------------------------------------------

void TalentJuexingItem::Init() {
    engine::Object* root = gameObject();
    _info = RequireObject(root, "Info");
    _null = RequireObject(root, "Null");
    _itemName = RequireComponent<engine::Text>(root, "Info/ItemName");
    _statusName = RequireComponent<engine::Text>(root, "Info/StatusName");
    BindButton(root, "", [this] { TalentClick(); });
}

void TalentJuexingItem::Show(int talentId) {
    _talentId = talentId;
    _info->SetActive(talentId > 0);
    _null->SetActive(talentId <= 0);
    if (talentId <= 0) return;
    _itemName->SetText(TalentManager::Instance().TalentNameWithColor(talentId));
    const bool awakened = GameManager::Instance().TalentIsJuexing(talentId);
    _statusName->SetText(awakened ? "已觉醒" : "未觉醒");
    _statusName->SetColor(Html(awakened ? "#66FA66" : "#F62E2E"));
}

void TalentJuexingItem::TalentClick() {
    EventManager::Instance().Emit(EventText::TalentJuexingItemClick, std::any(_talentId));
}

void TalentDialogWindow::Init() {
    engine::Object* root = gameObject();
    _talentName = RequireComponent<engine::Text>(root, "Content/TalentName");
    _talentDesc = RequireComponent<engine::Text>(root, "Content/TalentDesc");
    _juexingItem = RequireComponent<engine::Text>(root, "Content/JuexingItem");
    _yuanbao = RequireComponent<engine::Text>(root, "Content/Yuanbao");
    _juexingBtn = RequireObject(root, "Content/JuexingBtn");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/JuexingBtn", [this] { JuexingClick(); });
    Hide();
}

void TalentDialogWindow::Show(int talentId) {
    _talentId = talentId;
    Refresh();
    gameObject()->SetActive(true);
}

void TalentDialogWindow::Refresh() {
    const TalentManager& talents = TalentManager::Instance();
    const TalentData& data = TalentRecord(_talentId);
    _talentName->SetText(talents.TalentNameWithColor(_talentId));
    _talentDesc->SetText(data.talentDesc + "\n" + PassiveManager::GetEquipPassiveText(data.Passives, ","));
    const GameManager& game = GameManager::Instance();
    if (game.TalentIsJuexing(_talentId)) {
        _juexingItem->gameObject()->SetActive(false);
        _yuanbao->gameObject()->SetActive(false);
        _juexingBtn->SetActive(false);
        return;
    }
    _juexingItem->gameObject()->SetActive(data.juexingItemId > 0);
    if (data.juexingItemId > 0)
        _juexingItem->SetText(ItemManager::Instance().ItemName(data.juexingItemId) + "：" +
                              HoloUtils::CountShow(game.GetItemCount(data.juexingItemId), 1));
    _yuanbao->gameObject()->SetActive(data.yuanbao > 0);
    if (data.yuanbao > 0) _yuanbao->SetText("元宝：" + HoloUtils::CountShow(game.Yuanbao(), data.yuanbao));
    _juexingBtn->SetActive(true);
}

void TalentDialogWindow::JuexingClick() {
    const TalentManager& talents = TalentManager::Instance();
    const TalentData& data = TalentRecord(_talentId);
    GameManager& game = GameManager::Instance();
    WindowManager& windows = WindowManager::Instance();
    if (data.juexingItemId > 0 && game.GetItemCount(data.juexingItemId) <= 0) {
        windows.Error(ItemManager::Instance().ItemName(data.juexingItemId) + "数量不足！");
        return;
    }
    if (game.Yuanbao() < data.yuanbao) {
        windows.Error("元宝数量不足！");
        return;
    }
    if (data.juexingItemId > 0) game.AddItem(data.juexingItemId, -1);
    game.AddYuanbao(-data.yuanbao);
    game.JuexingTalentId(_talentId);
    windows.Text(talents.TalentNameWithColor(_talentId) + "觉醒成功！");
    Hide();
    EventManager::Instance().Emit(EventText::JuexingRefresh);
}

void JuexingWindow::Init() {
    engine::Object* root = gameObject();
    const auto rows = RequireObject(root, "Content/Content")->GetComponentsInChildren<TalentJuexingItem>(true);
    if (rows.size() < static_cast<std::size_t>(kRowCount))
        throw GameError("layout: \"" + root->Path() + "/Content/Content\" must hold ten TalentJuexingItem rows, it holds " +
                        std::to_string(rows.size()));
    for (std::size_t i = 0; i < _juexingItems.size(); ++i) {
        _juexingItems[i] = rows[i];
        rows[i]->Init();
    }
    _pageText = RequireComponent<engine::Text>(root, "Content/Page/PageCount");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/Page/PrePage", [this] { PrePage(); });
    BindButton(root, "Content/Page/NextPage", [this] { NextPage(); });
    _talentDialogWindow = RequireComponent<TalentDialogWindow>(root, "TalentDialogWindow");
    _talentDialogWindow->Init();
    _subscriptions.Add(EventText::TalentJuexingItemClick,
                       EventManager::Action(this, "TalentJuexingItemClick", [this](const std::string&, const std::any& udata) {
                           if (const int* id = std::any_cast<int>(&udata); id && *id > 0) _talentDialogWindow->Show(*id);
                       }));
    _subscriptions.Add(EventText::JuexingRefresh,
                       EventManager::Action(this, "JuexingRefresh",
                                            [this](const std::string&, const std::any&) { Refresh(); }));
    Hide();
}

void JuexingWindow::Show() {
    _currentPage = 1;
    Refresh();
    gameObject()->SetActive(true);
}

void JuexingWindow::PrePage() {
    --_currentPage;
    Refresh();
}

void JuexingWindow::NextPage() {
    ++_currentPage;
    Refresh();
}

void JuexingWindow::Refresh() {
    const std::vector<int>& ids = TalentManager::Instance().JuexingTalentIds();
    const int n = static_cast<int>(ids.size());
    _totalPage = std::max(1, (n + kRowCount - 1) / kRowCount);
    _currentPage = std::clamp(_currentPage, 1, _totalPage);
    _pageText->SetText(std::to_string(_currentPage) + " / " + std::to_string(_totalPage));
    for (int i = 0; i < kRowCount; ++i) {
        const int index = (_currentPage - 1) * kRowCount + i;
        _juexingItems[static_cast<std::size_t>(i)]->Show(index < n ? ids[static_cast<std::size_t>(index)] : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Talent slots
// ---------------------------------------------------------------------------------------------

void SwitchTalentWindow::Init() {
    engine::Object* root = gameObject();
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Content/Content/TalentInfoItem" + std::to_string(i + 1);
        _colors[static_cast<std::size_t>(i)] = RequireComponent<engine::Image>(root, path);
        _talentTexts[static_cast<std::size_t>(i)] = RequireComponent<engine::Text>(root, path + "/Text");
        BindButton(root, path, [this, i] { TalentItemClick(i + 1); });
    }
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    Hide();
}

void SwitchTalentWindow::Show() {
    Refresh();
    gameObject()->SetActive(true);
}

void SwitchTalentWindow::Refresh() {
    Role& player = *GameManager::Instance().save->player;
    const TalentManager& talents = TalentManager::Instance();
    for (int i = 0; i < 4; ++i) {
        const int id = SlotField(player, i + 1);
        const int level = kSlotLevels[static_cast<std::size_t>(i)];
        engine::Text* text = _talentTexts[static_cast<std::size_t>(i)];
        engine::Image* image = _colors[static_cast<std::size_t>(i)];
        if (id > 0) {
            text->SetText(talents.TalentNameWithColor(id) + "\n" + talents.TalentDesc(id));
            image->SetColor(Html("#1A1818"));
        } else if (player.Level < level) {
            text->SetText("等级 >= " + std::to_string(level) + "级可觉醒");
            image->SetColor(Html("#21232F"));
        } else {
            text->SetText("<未设置>");
            image->SetColor(Html("#1A1818"));
        }
    }
}

void SwitchTalentWindow::TalentItemClick(int index) {
    if (index < 1 || index > 4) return;
    if (GameManager::Instance().save->player->Level < kSlotLevels[static_cast<std::size_t>(index - 1)]) return;
    WindowManager::Instance().ShowList(
        ListType::天赋列表, [this](const std::any& obj) { SwitchTalent(obj); }, {}, false, nullptr);
    _selectIndex = index;
}

void SwitchTalentWindow::SwitchTalent(const std::any& obj) {
    if (const int* id = std::any_cast<int>(&obj)) GameManager::Instance().SwitchTalentId(*id, _selectIndex);
    Refresh();
}

// ---------------------------------------------------------------------------------------------
// The hub
// ---------------------------------------------------------------------------------------------

void MenpaiWindow::Init() {
    engine::Object* root = gameObject();
    _menpaiName = RequireComponent<engine::Text>(root, "Content/Title");
    _menpaiDesc = RequireComponent<engine::Text>(root, "Content/Desc");
    BindButton(root, "Image", [this] { Hide(); });
    BindButton(root, "Content/CloseBtn", [this] { Hide(); });
    BindButton(root, "Content/BoxContent/Wuxue", [this] { WuxueShow(); });
    BindButton(root, "Content/BoxContent/Xinfa", [this] { XinfaShow(); });
    BindButton(root, "Content/BoxContent/Juexing", [this] { Juexing(); });
    BindButton(root, "Content/BoxContent/Qiehuan", [this] { Qiehuan(); });
    BindButton(root, "Content/BoxContent/Gaiming", [this] { Gaiming(); });
    LoadWindows();
    Hide();
}

void MenpaiWindow::LoadWindows() {
    engine::Object* root = gameObject();
    if (engine::Object* wuxue = root->Find("CreateWuxueMainWindow")) {
        _wuxueWindow = wuxue->GetComponent<UIWindow>();
        if (_wuxueWindow) _wuxueWindow->Init();
    }
    _juexingWindow = RequireComponent<JuexingWindow>(root, "JuexingWindow");
    _juexingWindow->Init();
    _switchTalentWindow = RequireComponent<SwitchTalentWindow>(root, "SwitchTalentWindow");
    _switchTalentWindow->Init();
}

void MenpaiWindow::Show() {
    const Save& save = *GameManager::Instance().save;
    _menpaiName->SetText(save.menpaiName);
    _menpaiDesc->SetText("门派掌门：" + save.player->RoleName + "\n门中弟子：" + std::to_string(save.dizis.size()) + "人");
    gameObject()->SetActive(true);
}

// The sect-made arts lists open with their own window once it is placed under the hub.
void MenpaiWindow::WuxueShow() {
    if (auto* lists = dynamic_cast<CreateWuxueMainWindow*>(_wuxueWindow)) lists->Show(CustomWuxueType::招式);
}
void MenpaiWindow::XinfaShow() {
    if (auto* lists = dynamic_cast<CreateWuxueMainWindow*>(_wuxueWindow)) lists->Show(CustomWuxueType::心法);
}

void MenpaiWindow::Juexing() { _juexingWindow->Show(); }

void MenpaiWindow::Qiehuan() { _switchTalentWindow->Show(); }

void MenpaiWindow::Gaiming() {}
