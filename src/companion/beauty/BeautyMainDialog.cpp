/*
 * Runs the companion main screen: the sorted companion list, the talk energy with its countdown,
 * the summed skill bonuses, and the buttons that lead to other screens. WaitReady loads the
 * tables, InitComponent binds and wires the controls, and OnShow fills everything through Assign.
 * After that OnUpdate watches the dirty flags of the player's data and redraws the parts they
 * touch. A talk is only sent from here; its effects show up when the data changes. Code that needs
 * the agent looks it up at each use and does nothing without one.
 */
#include "companion/beauty/BeautyMainDialog.h"

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyScreens.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/StudentHelper.h"
#include "config/BeautyTable.h"
#include "config/StudentJobTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/CompanionBeauty.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace companion {

namespace detail_BeautyMainDialog {

core::GameAgentBase* MainAgent() { return core::GameAgentBase::Default(); }

// An element missing from a parameter list reads as 0. If the energy list is too short to hold its
// limit, the limit becomes 0 and RefreshEnergy shows the energy as full.
std::int32_t ParamAt(const std::vector<std::int32_t>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0;
}

// Opens the cultivation screen of the companion and, once it is open, takes back the record's
// red point when the companion was obtained with one when its cell was drawn.
platform::Task<> OpenCultivate(std::int32_t beautyId, bool cancelRedPoint) {
  ui::UIConfig config = ui::UIHelper::GetConfig("BeautyCultivateDialog");
  if (!config.DialogName.empty()) {
    std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
    // The cast also gives null when no dialog was opened, so the id is handed over only to a
    // screen that can take it.
    if (auto* view = dynamic_cast<IBeautyCultivateView*>(dialog.get())) view->Assign(beautyId);
  }
  if (!cancelRedPoint) co_return;
  // Looked up after the wait and not before it, because the agent may have changed while the
  // screen was opening.
  if (core::GameAgentBase* agent = MainAgent()) {
    BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqCancelRedPoint, beautyId, 0, 0, false);
  }
}

void OpenByName(const char* name) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) return;
  // The config is a parameter and not a capture on purpose: parameters are kept in the coroutine's
  // own frame, while captures would die with the temporary lambda at the end of this statement,
  // before the open has finished.
  [](ui::UIConfig c)
      -> platform::Task<> { co_await ui::UIDialogManager::Instance().Open(std::move(c), {}); }(std::move(config)).Forget();
}

// Takes the uid by value so that it outlives the wait. The count is the one the player owned at
// the click.
platform::Task<> OpenTalkItemUse(std::string uid, std::int32_t itemId, std::int64_t count) {
  std::shared_ptr<item::ItemUseDialog> use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>();
  if (use) use->Assign(uid, itemId, count, false, {});
}

// Reads the ten-talk choice at the moment of sending, so a talk confirmed in the full-slots box
// uses the choice as it stands then.
void SendTalk() {
  if (core::GameAgentBase* agent = MainAgent()) {
    BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqConspire, 0, 0, 0, BeautyHelper::ChooseTenTalk);
  }
}

}  // namespace detail_BeautyMainDialog

using namespace detail_BeautyMainDialog;

platform::Task<bool> BeautyMainDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BeautyTable, config::StudentJobTable>();
  co_return true;
}

// The strings are the names looked up in the layout, so renaming a field here needs the same name
// there. The base's fields are added at the end.
void BeautyMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnTips", _btnTips, "GButton");
  f.Control("_btnSkill", _btnSkill, "GButton");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_btnHandBook", _btnHandBook, "GButton");
  f.Wrap("_btnTalk", _btnTalk);
  f.Wrap("_btnTravel", _btnTravel);
  f.Control("_showList", _showList, "GList");
  f.Control("_valueList", _valueList, "GList");
  f.Control("_talkVfx", _talkVfx);
  f.Control("_dropList", _dropList, "GComboBox");
  f.Controller("_tips", _tips);
  f.Controller("_state", _state);
  f.Controller("_showTime", _showTime);
  f.Control("_showCount", _showCount, "GTextField");
  f.Control("_itemShow", _itemShow, "UnitBeautyTalkItem");
  f.Wrap("_countDown", _countDown);
  f.Control("_talkEffect", _talkEffect, "UnitBeautyTalkEffect");
  f.Control("_addValueShow", _addValueShow, "UnitBeautyAllSkillTip");
  UIDialog::DescribeFields(f);
}

