/*
 * Draws the learning slots as tabs, shows the selected slot's one or two students with progress
 * and energy, and sends the player's learning, refill and graduation requests. Refresh copies the
 * slots out of StudentData and ShowCurStudent draws the one at CurIndex, so a redraw runs them in
 * that order. ClickOk sends a learning request and turns on _isOpenOneKey; when new learning data
 * arrives, OnUpdate has SetIntervalTime split the rise into steps and then plays them through
 * ShowReal. While that flag is on, drawn progress comes from the bar and not from the data, until
 * StopCountUp ends the count and a last redraw shows the stored values.
 */
#include "companion/student/StudentDialog.h"

#include <algorithm>
#include <cmath>

#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentHelper.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/StudentJobTable.h"
#include "config/StudentTable.h"
#include "config/SystemUnlockID.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "data/TableHelper.h"
#include "data/params/CompanionStudent.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTime.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/model/TimeContral.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace companion {

namespace detail_StudentDialog {

// Can be null, so the callers check it before use.
core::GameAgentBase* StudentAgent() { return core::GameAgentBase::Default(); }

// The jump of the full-students message box, and the tween easing of the item fly-out.
constexpr std::int32_t kStudentMaxJump = 121;
constexpr int kEaseQuadInOut = 6;

// The progress from which a learner is drawn as an adult instead of a child.
std::int32_t StudentIconChange() { return config::ClientParameterTable::StudentsIconChangeProgress; }

// Null when the level has no row; the cards then show an empty title and keep their frame page.
const config::BeautyGoodLevel* Title(std::int32_t level) { return BeautyHelper::GetBeautyGoodNameConfig(level); }

// Accepts a null field, so a layout without that text, or a failed cast as in ShowAni, is simply
// skipped.
void SetStudentText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

std::string StudentName(std::int32_t studentId) {
  const config::Student* row = config::StudentTable::Instance().Get(studentId);
  return row ? row->Name : std::string();
}

// Server time in seconds, or 0 without an agent.
std::int64_t Now() {
  core::GameAgentBase* agent = StudentAgent();
  return agent ? agent->Get<net::ServerTime>().unixTime : 0;
}

}  // namespace detail_StudentDialog

using namespace detail_StudentDialog;

// ---- StudentIconItem ----

void StudentIconItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Control("_icon", _icon, "GLoader");
}

// Draws one tab. A null or empty learning means a free slot and shows the default icon; ps is the
// energy of the slot.
void StudentIconItem::SetItem(const pbproto::StudentLearnInfo* info, std::int32_t ps) {
  if (info == nullptr || info->StudentIds.empty()) {
    SetBeautyPage(_redDot, 0);
    SetBeautyPage(_state, 0);
    if (_icon) _icon->SetUrl(config::ClientParameterTable::StudentsDefaultIcon);
    return;
  }
  isTwin = info->StudentIds.size() > 1;
  const bool adult = info->Progress >= StudentIconChange();
  const pbproto::StudentBaseInfo& first = info->StudentIds[0];
  std::string icon = StudentHelper::GetStudentIcon(first.JobId, first.Sex, adult ? 1 : 0);
  if (isTwin) {
    const pbproto::StudentBaseInfo& second = info->StudentIds[1];
    // Picks the twin picture: 0 for two of sex 1, 1 for a mixed pair, 2 for the remaining case.
    // Sexes 1 and 2 give 1, sexes 2 and 2 give 2. The configured lists must keep that order; one
    // that is too short gives an empty icon.
    const std::size_t twin = first.Sex != second.Sex ? 1 : (first.Sex == 1 ? 0 : 2);
    const auto& icons =
        adult ? config::ClientParameterTable::StudentsTwinIconAdult : config::ClientParameterTable::StudentsTwinIcon;
    icon = twin < icons.size() ? icons[twin] : std::string();
  }
  if (_icon) _icon->SetUrl(icon);
  // Finished progress wins over energy: at StudentExpMax the page is 2 even with no energy left.
  // Below that, an energy of 0 or more gives page 1.
  const int page = info->Progress >= config::ParameterTable::StudentExpMax ? 2 : (ps >= 0 ? 1 : 0);
  SetBeautyPage(_state, page);
  SetBeautyPage(_redDot, info->IsNew() ? 1 : 0);
}

