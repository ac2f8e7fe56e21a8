/*
 * Fills the screen of one building from config rows and agent data, and redraws it as a whole
 * whenever that data changes. Assign stores the building id and the list to browse, and Show then
 * draws every part from that id; Step moves through the list and calls Show again. OnUpdate
 * repeats Show while BuildingData is dirty and passes its ticks to the research part, the storage
 * clock and the feature button. Taps either open another dialog or, for an upgrade, check
 * conditions and price before sending the request. Popup and UnPopup slide the panel in and out,
 * and DoClose chooses between that slide and a plain close.
 */
#include "home/building/BuildingDetailDialog.h"

#include <sstream>

#include "camp/base/HomeBuildingWidgets.h"
#include "commerce/TimeGiftData.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/BuildingWorkerTable.h"
#include "config/SystemTipID.h"
#include "config/TalentTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "home/building/BuffDetailDialog.h"
#include "home/building/BuffSelectDialog.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingHeroExchangeDialog.h"
#include "home/building/TalentHelper.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/DurationFormat.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

namespace detail_BuildingDetailDialog {

// Without an agent the time is 0, so a positive end time then counts as not yet reached.
std::int64_t BddNow() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? net::ServerTimeHelper::GetUnixTime(agent) : 0;
}

bool BddIsTech(std::int32_t id) { return id == config::BuildingTable::Instance().TechBuildingId; }

void BddReplay(platform::GLoader3D* vfx) { ui::PlayVFXOneShot(vfx, 0); }

}  // namespace detail_BuildingDetailDialog

using namespace detail_BuildingDetailDialog;

// ---- ResearchComponent ----

void ResearchComponent::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_studyBtn", _studyBtn);
  f.Wrap("_buff", _buff);
  f.Control("_name", _name, "GTextField");
  f.Control("_timeStudy", _timeStudyField, "GTextField");
}

// Wraps the bound text field in a countdown that Update must tick. The button handler captures
// nothing, so it does not depend on this component staying alive.
void ResearchComponent::InitComponent() {
  if (_timeStudyField) {
    _timeStudy = std::make_shared<widget::TimeFieldCountDown>(_timeStudyField);
    _timeStudy->SetBaseFormat("");
  }
  if (_studyBtn && _studyBtn->Content()) {
    _studyBtn->Content()->OnClick().Add([](platform::EventContext&) { BuildingViewHelper::ClickBuffSelect(); });
  }
}

void ResearchComponent::Assign() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // The end time is stored before Show runs, because both ShowTime and ShowState read this member
  // and do not ask the helper again.
  _researchUnixTime = TalentHelper::GetInResearchTalentTime(*agent);
  Show();
}

void ResearchComponent::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const std::int32_t id = TalentHelper::GetInResearchTalentId(*agent);
  // An id below 1 means no research is running: icon, name and clock are left alone, and ShowState
  // turns to page 0.
  if (id >= 1) {
    if (_buff) _buff->Assign(id, false);
    const std::int32_t level = TalentHelper::GetLevel(*agent, id);
    // Levels 0 and 1 both read the row of level 1, so a talent still at level 0 gets its name from
    // there; level 3 reads row 3.
    if (const config::Talent* row = TalentHelper::GetTalentConfig(id, level < 2 ? 1 : level); row && _name)
      _name->SetText(row->Name);
    ShowTime();
  }
  ShowState();
}

void ResearchComponent::ShowTime() {
  // Only a positive end time starts the clock; the member holds -1 before the first Assign and
  // again once the research has run out.
  if (_timeStudy && _researchUnixTime > 0) _timeStudy->SetEndTime(_researchUnixTime, nullptr);
}

void ResearchComponent::ShowState() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const std::int32_t id = TalentHelper::GetInResearchTalentId(*agent);
  int page = 0;
  // Page 0 is no research, 1 is research still running, 2 is research whose end time has passed.
  // With an end time of 1000, a clock of 999 gives page 1 and 1000 gives page 2.
  if (id >= 1) page = BddNow() < _researchUnixTime ? 1 : 2;
  platform::uitk::SelectPage(_state, page);
  if (_studyBtn && _studyBtn->Content()) {
    if (auto* red = _studyBtn->Content()->GetController("redDot"))
      platform::uitk::SelectPage(red, TalentHelper::HasResearch(*agent) ? 1 : 0);
  }
}

