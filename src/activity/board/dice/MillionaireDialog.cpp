/*
 * Runs the dice board's screen from the tap on a die to the hero's arrival. A tap sends a throw or
 * opens a dialog; when the roll comes back, OnUpdate plays the dice animation or skips it, and
 * OnDiceAniFinish turns the roll into a list of goals for the hero. UpdateHeroMove then walks one
 * cell at a time, and OnArrive shows what happened on each goal before the walk resumes or ends.
 * Cells keep their old values during the walk, because arrival compares them with the newer state
 * in MillionaireData to choose what to show.
 */
#include "activity/board/dice/MillionaireDialog.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivitySystemFuncList.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/dice/MillionaireDialogViews.h"
#include "activity/board/dice/MillionaireGrid.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/travel/TravelDialog.h"
#include "config/ActivityMillionaire.h"
#include "config/ActivityMillionaireTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Boards.h"
#include "config/rules/Activity.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/ActivityBoard.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_MillionaireDialog {

// The top-left corner of `obj` in `ancestor`'s coordinates (its own when not below it).
platform::Vector2 MillionaireOriginIn(const platform::GObject* obj, const platform::GComponent* ancestor) {
  // Adds up the positions of each level below the ancestor: a cell at (10, 20) in a panel at (100,
  // 0) gives (110, 20). This holds while the levels between are neither scaled nor rotated.
  platform::Vector2 p{0, 0};
  for (const platform::GObject* at = obj; at != nullptr && at != ancestor; at = at->Parent()) {
    p.x += at->X();
    p.y += at->Y();
  }
  return p;
}

// Where the hero stands on a cell: the cell's centre in the cell's parent (the hero's parent too).
platform::Vector2 MillionaireCellCentre(const MillionaireGrid& cell) {
  const platform::Vector2 centre = ui::UIHelper::GetLocalCenter(cell);
  return {cell.X() + centre.x, cell.Y() + centre.y};
}

// The speed button's multipliers (built-in 1, 2).
const std::vector<float>& MillionaireSpeedList() { return config::ClientParameterTable::MillionaireSpeeds; }

// Null without a season; callers bring their own defaults, such as a speed of 200.
const config::ActivityParameterTable* MillionaireParams() {
  const config::ActivitySeason* season = MillionaireHelper::SeasonConfig();
  return season ? season->ActivityParameterTable() : nullptr;
}

// Without an agent nothing counts as owned.
std::int64_t MillionaireOwned(std::int32_t itemID) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemID) : 0;
}

void MillionaireOpenSource(std::int32_t itemID) {
  if (core::GameAgent* agent = core::GameAgent::Default())
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemID, 0).Forget();
}

// A control missing from the package is skipped. The handler is stored in the control, so whatever
// it captures must live as long as taps can come.
void MillionaireOnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

bool IsMillionaireKind(const MillionaireGrid& cell, pbproto::MillionaireGridType kind) {
  return cell.Kind() == static_cast<std::int32_t>(kind);
}

}  // namespace detail_MillionaireDialog

namespace mdlg = detail_MillionaireDialog;

// Static, so all boards share it; BuildGrids works it out anew for each board.
std::int32_t MillionaireDialog::MaxGridID = 0;
bool MillionaireDialog::MoveByStep = false;

// ---- MillionaireBubble ----

MillionaireBubble::~MillionaireBubble() { StopListening(); }

void MillionaireBubble::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MillionaireBubble>(); });
}

void MillionaireBubble::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("title", title, "GTextField");
  f.Control("text", text, "GTextField");
}

