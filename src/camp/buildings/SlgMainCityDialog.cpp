/*
 * Draws the main city screen, with its level, people, attributes and building queues, and leads
 * from there to upgrading the city or opening another queue. The dialog settles its camp id on
 * creation, wires its buttons and list renderer, then redraws everything through Show, both when
 * it appears and whenever the camp's data is marked dirty. The queue list refreshes separately: it
 * refills its cells when the builder data is dirty and advances their countdowns on each update.
 * Nothing is cached except ids, so every draw and click looks up the current server data and table
 * rows and gives up quietly when what it needs is absent.
 */
#include "camp/buildings/SlgMainCityDialog.h"

#include <any>

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBMainCityData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgQueueDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampBuilderTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampTable.h"
#include "config/PayStoreTable.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBase.h"
#include "data/params/CampBuildings.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/camp.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/PriceFormat.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_SlgMainCityDialog {

// Takes a fraction, not a percentage: P1 multiplies by 100 and keeps one decimal, so 0.256 reads
// as 25.6 percent.
std::string CityPercent1(double value) { return core::CompositeFormat::Format("{0:P1}", value); }

// The store price of the queue's purchase, written with its decimals (648 reads 6.48).
std::string QueuePriceText(const config::PayStore& row) { return widget::PriceFormat::Text(row.Price); }

}  // namespace detail_SlgMainCityDialog

using namespace detail_SlgMainCityDialog;
using player::UITextHelper;

// ---- SlgBuildingUnlockItem ----

void SlgBuildingUnlockItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgBuildingUnlockItem>(); });
}

// Binding comes first because _time has no object before it. The flag keeps a second construction
// of the same cell from adding a second click handler, which would open two dialogs per tap.
void SlgBuildingUnlockItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat("");
  if (!clickWired_) {
    clickWired_ = true;
    OnClick().Add([this](platform::EventContext&) { OnItemClick(); });
  }
}

void SlgBuildingUnlockItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redot", _redot);
  f.Control("_iconUnlock", _iconUnlock, "GLoader");
  f.Control("_unlock", _unlock, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Wrap("_time", _time);
}

// Draws one queue on one of four pages: 0 open and idle, 1 open with its building levelling up, 2
// open with a building that is not levelling up, 3 still locked. The unlock text is set for every
// page; the name and the countdown need builder info.
void SlgBuildingUnlockItem::Assign(std::int32_t queueId) {
  _buildId = queueId;
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const pbproto::CampBuilderInfo* info = SlgBuildingHelper::GetCampBuilderInfoByQueueId(queueId);
  const bool open = SlgBuildingHelper::IsBuildingQueueUnlock(*agent, queueId);
  // Locked is the starting value, so builder info sent for a queue that isn't unlocked doesn't
  // change the page.
  int page = 3;
  if (open) {
    if (!info || info->BuildingCampId <= 0) {
      page = 0;
    } else {
      page = SlgBuildingHelper::InLevelUpState(*agent, info->BuildingCampId) ? 1 : 2;
    }
  }
  platform::uitk::SelectPage(_state, page);
  if (_unlock) _unlock->SetText(SlgBuildingHelper::BuildingQueueUnlockContent(*agent, queueId));
  if (!info) return;
  const config::Camp* row = config::CampTable::Instance().Get(info->BuildingCampId);
  // A camp id without a table row clears the name, so a reused cell doesn't keep that of its
  // former building.
  if (_name) _name->SetText(row ? row->Name : std::string());
  if (_time) _time->SetEndTime(SlgBuildingHelper::GetLevelUpEndTime(*agent, info->BuildingCampId), {});
}

// Called by the owning list on each of its updates; the cell doesn't advance its countdown by
// itself.
void SlgBuildingUnlockItem::Step() {
  if (_time) _time->Update();
}