void ResearchComponent::Update() {
  UIObjectWrap::Update();
  if (_timeStudy) _timeStudy->Update();
  if (_researchUnixTime > 0 && BddNow() >= _researchUnixTime) {
    // Setting -1 makes the expiry fire once and not on each later tick. ShowState still comes out
    // right: the id is 1 or more and no current time is below -1, so it selects page 2.
    _researchUnixTime = -1;
    ShowState();
  }
}

// ---- BuildingDetailTip / BuildingTechTip ----

void BuildingDetailTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_num4", _num4, "GTextField");
}

void BuildingDetailTip::Assign(std::int32_t buildingId) {
  _buildingId = buildingId;
  ShowText();
}

// The building's own time is in minutes while the research bonus comes in seconds, hence the
// division, which drops a started minute. With 480 own minutes and a bonus of 3600 seconds the
// fields read 480, 60 and 540. A missing row or agent counts as 0.
void BuildingDetailTip::ShowText() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::Building* row = config::BuildingTable::Instance().Get(_buildingId);
  const std::int64_t own = row ? row->MaxProduceTime : 0;
  const std::int64_t research = agent ? TalentHelper::GetAdditionValueTime(*agent, _buildingId) / 60 : 0;
  const std::string format = player::UITextHelper::GetStr(config::SystemTipID::TextMinute);
  if (_num1) _num1->SetText(core::CompositeFormat::Format(format, own));
  if (_num2) _num2->SetText(core::CompositeFormat::Format(format, research));
  if (_num4) _num4->SetText(core::CompositeFormat::Format(format, own + research));
}

void BuildingTechTip::SetState(int state) {
  // A negative state leaves the current page as it is.
  if (state >= 0) platform::uitk::SelectPage(_state, state);
}

// ---- BuildingViewHelper ----

void BuildingViewHelper::ClickBuffSelect() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const std::int32_t id = TalentHelper::HasResearchId(*agent);
  // The section tree is the fallback when there is no talent to preselect or its level 1 row is
  // missing; otherwise the talent's own label picks the tree.
  std::int32_t label = static_cast<std::int32_t>(pbproto::TalentLabelType::TalentLabelSection);
  if (id > 0) {
    if (const config::Talent* row = TalentHelper::GetTalentConfig(id, 1)) label = static_cast<std::int32_t>(row->Label);
  }
  OpenBuffSelect(label, id >= 1 ? id : 0);
}

void BuildingViewHelper::OpenBuffSelect(std::int32_t label, std::int32_t talentId) {
  // The coroutine lambda takes its values as parameters and captures nothing. The lambda object
  // dies at the end of this statement, while parameters are copied into the coroutine frame and
  // survive the wait for the dialog.
  [](std::int32_t label, std::int32_t talentId) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<BuffSelectDialog>("BuffSelectDialog");
    if (!dialog) co_return;
    // Without a talent the one-argument Assign is used, so the dialog is told the tree alone.
    if (talentId >= 1) {
      dialog->Assign(label, talentId);
    } else {
      dialog->Assign(label);
    }
  }(label, talentId)
                                                       .Forget();
}

// ---- BuildingDetailDialog ----

BuildingDetailDialog::BuildingDetailDialog() = default;
BuildingDetailDialog::~BuildingDetailDialog() {
  // The tween's update callback holds a raw widget pointer, so the tween is stopped before the
  // dialog goes away.
  if (tween_) tween_->Kill();
}

void BuildingDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_detailBtn", _detailBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_upGradeBtn", _upGradeBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_buffNum", _buffNum, "GTextField");
  f.Control("_iconProduce", _iconProduce, "GLoader");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_list", _list, "GList");
  f.Wrap("_worker", _worker);
  f.Wrap("_level", _level);
  f.Controller("_page", _page);
  f.Wrap("_cost", _cost);
  f.Wrap("_study", _study);
  f.Control("_tipResearch", _tipResearch, "GTextField");
  f.Control("_storage", _storageField, "GTextField");
  f.Control("_levelNum", _levelNum, "GTextField");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_vfxUpgrade", _vfxUpgrade, "GLoader3D");
  f.Control("_lvLimitTip", _lvLimitTip, "GTextField");
  f.Controller("_limitTip", _limitTip);
  f.Controller("_tip", _tip);
  f.Wrap("_buildTip", _buildTip);
  f.Control("_top", _top);
  f.Control("_bottom", _bottom);
  f.Control("_vipCardBtn", _vipCardBtn, "SysFuncButton");
  UIDialog::DescribeFields(f);
}