// Puts the bubble beside the cell by mirroring its pivot: with pivot (0.5, 1) the bubble's bottom
// centre lands on (0.5, 0), the cell's top centre. A row without exactly two pivot values leaves
// the bubble as it was.
void MillionaireBubble::Assign(const MillionaireGrid& cell, const config::ActivityMillionaire& row) {
  if (row.TipPivot.size() != 2) return;
  const float px = row.TipPivot[0];
  const float py = row.TipPivot[1];
  // The last argument makes the pivot the anchor, so SetXY below places that point and not the
  // top-left corner.
  SetPivot(px, py, true);
  SetVisible(true);
  const platform::Vector2 origin = mdlg::MillionaireOriginIn(&cell, Parent());
  const platform::Vector2 mirrored = ui::UIHelper::GetLocalPos(cell, {1 - px, 1 - py});
  SetXY(origin.x + mirrored.x, origin.y + mirrored.y);
  const bool npc = row.Type == pbproto::MillionaireGridType::MillionaireGridNpc;
  platform::uitk::SelectPage(state, npc ? 0 : 1);
  if (npc && title) title->SetText(row.Name);
}

// Called each frame by the dialog, so the stage listener follows the bubble's visibility no matter
// who changed it.
void MillionaireBubble::Step() {
  if (Visible() && !Listening()) {
    StartListening();
  } else if (!Visible() && Listening()) {
    StopListening();
  }
}

void MillionaireBubble::StartListening() {
  // The stage outlives the bubble, so the handler holds it weakly and checks it again at each
  // touch.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  listenerId_ = platform::Stage::Inst().OnTouchBegin().Add([weak](platform::EventContext&) {
    auto self = std::dynamic_pointer_cast<MillionaireBubble>(weak.lock());
    if (!self || self->IsDisposed()) return;
    platform::GObject* target = platform::Stage::Inst().TouchTarget();
    // A touch on the bubble or on something inside it leaves it open.
    if (target == nullptr || target == self.get() || self->IsAncestorOf(target)) return;
    self->SetVisible(false);
    self->StopListening();
  });
}

void MillionaireBubble::StopListening() {
  // Id 0 stands for no listener, which lets the destructor and the touch handler both call this
  // without checking.
  if (listenerId_ == 0) return;
  platform::Stage::Inst().OnTouchBegin().Remove(listenerId_);
  listenerId_ = 0;
}

// ---- MillionaireDialog: set-up ----

void MillionaireDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  core::Log::Info(core::CompositeFormat::Format(" Create {0}", args.has_value() ? "args" : "null"));
  if (args.has_value()) actParam = ActParam::Parse(args);
}

// The board's cells and parameters are read through the season's configuration, so its nests are
// awaited first.
platform::Task<bool> MillionaireDialog::WaitReady() {
  co_await detail_entries::LoadSeasonNests(MillionaireHelper::SeasonID());
  co_return true;
}

void MillionaireDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("help", help, "GButton");
  f.Control("skipBtn", skipBtn, "GButton");
  f.Wrap("midDice", midDice);
  f.Wrap("leftDice", leftDice);
  f.Wrap("rightDice", rightDice);
  f.Control("serverbtn", serverbtn, "GButton");
  f.Wrap("time", time);
  f.Control("bubble", bubble, "MillionaireBubble");
  f.Wrap("sundrylist", sundrylist);
  f.Wrap("speedBtn", speedBtn);
  f.Control("hero", hero, "MillionaireHero");
  UIDialog::DescribeFields(f);
}

// A season given when the dialog was opened wins; 0 means none was given, and the current one is
// used.
std::int32_t MillionaireDialog::SeasonID() const {
  return actParam.seasonID != 0 ? actParam.seasonID : MillionaireHelper::SeasonID();
}

