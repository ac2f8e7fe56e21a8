/*
 * Fills the planted-flag screen and the star-up screen from the flag's star row and the row of the
 * next star. On the planted-flag screen everything goes through Assign: the opener, the arrows and
 * a changed town-gate node all call it again with a slot. Assign also computes the cost step that
 * the upgrade button later runs; the request sent from there changes nothing on screen until the
 * node turns dirty and OnUpdate rebuilds the view. The star-up screen keeps only the flag id and
 * star, and its lines look their rows up as they draw.
 */
#include "camp/flags/SlgFlagInfoDialog.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStarTable.h"
#include "config/SlgBuffTable.h"
#include "config/rules/Camp.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace camp {

namespace detail_SlgFlagInfoDialog {

// A missing button is skipped silently. Callers capture a raw `this`, so the button must not
// outlive the screen it belongs to.
void OnTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_SlgFlagInfoDialog

using namespace detail_SlgFlagInfoDialog;
using H = SlgBuildingHelper;

// ---- SlgFlagInfoTop ----

void SlgFlagInfoTop::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_loader", _loader, "GLoader3D");
  f.Control("_nameLabel", _nameLabel, "GTextField");
  f.Control("_nameLabel1", _nameLabel1, "GTextField");
  f.Wrap("_starComp", _starComp);
  f.Wrap("_nextStarComp", _nextStarComp);
  f.Control("_detailBtn", _detailBtn, "GButton");
}

void SlgFlagInfoTop::InitComponent() {
  OnTap(_detailBtn, [this] { OnDetailClick(); });
}

// Keeps a copy of the flag for a later tap on the detail button; the popup is only borrowed and
// stays owned elsewhere.
void SlgFlagInfoTop::Assign(const pbproto::CampFlagInfo& flag, SlgFlagStarPopup* popup) {
  _flag = flag;
  _popup = popup;
  platform::uitk::SelectPage(_state, 0);
  Refresh(flag);
}

// Leaves _popup untouched: in a header that only ever gets this call it stays null, and the detail
// button does nothing.
void SlgFlagInfoTop::AssignUpgrade(const pbproto::CampFlagInfo& flag) {
  _flag = flag;
  platform::uitk::SelectPage(_state, 1);
  Refresh(flag);
}

// Shows the given star beside the one after it, so a flag at star 2 is shown with 2 and 3. An item
// without a name gives empty labels, and a star without a row leaves the model as it was.
void SlgFlagInfoTop::Refresh(const pbproto::CampFlagInfo& flag) {
  const std::string name = item::ItemHelper::GetItemName(flag.Id).value_or("");
  SetFlagText(_nameLabel, name);
  SetFlagText(_nameLabel1, name);
  if (_starComp) _starComp->Assign(flag.Star, 1, 2);
  if (_nextStarComp) _nextStarComp->Assign(core::ServerNumber::HeldSum(flag.Star, 1), 1, 2);
  const config::CampFlagStar* row = H::GetFlagStarConfig(flag.Id, flag.Star);
  if (row && _loader) ui::UIHelper::LoadSpineModel(_loader, row->Spine, 1.0f).Forget();
}

void SlgFlagInfoTop::OnDetailClick() {
  if (!_popup) return;
  _popup->SetVisible(true);
  _popup->Assign(_flag.Id);
}

// ---- SlgFlagInfoDialog ----

void SlgFlagInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_rePlantBtn", _rePlantBtn, "GButton");
  f.Control("_upgradeBtn", _upgradeBtn, "GButton");
  f.Wrap("_attrComp", _attrComp);
  f.Wrap("_topInfo", _topInfo);
  f.Controller("_state", _state);
  f.Control("_skillNameLabel", _skillNameLabel, "GTextField");
  f.Control("_skillDescLabel", _skillDescLabel, "GTextField");
  f.Control("_skillIcon", _skillIcon, "SlgFlagSkillIcon");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costLabel", _costLabel, "GTextField");
  f.Controller("_starMax", _starMax);
  f.Control("_starPopup", _starPopup, "SlgFlagStarPopup");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

// Assign returns early when the star row is missing, so the star table has to be loaded before the
// screen is filled.
platform::Task<bool> SlgFlagInfoDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampFlagStarTable, config::CampFlagSlotTable>();
  co_return true;
}

void SlgFlagInfoDialog::InitComponent() {
  // Binds the fields again from inside _widget. This must come before the OnTap calls, which take
  // the button pointers as they are at that moment and skip null ones.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_leftBtn, [this] { OnLeftClick(); });
  OnTap(_rightBtn, [this] { OnRightClick(); });
  OnTap(_rePlantBtn, [this] { OnReplantClick().Forget(); });
  OnTap(_upgradeBtn, [this] { OnUpgradeClick(); });
}

