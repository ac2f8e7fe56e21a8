/*
 * Holds the confirmation and result dialogs of a skill's research, the cells they share and the
 * wait that links a collect to its result. The confirmation shows cost, time and gains, checks
 * them again on its button and sends the start request. A collect notes the level, sends the
 * request and then polls until the pushed level is higher, and only then opens the result with the
 * noted level. One shared watch state holds the newest wait, so a later one replaces an earlier
 * one. Both dialogs fill their data before setting list counts, because the cells are rendered
 * from it.
 */
#include "camp/college/WarCollegeResearchDialogs.h"

#include <optional>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "camp/college/WarCollegeServices.h"
#include "camp/college/WarCollegeWidgets.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "config/Talent.h"
#include "config/TalentTable.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampCollege.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace camp {

namespace detail_WarCollegeResearchDialogs {

// generation numbers the waits, and a wait whose number is no longer current has been replaced or
// cleared. pending tells whether the current one is still open.
struct WatchState {
  int generation = 0;
  bool pending = false;
};

// One state for the whole program, created on first use, so all callers compete for the same
// single wait.
WatchState& Watch() {
  static WatchState state;
  return state;
}

// Polls until the result has arrived, the deadline has passed or a newer wait has taken over. The
// callbacks are taken by value because the caller forgets the task and returns while it is still
// waiting.
platform::Task<> AwaitResult(int generation, std::int64_t giveUpAt, std::function<bool()> arrived, std::function<void()> open) {
  bool hit = false;
  co_await platform::WaitUntil([&] {
    if (Watch().generation != generation) return true;
    // Tested before the deadline, so a result that arrives in the last poll still counts.
    if (arrived()) {
      hit = true;
      return true;
    }
    return net::ServerTimeHelper::unixTime() > giveUpAt;
  });
  // A replaced wait leaves without touching pending, which by now belongs to the newer wait or was
  // already reset by Clear.
  if (Watch().generation != generation) co_return;
  // Reset before open runs, so an open callback that starts a new wait does not have its pending
  // flag wiped afterwards.
  Watch().pending = false;
  if (hit) {
    open();
  } else {
    core::Log::Warn("[WarCollege] no push recorded the research in time: no result shown");
  }
}

void OnTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// A level without a row scores 0, for example level 0 of a skill if the table has no such row.
std::int64_t ScoreOf(std::int32_t id, std::int32_t level) {
  const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(id, level);
  return row ? row->Score : 0;
}

// Ignores cells of another type and indexes outside the rows, so a list count that is out of step
// with gains cannot read past the end.
void RenderGain(const std::vector<std::pair<std::int64_t, std::int64_t>>& gains, int i, platform::GObject* cell) {
  auto* promote = dynamic_cast<UnitWarCollegePromote*>(cell);
  if (!promote || i < 0 || static_cast<std::size_t>(i) >= gains.size()) return;
  promote->Assign(i, gains[static_cast<std::size_t>(i)].first, gains[static_cast<std::size_t>(i)].second);
}

// Hands over the level from before the collect, since the player's data already holds the raised
// one by this time.
platform::Task<> OpenResult(std::int32_t skillId, std::int32_t levelBefore) {
  auto dialog = co_await ui::UIHelper::OpenDialog<SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog");
  if (dialog) dialog->Assign(skillId, true, levelBefore);
}

}  // namespace detail_WarCollegeResearchDialogs

namespace wcrd = detail_WarCollegeResearchDialogs;

// Makes the factory build these two resources as the cell classes. Without it RenderGain's cast
// would fail and its rows would stay blank, so call it before the dialogs are created.
void RegisterWarCollegeResearchCells() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_MilitaryInstitute/Unit_Effect",
                                                     [] { return std::make_shared<UnitWarCollegeEffect>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_MilitaryInstitute/Unit_Promote",
                                                     [] { return std::make_shared<UnitWarCollegePromote>(); });
}