// Binding comes first, as the rest works on the bound controls, and BuildGrids must be done before
// OnShow looks for the hero's cell. Without the widget nothing is set up, which is why later
// methods test their controls for null.
void MillionaireDialog::InitComponent() {
  UIDialog::InitComponent();
  if (widget == nullptr) return;
  const config::ActivityParameterTable* params = mdlg::MillionaireParams();
  MoveByStep = params ? params->Boards().MillionaireMoveByStep : false;
  ui::UIControlBinding::BindFields(this, widget);
  mdlg::MillionaireOnTap(help, [this] { ui::UIHelper::ShowHelp(*this); });
  if (time) time->SetFormat(config::ClientParameterTable::FormatTimeDayHourMinute, "");
  if (sundrylist) sundrylist->Setup(20, actParam.seasonID, 0, nullptr);
  mdlg::MillionaireOnTap(skipBtn, [this] {
    // Stores the state the button has after the tap; the next roll reads it.
    if (skipBtn) MillionaireHelper::SetSettingOnOfSkipAni(skipBtn->Selected());
  });
  if (midDice) mdlg::MillionaireOnTap(midDice->Content(), [this] { OnClickDice(DiceType::Wood); });
  if (leftDice) mdlg::MillionaireOnTap(leftDice->Content(), [this] { OnClickDice(DiceType::Silver); });
  if (rightDice) mdlg::MillionaireOnTap(rightDice->Content(), [this] { OnClickDice(DiceType::Gold); });
  mdlg::MillionaireOnTap(serverbtn, [] {
    if (const config::ActivitySeason* season = MillionaireHelper::SeasonConfig()) {
      ActivityTemplateHelper::GetServerList(season->ActivityID);
    }
  });
  if (hero) {
    // The god's boards leave -1 as idle; here 0 is "no goal".
    hero->TargetID = 0;
    if (params) hero->Assign(params->Boards().MillionaireMainModel);
  }
  if (skipBtn) skipBtn->SetSelected(MillionaireHelper::GetSettingOnOfSkipAni());
  if (bubble) bubble->SetVisible(false);
  BuildGrids();
  if (speedBtn) mdlg::MillionaireOnTap(speedBtn->Content(), [this] { OnClickSpeed(); });
  // The page the speed button starts on decides the first speed.
  ApplySpeed(speedBtn && speedBtn->state ? speedBtn->state->SelectedIndex() : 0);
}

void MillionaireDialog::BuildGrids() {
  grids.clear();
  // A new board's ring: the largest id of this season's cells, not of any board built before.
  MaxGridID = 0;
  const config::ActivityMillionaireTable* table = MillionaireHelper::Table();
  if (table != nullptr) {
    for (const config::ActivityMillionaire& row : table->RawData()) {
      // Cells are found by name, so row 7 needs a child called grid7.
      auto* cell = dynamic_cast<MillionaireGrid*>(widget->GetChild("grid" + std::to_string(row.ID)));
      if (cell) {
        cell->SetConfig(row);
        cell->OnClick().Add([this, cell](platform::EventContext&) { OnGridClicked(*cell); });
      }
      // A row without a matching child is kept as null, so each loop over grids has to test its
      // entries.
      grids.push_back(cell);
      MaxGridID = std::max(MaxGridID, row.ID);
    }
  }
  // Sized so that the largest id is still a valid index: ids up to 24 need 25 entries.
  MillionaireEventTip::PlayingSlots.assign(static_cast<std::size_t>(MaxGridID) + 1, 0);
}

void MillionaireDialog::ApplySpeed(int page) {
  const std::vector<float>& speeds = mdlg::MillionaireSpeedList();
  const int count = static_cast<int>(speeds.size());
  // A parameter row that empties the list leaves the speed as it is.
  if (count == 0) return;
  // Wraps in both directions: with two speeds, page 2 becomes 0 and -1, no page selected, becomes
  // 1.
  page = ((page % count) + count) % count;
  if (speedBtn) platform::uitk::SelectPage(speedBtn->state, page);
  speedScale = speeds[static_cast<std::size_t>(page)];
}

void MillionaireDialog::OnClickSpeed() {
  const int current = speedBtn && speedBtn->state ? speedBtn->state->SelectedIndex() : 0;
  ApplySpeed(current + 1);
}

// Units per second: the default 200 at a multiplier of 2 gives 400. Read anew on each frame of the
// walk, so a tap on the speed button takes effect midway.
float MillionaireDialog::Speed() const {
  const config::ActivityParameterTable* params = mdlg::MillionaireParams();
  return (params ? params->Boards().MillionaireSpeed : 200.0f) * speedScale;
}

// ---- showing ----

void MillionaireDialog::OnShow() {
  UIDialog::OnShow();
  // Shown again under a dialog of the walk (a full-screen one hides the board): the hero stays on
  // its way and the cells ahead wait for its arrival; placing it on the server's cell would send
  // it round the ring to goals behind it.
  if (!Walking()) SetHeroPos(ClampGridID(MillionaireHelper::GetCurGridID()));
  Refresh();
}

