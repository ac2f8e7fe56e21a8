/*
 * Fills two dialogs that read the player's camp data and change nothing. Showing the score dialog
 * sets the item count of both lists, which makes the item renderers write the rows, and then
 * writes the total. Each renderer looks up the agent again on every call, so no score is kept in
 * the dialog; just the row names are held, taken from the parameters in the constructor. The
 * detail button of a row opens the tips dialog, which reads the team records by itself and maps
 * the barracks to its text fields by position.
 */
#include "camp/buildings/SlgBuildingScoreDialog.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampLevelTable.h"
#include "config/CampTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "net/messages/campcoach.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgBuildingScoreDialog {

// Name `index` of a row-name parameter; a short parameter is logged and leaves the row unnamed.
std::string SdRowName(const std::vector<std::string>& names, int index, const char* parameter) {
  // The index is checked as a signed number before the cast, because -1 as a size_t would become a
  // huge index. With two names, index 2 goes on to the log line and gives an empty name, and the
  // row still shows its value.
  if (index >= 0 && index < static_cast<int>(names.size())) return names[static_cast<std::size_t>(index)];
  core::Log::Error(std::string("[SlgBuildingScoreDialog] ") + parameter + " has no name " + std::to_string(index));
  return {};
}

// The null check lets a dialog work with part of its fields bound, as the tests do when they set
// single fields by hand.
void SdSetText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

}  // namespace detail_SlgBuildingScoreDialog

using namespace detail_SlgBuildingScoreDialog;

// ---- UnitScoreListItem ----

void UnitScoreListItem::Register(const std::string& url) {
  // The renderers cast each cell to UnitScoreListItem, so this must run before a list creates its
  // rows; a cell of another type is skipped and stays unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitScoreListItem>(); });
}

// The row is both the target and the root of the binding. Binding comes first because the click
// handler goes on the button it finds.
void UnitScoreListItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_detailBtn) _detailBtn->OnClick().Add([this](platform::EventContext&) { OnDetailBtnClick(); });
}

void UnitScoreListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_detailBtn", _detailBtn, "GButton");
  f.Controller("_state", _state);
}

// The page is set on every call, so a row that is used again for another index does not keep an
// old detail button. A controller that has just one page keeps it, since page 1 is not below a
// page count of 1.
void UnitScoreListItem::Assign(const std::string& name, std::int64_t score, bool showDetail) {
  SdSetText(_name, name);
  SdSetText(_score, player::UITextHelper::GetFight(score));
  const int page = showDetail ? 1 : 0;
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
}

// The tips take no argument, so nothing of the row is passed on, and Forget means the click does
// not wait for the dialog to open.
void UnitScoreListItem::OnDetailBtnClick() {
  ui::UIHelper::OpenDialog<SlgBuildingScoreTipsDialog>("SlgBuildingScoreTipsDialog").Forget();
}

// ---- SlgBuildingScoreDialog ----

SlgBuildingScoreDialog::SlgBuildingScoreDialog()
    : strScores(data::ClientParameterFields::SlgScoreShowNames), strQueuen(data::ClientParameterFields::SlgQueuenShowNames) {}

void SlgBuildingScoreDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_scoreList1", _scoreList1, "GList");
  f.Control("_scoreList2", _scoreList2, "GList");
  f.Control("_score", _score, "GTextField");
  f.Control("_name", _name, "GTextField");
  UIDialog::DescribeFields(f);
}

// Reports ready after both tables have loaded, since the rows are computed by helpers that work on
// camp configuration.
platform::Task<bool> SlgBuildingScoreDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampLevelTable>();
  co_return true;
}

// The base call comes first because `_widget` is read right after it; the second binding pass then
// searches inside `_widget`. The renderers are set here so that they are in place when Show sets
// the item counts.
void SlgBuildingScoreDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_scoreList1) {
    _scoreList1->SetItemRenderer([this](int i, platform::GObject* cell) { OnUnitScoreList1ItemRenderer(i, cell); });
  }
  if (_scoreList2) {
    _scoreList2->SetItemRenderer([this](int i, platform::GObject* cell) { OnUnitScoreList2ItemRenderer(i, cell); });
  }
}

void SlgBuildingScoreDialog::OnShow() {
  UIDialog::OnShow();
  Show();
}