// Both early returns come before the first member is written, so a call that fails here leaves the
// slot, flag and cost step as they were.
void SlgFlagInfoDialog::Assign(const pbproto::CampFlagSlotInfo& plantFlag) {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const pbproto::CampFlagInfo flag = H::GetFlag(*agent, plantFlag.FlagId);
  const config::CampFlagStar* cfg = H::GetFlagStarConfig(flag.Id, flag.Star);
  if (!cfg) {
    // Nothing to show of a flag without the row of its star: the view stays as it is.
    core::Log::Error("[SlgFlagInfoDialog] flag " + std::to_string(flag.Id) + " has no CampFlagStar row for star " +
                     std::to_string(flag.Star));
    return;
  }
  _plantFlag = plantFlag;
  _plantSlots = H::GetPlantFlags(*agent);
  // Finds the slot's place among the planted flags by id; it stays -1 when the slot is not listed,
  // and Step copes with that.
  _index = -1;
  for (std::size_t i = 0; i < _plantSlots.size(); ++i) {
    if (_plantSlots[i].Id == plantFlag.Id) _index = static_cast<std::int32_t>(i);
  }
  _flag = flag;
  _cfg = cfg;
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(cfg->SlgSkill);
  // Each rebuild closes the star popup, including one caused by a push while it is open.
  if (_starPopup) _starPopup->SetVisible(false);
  if (_topInfo) _topInfo->Assign(_flag, _starPopup);
  if (_attrComp) _attrComp->Assign(_cfg);
  if (_skillIcon) _skillIcon->Show(_cfg->SlgSkill);
  SetFlagText(_skillNameLabel, skill ? skill->Name : std::string());
  SetFlagText(_skillDescLabel, skill ? skill->Desc : std::string());
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  // Same limit as in Step: with one planted flag or none there is nowhere to browse to.
  const bool arrows = _plantSlots.size() > 1;
  if (_leftBtn) _leftBtn->SetVisible(arrows);
  if (_rightBtn) _rightBtn->SetVisible(arrows);
  // At the highest star there is no next row and Compute gets null for it. The result is kept in
  // step_, so a tap on the upgrade button runs the step computed for the flag on screen.
  step_ = SlgFlagStepCost::Compute(_flag, H::GetFlagStarConfig(_flag.Id, core::ServerNumber::HeldSum(_flag.Star, 1)),
                                   {_starMax, _costIcon, _costLabel});
  _isEnough = step_.isEnough;
  _flagUniversalItemCount = step_.flagUniversalItemCount;
  UpdateMoney();
}

void SlgFlagInfoDialog::UpdateMoney() {
  if (!_money) return;
  _money->SetShowList({config::ParameterTable::CampFlagUniversalItem});
  _money->Refresh(true);
}

void SlgFlagInfoDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // The slot is looked up again by id because the node's data has changed; Assign then takes over
  // the new flag, star and neighbours.
  if (agent->Get<SlgBTownGateData>().IsDirty(SlgBTownGateDataFlag::Flag)) {
    FlagStarUpWatch::Check();
    if (const pbproto::CampFlagSlotInfo* slot = H::GetFlagSlot(*agent, _plantFlag.Id)) {
      Assign(*slot);
    } else {
      // The slot left the list: the view stays on what it showed.
      core::Log::Warn("[SlgFlagInfoDialog] slot " + std::to_string(_plantFlag.Id) + " is no longer listed");
    }
  }
  if (agent->Get<item::ItemData>().IsDirty()) UpdateMoney();
}

// Drops the expectation SendRequest registered under the same asker, so a star raised after
// closing is no longer awaited for this screen.
void SlgFlagInfoDialog::OnClose() { FlagStarUpWatch::Clear(FlagStarUpWatch::Asker::InfoScreen); }

// Moves through the planted flags and wraps at both ends. With three flags, index 2 plus 1 is 3,
// past the last, and becomes 0; index 0 minus 1 becomes 2. From -1 (slot not listed) right gives 0
// and left gives the last.
void SlgFlagInfoDialog::Step(int by) {
  if (_plantSlots.size() <= 1) return;
  const auto last = static_cast<std::int32_t>(_plantSlots.size()) - 1;
  _index += by;
  if (_index < 0) _index = last;
  if (_index > last) _index = 0;
  // Copied out of the list before the call: Assign takes a reference and replaces _plantSlots, so
  // passing the list element itself would leave that reference dangling.
  _plantFlag = _plantSlots[static_cast<std::size_t>(_index)];
  Assign(_plantFlag);
}

