/*
 * Fills three companion screens, each bound in DescribeFields, wired in InitComponent and given
 * its content by Assign. BeautyGetDialog draws on the config row alone and, on its send button,
 * runs a coroutine that moves the player on to the cultivation screen. BeautyAmuseOneselfDialog
 * reads the companion's record from BeautyData and assigns itself again whenever that data is
 * marked dirty. BeautyConfideDialog keeps its own list, which the item renderer reads cell by
 * cell.
 */
#include "companion/beauty/BeautyEncounterDialogs.h"

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "config/BeautyTable.h"
#include "config/StudentJobTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/CompanionBeauty.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace companion {

namespace detail_BeautyEncounterDialogs {

// The default agent can be null, so both callers test it before use.
core::GameAgentBase* EncounterAgent() { return core::GameAgentBase::Default(); }

}  // namespace detail_BeautyEncounterDialogs

using namespace detail_BeautyEncounterDialogs;

// ---- BeautyGetDialog ----

void BeautyGetDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_wholeShow", _wholeShow);
  f.Control("_beautyLoader", _beautyLoader, "GLoader");
  f.Control("_beautySpine", _beautySpine, "GLoader3D");
  f.Control("_beautyName", _beautyName, "UnitBeautyQualityItem");
  f.Control("_aptitude", _aptitude, "GTextField");
  f.Control("_btnSend", _btnSend, "GButton");
  f.Control("_click", _click);
  UIDialog::DescribeFields(f);
}

void BeautyGetDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { Close(); });
  // The click handler cannot wait for the coroutine, so the task is detached with Forget and
  // OnClickSend looks after its own lifetime.
  if (_btnSend) _btnSend->OnClick().Add([this](platform::EventContext&) { OnClickSend().Forget(); });
}

void BeautyGetDialog::Assign(std::int32_t id) {
  // Stored before the row lookup, so the send button leads to this companion even when its config
  // row is missing. In that case the error is logged and the controls stay as they were.
  beautyId = id;
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(beautyId);
  if (row == nullptr) {
    core::Log::Error("[Beauty] the encounter screen has no Beauty row for " + std::to_string(beautyId));
    return;
  }
  ShowBeautyFigure(_wholeShow, _beautyLoader, _beautySpine, row->WholeIcon);
  if (_beautyName) {
    _beautyName->SetName(row->Name);
    _beautyName->SetQuality(row->Quality);
  }
  if (_aptitude) _aptitude->SetText(std::to_string(row->Aptitude));
}

platform::Task<> BeautyGetDialog::OnClickSend() {
  // The screen may close while the cultivation screen opens: keep it alive until the end.
  std::shared_ptr<ui::UIDialog> keep = shared_from_this();
  // Copied before the wait below, because another Assign could change the field while the
  // cultivation screen is opening.
  const std::int32_t id = beautyId;
  if (ui::UIHelper::IsDialogVisible("TravelDialog")) ui::UIHelper::CloseDialog("TravelDialog", false);
  if (!ui::UIHelper::IsDialogVisible("BeautyMainDialog")) {
    ui::UIConfig hub = ui::UIHelper::GetConfig("BeautyMainDialog");
    if (!hub.DialogName.empty()) {
      // The hub is opened without waiting for it. The config is a parameter, not a capture:
      // parameters are moved into the coroutine's own frame, while the lambda object is a
      // temporary that is gone before the open completes.
      [](ui::UIConfig c)
          -> platform::Task<> { co_await ui::UIDialogManager::Instance().Open(std::move(c), {}); }(std::move(hub)).Forget();
    }
  }
  ui::UIConfig config = ui::UIHelper::GetConfig("BeautyCultivateDialog");
  if (!config.DialogName.empty()) {
    // Requested after the hub, as the cultivation screen belongs on top of it. If the open yields
    // no screen, the cast below gives null and Assign is skipped.
    std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
    if (auto* view = dynamic_cast<IBeautyCultivateView*>(dialog.get())) view->Assign(id);
  }
  // Runs on every path, even when no cultivation screen is configured.
  Close();
}