// True from the moment a roll is taken up until the last goal is reached, the dice animation
// included. A throw still waiting for its answer is not covered; RollPending tells that.
bool MillionaireDialog::Walking() const { return rollAwaitingWalk || (hero && hero->TargetID != 0); }

MillionaireGrid* MillionaireDialog::GetGrid(std::int32_t gridID) const {
  for (MillionaireGrid* cell : grids) {
    if (cell && cell->ID() == gridID) return cell;
  }
  return nullptr;
}

std::int32_t MillionaireDialog::ClampGridID(std::int32_t gridID) const {
  if (MaxGridID <= 0) return gridID;  // no ring: no cell will match
  // In 64 bits: the server's grid may lie at the int's ends.
  const std::int64_t ring = MaxGridID;
  // Ids run from 1, so the wrap works on id - 1. On a ring of 24, 25 becomes 1, 0 becomes 24 and
  // 24 stays.
  return static_cast<std::int32_t>((((std::int64_t{gridID} - 1) % ring) + ring) % ring + 1);
}

void MillionaireDialog::SetHeroPos(std::int32_t gridID) {
  MillionaireGrid* cell = GetGrid(gridID);
  if (hero == nullptr || cell == nullptr) return;
  const platform::Vector2 at = mdlg::MillionaireCellCentre(*cell);
  hero->SetXY(at.x, at.y);
  hero->GridID = gridID;
  // The hero faces the way it will walk: flipped when the next cell lies to the left.
  if (MillionaireGrid* next = GetGrid(ClampGridID(gridID + 1))) {
    hero->SetFlip(mdlg::MillionaireCellCentre(*next).x < at.x);
  }
}

void MillionaireDialog::Refresh() {
  for (MillionaireGrid* cell : grids) {
    // Assigning during a walk would give away the result early and leave OnArrive no difference to
    // show.
    if (cell && !Walking()) cell->Assign(MillionaireHelper::GetGridInfo(cell->ID()));
  }
  const std::int32_t season = SeasonID();
  const std::int64_t end = ActivityTemplateHelper::GetCurrentTime(season);
  if (time) {
    // With less than a full day left (86400 seconds) the days are dropped and seconds are shown.
    if (end - net::ServerTimeHelper::unixTime() <= 86399) {
      time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
    }
    // The season is captured by value, so the callback does not depend on this dialog being alive.
    time->SetEndTime(end, [season] { ActivityTemplateHelper::CloseAllDialog(season); });
  }
  RefreshBtns();
  if (sundrylist) sundrylist->Refresh();
}

void MillionaireDialog::RefreshBtns() {
  if (midDice) midDice->Assign(DiceType::Wood, config::ParameterTable::MillionaireDice1, true);
  if (leftDice) leftDice->Assign(DiceType::Silver, config::ParameterTable::MillionaireDice2, true);
  if (rightDice) rightDice->Assign(DiceType::Gold, config::ParameterTable::MillionaireDice3, true);
  const std::int32_t free = MillionaireHelper::GetFreeTimes();
  // The free rolls are laid over what Assign has just put on the middle die, so this has to come
  // after it.
  if (free >= 1 && midDice) {
    platform::uitk::SelectPage(midDice->state, 2);
    midDice->SetRedDot(1);
    if (midDice->num) midDice->num->SetText(player::UITextHelper::GetStr("MillionaireThrowFree", free));
  }
}

// ---- taps ----