void BeautyMainDialog::InitComponent() {
  UIDialog::InitComponent();
  // The controls and the screen's controllers live in the child component "widget".
  if (Content) {
    if (auto* widget = dynamic_cast<platform::GComponent*>(Content->GetChild("widget"))) {
      // Has to come before the wiring below. Each control there is tested for null first, so one
      // bound later would silently get no handler.
      ui::UIControlBinding::BindFields(this, widget);
    }
  }
  if (_talkEffect) _talkEffect->SetVisible(false);
  if (_addValueShow) _addValueShow->SetVisible(false);
  if (_money) _money->SetShowList(config::ClientParameterTable::BeautyMainDialogMoneyList);
  if (_countDown) _countDown->SetBaseFormat("");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_btnTips) _btnTips->OnClick().Add([this](platform::EventContext&) { OnClickTips(); });
  if (_btnSkill) _btnSkill->OnClick().Add([this](platform::EventContext&) { OnClickSkill(); });
  if (_btnChoose) {
    // Flips the process-wide choice and not a field of the screen, so it is still set when the
    // screen is opened again. Assign copies it back to the button.
    _btnChoose->OnClick().Add([](platform::EventContext&) { BeautyHelper::ChooseTenTalk = !BeautyHelper::ChooseTenTalk; });
  }
  if (_btnHandBook) _btnHandBook->OnClick().Add([](platform::EventContext&) { OpenByName("BeautyHandbookDialog"); });
  if (_btnTalk && _btnTalk->onClick()) _btnTalk->onClick()->Add([this](platform::EventContext&) { OnClickTalk(); });
  if (_btnTravel && _btnTravel->onClick()) {
    _btnTravel->onClick()->Add([](platform::EventContext&) { OpenByName("TravelDialog"); });
  }
  if (_itemShow) _itemShow->OnClick().Add([this](platform::EventContext&) { OnClickItemShow(); });
  if (_showList) _showList->SetItemRenderer([this](int index, platform::GObject* item) { RenderBeauty(index, item); });
  if (_valueList) {
    _valueList->SetItemRenderer([](int index, platform::GObject* item) {
      if (auto* cell = dynamic_cast<UnitBeautyAllValueItem*>(item)) cell->SetBeautyValue(index);
    });
  }
  if (_dropList) {
    _dropList->OnChanged().Add([this](platform::EventContext&) {
      // The index is used directly as the sort type, so the entries of the combo box must stay in
      // the order of the types CompareToSort knows.
      sortType = _dropList->SelectedIndex();
      RefreshBeautyList();
    });
  }
  if (_addValueShow && _addValueShow->_list) {
    _addValueShow->_list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<UnitBeautySkillEffect*>(item);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= allSkillsInfo.size()) return;
      const pbproto::AttributeInfo& attr = allSkillsInfo[static_cast<std::size_t>(index)];
      cell->SetAttr(attr.Type, attr.Value);
      // The lowest bit of the type picks the state: type 5 gives 1 and type 2 gives 0.
      cell->SetState(attr.Type & 1);
    });
  }
  if (_talkEffect && _talkEffect->_textList) {
    _talkEffect->_textList->SetItemRenderer([](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<UnitBeautyTalkEffectItem*>(item);
      const auto& lines = config::ClientParameterTable::BeautyHeartTalkDesc;
      core::GameAgentBase* agent = MainAgent();
      if (!cell || !agent || index < 0 || static_cast<std::size_t>(index) >= lines.size()) return;
      std::int64_t count = 0;
      if (index == 0) count = BeautyHelper::GetMoonElderCount(*agent);
      if (index == 1) count = BeautyHelper::GetKannonCount(*agent);
      const std::string& line = lines[static_cast<std::size_t>(index)];
      cell->SetState(count > 0);
      cell->SetName(count > 0 ? line + player::UITextHelper::GetStr("LeftCount", count) : line);
    });
  }
}