// ---- StudentItem ----

void StudentItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_fame", _fame);
  f.Controller("_isAdult", _isAdult);
  f.Control("_icon", _icon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_levelName", _levelName, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_moneyRes", _moneyRes);
  f.Control("_fameCom", _fameCom, "GComponent");
}

void StudentItem::InitComponent() {
  // A second binding pass with the nested component as its root. It has to wait until here because
  // _fameCom is itself set by the first pass.
  if (_fameCom) ui::UIControlBinding::BindFields(this, _fameCom);
}

// Card of a student still learning. The score shown is the share already earned: a Progress of
// 2500 out of 10000 with a Score of 800 shows 200. At a progress of 0 the _moneyRes part is
// hidden.
void StudentItem::Assgin(const pbproto::StudentBaseInfo& info, std::int32_t Qua, std::int32_t Progress) {
  const bool adult = Progress >= StudentIconChange();
  if (_icon) _icon->SetUrl(StudentHelper::GetStudentModel(info.JobId, info.Sex, adult ? 1 : 0));
  const config::BeautyGoodLevel* title = Title(Qua);
  // The controller pages start at title quality 2, so quality 2 selects page 0 and quality 5
  // selects page 3.
  if (title) SetBeautyPage(_fame, title->Quality - 2);
  // Page 0 is the adult here, the reverse of the age argument above, where 1 is the adult.
  SetBeautyPage(_isAdult, adult ? 0 : 1);
  SetStudentText(_name, StudentName(info.StudentID));
  SetStudentText(_levelName, title ? title->StudentName : std::string());
  const std::int32_t max = config::ParameterTable::StudentExpMax;
  // The cast avoids integer division, which would give 0 until the progress is complete, and the
  // test of max avoids dividing by zero before the parameter is filled.
  const double ratio = max > 0 ? static_cast<double>(Progress) / max : 0.0;
  if (_moneyRes) _moneyRes->SetVisible(ratio > 0);
  SetStudentText(_score, player::UITextHelper::GetFight(ratio * static_cast<double>(info.Score()), "{0:f0}"));
}

// Card of a graduated student: adult picture and full score, with no progress involved.
void StudentItem::Assgin(const pbproto::StudentInfo& info) {
  if (_icon) _icon->SetUrl(StudentHelper::GetStudentModel(info.Job, info.Sex, 1));
  const config::BeautyGoodLevel* title = Title(info.Quality);
  if (title) SetBeautyPage(_fame, title->Quality - 2);
  SetBeautyPage(_isAdult, 0);
  SetStudentText(_name, StudentName(info.StudentID));
  SetStudentText(_levelName, title ? title->StudentName : std::string());
  if (_moneyRes) _moneyRes->SetVisible(true);
  SetStudentText(_score, player::UITextHelper::GetFight(info.Score));
}

// ---- StudentDialog ----

StudentDialog::StudentDialog() = default;
StudentDialog::~StudentDialog() = default;

// The drawing code looks up rows synchronously, so the tables have to be loaded before the screen
// counts as ready.
platform::Task<bool> StudentDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::StudentTable, config::StudentJobTable, config::BeautyTable,
                                        config::AdditionAttrTypeTable, config::BeautyGoodLevelTable>();
  co_return true;
}

void StudentDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_countState", _countState);
  f.Controller("_btnState", _btnState);
  f.Controller("_showTip", _showTip);
  f.Controller("_showtime", _showtime);
  f.Wrap("_money", _money);
  f.Wrap("_student1", _student1);
  f.Wrap("_student2", _student2);
  f.Control("_exp", _exp, "GProgressBar");
  f.Control("_oneQuick", _oneQuick, "GButton");
  f.Control("_addPsBtn", _addPsBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_foster", _foster, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_rule", _rule, "GButton");
  f.Control("_gobeautyBtn", _gobeautyBtn, "GLoader");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_ps", _ps, "GTextField");
  f.Control("_expNum", _expNum, "GTextField");
  f.Control("_masterName", _masterName, "GTextField");
  f.Wrap("_pstime", _pstime);
  f.Control("_expVfx", _expVfx);
  f.Control("_expVfx1", _expVfx1);
  f.Control("_AttrTip", _AttrTip, "StudentAttrTips");
  UIDialog::DescribeFields(f);
}

void StudentDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast yields null for another type, so opening without a std::string
  // leaves ShowUid unset and OnShow picks the first occupied slot.
  if (const auto* uid = std::any_cast<std::string>(&args)) ShowUid = *uid;
}

void StudentDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_money) _money->SetShowList(config::ClientParameterTable::StudentsMoneyList);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  if (_foster) _foster->OnClick().Add([this](platform::EventContext&) { ClickFoster(); });
  if (_rule) _rule->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_oneQuick) {
    // Check mode makes a click toggle the button, and the handler then reads the new state through
    // Selected().
    _oneQuick->SetMode(platform::GButton::Mode::Check);
    _oneQuick->OnClick().Add([this](platform::EventContext&) { OnOneQuickChanged(); });
  }
  if (_addPsBtn) {
    _addPsBtn->OnClick().Add([this](platform::EventContext&) {
      core::GameAgentBase* agent = StudentAgent();
      if (agent == nullptr) return;
      // The callback runs after the player has used the items, when this screen may already be
      // closed; the weak pointer turns that case into a no-op.
      std::weak_ptr<ui::UIDialog> self = weak_from_this();
      StudentHelper::OnClickPsAdd(*agent, CurIndex, [self](std::int32_t used) {
        if (auto screen = std::dynamic_pointer_cast<StudentDialog>(self.lock())) {
          screen->CostNum = used;
          screen->ShowAni();
        }
      });
    });
  }
  if (_gobeautyBtn) {
    _gobeautyBtn->OnClick().Add([this](platform::EventContext&) {
      std::weak_ptr<ui::UIDialog> self = weak_from_this();
      ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr("GoBeauty"), [self] {
        // Closes this screen before the jump. The jump itself does not depend on the screen still
        // being there.
        if (auto screen = self.lock()) screen->Close();
        item::SystemJumpHelper::OpenDialog(config::SystemUnlockID::Beauty, {});
      }).Forget();
    });
  }
  if (_tabList) {
    _tabList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* tab = dynamic_cast<StudentIconItem*>(item);
      core::GameAgentBase* agent = StudentAgent();
      // The list index is a position in SlotKeyLst, not a slot number, so it has to be in range
      // before it is translated to a key.
      if (!tab || !agent || index < 0 || static_cast<std::size_t>(index) >= SlotKeyLst.size()) return;
      const pbproto::StudentLearnSlotInfo& slot = SlotData.at(SlotKeyLst[static_cast<std::size_t>(index)]);
      tab->SetItem(agent->Get<StudentData>().GetLearningInfo(slot.Uid), slot.Energy);
      // The item is rendered again on later refreshes. Without the clear it would collect a
      // handler per render, and old ones would select an outdated index.
      tab->OnClick().Clear();
      tab->OnClick().Add([this, index](platform::EventContext&) {
        Refresh();
        ShowCurStudent(index);
      });
    });
  }
}

void StudentDialog::OnShow() {
  UIDialog::OnShow();
  // The choice is stored under the dialog name, 1 for on; with nothing stored the button starts
  // off.
  if (_oneQuick) _oneQuick->SetSelected(player::UserLocalStorageHelper::GetInt(dialogName, 0) == 1);
  Refresh();
  int index = 0;
  core::GameAgentBase* agent = StudentAgent();
  // Looks for the first occupied slot, or for the one holding ShowUid if that was given. With uids
  // "", "L1" and "L2" the start is index 1, and with ShowUid "L2" it is 2. Without a match it
  // stays at index 0.
  for (std::size_t i = 0; agent && i < SlotKeyLst.size(); ++i) {
    const std::string& uid = SlotData.at(SlotKeyLst[i]).Uid;
    if (!uid.empty() && (!ShowUid || uid == *ShowUid)) {
      index = static_cast<int>(i);
      break;
    }
  }
  ShowCurStudent(index);
}

// Turning the count off also clears its progress step and step counter; turning it on leaves them
// for SetIntervalTime to fill.
void StudentDialog::SetIsOpenOneKey(bool value) {
  _isOpenOneKey = value;
  if (!value) {
    IntervalTimeExp = 0;
    CurTimes = 0;
  }
}