void MillionaireDialog::OnClickDice(DiceType dice) {
  // The checks run from the general to the particular: season over, hero busy, throw in flight,
  // and only then whether the die can be paid for.
  if (ActivityTemplateHelper::IsOutTime()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
    return;
  }
  // A roll walked or still to be walked (its dice animation plays), or one still to come.
  if (Walking()) return;
  MillionaireData* data = MillionaireHelper::Data();
  if (data == nullptr || data->RollPending) return;
  switch (dice) {
    case DiceType::Wood:
      // A free roll or one die is enough to throw; with neither, the player is shown where to get
      // the die.
      if (MillionaireHelper::GetFreeTimes() < 1 && mdlg::MillionaireOwned(config::ParameterTable::MillionaireDice1) < 1) {
        mdlg::MillionaireOpenSource(config::ParameterTable::MillionaireDice1);
      } else {
        data->SendReqNormal();
      }
      break;
    case DiceType::Silver:
    case DiceType::Gold: {
      const bool gold = dice == DiceType::Gold;
      const std::int32_t item = gold ? config::ParameterTable::MillionaireDice3 : config::ParameterTable::MillionaireDice2;
      if (mdlg::MillionaireOwned(item) < 1) {
        mdlg::MillionaireOpenSource(item);
        break;
      }
      // Nothing is sent yet for these two dice: the dialog opens first and is told which of them
      // was tapped.
      OpenBoardDialog(
          "MillionaireDiceDialog",
          [gold](ui::UIDialog& dialog) {
            if (auto* view = dynamic_cast<IMillionaireDiceView*>(&dialog)) view->Assign(gold);
          },
          nullptr);
      break;
    }
  }
}

void MillionaireDialog::OnGridClicked(MillionaireGrid& cell) {
  // No details while the hero is on its way.
  if (hero && hero->TargetID != 0) return;
  const config::ActivityMillionaire* row = cell.Config();
  if (row == nullptr) return;
  if (row->Type == pbproto::MillionaireGridType::MillionaireGridAward) {
    // The dialog opens later, so it is given the id and not a reference to the cell.
    const std::int32_t id = cell.ID();
    OpenBoardDialog(
        "MillionaireInfoDialog",
        [id](ui::UIDialog& dialog) {
          if (auto* view = dynamic_cast<IMillionaireGridView*>(&dialog)) view->Assign(id);
        },
        nullptr);
  } else if (bubble) {
    bubble->Assign(cell, *row);
  }
}

// Opens a dialog by name, hands it to assign, and runs then once it is disposed, provided this
// board still exists. The callers' walk depends on then, so it must run on failure too.
void MillionaireDialog::OpenBoardDialog(const std::string& name, std::function<void(ui::UIDialog&)> assign,
                                        std::function<void()> then) {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // Everything the coroutine needs is passed as a parameter and so copied into its frame; captures
  // would be gone with the temporary lambda at the first suspension.
  [](std::string name, std::function<void(ui::UIDialog&)> assign, std::function<void()> then,
     std::weak_ptr<ui::UIDialog> weak) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog =
        co_await ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), ui::UIDialog::Args{});
    const auto after = [weak, then] {
      if (then && !weak.expired()) then();
    };
    if (!dialog) {
      core::Log::Error("[MillionaireDialog] " + name + " did not open; the board goes on without it");
      // Without this a dialog that fails to open would leave the roll waiting for its walk, or the
      // hero stuck on a goal.
      after();
      co_return;
    }
    if (assign) assign(*dialog);
    if (!then) co_return;
    // The dialog may already have a dispose handler; it is kept and runs first.
    std::function<void(ui::UIDialog&)> before = std::move(dialog->OnDispose);
    dialog->OnDispose = [before = std::move(before), after](ui::UIDialog& d) {
      if (before) before(d);
      after();
    };
  }(name, std::move(assign), std::move(then), weak)
                                              .Forget();
}

// ---- the frame, the roll and the walk ----