// Loads the config tables the screen depends on before reporting ready; Show and the methods it
// calls read table rows directly and do not wait for them.
platform::Task<bool> BuildingDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BuildingTable, config::BuildingLevelTable, config::BuildingWorkerTable,
                                        config::TalentTable>();
  co_return true;
}

void BuildingDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binds the described fields again with the inner widget as the root. It has to come before the
  // wiring below, which skips every control that is still null.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  for (platform::GLoader3D* vfx : {_vfx, _vfxUpgrade}) {
    if (vfx) vfx->SetVisible(false);
  }
  if (_storageField) {
    _storage = std::make_shared<widget::TimeField>(_storageField);
    _storage->SetFormatBase(widget::TimeType::Hour, data::ClientParameterFields::FormatTimeHourMinuteSecond);
    _storage->SetBaseFormatEx("");
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_leftBtn) _leftBtn->OnClick().Add([this](platform::EventContext&) { ClickLeft(); });
  if (_rightBtn) _rightBtn->OnClick().Add([this](platform::EventContext&) { ClickRight(); });
  if (_detailBtn) _detailBtn->OnClick().Add([this](platform::EventContext&) { ClickDetail(); });
  if (_upGradeBtn) _upGradeBtn->OnClick().Add([this](platform::EventContext&) { ClickUpgrade(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_vipCardBtn) _vipCardBtn->Assign(config::SystemUnlockID::BuildingVIPCard);
  if (_infoBtn) {
    // The storage breakdown stays open while the button holds the focus: a tap on it opens the
    // breakdown, a tap anywhere else closes it.
    _infoBtn->SetFocusable(true);
    _infoBtn->OnFocusIn().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_tip, 1); });
    _infoBtn->OnFocusOut().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_tip, 0); });
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* slot = dynamic_cast<camp::UnitBuildingRole*>(cell);
      // A cell of another class or an index beyond the current hero list is left untouched.
      if (!slot || index < 0 || static_cast<std::size_t>(index) >= _heroUidList.size()) return;
      slot->Assign(index, _buildingId, _heroUidList[static_cast<std::size_t>(index)]);
      slot->IsSelect(false);
      // Cells are reused and rendered again on each refresh. Without clearing first, handlers
      // would pile up and one tap would run several times, also for slots the cell showed earlier.
      slot->OnClick().Clear();
      slot->OnClick().Add([this, index](platform::EventContext&) {
        core::GameAgentBase* agent = core::GameAgentBase::Default();
        // The lock is checked at the tap and not at render time, so a slot unlocked since the last
        // draw already responds. The handler reads the building id at that moment too, while the
        // index is the one captured for this cell.
        if (agent && BuildingHelper::UnlockBySlot(*agent, _buildingId, index)) {
          _clickIndex = index;
          ClickIndex();
        } else {
          ui::UIHelper::ShowTipWithKey("BuildingUnlockTip");
        }
      });
    });
  }
}

void BuildingDetailDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Gift pop-ups are considered only while this dialog is the top one, so a dialog opened over it
  // is not interrupted from here.
  if (ui::UIHelper::GetActiveTopDialogName() == dialogName) commerce::TimeGiftHelper::CheckPopGift(*agent);
  // Any change in the building data redraws the whole screen; there is no partial refresh, so Show
  // must bear being called repeatedly.
  if (agent->Get<BuildingData>().IsDirty()) Show();
  if (_study) _study->Update();
  if (_storage) _storage->Update();
  if (_vipCardBtn) _vipCardBtn->UpdateFromDialog();
}

void BuildingDetailDialog::Assign(std::int32_t id, const std::vector<std::int32_t>& array) {
  _buildingId = id;
  const auto it = std::find(array.begin(), array.end(), id);
  // An id that is not in the list gives -1. From there a step to the right lands on index 0, the
  // first building.
  _selectIndex = it == array.end() ? -1 : static_cast<std::int32_t>(it - array.begin());
  _buildings = array;
  Show();
}