// Ends the count and clears the energy step too, which SetIsOpenOneKey leaves alone. It draws
// nothing; the callers redraw afterwards.
void StudentDialog::StopCountUp() {
  SetIsOpenOneKey(false);
  IntervalTimePs = 0;
}

// Redraws the current tab. During a count this is also what advances it, because ShowCurStudent
// then adds one step to the bar, so an extra call means an extra step.
void StudentDialog::ShowReal() {
  Refresh();
  ShowCurStudent(CurIndex);
}

void StudentDialog::Refresh() {
  core::GameAgentBase* agent = StudentAgent();
  if (agent == nullptr) return;
  if (_money) _money->Refresh(true);
  // A copy, so the screen stays consistent between refreshes. References and pointers into
  // SlotData, such as the result of CurSlot, must not be kept across this assignment.
  SlotData = agent->Get<StudentData>().GetSlotData();
  SlotKeyLst.clear();
  for (const auto& [slot, info] : SlotData) SlotKeyLst.push_back(slot);
  std::sort(SlotKeyLst.begin(), SlotKeyLst.end());
  // Comes after the keys are rebuilt, because the renderer reads SlotKeyLst and SlotData.
  if (_tabList) _tabList->SetNumItems(static_cast<int>(SlotKeyLst.size()));
}

void StudentDialog::RefreshDialog() {
  Refresh();
  ShowCurStudent(CurIndex);
}

// Null when there are no slots or CurIndex is out of range.
const pbproto::StudentLearnSlotInfo* StudentDialog::CurSlot() const {
  if (CurIndex < 0 || static_cast<std::size_t>(CurIndex) >= SlotKeyLst.size()) return nullptr;
  auto it = SlotData.find(SlotKeyLst[static_cast<std::size_t>(CurIndex)]);
  return it == SlotData.end() ? nullptr : &it->second;
}

void StudentDialog::ShowCurStudent(int Index) {
  core::GameAgentBase* agent = StudentAgent();
  // Without slots there is nothing to select.
  if (!agent || Index < 0 || static_cast<std::size_t>(Index) >= SlotKeyLst.size()) return;
  const pbproto::StudentLearnSlotInfo& slot = SlotData.at(SlotKeyLst[static_cast<std::size_t>(Index)]);
  const pbproto::StudentLearnInfo* learning = agent->Get<StudentData>().GetLearningInfo(slot.Uid);
  std::int32_t progress = learning ? learning->Progress : 0;
  // The bar doubles as the memory of the count: the next step starts from the value it displays.
  const auto shown = static_cast<std::int32_t>(_exp ? _exp->Value() : 0.0);
  // Selecting another tab ends a running count, since the steps belong to the slot it was started
  // on.
  if (Index != CurIndex) {
    SetIsOpenOneKey(false);
  } else if (_isOpenOneKey) {
    progress = shown + IntervalTimeExp;
  }
  const std::int32_t cut = config::ParameterTable::StudentVfxCut;
  // Integer division numbers the sections of the bar, so the effect plays when a section border is
  // crossed. With a cut of 1000, going from 900 to 1100 plays it and going from 1100 to 1900 does
  // not. A change of tab is excluded, since its jump is no gain.
  if (Index == CurIndex && cut > 0 && shown / cut != progress / cut) {
    ++expVfx1Plays;
    PlayBeautyEffectOnce(_expVfx1);
  }
  // Set after the comparisons above, which need the old index, and before SetPs, which finds its
  // slot through the new one.
  CurIndex = Index;
  const std::size_t count = learning ? learning->StudentIds.size() : 0;
  SetBeautyPage(_countState, count == 0 ? 0 : (count == 1 ? 1 : 2));
  const std::int32_t max = config::ParameterTable::StudentExpMax;
  if (_exp) {
    _exp->SetMax(max);
    _exp->SetValue(progress);
  }
  SetStudentText(_expNum, std::to_string(progress) + "/" + std::to_string(max));
  SetPs();
  StudentItem* cards[] = {_student1.get(), _student2.get()};
  for (std::size_t i = 0; i < count && i < 2; ++i) {
    if (cards[i]) cards[i]->Assgin(learning->StudentIds[i], learning->Quality, progress);
  }
  // Page 2 is an empty slot, 1 a finished learning and 0 one in progress. OnUpdate reads this page
  // back and stops the count when it is not 0.
  SetBeautyPage(_btnState, count == 0 ? 2 : (progress >= max ? 1 : 0));
  // Selecting the tab counts as having seen the new learner, so the server is asked to drop the
  // mark.
  if (learning && learning->IsNew()) StudentHelper::CallStudentDelRed(*agent, {slot.Uid});
  if (_tabList) _tabList->SetSelectedIndex(Index);
  if (learning && _masterName) {
    const config::Beauty* master = BeautyHelper::GetBeautyConfig(learning->MasterId);
    _masterName->SetVar("value", master ? master->Name : std::string());
    // SetVar just stores the template value; the flush puts it into the text.
    _masterName->FlushVars();
  }
}