// An unlocked queue shows its work, or a tip when idle. A locked one leads to the way of unlocking
// it, tried in this order: research, then the item source when it has no store entry, then the
// purchase. The state is looked up again here because it may have changed since the cell was
// drawn.
void SlgBuildingUnlockItem::OnItemClick() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  if (SlgBuildingHelper::IsBuildingQueueUnlock(*agent, _buildId)) {
    const pbproto::CampBuilderInfo* info = SlgBuildingHelper::GetCampBuilderInfoByQueueId(_buildId);
    if (!info) return;
    if (info->BuildingCampId < 1) {
      ui::UIHelper::ShowTipWithKey("SlgQueueEmptyTip");
      return;
    }
    // The click handler can't wait for the dialog to open, so the task is let go with Forget.
    CampDialogs::Open("SlgQueueDialog", info->BuilderId).Forget();
    return;
  }
  // Research first: a queue opened both by research and by purchase shows its research.
  const std::vector<std::int32_t>* academy = SlgBuildingHelper::GetQueueAcademy(*agent, _buildId);
  // The entry must hold at least two numbers to count as research; a missing or shorter one falls
  // through to the purchase.
  if (academy && academy->size() >= 2) {
    CampDialogs::Open("SlgQueueDialog", _buildId).Forget();
    return;
  }
  const std::int32_t payStoreId = SlgBuildingHelper::GetQueuePayStoreId(*agent, _buildId);
  // Store ids start at 1, so 0 or less means the queue can't be bought and the source of the
  // season item is shown instead.
  if (payStoreId < 1) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, data::ClientParameterFields::SlgSeasonItemId, 0).Forget();
    return;
  }
  const std::string goodsId = std::to_string(payStoreId);
  const config::PayStore* store = config::PayStoreTable::Instance().Get(goodsId);
  if (!store) return;
  const std::string content = UITextHelper::GetStr("BuyMainCityUnlockTip", QueuePriceText(*store));
  // The action runs after this method has returned, perhaps when the cell is already gone. It
  // therefore holds its own copy of the goods id and doesn't capture this.
  ui::UIHelper::ShowNoticeDialog(UITextHelper::GetStr("BuyCommonTitle"), content, false, [goodsId] {
    // The payment hook is looked up when OK is pressed, and without one the press does nothing.
    const auto& pay = CampServices::Get().makePay;
    if (pay) pay(goodsId);
  }).Forget();
}

// ---- SlgBuildingUnlockList ----

void SlgBuildingUnlockList::InitComponent() {
  // The cell class has to be registered before Assign sets the item count, because that is when
  // cells are created; those made earlier would be plain components and the renderer would skip
  // them.
  platform::GList* list = Content();
  if (!list) return;
  if (!list->DefaultItem().empty()) SlgBuildingUnlockItem::Register(list->DefaultItem());
  list->SetItemRenderer([](int index, platform::GObject* cell) {
    // Queue ids start at 1 and list positions at 0, so the first cell shows queue 1.
    if (auto* item = dynamic_cast<SlgBuildingUnlockItem*>(cell)) item->Assign(index + 1);
  });
}

void SlgBuildingUnlockList::Assign(std::int32_t campId) {
  _campId = campId;
  if (Content()) Content()->SetNumItems(data::ClientParameterFields::SlgMainCityQueueCount);
}

// New builder data redraws the cells by setting the same count again, which runs the renderer for
// them. The loop below then moves the countdowns, which change without any new data.
void SlgBuildingUnlockList::Update() {
  UIObjectWrap::Update();
  platform::GList* list = Content();
  core::GameAgentBase* agent = ScreenAgent();
  if (!list || !agent) return;
  if (agent->Get<SlgBBuilderInfoData>().IsDirty()) list->SetNumItems(data::ClientParameterFields::SlgMainCityQueueCount);
  for (int i = 0; i < list->NumChildren(); ++i) {
    if (auto* item = dynamic_cast<SlgBuildingUnlockItem*>(list->GetChildAt(i))) item->Step();
  }
}

// ---- SlgMainCityDialog ----

void SlgMainCityDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_upGradeBtn", _upGradeBtn, "GButton");
  f.Control("_detailBtn", _detailBtn, "GButton");
  f.Control("_backClick", _backClick, "GGraph");
  f.Control("_addList", _addList, "GList");
  f.Wrap("_mainItem", _mainItem);
  f.Wrap("_list", _list);
  f.Wrap("_attrList", _attrList);
  f.Wrap("_heroAttrComp", _heroAttrComp);
  f.Control("_campProPre", _campProPre, "GTextField");
  f.Control("_humanResPre", _humanResPre, "GTextField");
  f.Control("_curRes", _curRes, "GTextField");
  f.Control("_curRes2", _curRes2, "GTextField");
  f.Control("_addRes", _addRes, "GTextField");
  f.Control("_totalRes", _totalRes, "GTextField");
  f.Control("_resBar", _resBar, "GProgressBar");
  f.Controller("_levelState", _levelState);
  f.Controller("_resState", _resState);
  f.Controller("_getState", _getState);
  f.Controller("_tips", _tips);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

// The later lookups in these tables don't wait for loading, so the tables are loaded before the
// dialog is shown.
platform::Task<bool> SlgMainCityDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampBuilderTable, config::CampCityLevelTable,
                                        config::CampTable>();
  co_return true;
}

void SlgMainCityDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _campId = 0;
  // The pointer form of any_cast gives null for an empty argument or another type instead of
  // throwing. The type must match exactly: an id passed as a 64-bit integer is ignored and the
  // main city is shown.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _campId = *id;
  if (_campId < 1) _campId = data::ClientParameterFields::SlgMainCityId;
}

void SlgMainCityDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_upGradeBtn) _upGradeBtn->OnClick().Add([this](platform::EventContext&) { UpGrade(); });
  if (_detailBtn) _detailBtn->OnClick().Add([this](platform::EventContext&) { ShowDetail(); });
  if (_backClick) _backClick->OnClick().Add([this](platform::EventContext&) { TipClose(); });
  // The renderer must be in place before Show sets the item count, or the rows would be created
  // without their texts.
  if (_addList) _addList->SetItemRenderer([this](int index, platform::GObject* row) { RenderAdd(index, row); });
}

void SlgMainCityDialog::OnShow() {
  UIDialog::OnShow();
  Show();
}

// Checks the dirty state on each update, so a pushed change of the camp redraws the screen without
// the dialog registering for messages.
void SlgMainCityDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = ScreenAgent();
  if (agent && SlgBuildingHelper::IsCampDirty(*agent, _campId)) Show();
}

// Works in two stages. The sub-controls and the attribute rows need just the camp id and level and
// are drawn first; the people and efficiency figures follow once city info, camp info and the row
// of the current level are there. A later redraw fills in what was absent.
void SlgMainCityDialog::Show() {
  // Opened without an argument (or with one below 1): the main city.
  if (_campId < 1) _campId = data::ClientParameterFields::SlgMainCityId;
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int32_t level = SlgBuildingHelper::GetCampLevel(_campId);
  if (_mainItem) _mainItem->Assign(_campId, level);
  if (_list) _list->Assign(_campId);
  if (_attrList) _attrList->Assign(_campId, level, false, true, true);
  if (_heroAttrComp) _heroAttrComp->Assign(_campId, level);
  if (_addList) _addList->SetNumItems(static_cast<int>(data::ClientParameterFields::SlgMainCityAttrAddList.size()));

  const pbproto::CampCityInfo* city = SlgBuildingHelper::GetCampCityInfo();
  const pbproto::CampInfo* camp = SlgBuildingHelper::GetCampInfo(*agent, _campId);
  // The camp entry is fetched for this check alone; the level used here was read above.
  if (!city || !camp) return;
  if (_campProPre) _campProPre->SetText(CityPercent1(city->Efficient));
  const config::CampCityLevel* cur = config::CampCityLevelTable::Instance().Get(level);
  if (!cur) return;
  // Null when the table has no higher level; that case selects page 2 of _levelState below.
  const config::CampCityLevel* next = config::CampCityLevelTable::Instance().Get(core::ServerNumber::HeldSum(level, 1));
  const std::int64_t people = SlgBuildingHelper::GetAllHousePeople();
  if (_humanResPre) _humanResPre->SetText(UITextHelper::GetMoney(static_cast<std::int64_t>(cur->TempMaxPeople)));
  if (next) {
    if (_totalRes) _totalRes->SetText("/" + UITextHelper::GetMoney(static_cast<std::int64_t>(next->UpgradeNeedPeople)));
    if (_resBar) _resBar->SetMax(next->UpgradeNeedPeople);
    // Exactly enough people already counts: with 500 needed, 500 selects page 1 and 499 page 0.
    // UpGrade compares the same way, so the two must be changed together.
    platform::uitk::SelectPage(_resState, people >= next->UpgradeNeedPeople ? 1 : 0);
  }
  if (_addRes) _addRes->SetText("+" + UITextHelper::GetMoney(city->People));
  if (_curRes) _curRes->SetText(UITextHelper::GetMoney(people));
  // Both fields carry the same number.
  if (_curRes2) _curRes2->SetText(UITextHelper::GetMoney(people));
  if (_resBar) _resBar->SetValue(static_cast<double>(people));
  // Page 1 when there are no people to gain, otherwise page 0.
  platform::uitk::SelectPage(_getState, city->People < 1 ? 1 : 0);
  // Page 0 means the next level is open in this season, 1 that it belongs to a later one, 2 that
  // there is no next level. With the next level in season 3 and the player in season 2, page 1 is
  // shown and UpGrade answers with a tip.
  int levelPage = 2;
  if (next) levelPage = next->Season > agent->Get<player::PlayerData>().GetSeasonID() ? 1 : 0;
  platform::uitk::SelectPage(_levelState, levelPage);
}