// Searches the talent's rows for the exact level and skips null entries. Null means that the
// talent has no such level.
const config::Talent* HomeTalentRow(std::int32_t talentId, std::int32_t level) {
  for (const config::Talent* row : config::TalentTable::Instance().Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

// Reads cost as item and amount pairs and stops at the first item that is short; true tells the
// caller to go no further. With cost {1, 10, 2, 5}, 10 of item 1 and 3 of item 2, the first pair
// passes and the second opens the source of item 2. An unpaired last entry is ignored.
bool OpenSourceOfShortCost(core::GameAgentBase& agent, const std::vector<std::int64_t>& cost) {
  for (std::size_t i = 0; i + 1 < cost.size(); i += 2) {
    const auto item = static_cast<std::int32_t>(cost[i]);
    if (item::BuyHelper::GetMoneyNum(agent, item) < cost[i + 1]) {
      // Passes the full amount of the cost, 5 in that example, not the missing 2.
      item::SystemJumpHelper::OpenItemSourceDialog(agent, item, cost[i + 1]).Forget();
      return true;
    }
  }
  return false;
}

void OpenResearchTimeDetail(std::int32_t costTime, std::int32_t pos) {
  [](std::int32_t costTime, std::int32_t pos) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<TimeEffectDialog>("TimeEffectDialog");
    // The cast also covers a dialog that failed to open, since casting null gives null.
    if (auto* effect = dynamic_cast<ITimeEffectDialog*>(dialog.get())) {
      effect->Assign(costTime, TimeEffectDialogState::WarCollegeResearch, pos);
    }
  }(costTime, pos)
                                                     .Forget();
}

std::vector<std::int32_t> WarCollegeMoneyList() {
  // Takes a copy, so the fallback below never changes the shared parameter.
  std::vector<std::int32_t> shown = data::ClientParameterFields::SlgBuildingWarCollegeMoneyList;
  if (shown.empty()) shown = {921, 920, 2};
  return shown;
}

// ---- cells ---------------------------------------------------------------------------------------

void UnitWarCollegeEffect::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitWarCollegeEffect::DescribeFields(ui::BindFieldList& f) {
  f.Control("desc", desc, "GTextField");
  f.Controller("textShow", textShow);
}

void UnitWarCollegeEffect::SetTextShow(bool showNext) { platform::uitk::SelectPage(textShow, showNext ? 1 : 0); }

// Shows the description of one level from the war-college table or the home talent table. The
// optional keeps two cases apart: no row gives the no-level text, while a row with a blank
// description stays blank.
void UnitWarCollegeEffect::Assign(std::int32_t id, std::int32_t level, bool isWarCollege) {
  if (!desc) return;
  std::optional<std::string> text;
  if (isWarCollege) {
    if (const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(id, level)) text = row->Desc;
  } else if (const config::Talent* row = HomeTalentRow(id, level)) {
    text = row->Desc;
  }
  desc->SetText(text ? *text : player::UITextHelper::GetStr("WarCollegeNoLevelText"));
}

void UnitWarCollegePromote::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitWarCollegePromote::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name, "GTextField");
  f.Control("value1", value1, "GTextField");
  f.Control("value2", value2, "GTextField");
}

// The caption depends on the position alone, so it has to match the order built by
// WarCollegeGainRows: level first, then score. Further rows get a blank caption, which also clears
// a reused cell.
void UnitWarCollegePromote::Assign(std::int32_t index, std::int64_t cur, std::int64_t next) {
  if (name) {
    name->SetText(index == 0   ? player::UITextHelper::GetStr("SlgWarCollegeUpgradeSkillLevelTip")
                  : index == 1 ? player::UITextHelper::GetStr("SlgWarCollegeUpgradeStudyScoreTip")
                               : std::string());
  }
  if (value1) value1->SetText(player::UITextHelper::GetMoney(cur));
  if (value2) value2->SetText(player::UITextHelper::GetMoney(next));
}

// Builds current and next pairs. War-college level 3 gives {3, 4} and then the scores of levels 3
// and 4; a home talent gives the level row alone. At level 2147483647 the row shows 2147483648 as
// next, while the score is looked up at 2147483647 again.
std::vector<std::pair<std::int64_t, std::int64_t>> WarCollegeGainRows(std::int32_t id, std::int32_t level, bool isWarCollege) {
  // The learned level is the server's: the next one is shown in 64 bits and looked up held at the int's top.
  std::vector<std::pair<std::int64_t, std::int64_t>> rows{{level, std::int64_t{level} + 1}};
  if (isWarCollege) rows.emplace_back(wcrd::ScoreOf(id, level), wcrd::ScoreOf(id, core::ServerNumber::HeldSum(level, 1)));
  return rows;
}

// ---- upgrade confirmation ------------------------------------------------------------------------

void SlgBuildingWarCollegeUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("costList", costList, "GList");
  f.Control("btnLearn", btnLearn, "GButton");
  f.Control("detailBtn", detailBtn, "GButton");
  f.Control("backBtn", backBtn, "GButton");
  f.Control("costTime", costTime, "GTextField");
  f.Wrap("money", money);
  f.Control("buffCamp", buffCamp, "WarCollegeBuffCamp");
  f.Control("upList", upList, "GList");
  f.Control("effect1", effect1, "UnitWarCollegeEffect");
  f.Control("effect2", effect2, "UnitWarCollegeEffect");
  // The base class adds its own fields to the same list, so this call has to stay.
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingWarCollegeUpgradeDialog::WaitReady() {
  // Assign looks up rows in these tables, so they are loaded before the dialog reports that it is
  // ready.
  co_await data::TableHelper::LoadTable<config::CampAcademySkillTable, config::CampAcademyLevelTable>();
  co_return true;
}