// Draws energy and recovery time of the current slot. During a count the energy is the last drawn
// curNum plus IntervalTimePs, not below 0; otherwise it is the stored value.
void StudentDialog::SetPs() {
  const pbproto::StudentLearnSlotInfo* slot = CurSlot();
  if (slot == nullptr) return;
  std::int32_t energy = _isOpenOneKey ? curNum + IntervalTimePs : slot->Energy;
  energy = std::max(energy, 0);
  // Remembers the drawn value, from which the next step and SetIntervalTime calculate.
  curNum = energy;
  const std::int32_t max = config::ParameterTable::StudentEnergyMax;
  if (_ps) {
    _ps->SetVar("value", std::to_string(energy) + "/" + std::to_string(max));
    _ps->FlushVars();
  }
  const std::int32_t recovery = config::ParameterTable::StudentEnergyRecoveryTime;
  const std::int64_t now = Now();
  // Time until the next recovery. With an UpdateTime of 1000, a recovery of 600 and a clock at
  // 1200 it is 400. The cast makes the sum 64-bit, so it can turn negative once the time has
  // passed.
  const std::int64_t remaining = static_cast<std::int64_t>(slot->UpdateTime) + recovery - now;
  // The countdown is hidden when no update time is known, the energy is at its maximum or the time
  // has run out.
  SetBeautyPage(_showtime, slot->UpdateTime != 0 && energy < max && remaining > 0 ? 1 : 0);
  if (_pstime) {
    // 3599 seconds is 59:59, the most that fits without hours.
    _pstime->SetBaseFormat(recovery > 3599 ? config::ClientParameterTable::FormatTimeHourMinuteSecond
                                           : config::ClientParameterTable::FormatTimeMinuteSecond);
    _pstime->SetEndTime(now + remaining, [this] { SetPs(); });
  }
}

// Without energy the press leads to the refill dialog, unless the quick option is on and energy
// items are owned. Otherwise it starts a count, uses the missing items first in quick mode, and
// asks the server for the progress.
void StudentDialog::ClickOk() {
  core::GameAgentBase* agent = StudentAgent();
  const pbproto::StudentLearnSlotInfo* slot = CurSlot();
  if (!agent || !slot) return;
  const pbproto::ItemInfo* item = item::ItemHelper::GetInfo(*agent, config::ClientParameterTable::StudentsPsItem);
  const bool owned = item && item->Num > 0;
  const bool quick = _oneQuick && _oneQuick->Selected();
  if (slot->Energy <= 0 && (!owned || !quick)) {
    std::weak_ptr<ui::UIDialog> self = weak_from_this();
    StudentHelper::OnClickPsAdd(*agent, CurIndex, [self](std::int32_t used) {
      if (auto screen = std::dynamic_pointer_cast<StudentDialog>(self.lock())) {
        screen->CostNum = used;
        screen->ShowAni();
      }
    });
    return;
  }
  // A press during a running count is ignored, so its steps are not restarted halfway.
  if (_isOpenOneKey) return;
  // Cleared so that ShowAni below does not repeat the amount of an earlier press.
  CostNum = 0;
  if (quick) {
    const std::int32_t n = StudentHelper::NeedItem(*agent, *slot);
    CostNum = n;
    // Asked for ahead of the learning request, which is meant to spend this energy. The slot is
    // passed counted from 1, hence the + 1.
    if (n > 0 && owned) StudentHelper::AddPs(*agent, item->ItemUid, n, CurIndex + 1);
  }
  // Set before the answer can arrive, since OnUpdate decides by this flag whether new learning
  // data is counted up or drawn at once.
  SetIsOpenOneKey(true);
  ++expVfxPlays;
  PlayBeautyEffectOnce(_expVfx);
  StudentHelper::CallSerStudentUp(*agent, pbproto::StudentRequestType::StudentRequestLearning, slot->Slot, slot->Uid, true);
  ShowAni();
}