// Fills one attribute row. The names come from the client parameters, which also give the row
// count, so an index outside them is ignored.
void SlgMainCityDialog::RenderAdd(int index, platform::GObject* row) {
  auto* component = dynamic_cast<platform::GComponent*>(row);
  const auto& names = data::ClientParameterFields::SlgMainCityAttrAddList;
  if (!component || index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
  if (auto* name = dynamic_cast<platform::GTextField*>(component->GetChild("name"))) {
    name->SetText(names[static_cast<std::size_t>(index)]);
  }
  const pbproto::CampCityInfo* city = SlgBuildingHelper::GetCampCityInfo();
  // The first row is the fixed base of 100 percent; the others show what efficiency adds to it, so
  // 1.25 gives 0.25 and reads 25.0 percent. Show draws these rows before it checks for city info,
  // hence the fallback of 1.0, which gives an increase of zero.
  const double value = index == 0 ? 1.0 : (city ? city->Efficient : 1.0) - 1.0;
  if (auto* num = dynamic_cast<platform::GTextField*>(component->GetChild("attrNum"))) num->SetText(CityPercent1(value));
}

// Opens the detail tip if the controller has exactly its two pages; TipClose, wired to the
// background, goes back to page 0.
void SlgMainCityDialog::ShowDetail() {
  if (_tips && _tips->PageCount() == 2) _tips->SetSelectedIndex(1);
}

void SlgMainCityDialog::TipClose() { platform::uitk::SelectPage(_tips, 0); }

// Checks the season before the people, so a player is not sent to gather people for a level that
// this season doesn't allow. The level is read again from the camp entry, since it may have risen
// after the last draw.
void SlgMainCityDialog::UpGrade() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const pbproto::CampInfo* camp = SlgBuildingHelper::GetCampInfo(*agent, _campId);
  if (!camp) return;
  const config::CampCityLevel* next = config::CampCityLevelTable::Instance().Get(core::ServerNumber::HeldSum(camp->Level, 1));
  if (!next) return;
  if (agent->Get<player::PlayerData>().GetSeasonID() < next->Season) {
    ui::UIHelper::ShowTipWithKey("SlgMainCitySeasonTip");
    return;
  }
  // Too few people leads to a source for more of them instead of a bare refusal: with 500 needed
  // and 499 housed, the source dialog opens and the upgrade dialog does not.
  if (SlgBuildingHelper::GetAllHousePeople() < next->UpgradeNeedPeople) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, data::ClientParameterFields::SlgHumanFireId, 0).Forget();
    return;
  }
  CampDialogs::Open("SlgUpgradeDialog", _campId).Forget();
}

}  // namespace camp