// Sets up handlers and renderers once. They have to be in place before Assign sets the list
// counts, because the renderers draw the cells.
void SlgBuildingWarCollegeUpgradeDialog::InitComponent() {
  wcrd::OnTap(backBtn, [this] { Close(); });
  if (upList) upList->SetItemRenderer([this](int i, platform::GObject* cell) { wcrd::RenderGain(gains_, i, cell); });
  if (costList) costs_ = ui::UIObjectWrap<platform::GList>::Create<SlgCostList>(costList);
  wcrd::OnTap(btnLearn, [this] { Learn(); });
  wcrd::OnTap(detailBtn, [this] { Detail(); });
  if (money) {
    // The list of currencies is set before the refresh, which then works on that list.
    money->SetShowList(WarCollegeMoneyList());
    money->Refresh(true);
  }
}

// Fills the dialog for the step from the current level to the next. The next level is held at the
// int maximum instead of overflowing.
void SlgBuildingWarCollegeUpgradeDialog::Assign(std::int32_t id) {
  curLearningId = id;
  const std::int32_t level = WarCollegeTalentLevel(id);
  if (const config::CampAcademySkill* next =
          SlgBuildingHelper::GetCampAcademySkillConfig(id, core::ServerNumber::HeldSum(level, 1))) {
    _levelUpCost = next->Cost;
    if (costs_) {
      // The cost list gets its data before its count, so that the cells created by the count find
      // the new cost. The count is half the size, as each cell shows an item and its amount.
      costs_->_levelUpCost = _levelUpCost;
      if (costList) costList->SetNumItems(static_cast<int>(_levelUpCost.size() / 2));
    }
    if (costTime) {
      costTime->SetText(TimeViewHelper::GetTimeTextSec(core::ServerNumber::HeldProduct<std::int64_t>(
          SlgBuildingHelper::GetAfterEffectCostTime(next->CostTime), TimeViewHelper::TicksPerSecond)));
    }
  }
  if (buffCamp) buffCamp->Assign(id);
  if (effect1) {
    effect1->SetTextShow(false);
    // The left-hand side of the comparison is the level held now; for an unlearned skill that is
    // level 0, which shows the no-level text if it has no row.
    effect1->Assign(id, level, true);
  }
  if (effect2) {
    effect2->SetTextShow(true);
    effect2->Assign(id, core::ServerNumber::HeldSum(level, 1), true);
  }
  // Replaced before the count is set, since the renderer reads gains_ for each cell.
  gains_ = WarCollegeGainRows(id, level, true);
  if (upList) upList->SetNumItems(static_cast<int>(gains_.size()));
}

// Looks everything up again, because the level, the items and the running research can all have
// changed while the dialog was open. Each early return leaves the dialog open; it closes only
// after the request has been sent.
void SlgBuildingWarCollegeUpgradeDialog::Learn() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const config::CampAcademySkill* next = SlgBuildingHelper::GetCampAcademySkillConfig(
      curLearningId, core::ServerNumber::HeldSum(WarCollegeTalentLevel(curLearningId), 1));
  if (!next) return;
  if (OpenSourceOfShortCost(*agent, next->Cost)) return;
  // The skill already in research is not started twice.
  if (SlgBuildingHelper::GetInResearchTalentId(*agent) == curLearningId) return;
  SlgBuildingHelper::ReqTalent(*agent, pbproto::CampAcademyRequestType::CampAcademyReqStartLearn, curLearningId, nullptr,
                               nullptr);
  Close();
}

void SlgBuildingWarCollegeUpgradeDialog::Detail() {
  const config::CampAcademySkill* next = SlgBuildingHelper::GetCampAcademySkillConfig(
      curLearningId, core::ServerNumber::HeldSum(WarCollegeTalentLevel(curLearningId), 1));
  if (!next) return;
  // Differs from the bar's own detail button in the position, 1 here and 0 there.
  OpenResearchTimeDetail(next->CostTime, 1);
}

// ---- result --------------------------------------------------------------------------------------

void SlgBuildingWarCollegeSuccessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("buffCamp", buffCamp, "WarCollegeBuffCamp");
  // The two camp cells serve different cases: buffCamp for the war college and studyBuffCamp for
  // home research. AssignCell fills one of them by isWarCollege.
  f.Control("studyBuffCamp", studyBuffCamp);
  f.Control("upList", upList, "GList");
  f.Control("effect1", effect1, "UnitWarCollegeEffect");
  f.Control("effect2", effect2, "UnitWarCollegeEffect");
  f.Controller("isWarCollege", isWarCollegeCtrl);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgBuildingWarCollegeSuccessDialog::WaitReady() {
  // The same tables as for the confirmation, needed here for the descriptions and scores of both
  // levels.
  co_await data::TableHelper::LoadTable<config::CampAcademySkillTable, config::CampAcademyLevelTable>();
  co_return true;
}