// Lets the number of spent items drop from its icon in the money bar. Without a spent item,
// content or money bar it does nothing.
void StudentDialog::ShowAni() {
  if (CostNum < 1 || !Content || !_money) return;
  const std::int32_t itemId = config::ClientParameterTable::StudentsPsItem;
  const auto& list = config::ClientParameterTable::StudentsMoneyList;
  const auto at = std::find(list.begin(), list.end(), itemId);
  const auto position = at == list.end() ? 0 : static_cast<int>(at - list.begin());
  // The layout names one fly-out per money entry, counted from 1: the item in third place uses
  // fly3. An item missing from the list falls back to fly1.
  auto* fly = dynamic_cast<platform::GComponent*>(Content->GetChild("fly" + std::to_string(1 + position)));
  if (fly == nullptr) return;
  SetStudentText(dynamic_cast<platform::GTextField*>(fly->GetChild("num")), "-" + std::to_string(CostNum));
  const platform::Vector2 start = _money->GetIconGlobalPos(itemId);
  fly->SetXY(start.x, start.y);
  fly->SetVisible(true);
  // The target is 50 units below the start, and the callback hides the fly-out again when the move
  // ends. The weak pointer does not keep it alive if the screen closes first.
  widget::FlyData data(start, platform::Vector2{start.x, start.y + 50}, config::ClientParameterTable::RelicMoneyFlyTime, 0,
                       fly->weak_from_this());
  widget::GTweenerTool::OnceGTweenerMove(
      data, [](platform::GObject* o) { o->SetVisible(false); }, kEaseQuadInOut);
}

// Splits the gap between the bar and the stored progress into steps. For a bar at 1000, a progress
// of 1550 and a step of 100, d is 550 and Times is 5; a total time of 900 is divided by 4.5, which
// gives an interval of 200.
void StudentDialog::SetIntervalTime() {
  if (!_isOpenOneKey) return;
  CurTimes = 0;
  core::GameAgentBase* agent = StudentAgent();
  const pbproto::StudentLearnSlotInfo* slot = CurSlot();
  if (!agent || !slot) return;
  const pbproto::StudentLearnInfo* learning = agent->Get<StudentData>().GetLearningInfo(slot->Uid);
  const std::int32_t progress = learning ? learning->Progress : 0;
  const std::int32_t d = progress - static_cast<std::int32_t>(_exp ? _exp->Value() : 0.0);
  // At least 1, because it is used as a divisor below.
  const std::int32_t step = std::max(1, config::ClientParameterTable::StudentsOnekeyUpMinTimes);
  IntervalTimeExp = step;
  Times = d / step;
  if (Times < 1) {
    // A change smaller than one step is not counted; with the flag off, OnUpdate draws it
    // directly. With no change at all the flag stays on and waits for later data.
    if (d != 0) StopCountUp();
    return;
  }
  // Integer division: a difference of 3 over 5 steps gives 0, and the text then stands still until
  // the last redraw reads the stored energy.
  IntervalTimePs = (slot->Energy - curNum) / Times;
  // A rise of exactly one step ticks once over the whole time (the ratio below would be 0).
  const double steps = static_cast<double>(d) / step - 1.0;
  const std::int32_t all = config::ClientParameterTable::StudentsOnekeyUpAllTime;
  const auto interval = steps > 0 ? static_cast<std::int32_t>(std::nearbyint(all / steps)) : all;
  time = std::make_unique<view::TimeContral>(interval);
}

void StudentDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = StudentAgent();
  if (agent == nullptr) return;
  StudentData& data = agent->Get<StudentData>();
  // Newly graduated students are waiting, so their screen is opened, unless it is already there or
  // has no configuration.
  if (data.IsDirty(StudentDataFlag::Student) && !data.GetGraduateUIDs().empty()) {
    ui::UIConfig config = ui::UIHelper::GetConfig("GraduationDialog");
    if (!config.DialogName.empty() && !ui::UIHelper::ContainsDialog("GraduationDialog")) {
      // The lambda captures nothing and takes the config by value, so the config lives in the
      // coroutine frame; a capture would be gone with the temporary lambda while Open is still
      // running.
      [](ui::UIConfig c)
          -> platform::Task<> { co_await ui::UIDialogManager::Instance().Open(std::move(c), {}); }(std::move(config)).Forget();
    }
  }
  if (data.IsDirty(StudentDataFlag::StudentLearning)) {
    // Has to come before the flag is tested, as it may end the count, and the direct redraw is
    // then needed.
    SetIntervalTime();
    if (!_isOpenOneKey) ShowReal();
  }
  // Held back during a count, because an extra redraw would advance it by a step.
  if (data.IsDirty(StudentDataFlag::Slot) && !_isOpenOneKey) ShowReal();
  if (time && _isOpenOneKey) {
    // The last step finished the learning or the slot is empty, so the count ends with the stored
    // values.
    if (_btnState && _btnState->SelectedIndex() != 0) {
      StopCountUp();
      ShowReal();
      return;
    }
    time->TryDo([this] {
      // After the planned steps, or at a full bar, the other branch ends the count. In the example
      // of 550 the five steps cover 500 and the final redraw adds the remaining 50.
      if (CurTimes < Times && _exp && _exp->Value() < _exp->Max()) {
        ++CurTimes;
        ShowReal();
      } else {
        StopCountUp();
        ShowReal();
      }
    });
  }
}

// Asks the server to graduate the learners of this slot. Twins need two places: with a cap of 20
// and 19 unmarried students one learner still fits, but 19 + 2 = 21 brings up the message instead.
void StudentDialog::ClickFoster() {
  core::GameAgentBase* agent = StudentAgent();
  const pbproto::StudentLearnSlotInfo* slot = CurSlot();
  if (!agent || !slot) return;
  const pbproto::StudentLearnInfo* learning = agent->Get<StudentData>().GetLearningInfo(slot->Uid);
  const std::size_t learners = learning ? learning->StudentIds.size() : 0;
  const std::size_t unmarried =
      StudentHelper::GetOurStudentListData(*agent, pbproto::StudentMarryType::StudentMarryUnmarried).size();
  // The cap is raised to at least 0 before the cast, since a negative number would become a huge
  // unsigned one and let the check pass.
  if (static_cast<std::size_t>(std::max(0, StudentHelper::GetStudentMax(*agent))) < unmarried + learners) {
    ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr("StudentMax"), [] {
      // The agent is fetched again because the player may confirm much later.
      if (core::GameAgentBase* a = StudentAgent()) item::SystemJumpHelper::Jump(*a, kStudentMaxJump).Forget();
    }).Forget();
    return;
  }
  StudentHelper::CallSerStudentUp(*agent, pbproto::StudentRequestType::StudentRequestSet, slot->Slot, slot->Uid,
                                  _oneQuick && _oneQuick->Selected());
}

// Switching off is stored at once. Switching on asks first: confirming stores 1, and declining
// stores 0 and clears the button again.
void StudentDialog::OnOneQuickChanged() {
  if (_oneQuick == nullptr) return;
  if (!_oneQuick->Selected()) {
    player::UserLocalStorageHelper::SetInt(dialogName, 0, core::DataValidityType::Permanent);
    return;
  }
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  // Copied into the callbacks, so the choice can be stored even if the screen is gone by the time
  // of the answer.
  const std::string key = dialogName;
  ui::UIHelper::ShowMsgDialog(
      "", player::UITextHelper::GetStr("StudentOneKeyMsg"),
      [key] { player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent); },
      [self, key] {
        player::UserLocalStorageHelper::SetInt(key, 0, core::DataValidityType::Permanent);
        if (auto screen = std::dynamic_pointer_cast<StudentDialog>(self.lock())) {
          // The handler hangs on the click, so clearing the selection from code does not bring up
          // the question again.
          if (screen->_oneQuick) screen->_oneQuick->SetSelected(false);
        }
      })
      .Forget();
}

}  // namespace companion