// Redraws everything from _buildingId. Assign, Step and OnUpdate all end up here, so whatever
// depends on the building must be set again on each call or the previous building's value would
// remain.
void BuildingDetailDialog::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const config::Building* row = config::BuildingTable::Instance().Get(_buildingId);
  if (_money) {
    _money->SetShowList(BuildingHelper::GetDetailMoneyList(*agent, _buildingId));
    _money->Refresh(true);
  }
  auto slots = BuildingHelper::GetHeroUidListById(*agent, _buildingId);
  // No slot list becomes an empty one, which makes the hero list draw no cells. The member has to
  // be filled before SetNumItems below, because the renderer indexes into it.
  _heroUidList = slots ? *slots : std::vector<std::string>{};
  if (_worker) _worker->Assign(_buildingId);
  if (_level) _level->Assign(_buildingId, [this] { ReplayUpgradeVfx(); });
  const std::int32_t level = BuildingHelper::GetLevel(*agent, _buildingId);
  // Cost and requirements of an upgrade sit on the row of the level to be reached: a building at
  // level 3 reads row 4. Cost is a pair of item id and count, so a row with fewer than two entries
  // is not used.
  const config::BuildingLevel* next =
      config::BuildingLevelTable::Instance().Get(_buildingId, core::ServerNumber::HeldSum(level, 1));
  if (next && next->Cost.size() >= 2 && _cost) {
    // The table count, not the reduced one: the tap compares the reduced price.
    _cost->SetItem(next->Cost[0], next->Cost[1], item::BuyHelper::GetMoneyNum(*agent, next->Cost[0]), false);
  }
  if (_study) _study->Assign();
  if (_buildTip) _buildTip->Assign(_buildingId);
  if (_name) _name->SetText(row ? row->Name : std::string());
  const std::string figure = std::to_string(BuildingHelper::GetProduceNum(*agent, _buildingId));
  if (_num) _num->SetText(figure);
  // The effect plays only when the output differs from the previous draw, say 120 and then 150. On
  // the first draw _oldNum is empty, so opening the screen does not play it, and redraws with the
  // same figure stay quiet.
  if (_oldNum && *_oldNum != figure) BddReplay(_vfx);
  _oldNum = figure;
  if (row) {
    // The icon has priority, and the model name is used when the icon is empty.
    if (_modelLoader) ui::UIHelper::LoadModelObject(_modelLoader, row->Icon.empty() ? row->Model : row->Icon);
    if (_iconProduce) _iconProduce->SetUrl(item::ItemHelper::GetIcon(row->ProduceItemID).value_or(std::string()));
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(_heroUidList.size()));
    // The count may be unchanged while heroes have moved, so the cells are explicitly drawn again.
    _list->RefreshVirtualList();
  }
  if (_buffNum)
    _buffNum->SetText(core::CompositeFormat::Format("{0:0.00}%", BuildingHelper::GetTechTotalRate(*agent, _buildingId)));
  platform::uitk::SelectPage(_page, BddIsTech(_buildingId) ? 1 : 0);
  ShowResearchPrerequisites();
  ShowStorage();
  if (_levelNum) _levelNum->SetText(player::UITextHelper::GetStr("LevelText", level));
  // Starts from the hidden page on each draw, so a limit shown for one building does not stay when
  // the next one has none. CheckCanLevelUpSum fills cond, which then supplies the text.
  platform::uitk::SelectPage(_limitTip, 0);
  if (row && row->Type == pbproto::BuildingType::BuildingTech) {
    BuildingSumCond cond;
    if (!BuildingHelper::CheckCanLevelUpSum(*agent, _buildingId, cond)) {
      if (_lvLimitTip) _lvLimitTip->SetText(BuildingHelper::GetCondText(cond));
      platform::uitk::SelectPage(_limitTip, 1);
    }
  }
}