void SlgBuildingWarCollegeSuccessDialog::InitComponent() {
  if (upList) upList->SetItemRenderer([this](int i, platform::GObject* cell) { wcrd::RenderGain(gains_, i, cell); });
}

// Takes the level held now as the one before the gain. A home talent without a level callback
// counts as level 0. After a collect the other overload is the right one, as the held level has
// already gone up.
void SlgBuildingWarCollegeSuccessDialog::Assign(std::int32_t id, bool warCollege) {
  std::int32_t level = 0;
  if (warCollege) {
    level = WarCollegeTalentLevel(id);
  } else if (const auto& homeLevel = CampServices::Get().homeTalentLevel) {
    level = homeLevel(id);
  }
  Assign(id, warCollege, level);
}

// Shows the gain from levelBefore to the one after it. With levelBefore 1 the rows start with {1,
// 2}, effect1 describes level 1 and effect2 level 2, whatever the player's data says by then.
void SlgBuildingWarCollegeSuccessDialog::Assign(std::int32_t id, bool warCollege, std::int32_t levelBefore) {
  curLearningId = id;
  isWarCollege = warCollege;
  gains_ = WarCollegeGainRows(id, levelBefore, warCollege);
  if (upList) upList->SetNumItems(static_cast<int>(gains_.size()));
  // Reads curLearningId and isWarCollege, so both are set above first.
  AssignCell();
  if (effect1) {
    effect1->SetTextShow(false);
    effect1->Assign(id, levelBefore, warCollege);
  }
  if (effect2) {
    effect2->SetTextShow(true);
    effect2->Assign(id, core::ServerNumber::HeldSum(levelBefore, 1), warCollege);
  }
  platform::uitk::SelectPage(isWarCollegeCtrl, warCollege ? 1 : 0);
}

// Home research cells are filled through a service callback; with no callback set the cell stays
// as it is.
void SlgBuildingWarCollegeSuccessDialog::AssignCell() {
  if (isWarCollege) {
    if (buffCamp) buffCamp->Assign(curLearningId);
  } else if (const auto& assign = WarCollegeServices::Get().assignHomeResearchCell) {
    if (studyBuffCamp) assign(studyBuffCamp, curLearningId);
  }
}

void SlgBuildingWarCollegeSuccessDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  // Id 0 means that nothing has been assigned yet, so there is no cell to refresh.
  if (!agent || curLearningId == 0) return;
  const bool homeChanged = CampServices::Get().homeResearchChanged && CampServices::Get().homeResearchChanged();
  // Only the cell follows the pushes; the effects and gains keep the levels shown at open.
  if (agent->Get<SlgBWarCollegeData>().IsDirty() || homeChanged) AssignCell();
}

// ---- result watch --------------------------------------------------------------------------------

void WarCollegeResultWatch::CollectAndExpect(core::GameAgentBase& agent, std::int32_t skillId) {
  // Read before the request goes out. Taken later, it could already be the raised level, and the
  // strict comparison below would then never succeed.
  const std::int32_t before = SlgBuildingHelper::GetTalentLevel(agent, skillId);
  SlgBuildingHelper::ReqTalent(agent, pbproto::CampAcademyRequestType::CampAcademyReqCompleteLearn, skillId, nullptr, nullptr);
  // The level is read again at each poll, and both callbacks hold plain copies, so neither depends
  // on the agent reference after this call returns.
  Expect([skillId, before] { return WarCollegeTalentLevel(skillId) > before; },
         [skillId, before] { wcrd::OpenResult(skillId, before).Forget(); });
}

// Starts a wait and ends the previous one by raising the generation. If wait 4 is open, this one
// becomes 5; at its next poll wait 4 sees the difference and ends without opening its result.
void WarCollegeResultWatch::Expect(std::function<bool()> arrived, std::function<void()> open) {
  wcrd::WatchState& watch = wcrd::Watch();
  const int generation = ++watch.generation;
  // Set before the wait starts, so a wait that finishes at once leaves the flag false and not
  // true.
  watch.pending = true;
  wcrd::AwaitResult(generation, net::ServerTimeHelper::unixTime() + kWaitSeconds, std::move(arrived), std::move(open)).Forget();
}

// Ends the open wait without showing a result. pending has to be reset here, because a wait that
// finds a newer generation does not touch it.
void WarCollegeResultWatch::Clear() {
  ++wcrd::Watch().generation;
  wcrd::Watch().pending = false;
}

bool WarCollegeResultWatch::Pending() { return wcrd::Watch().pending; }

}  // namespace camp