// ---- BeautyAmuseOneselfDialog ----

platform::Task<bool> BeautyAmuseOneselfDialog::WaitReady() {
  // The job table is awaited before the screen reports itself ready, so the code that fills it
  // need not load the table.
  co_await data::TableHelper::LoadTable<config::StudentJobTable>();
  co_return true;
}

void BeautyAmuseOneselfDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_tips", _tips);
  f.Control("_prop", _prop, "UnitBeautyTravelTips");
  f.Control("_travel", _travel, "UnitBeautyTravelPlayItem");
  f.Control("_building", _building, "UnitBeautyTravelPlayItem");
  UIDialog::DescribeFields(f);
}

void BeautyAmuseOneselfDialog::InitComponent() {
  UIDialog::InitComponent();
  // The tip panel stays hidden until one of the two tip buttons shows it.
  if (_prop) _prop->SetVisible(false);
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::BeautyAmuseOneselfDialogMoneyList);
    _money->Refresh(true);
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Wires one cell's tip button. The click handler copies the page number and does not refer to
  // this local helper, which is gone once InitComponent returns.
  const auto bindTips = [this](UnitBeautyTravelPlayItem* cell, int page) {
    if (cell == nullptr || cell->_btnTips == nullptr) return;
    cell->_btnTips->OnClick().Add([this, page](platform::EventContext&) {
      if (_prop) {
        _prop->SetVisible(true);
        _prop->SetState(page);
      }
      // The controller's pages lie one above the panel's states: travel uses state 0 and page 1,
      // building state 1 and page 2. Page 0 is not selected by either button.
      SetBeautyPage(_tips, page + 1);
    });
  };
  bindTips(_travel, 0);
  bindTips(_building, 1);
}

void BeautyAmuseOneselfDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = EncounterAgent();
  // Assigning the same id again rereads the record, so the prices follow a push in the frame in
  // which the data is dirty.
  if (agent && agent->Get<BeautyData>().IsDirty(BeautyFlag::Info)) Assign(beautyId);
}

void BeautyAmuseOneselfDialog::Assign(std::int32_t id) {
  beautyId = id;
  core::GameAgentBase* agent = EncounterAgent();
  const pbproto::BeautyInfo* info = agent ? BeautyHelper::GetBeautyInfo(*agent, beautyId) : nullptr;
  // The building pastime is given a count of 0 whatever the record says; only travel depends on
  // how often it was used.
  if (_building) _building->Assign(BeautyAmusementType::Building, beautyId, 0);
  // Without a record the travel pastime is priced as the first one.
  if (_travel) _travel->Assign(BeautyAmusementType::Travel, beautyId, info ? info->HaveFunCount : 0);
}

// ---- BeautyConfideDialog ----

void BeautyConfideDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void BeautyConfideDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_list == nullptr) return;
  _list->SetItemRenderer([this](int index, platform::GObject* item) {
    auto* cell = dynamic_cast<UnitBeautyShowItem*>(item);
    // Skips cells of another type and indexes outside the stored list, so the access below stays
    // in range.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= conspireList.size()) return;
    const pbproto::BeautyConspireResult& entry = conspireList[static_cast<std::size_t>(index)];
    cell->SetBeautyInfo(entry.ID);
    cell->SetShowRedDot(false);
    cell->SetBeautyUnlockState(BeautyShowLockState::ShowKnowledgeExp);
    cell->SetKnowlwdgeCount(entry.Knowledge);
  });
}

void BeautyConfideDialog::Assign(const std::vector<pbproto::BeautyConspireResult>& list) {
  // The list is copied, so the caller's vector need not outlive the call. It has to be stored
  // before the item count is set, because the renderer reads it to fill the cells; an empty list
  // leaves none.
  conspireList = list;
  if (_list) _list->SetNumItems(static_cast<int>(conspireList.size()));
}

}  // namespace companion