void BeautyMainDialog::OnShow() {
  UIDialog::OnShow();
  Assign();
}

void BeautyMainDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = MainAgent();
  if (agent == nullptr) return;
  const BeautyData& beauty = agent->Get<BeautyData>();
  // A changed record can affect the order, the lock marks and the totals, so everything is drawn
  // again.
  if (beauty.IsDirty(BeautyFlag::Info)) Assign();
  // Kept in a variable because it drives both refreshes below. The energy needs it because the
  // time of the last recovery is a player value.
  const bool values = agent->Get<player::PlayerValueData>().IsDirty();
  if (beauty.IsDirty(BeautyFlag::Skill) || values) RefreshBeautyList();
  if (values || agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty()) RefreshEnergy();
}

void BeautyMainDialog::Assign() {
  // Three fixed rows: the cell gets only its index, 0 to 2, and finds its own value.
  if (_valueList) _valueList->SetNumItems(3);
  if (_btnChoose) _btnChoose->SetSelected(BeautyHelper::ChooseTenTalk);
  RefreshBeautyList();
  RefreshEnergy();
  RefreshSkills();
}

// Keeps ids and not row pointers for the cells. The sorted query also makes this order the current
// list that GetCurrentBeautyList returns, so a new sort type here changes that list too.
void BeautyMainDialog::RefreshBeautyList() {
  core::GameAgentBase* agent = MainAgent();
  if (agent == nullptr) return;
  beautyIds.clear();
  for (const config::Beauty* row : BeautyHelper::GetSortedBeautyTableInfos(*agent, sortType)) {
    if (row) beautyIds.push_back(row->ID);
  }
  // Comes after beautyIds is filled, since the renderer reads it by index.
  if (_showList) _showList->SetNumItems(static_cast<int>(beautyIds.size()));
}

void BeautyMainDialog::RenderBeauty(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitBeautyShowItem*>(item);
  core::GameAgentBase* agent = MainAgent();
  if (!cell || !agent || index < 0 || static_cast<std::size_t>(index) >= beautyIds.size()) return;
  const std::int32_t id = beautyIds[static_cast<std::size_t>(index)];
  cell->SetBeautyInfo(id);
  const pbproto::BeautyInfo* info = BeautyHelper::GetBeautyInfo(*agent, id);
  const bool cancelRedPoint = info && info->Unlock && info->RedPoint;
  // The list reuses its cells, so the handler of an earlier drawing must go first. Without this,
  // one click would open a screen for each time the cell was drawn.
  cell->OnClick().Clear();
  // Captures the id and not the index, because a later sort can put another companion at that
  // index.
  cell->OnClick().Add([id, cancelRedPoint](platform::EventContext&) { OpenCultivate(id, cancelRedPoint).Forget(); });
  if (!info || !info->Unlock) cell->SetUnlockInfo(id);
}

// Works out the talk energy display and both energy buttons. With a limit of 5, an energy of 4
// shows "4/5" on page 1 with the countdown running, and 5 or more shows page 0 without starting
// it.
void BeautyMainDialog::RefreshEnergy() {
  core::GameAgentBase* agent = MainAgent();
  if (agent == nullptr) return;
  const auto& recover = config::ParameterTable::BeautyEnergyRecover;
  const std::int64_t energy = item::BuyHelper::GetMoneyNum(*agent, config::ClientParameterTable::BeautyTalkItemId);
  const std::int64_t cap = ParamAt(recover, 2);
  const bool full = energy >= cap;
  SetBeautyPage(_showTime, full ? 0 : 1);
  if (_showCount) _showCount->SetText(std::to_string(energy) + "/" + std::to_string(cap));
  if (!full && _countDown) {
    const std::int64_t last = static_cast<std::int64_t>(
        agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueBeautyEnergyRecoverTime, 0));
    // The end is the time of the last recovery plus element 0 of the list: 1000 and 600 would give
    // 1600. At the end this method runs again and starts the next countdown if the energy is still
    // below the limit.
    _countDown->SetEndTime(ParamAt(recover, 0) + last, [this] { RefreshEnergy(); });
  }
  if (_btnTalk) _btnTalk->SetMode(full);
  if (_talkVfx) {
    // The effect needs at least one energy to spend as well as a moon elder or Kannon count;
    // either one alone keeps it hidden.
    _talkVfx->SetVisible(energy >= 1 &&
                         (BeautyHelper::GetMoonElderCount(*agent) >= 1 || BeautyHelper::GetKannonCount(*agent) > 0));
  }
  if (_btnTravel) _btnTravel->SetMode(BeautyHelper::CheckTravelEnergyIsFull(*agent));
}