void SlgFlagInfoDialog::OnLeftClick() { Step(-1); }

void SlgFlagInfoDialog::OnRightClick() { Step(1); }

platform::Task<> SlgFlagInfoDialog::OnReplantClick() {
  // Holds the dialog alive while the coroutine waits, since it could be closed before the planting
  // page has opened.
  auto self = std::static_pointer_cast<SlgFlagInfoDialog>(shared_from_this());
  // Copied before the wait, because an arrow tap or a push may change _plantFlag meanwhile; the
  // page opens for the slot that was tapped.
  const pbproto::CampFlagSlotInfo slot = _plantFlag;
  auto plant = co_await ui::UIHelper::OpenDialog<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  if (plant) plant->Assign(slot);
  // Runs even when the planting page did not open.
  self->Close();
}

// Sends nothing by itself: the request is handed over as a callback, and Run decides from the step
// whether and when to call it.
void SlgFlagInfoDialog::OnUpgradeClick() {
  SlgFlagStepCost::Run(step_, {}, [this] { SendRequest(); });
}

// Names both the flag and its slot. No star is raised locally; _flag still holds the star before
// the step, which is what the watch is given to compare with.
void SlgFlagInfoDialog::SendRequest() {
  H::SendFlagRequest(pbproto::CampFlagRequestType::CampFlagReqStarUp, _plantFlag.FlagId, _plantFlag.Id);
  // The star-up screen shows the step once the push has raised the star.
  FlagStarUpWatch::Expect(_flag, FlagStarUpWatch::Asker::InfoScreen);
}

// ---- SlgFlagUpgradeDialog ----

void SlgFlagUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_topInfo", _topInfo);
  f.Control("_attrList", _attrList, "GList");
  f.Control("_skillItemOld", _skillItemOld, "SlgFlagSkillItem");
  f.Control("_skillItemNew", _skillItemNew, "SlgFlagSkillItem");
  UIDialog::DescribeFields(f);
}

void SlgFlagUpgradeDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Set once the list is bound and before Assign gives it a line count, so that its lines have
  // something to draw them.
  if (_attrList) _attrList->SetItemRenderer([this](int i, platform::GObject* item) { OnItemRender(i, item); });
}

// Takes the flag by value: the coroutine goes on after the wait, when a caller's reference might
// no longer be valid.
platform::Task<> SlgFlagUpgradeDialog::Open(pbproto::CampFlagInfo flag) {
  auto dialog = co_await ui::UIHelper::OpenDialog<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog");
  if (dialog) dialog->Assign(flag);
}

// The flag comes with its star from before the step: star 2 shows the change from row 2 to row 3.
void SlgFlagUpgradeDialog::Assign(const pbproto::CampFlagInfo& flag) {
  _flagId = flag.Id;
  _star = flag.Star;
  const config::CampFlagStar* cfg = H::GetFlagStarConfig(_flagId, _star);
  const config::CampFlagStar* nextCfg = H::GetFlagStarConfig(_flagId, core::ServerNumber::HeldSum(_star, 1));
  if (_topInfo) _topInfo->AssignUpgrade(flag);
  if (_attrList) {
    // AttrList holds id and value in turn, so six entries make three lines; a trailing id without
    // a value gets none. Without a row the list is emptied.
    _attrList->SetNumItems(cfg ? static_cast<int>(cfg->AttrList.size() / 2) : 0);
    _attrList->ResizeToFit();
  }
  // Each skill cell is filled only when its row exists; otherwise it keeps what it showed.
  if (_skillItemOld && cfg) _skillItemOld->Assign(cfg->SlgSkill);
  if (_skillItemNew && nextCfg) _skillItemNew->Assign(nextCfg->SlgSkill);
}

void SlgFlagUpgradeDialog::OnItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitFlagAttrItem*>(item);
  const config::CampFlagStar* cfg = H::GetFlagStarConfig(_flagId, _star);
  // A row the reload took away leaves the line as it was drawn.
  if (!cell || !cfg || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (2 * i + 1 >= cfg->AttrList.size()) return;
  const auto id = static_cast<std::int32_t>(cfg->AttrList[2 * i]);
  const double cur = cfg->AttrList[2 * i + 1];
  // The next row lists the same attributes; one shorter keeps the current value.
  const config::CampFlagStar* nextCfg = H::GetFlagStarConfig(_flagId, core::ServerNumber::HeldSum(_star, 1));
  const bool hasNext = nextCfg && 2 * i + 1 < nextCfg->AttrList.size();
  cell->AssignTwoValue(id, cur, hasNext ? nextCfg->AttrList[2 * i + 1] : cur);
}

}  // namespace camp