// Shows either the unmet requirements or the upgrade cost of the research building, never both;
// for other buildings both are hidden.
void BuildingDetailDialog::ShowResearchPrerequisites() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (!BddIsTech(_buildingId)) {
    if (_tipResearch) _tipResearch->SetVisible(false);
    if (_cost && _cost->Content()) _cost->Content()->SetVisible(false);
    return;
  }
  const config::BuildingLevel* next = config::BuildingLevelTable::Instance().Get(
      _buildingId, core::ServerNumber::HeldSum(BuildingHelper::GetLevel(*agent, _buildingId), 1));
  if (!next) return;
  bool all = true;
  std::string text;
  // PreLevel is a flat list of pairs, building id and needed level; a leftover single entry is
  // ignored. With 2, 5, 3, 4 building 2 needs level 5 and building 3 level 4. If building 3 is at
  // level 3, the tip appears and the cost is hidden. An empty list leaves the cost visible.
  for (std::size_t i = 0; i + 1 < next->PreLevel.size(); i += 2) {
    const std::int32_t id = next->PreLevel[i];
    const std::int32_t need = next->PreLevel[i + 1];
    const std::int32_t have = BuildingHelper::GetLevel(*agent, id);
    if (have < need) all = false;
    if (const config::Building* b = config::BuildingTable::Instance().Get(id)) {
      // Every listed building is added to the text, met or not, so the player sees the full set
      // with current and needed levels.
      text += player::UITextHelper::GetStr("BuildingDetailTip", b->Name, need, have, need);
    }
  }
  if (_tipResearch) {
    _tipResearch->SetVisible(!all);
    if (!all) _tipResearch->SetText(text);
  }
  if (_cost && _cost->Content()) _cost->Content()->SetVisible(all);
}

void BuildingDetailDialog::ShowStorage() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !_storage) return;
  const std::int64_t start = BuildingHelper::GetStorageStartTime(*agent, _buildingId);
  // A start time of 1 or more means storage is filling and the clock runs from it. StopUpdate is
  // lifted first because an earlier draw may have set it.
  if (start >= 1) {
    _storage->StopUpdate = false;
    _storage->SetTime(start, 0);
    return;
  }
  _storage->SetTime(0, 0);
  // The clock and the text set below share one field. Updates must be stopped, or the next tick
  // from OnUpdate could write over the fixed text.
  _storage->StopUpdate = true;
  const config::Building* row = config::BuildingTable::Instance().Get(_buildingId);
  // With nothing filling, the field shows the full capacity. 480 own minutes plus 3600 bonus
  // seconds make 540 minutes, passed to the formatter as 32400 seconds.
  const std::int64_t minutes = (row ? row->MaxProduceTime : 0) + TalentHelper::GetAdditionValueTime(*agent, _buildingId) / 60;
  if (_storageField)
    _storageField->SetText(widget::DurationFormat::Format(minutes * 60, data::ClientParameterFields::FormatTimeHourMinuteSecond));
}

void BuildingDetailDialog::ReplayUpgradeVfx() { BddReplay(_vfxUpgrade); }

void BuildingDetailDialog::Step(int delta) {
  if (_buildings.empty()) return;
  const int n = static_cast<int>(_buildings.size());
  // The remainder of a negative number is negative in C++, so a step left from index 0 of 3 gives
  // -1, and adding 3 wraps it to 2. A step right from 2 gives 3 % 3, which is 0.
  int index = (_selectIndex + delta) % n;
  if (index < 0) index += n;
  _selectIndex = index;
  _buildingId = _buildings[static_cast<std::size_t>(index)];
  Show();
  // The base screen, when open, hears of each browse step, with the flag false as it takes browse notices.
  if (auto base = ui::UIHelper::GetDialog<camp::SLBDialog>()) base->JumpToDialog(_buildingId, false);
}

void BuildingDetailDialog::ClickDetail() {
  // The id is copied now, since the dialog opens later and the player may have browsed on or
  // closed this screen by then.
  const std::int32_t id = _buildingId;
  [](std::int32_t buildingId) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<BuffDetailDialog>("BuffDetailDialog");
    if (dialog) dialog->Assign(buildingId);
  }(id)
                                     .Forget();
}

void BuildingDetailDialog::ClickIndex() {
  // Building and slot are both taken at the moment of the tap, so a later tap that changes
  // _clickIndex cannot redirect the dialog being opened.
  const std::int32_t id = _buildingId;
  const std::int32_t slot = _clickIndex;
  [](std::int32_t buildingId, std::int32_t index) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<BuildingHeroExchangeDialog>("BuildingHeroExchangeDialog");
    if (dialog) dialog->Assign(index, buildingId);
  }(id, slot)
                                                         .Forget();
}