void BeautyMainDialog::RefreshSkills() {
  core::GameAgentBase* agent = MainAgent();
  if (agent == nullptr) return;
  // Stored before the list is sized, because its renderer reads this vector by index.
  allSkillsInfo = BeautyHelper::GetAllSkillAdditionInfos(*agent);
  if (_addValueShow == nullptr) return;
  if (_addValueShow->_list) _addValueShow->_list->SetNumItems(static_cast<int>(allSkillsInfo.size()));
  // This counts skills and not the rows above it: ten skills that raise one attribute give one row
  // and a count of 10.
  _addValueShow->SetHaveCountShow(BeautyHelper::GetAllSkillCount(*agent));
}

// Asks first only when the student slots are full and this account has not chosen to skip the
// question. Otherwise the talk goes out at once.
void BeautyMainDialog::OnClickTalk() {
  core::GameAgentBase* agent = MainAgent();
  if (agent == nullptr) return;
  // The client does not check the energy: the server answers a talk without it.
  if (BeautyHelper::SkipTip(*agent) || !StudentHelper::CheckStudentSlotFull(*agent)) {
    SendTalk();
    return;
  }
  // Nothing is sent at this point: SendTalk is handed to the box as a callback. The skip choice is
  // stored through a newly looked up agent, since the answer can come much later than the click.
  ui::UIHelper::ShowNoticeDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                                 player::UITextHelper::GetStr("StudentHaveNoBodyToSitTalkTips"), false, SendTalk, {},
                                 [](bool isSelect) {
                                   if (core::GameAgentBase* a = MainAgent()) BeautyHelper::SetSelect(*a, isSelect);
                                 })
      .Forget();
}

void BeautyMainDialog::OnClickTips() {
  if (_talkEffect == nullptr) return;
  _talkEffect->SetVisible(true);
  SetBeautyPage(_state, 1);
  // Puts the page back when the tip is removed; otherwise the screen would stay on page 1.
  _talkEffect->SetRemoveEvent([this] { SetBeautyPage(_state, 0); });
  if (_talkEffect->_textList) {
    // Sized at each opening so that the lines are drawn with the present counts.
    _talkEffect->_textList->SetNumItems(static_cast<int>(config::ClientParameterTable::BeautyHeartTalkDesc.size()));
  }
}

// Only shows the panel. Its rows and count were already filled by RefreshSkills.
void BeautyMainDialog::OnClickSkill() {
  if (_addValueShow == nullptr) return;
  _addValueShow->SetVisible(true);
  SetBeautyPage(_tips, 1);
  _addValueShow->SetRemoveEvent([this] { SetBeautyPage(_tips, 0); });
}

void BeautyMainDialog::OnClickItemShow() {
  core::GameAgentBase* agent = MainAgent();
  if (agent == nullptr) return;
  const std::int32_t itemId = config::ClientParameterTable::BeautyTalkAddItemId;
  const pbproto::ItemInfo* owned = item::ItemHelper::GetInfo(*agent, itemId);
  // A record can exist with nothing left in it, so a count of 0 is treated like no record and
  // leads to the places where the item is found.
  if (owned == nullptr || owned->Num <= 0) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
    return;
  }
  OpenTalkItemUse(owned->ItemUid, itemId, owned->Num).Forget();
}

}  // namespace companion