// The 3 matches the three cases in each renderer's switch. A further row needs a higher count
// here, a new case there and one more name in the parameter.
void SlgBuildingScoreDialog::Show() {
  if (_scoreList1) _scoreList1->SetNumItems(3);
  if (_scoreList2) _scoreList2->SetNumItems(3);
  ShowScore();
}

// Without an agent the total is written as a formatted 0 instead of being left as it was.
void SlgBuildingScoreDialog::ShowScore() {
  core::GameAgentBase* agent = ScreenAgent();
  SdSetText(_score, player::UITextHelper::GetFight(agent ? agent->Get<SlgBSumData>().totalScore : 0));
}

// Rows 0 and 1 come from the same sum record as the total, while row 2 is worked out by the helper
// at each render. Row 2 alone passes true and so gets the detail button.
void SlgBuildingScoreDialog::OnUnitScoreList1ItemRenderer(int index, platform::GObject* item) {
  auto* row = dynamic_cast<UnitScoreListItem*>(item);
  core::GameAgentBase* agent = ScreenAgent();
  if (!row || !agent) return;
  const SlgBSumData& sum = agent->Get<SlgBSumData>();
  const std::string name = SdRowName(strScores, index, "SlgScoreShowNames");
  switch (index) {
    case 0:
      row->Assign(name, sum.totalBuildScore, false);
      break;
    case 1:
      row->Assign(name, sum.totalLearnScore, false);
      break;
    case 2:
      row->Assign(name, SlgBuildingHelper::GetAllCoachPower(*agent), true);
      break;
    default:
      break;
  }
}

// The values here are counts, but they pass through Assign and therefore through the power format.
// Row 1 counts every team record, with or without a plan: three records give 3.
void SlgBuildingScoreDialog::OnUnitScoreList2ItemRenderer(int index, platform::GObject* item) {
  auto* row = dynamic_cast<UnitScoreListItem*>(item);
  core::GameAgentBase* agent = ScreenAgent();
  if (!row || !agent) return;
  const std::string name = SdRowName(strQueuen, index, "SlgQueuenShowNames");
  switch (index) {
    case 0:
      row->Assign(name, static_cast<std::int64_t>(SlgBuildingHelper::GetQueueLockList().size()), false);
      break;
    case 1:
      row->Assign(name, static_cast<std::int64_t>(agent->Get<SlgBCoachData>().Infos.size()), false);
      break;
    case 2:
      row->Assign(name, SlgBuildingHelper::GetBeastTrainCount(), false);
      break;
    default:
      break;
  }
}

// ---- SlgBuildingScoreTipsDialog ----

void SlgBuildingScoreTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_score1", _score1, "GTextField");
  f.Control("_score2", _score2, "GTextField");
  f.Control("_score3", _score3, "GTextField");
  UIDialog::DescribeFields(f);
}

// Loads the same tables as the score dialog, so the tips can also be opened without it.
platform::Task<bool> SlgBuildingScoreTipsDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampTable, config::CampLevelTable>();
  co_return true;
}

void SlgBuildingScoreTipsDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
}

void SlgBuildingScoreTipsDialog::OnShow() {
  UIDialog::OnShow();
  ShowScore();
}

// Field i belongs to barracks i, so the order of GetCoachCfgs decides which text shows which team.
// Powers of 100 for the first barracks and 30 for the third give the texts 100, 0 and 30, as a
// barracks without a team record shows 0.
void SlgBuildingScoreTipsDialog::ShowScore() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const SlgBCoachData& coaches = agent->Get<SlgBCoachData>();
  platform::GTextField* fields[] = {_score1, _score2, _score3};
  const std::vector<const config::Camp*> barracks = SlgBuildingHelper::GetCoachCfgs();
  // Only the first three barracks have a text; later ones are not shown.
  for (std::size_t i = 0; i < barracks.size() && i < 3; ++i) {
    // A null configuration entry still uses up its position, so the later barracks keep their own
    // fields.
    if (!barracks[i]) continue;
    const pbproto::CampCoachInfo* team = coaches.Find(barracks[i]->ID);
    SdSetText(fields[i], player::UITextHelper::GetFight(team ? team->Power : 0));
  }
}

}  // namespace camp