// The order matters: first a row for the next level, then the level conditions, then the price.
// Each failure ends the tap, so the request goes out only after all of them pass.
void BuildingDetailDialog::ClickUpgrade() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const config::BuildingLevel* next = config::BuildingLevelTable::Instance().Get(
      _buildingId, core::ServerNumber::HeldSum(BuildingHelper::GetLevel(*agent, _buildingId), 1));
  if (!next || next->Cost.size() < 2) return;
  BuildingCond cond;
  if (!BuildingHelper::CheckCanLevelUp(*agent, _buildingId, cond)) {
    BuildingHelper::ShowCondTip(_buildingId, cond);
    return;
  }
  const std::int32_t itemId = next->Cost[0];
  // The due amount is the table count after talent reductions, and it is what the balance is
  // compared with. Having exactly that amount is enough.
  const std::int64_t due = TalentHelper::GetUpgradeCost(*agent, next->Cost[1], _buildingId);
  if (item::BuyHelper::GetMoneyNum(*agent, itemId) < due) {
    // For two particular items a shortage also triggers a gift offer; for every item the dialog
    // with its sources opens.
    if (itemId == 9) commerce::TimeGiftHelper::TriggerPop(*agent, pbproto::PopGiftType::PopGiftBuilding, 0);
    if (itemId == 22) commerce::TimeGiftHelper::TriggerPop(*agent, pbproto::PopGiftType::PopGiftWood, 0);
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
    return;
  }
  ReplayUpgradeVfx();
  BuildingHelper::ReqUpgrade(*agent, _buildingId);
}

void BuildingDetailDialog::DoClose() {
  // OnUnPopup is set only between Popup and UnPopup. Without it, also when Popup was given an
  // empty action, the dialog closes at once with no slide.
  if (OnUnPopup) {
    UnPopup();
  } else {
    Close();
  }
}

void BuildingDetailDialog::Popup(float delay, float duraTime, std::function<void()> unPopupAction) {
  if (!_widget) return;
  const float x = _widget->X();
  // The slide runs from the Y of _bottom to the Y of _top. If a marker is missing its end falls
  // back to the widget's own position or to the start, so with neither marker the panel does not
  // move.
  _bottomY = _bottom ? _bottom->Y() : _widget->Y();
  _widget->SetXY(x, _bottomY);
  OnUnPopup = std::move(unPopupAction);
  _popTime = duraTime;
  const float to = _top ? _top->Y() : _bottomY;
  platform::GComponent* widget = _widget;
  // The delayed call captures a raw this and widget, and the dialog may be gone when the delay
  // ends. The weak pointer is tested before either is touched.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  platform::GTween::DelayedCall(delay, [this, weak, widget, x, to, duraTime] {
    if (weak.expired()) return;
    if (tween_) tween_->Kill();
    tween_ = platform::GTween::To(widget->Y(), to, duraTime);
    // A tween of a single number delivers it in the x part of the vector, so v.x is the new Y
    // here; the horizontal position stays as captured.
    tween_->SetEase(platform::EaseType::QuadOut).OnUpdate([widget, x](platform::Vector2 v) { widget->SetXY(x, v.x); });
  });
}

void BuildingDetailDialog::UnPopup() {
  // The action is taken out and the member cleared before anything runs. It is therefore called at
  // most once, and a second DoClose during the slide takes the direct Close path.
  auto action = std::move(OnUnPopup);
  OnUnPopup = nullptr;
  if (action) action();
  // A slide in that is still running is stopped so that two tweens do not move the widget at once.
  // The way back starts from wherever the panel is now.
  if (tween_) tween_->Kill();
  if (!_widget) {
    Close();
    return;
  }
  platform::GComponent* widget = _widget;
  const float x = widget->X();
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  tween_ = platform::GTween::To(widget->Y(), _bottomY, _popTime);
  // The dialog closes only when the slide has finished. By then it may already be gone, so the
  // callback locks a weak pointer and does nothing if that fails.
  tween_->OnUpdate([widget, x](platform::Vector2 v) { widget->SetXY(x, v.x); }).OnComplete([weak] {
    if (auto self = weak.lock()) self->Close();
  });
}

}  // namespace home