void MillionaireDialog::OnUpdate() {
  UIDialog::OnUpdate();
  MillionaireData* data = MillionaireHelper::Data();
  if (data == nullptr) return;
  if (bubble) bubble->Step();
  if (data->IsDirty(MillionaireFlag::Roll)) {
    // Set before the dialog opens, so Walking holds during the loading as well and no second throw
    // gets in.
    rollAwaitingWalk = true;
    if (MillionaireHelper::GetSettingOnOfSkipAni()) {
      OnDiceAniFinish();
    } else {
      // Both numbers are copied now, as a disconnect could clear them while the dialog loads.
      const std::int32_t dice = MillionaireHelper::GetLastDiceID();
      const std::int32_t num = MillionaireHelper::GetLastDiceNum();
      std::weak_ptr<ui::UIDialog> weak = weak_from_this();
      OpenBoardDialog(
          "MillionaireAniDialog",
          [dice, num](ui::UIDialog& dialog) {
            if (auto* view = dynamic_cast<IMillionaireAniView*>(&dialog)) view->Assign(dice, num);
          },
          [weak] {
            if (auto self = std::dynamic_pointer_cast<MillionaireDialog>(weak.lock())) self->OnDiceAniFinish();
          });
    }
    RefreshBtns();
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // The dice held come from items or money and the free rolls from the summary, so a change in one
  // of the three redraws the buttons.
  if ((agent && (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty())) ||
      data->IsDirty(MillionaireFlag::Sum)) {
    RefreshBtns();
  }
  // Comes last, so a roll whose animation is skipped starts walking in the same frame.
  UpdateHeroMove();
}

// Lights the cells ahead and collects the stops. From cell 3 with a roll of 4 the path is 4 to 7;
// if 5 is a point cell, the goals are 5 and 7.
void MillionaireDialog::OnDiceAniFinish() {
  rollAwaitingWalk = false;
  if (hero == nullptr) return;
  const MillionaireData* data = MillionaireHelper::Data();
  // A disconnect during the animation clears RollInfo; then no cells are lit and the summary's
  // cell is the only goal.
  const std::int32_t point = data && data->RollInfo ? data->RollInfo->point : 0;
  const std::int32_t dest = ClampGridID(MillionaireHelper::GetCurGridID());
  // A roll beyond one ring only walks the ring again: its cells and goals are the same.
  const std::int32_t steps = std::clamp(point, 0, std::max(MaxGridID, 0));
  std::vector<std::int32_t> goals;
  for (std::int32_t i = 1; i <= steps; ++i) {
    MillionaireGrid* cell = GetGrid(ClampGridID(hero->GridID + i));
    if (cell == nullptr) continue;
    cell->SetStep(1);
    if (mdlg::IsMillionaireKind(*cell, pbproto::MillionaireGridType::MillionaireGridPoint) &&
        std::find(goals.begin(), goals.end(), cell->ID()) == goals.end()) {
      goals.push_back(cell->ID());
    }
  }
  // The server's cell closes the list unless it is there already, so it is not visited twice.
  if (std::find(goals.begin(), goals.end(), dest) == goals.end()) goals.push_back(dest);
  hero->SetGoals(goals);
  // UpdateHeroMove does nothing when the target is the hero's own cell, so this arrival has to be
  // made here or the walk would never end.
  if (hero->TargetID == hero->GridID) ArriveInPlace();
}

void MillionaireDialog::ArriveInPlace() {
  for (MillionaireGrid* cell : grids) {
    // No cell will be walked over, so the path marks are all taken off at once.
    if (cell) cell->SetStep(0);
  }
  hero->PlayAction("idle", true);
  // Read before OnArrive, which may resume the hero and so move it on to another goal.
  const bool final = hero->IsFinalGoal();
  OnArrive(hero->GridID, final);
  if (final) hero->TargetID = 0;
}

void MillionaireDialog::UpdateHeroMove() {
  // Target 0 means no walk. A target equal to the current cell means the hero waits on a goal
  // until Resume gives it the next one, which holds it there while a dialog is open.
  if (hero == nullptr || hero->TargetID < 1 || hero->TargetID == hero->GridID) return;
  const std::int32_t next = ClampGridID(hero->GridID + 1);
  MillionaireGrid* cell = GetGrid(next);
  if (cell == nullptr) return;
  const platform::Vector2 target = mdlg::MillionaireCellCentre(*cell);
  const float v = Speed();
  const float dx = target.x - hero->X();
  const float dy = target.y - hero->Y();
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (!MoveByStep) {
    hero->PlayAction("run", true);
  } else if (next != hero->AniTarget) {
    hero->AniTarget = next;
    hero->PlayAction("run", true);
    if (v > 0) hero->SetDuration(distance / v);
  }
  const float maxStep = platform::Time::DeltaTime() * v;
  float nx = target.x;
  float ny = target.y;
  // Closer than one frame's step, the hero lands on the centre instead of overshooting; the test
  // against 0 also guards the division.
  if (distance > maxStep && distance > 0) {
    nx = hero->X() + dx / distance * maxStep;
    ny = hero->Y() + dy / distance * maxStep;
  }
  const float rx = target.x - nx;
  const float ry = target.y - ny;
  // The distance is squared, so the hero counts as arrived within about 1.4 units.
  if (rx * rx + ry * ry <= 2) {
    cell->SetStep(0);
    // Must run before GridID changes, which is how the cell being left is found.
    if (MillionaireGrid* left = GetGrid(hero->GridID)) left->OnLevelGrid();
    hero->GridID = next;
    // The hero stands on the cell before its arrival is shown (a tip is placed over it).
    hero->SetXY(target.x, target.y);
    if (next == hero->TargetID) {
      hero->PlayAction("idle", true);
      const bool final = hero->IsFinalGoal();
      OnArrive(next, final);
      // Ends the walk: Walking turns false and the dice can be tapped again.
      if (final) hero->TargetID = 0;
    }
    return;
  }
  hero->SetFlip(nx - target.x > 0);
  hero->SetXY(nx, ny);
}

// ---- arrival ----

void MillionaireDialog::PlayTip(std::int32_t gridID, const std::function<void(MillionaireEventTip&)>& play) {
  MillionaireGrid* cell = GetGrid(gridID);
  if (cell == nullptr || widget == nullptr) return;
  if (auto tip = MillionaireEventTip::Create(gridID, widget, cell, 0, static_cast<float>(TipOffset))) play(*tip);
}

// Closes an arrival that shows no dialog. The branches of OnArrive that open one do the same in
// two parts: goalArrived before opening, Resume after closing.
void MillionaireDialog::FinishArrival(std::int32_t gridID, bool final) {
  if (MillionaireGrid* cell = GetGrid(gridID); cell && final) cell->goalArrived = true;
  if (!final && hero) hero->Resume();
}

// Picks one of four endings: a dialog for a triggered event, the plain arrival, an upgrade shown
// on the cell when its dialog is skipped, or the upgrade dialog. In each the cell takes its new
// state only after the old one has been compared.
void MillionaireDialog::OnArrive(std::int32_t gridID, bool final) {
  platform::Debug::Log(core::CompositeFormat::Format("move {0} {1}", gridID, final));
  MillionaireGrid* cell = GetGrid(gridID);
  if (cell == nullptr) {
    // A goal without its cell: nothing to show, the walk goes on.
    FinishArrival(gridID, final);
    return;
  }
  const pbproto::MillionaireInfo* info = MillionaireHelper::GetGridInfo(gridID);
  const std::int32_t newExtra = info ? info->ExtraQuality : 0;
  const bool award = mdlg::IsMillionaireKind(*cell, pbproto::MillionaireGridType::MillionaireGridAward);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  if (const pbproto::MillionaireTriggerNotify* found = MillionaireHelper::GetTrigger(gridID)) {
    // Copied, because the list it lies in may change while the dialog is open.
    const pbproto::MillionaireTriggerNotify trigger = *found;
    const auto kind = static_cast<pbproto::MillionaireGridType>(cell->Kind());
    if (final) cell->goalArrived = true;
    OpenBoardDialog(
        "MillionaireEventDialog",
        [kind, trigger](ui::UIDialog& dialog) {
          if (auto* view = dynamic_cast<IMillionaireEventView*>(&dialog)) view->Assign(kind, trigger);
        },
        [weak, gridID, final, trigger] {
          auto self = std::dynamic_pointer_cast<MillionaireDialog>(weak.lock());
          if (!self) return;
          // The cell landed on is brought up to date first, then the cells the event names, and
          // only then does the hero move on.
          self->HandleGrid(gridID);
          self->HandleTriggerNotify(trigger);
          if (!final && self->hero) self->hero->Resume();
        });
    return;
  }
  if (!award || cell->ExtraQuality() >= newExtra) {
    if (award) {
      // Has to be worked out before HandleGrid overwrites the old value: 10 shown and 30 stored
      // give a tip of 20. The 64-bit type keeps the difference from overflowing.
      const std::int64_t gain = static_cast<std::int64_t>(info ? info->Exp : 0) - cell->Exp();
      if (gain > 0) {
        cell->PlayVFX2();
        PlayTip(gridID, [gain](MillionaireEventTip& tip) { tip.PlayExp(gain); });
      }
    }
    HandleGrid(gridID);
    cell->PlayArrive();
    FinishArrival(gridID, final);
    return;
  }
  if (MillionaireHelper::GetSettingOnOfSkipUpgrade()) {
    cell->PlayVFX();
    PlayTip(gridID, [](MillionaireEventTip& tip) { tip.PlayUpgrade(); });
    HandleGrid(gridID);
    cell->PlayArrive();
    // Award cells end a move; a server that walks on past one is still followed.
    FinishArrival(gridID, final);
    return;
  }
  if (final) cell->goalArrived = true;
  OpenBoardDialog(
      "MillionaireUpgradeDialog",
      [gridID](ui::UIDialog& dialog) {
        if (auto* view = dynamic_cast<IMillionaireGridView*>(&dialog)) view->Assign(gridID);
      },
      [weak, gridID, final] {
        auto self = std::dynamic_pointer_cast<MillionaireDialog>(weak.lock());
        if (!self) return;
        if (MillionaireGrid* shown = self->GetGrid(gridID)) {
          shown->PlayVFX();
          self->HandleGrid(gridID);
          shown->PlayArrive();
        }
        // Outside the check above, so a missing cell does not stop the walk.
        if (!final && self->hero) self->hero->Resume();
      });
}

void MillionaireDialog::HandleGrid(std::int32_t gridID) {
  MillionaireGrid* cell = GetGrid(gridID);
  if (cell == nullptr || cell->Config() == nullptr) return;
  if (mdlg::IsMillionaireKind(*cell, pbproto::MillionaireGridType::MillionaireGridAward)) {
    std::int32_t count = 0;
    // GetShowItemID returns the item and fills count through its second parameter.
    const std::int32_t itemID = cell->Config()->GetShowItemID(cell->Quality(), count);
    PlayTip(gridID, [itemID, count](MillionaireEventTip& tip) { tip.PlayAward(itemID, count); });
  }
  cell->Assign(MillionaireHelper::GetGridInfo(gridID));
}

// HandleTriggerGrid goes first in each case: it needs the cell's old values to see what grew, and
// HandleGrid would have replaced them. Other trigger types change no further cell here.
void MillionaireDialog::HandleTriggerNotify(const pbproto::MillionaireTriggerNotify& trigger) {
  switch (trigger.triggerType) {
    case pbproto::MillionaireTriggerType::MillionaireTriggerUpgradeDouble:
      HandleTriggerGrid(trigger.Param1);
      HandleTriggerGrid(trigger.Param2);
      HandleGrid(trigger.Param1);
      HandleGrid(trigger.Param2);
      break;
    case pbproto::MillionaireTriggerType::MillionaireTriggerUpgrade:
      HandleTriggerGrid(trigger.Param1);
      HandleGrid(trigger.Param1);
      break;
    default:
      break;
  }
}

void MillionaireDialog::HandleTriggerGrid(std::int32_t id) {
  MillionaireGrid* cell = GetGrid(id);
  if (cell == nullptr) return;
  const pbproto::MillionaireInfo* info = MillionaireHelper::GetGridInfo(id);
  // A higher quality takes precedence: if experience grew as well, only the upgrade is shown.
  if (info && cell->ExtraQuality() < info->ExtraQuality) {
    cell->PlayVFX();
    PlayTip(id, [](MillionaireEventTip& tip) { tip.PlayUpgrade(); });
  } else if (info && info->Exp > cell->Exp()) {
    const std::int64_t gain = static_cast<std::int64_t>(info->Exp) - cell->Exp();
    cell->PlayVFX2();
    PlayTip(id, [gain](MillionaireEventTip& tip) { tip.PlayExp(gain); });
  }
  // Runs even when nothing grew, so the cell ends on the stored state, or on none.
  cell->Assign(info);
}

}  // namespace activity
