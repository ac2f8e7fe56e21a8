/*
 * Draws the tower screen from the TowerData node and runs the auto-challenge countdown. WaitReady
 * loads the tables, InitComponent wires the handlers and list renderers, OnShow keeps the node and
 * draws once, and OnUpdate then polls: a dirty tower node causes a full Refresh, a change of the
 * side nodes a partial redraw. The renderers read _levels and _chapters by index when they run, so
 * Refresh fills both vectors before it sets the item counts. Two pieces of state outlive a single
 * screen: _currentAwardId decides whether the climb plays, and TowerHelper::isClickBattle marks a
 * challenge already on its way to battle.
 */
#include "modes/tower/TowerDialog.h"

#include <cmath>

#include "config/ConsumeTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "config/rules/Modes.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitRewardItem.h"
#include "modes/ModeScreenTools.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerDialogs.h"
#include "modes/tower/TowerHelper.h"
#include "modes/tower/TowerRankComponent.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/engine/Application.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/CountDownButton.h"
#include "widget/SysFuncButton.h"
#include "widget/TimeFields.h"

namespace modes {

namespace detail_TowerDialog {

// Gives null both for an unloaded table and for an id without a row, so callers handle the two
// cases alike.
const config::Trial* TrialRow(std::int32_t id) {
  const config::TrialTable& t = config::TrialTable::Instance();
  return t.IsLoaded() ? t.Get(id) : nullptr;
}

// Without a default agent the addition is 0, so limits and intervals fall back to the plain
// parameter values.
double Addition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0.0;
}

platform::Task<> OpenTrialGroup() {
  auto dialog = co_await ui::UIHelper::OpenDialog<TrialGroupDialog>();
  if (dialog) dialog->Assign(pbproto::BattleType::BattleTrial);
}

platform::Task<> OpenDetail(std::vector<std::int32_t> monsters) {
  auto dialog = co_await ui::UIHelper::OpenDialog<TowerDetailDialog>();
  if (dialog) dialog->Assign(monsters);
}

platform::Task<> OpenDaily(std::int32_t id) {
  auto dialog = co_await ui::UIHelper::OpenDialog<DailyAwardDialog>();
  if (dialog) dialog->Assign(id);
}

// Climbs the parent chain from the touched object, so a touch on a child of the control, such as
// its label, counts as well. A null on either side gives false.
bool IsWithin(const platform::GObject* touched, const platform::GObject* control) {
  for (const platform::GObject* o = touched; o && control; o = o->Parent()) {
    if (o == control) return true;
  }
  return false;
}

}  // namespace detail_TowerDialog

// ---- TowerItem ----

void TowerItem::Register(const std::string& url) {
  // Package items of this url are created as TowerItem, which lets the floor list's dynamic_cast
  // find them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TowerItem>(); });
}

void TowerItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TowerItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_pos", _pos);
  f.Controller("_state", _state);
  f.Control("_list", _list, "GList");
  f.Control("_buildName", _buildName);
  f.Control("_infoBtn", _infoBtn);
  f.Control("_icon", _icon);
}

// Runs again whenever the list reuses the cell, so each part is set even without a table row: the
// awards and monsters are then empty and the icon url is blank.
void TowerItem::Assign(std::int32_t id) {
  _id = id;
  const config::Trial* row = detail_TowerDialog::TrialRow(id);
  _awardList = row ? row->PassAwardShow : std::vector<std::int32_t>{};
  // A reused cell never keeps an old handler.
  if (_infoBtn) {
    _infoBtn->OnClick().Clear();
    std::vector<std::int32_t> monsters = row ? row->MonsterList : std::vector<std::int32_t>{};
    // The handler holds its own copy of the monster list and does not go back to the table row
    // when tapped.
    _infoBtn->OnClick().Add([monsters](platform::EventContext&) { detail_TowerDialog::OpenDetail(monsters).Forget(); });
  }
  if (_icon) {
    _icon->OnClick().Clear();
    _icon->OnClick().Add([this](platform::EventContext&) { OnClickIcon(); });
  }
  // Page 2 is a cleared floor, 1 the floor open to challenge, 0 a locked one. The cleared test
  // comes first, and OnClickIcon later acts on the page chosen here.
  SetPage(_state, TowerHelper::IsSuccess(id) ? 2 : TowerHelper::Unlock(id) ? 1 : 0);
  if (_list) {
    const bool got = TowerHelper::IsSuccess(id);
    // The renderer captures the awards and the flag by value, so a later run does not depend on
    // the locals of this call.
    const std::vector<std::int32_t> awards = _awardList;
    _list->SetItemProvider([](int) { return std::string(kAwardCellUrl); });
    _list->SetItemRenderer([awards, got](int index, platform::GObject* cell) {
      // The award list is flat, with an item id followed by its number: cell 0 reads entries 0 and
      // 1, cell 1 reads entries 2 and 3.
      const std::size_t i = static_cast<std::size_t>(index) * 2;
      auto* reward = dynamic_cast<item::UnitRewardItem*>(cell);
      if (reward == nullptr || index < 0 || i + 1 >= awards.size()) return;
      reward->Assign(item::ItemWrapInfo(awards[i], awards[i + 1]));
      reward->SetGet(got);
      reward->HasNum(false);
    });
    // Two entries make one cell and at most two cells are shown: 2 entries give 1 cell, 3 also
    // give 1 because the unpaired entry is dropped, and 6 give 2.
    _list->SetNumItems(_awardList.size() < 4 ? static_cast<int>(_awardList.size() / 2) : 2);
  }
  if (_buildName) _buildName->SetText(player::UITextHelper::GetStr("TowerName", id));
  // Neighbouring floors alternate between two pages: floor 4 takes page 0, floor 5 page 1.
  SetPage(_pos, id % 2);
  if (_icon) _icon->SetUrl(row ? row->Icon : std::string());
}

// Goes by the page last drawn, not by a fresh look at the tower state. A cleared floor, page 2,
// does not react.
void TowerItem::OnClickIcon() {
  const int page = _state ? _state->SelectedIndex() : 0;
  if (page == 1) {
    // Hearts are tested first, so a player with none sees the heart tip even at the top. After
    // that, a missing row for the floor after TrialId means that the tower has no further floor.
    if (!TowerHelper::HasHeart()) {
      ModeServices::ShowTip("TowerHeartFail");
    } else if (!detail_TowerDialog::TrialRow(core::ServerNumber::HeldSum(TowerHelper::CurrentAwardId(), 1))) {
      ModeServices::ShowTip("TrialMax");
    } else {
      detail_TowerDialog::OpenTrialGroup().Forget();
    }
  } else if (page == 0) {
    ModeServices::ShowTip("TowerNoFight");
  }
}

// ---- TowerChapterItem ----

void TowerChapterItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TowerChapterItem>(); });
}

void TowerChapterItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TowerChapterItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Transition("_award", _award);
}

void TowerChapterItem::Assign(std::int32_t state) {
  SetPage(_state, state);
  SetLooping(_award, state == 1);
}

// ---- TowerHeart, TowerChapterTopItem ----

void TowerHeart::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TowerHeart>(); });
}

void TowerHeart::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TowerHeart::DescribeFields(ui::BindFieldList& f) { f.Controller("_state", _state); }

void TowerHeart::Assign(bool hasHp) {
  _hasHp = hasHp;
  Show();
}

void TowerHeart::Show() { SetPage(_state, _hasHp ? 1 : 0); }

void TowerChapterTopItem::DescribeFields(ui::BindFieldList& f) { f.Controller("_state", _state); }

void TowerChapterTopItem::Assign(int index) { SetPage(_state, index); }

// ---- TowerDialog ----

TowerDialog::~TowerDialog() {
  // The stage handler captures this dialog, so it must not outlive it. This covers a dialog
  // destroyed without OnClose, which otherwise removes the handler and zeroes the id.
  if (_stageTouch) platform::Stage::Inst().OnTouchBegin().Remove(_stageTouch);
}

// Wrap is used for the members held as shared_ptr wrapper objects, the other calls for raw
// pointers. Code below tests each of these members before use, so a part absent from the package
// only loses its function.
void TowerDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_showtime", _showtime);
  f.Control("_infoBtn", _infoBtn);
  f.Control("_startBtn", _startBtn);
  f.Control("_dailyAwardBtn", _dailyAwardBtn);
  f.Control("_formation", _formation);
  f.Wrap("_giftBtn", _giftBtn);
  f.Control("_buypsbtn", _buypsbtn);
  f.Wrap("_pstime", _pstime);
  f.Control("_ps", _ps);
  f.Control("_btnAuto", _btnAuto);
  f.Control("_autoTime", _autoTime);
  f.Controller("_autoState", _autoState);
  f.Control("_TowerPrivilege", _TowerPrivilege);
  f.Control("_TowerVIPCard", _TowerVIPCard);
  f.Control("_backBtn", _backBtn);
  f.Control("_awardBtn", _awardBtn);
  f.Control("_chapterList", _chapterList, "GList");
  f.Control("_list", _list, "GList");
  f.Wrap("_rank", _rank);
  f.Transition("_moveTower", _moveTower);
  f.Transition("_reset", _reset);
  f.Transition("_final", _final);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> TowerDialog::WaitReady() {
  // The drawing code reads these tables synchronously, so they are awaited first. The result is
  // true regardless, and readers of the trial table still test IsLoaded themselves.
  co_await data::TableHelper::LoadTable<config::TrialTable, config::TrialAwardTable, config::MonthCardAdditionTable,
                                        config::ConsumeTable>();
  co_return true;
}

// Adds handlers without clearing earlier ones, so it must run once per dialog; a second run would
// make every button react twice.
void TowerDialog::InitComponent() {
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_dailyAwardBtn) _dailyAwardBtn->OnClick().Add([this](platform::EventContext&) { OnClickDaily(); });
  if (_formation) {
    _formation->OnClick().Add([](platform::EventContext&) {
      // Tested again at the tap because DrawButtons sets the button's visibility only during a
      // Refresh, and the unlock state can change in between.
      if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(),
                                                   config::SystemUnlockID::ArtifactContractFormation, true)) {
        return;
      }
      const config::SystemUnlockTable& rows = config::SystemUnlockTable::Instance();
      const config::SystemUnlock* row = rows.IsLoaded() ? rows.Get(config::SystemUnlockID::ArtifactContractFormation) : nullptr;
      // The dialog to open is named by the table row; without a row or a name the tap does
      // nothing.
      if (row && !row->Dialog.empty()) hero::OpenDialogByName(row->Dialog).Forget();
    });
  }
  if (_awardBtn) _awardBtn->OnClick().Add([this](platform::EventContext&) { OnClickAward(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_buypsbtn) _buypsbtn->OnClick().Add([this](platform::EventContext&) { OnClickBuyHeart(); });
  if (_startBtn) _startBtn->OnClick().Add([](platform::EventContext&) { detail_TowerDialog::OpenTrialGroup().Forget(); });
  if (_giftBtn && _giftBtn->Content()) {
    _giftBtn->Content()->OnClick().Add([](platform::EventContext&) {
      // With this parameter on, an iPhone ignores the tap before the gift service is asked.
      if (config::ClientParameterTable::IOSCloseFuncEnable &&
          platform::Application::Platform() == platform::RuntimePlatform::IPhonePlayer)
        return;
      // Service hooks are optional functions, so an unset one has to be tested before the call.
      if (const auto& open = ModeServices::Get().openPopGift) open();
    });
  }
  if (_TowerPrivilege) {
    _TowerPrivilege->OnClick().Add([](platform::EventContext&) {
      if (const auto& open = ModeServices::Get().openBattlePass)
        open(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassTrial));
    });
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // Reads _levels as it is at drawing time, so Refresh only replaces the vector; the index is
      // checked against its present size.
      if (index < 0 || static_cast<std::size_t>(index) >= _levels.size()) return;
      if (auto* floor = dynamic_cast<TowerItem*>(cell)) floor->Assign(_levels[static_cast<std::size_t>(index)]);
    });
  }
  if (_chapterList) {
    // The first node uses a package item of its own. The renderer skips a cell that is not a
    // TowerChapterItem.
    _chapterList->SetItemProvider(
        [](int index) { return std::string(index == 0 ? "ui://Tower/Unit_Part2" : "ui://Tower/Unit_Part"); });
    _chapterList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index < 0 || static_cast<std::size_t>(index) >= _chapters.size()) return;
      auto* node = dynamic_cast<TowerChapterItem*>(cell);
      if (!node) return;
      const std::int32_t floor = _chapters[static_cast<std::size_t>(index)];
      node->floor = floor;
      node->Assign(TowerHelper::TrailState(floor));
      // The handler captures the floor, so a reused cell must drop the old one or a tap would also
      // act for the floor it showed before.
      node->OnClick().Clear();
      node->OnClick().Add([this, floor](platform::EventContext&) { OnClickChapter(floor); });
    });
  }
  if (_pstime) _pstime->SetBaseFormat(config::ClientParameterTable::FormatTimeMinuteSecond);
  if (_btnAuto) {
    // In check mode the button flips its own selection on a tap, so OnAutoToggle reads Selected as
    // the state asked for and sets it back when it refuses.
    _btnAuto->SetMode(platform::GButton::Mode::Check);
    _btnAuto->OnClick().Add([this](platform::EventContext&) { OnAutoToggle(); });
  }
  // Listens on the whole stage, so touches outside this dialog's own controls reach BreakAuto too.
  // The id is kept to remove the handler later.
  _stageTouch = platform::Stage::Inst().OnTouchBegin().Add([this](platform::EventContext& ctx) { BreakAuto(ctx.initiator); });
}

void TowerDialog::OnShow() {
  // Cleared at each opening: a flag left set by the last started battle would keep OnUpdate from
  // firing the next floor.
  TowerHelper::isClickBattle = false;
  TowerData* data = TowerHelper::Data();
  // Hands the earlier heart-buying choice back in, so a loop that continues after a battle keeps
  // it. The toggle then mirrors the answer.
  const bool on = TowerHelper::CheckAutoChallenge(data && data->autoBuy);
  if (_btnAuto) _btnAuto->SetSelected(on);
  _data = data;
  SetPage(_autoState, ChapterHelper::IsAutoBattleFunctionActive() ? 1 : 0);
  Refresh();
}

void TowerDialog::Refresh() {
  const std::int32_t id = TowerHelper::CurrentAwardId();
  // The first refresh of the process adopts the current floor, so no climb plays for progress made
  // earlier.
  if (_currentAwardId < 0) _currentAwardId = id;
  // With 3 remembered and 3 current, the window is 7 to 3. When 4 arrives, the other branch draws
  // that same window once more and requests the climb; a later opening finds 4 equal to 4 and
  // shows 8 to 4.
  if (_currentAwardId == id) {
    _levels = TowerHelper::GetLevelList();
    _needPlay = false;
  } else {
    // Remembered before the transition plays, so the climb is requested once even if the screen
    // closes first, and a jump of several floors still gives one climb.
    _currentAwardId = id;
    _levels = TowerHelper::GetPreLevelList();
    _needPlay = true;
  }
  _chapters = TowerHelper::GetChapterLevelList();
  if (_reset) _reset->Play();
  if (_list) {
    _list->SetNumItems(static_cast<int>(_levels.size()));
    // The count can stay the same while the floors differ, so the virtual list is told to redraw
    // its cells as well.
    _list->RefreshVirtualList();
  }
  DrawHearts();
  if (!_chapters.empty()) DrawChapters();
  DrawButtons();
  if (_rank) _rank->Show(pbproto::RankType::RankTrial);
  // Runs on by itself and acts a frame later, after the rest of this refresh has been drawn.
  PlayClimb().Forget();
  DrawGift();
  DrawPassAndCard();
}

platform::Task<> TowerDialog::PlayClimb() {
  // Only a weak reference is held across the frame, so a dialog that goes away meanwhile is
  // neither kept alive nor touched.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  co_await platform::DelayFrames(1);
  auto self = std::dynamic_pointer_cast<TowerDialog>(weak.lock());
  if (!self) co_return;
  const config::TrialTable& trials = config::TrialTable::Instance();
  // A pending climb takes precedence: clearing the last floor plays the climb, and the top
  // transition waits for a later refresh without one.
  if (self->_needPlay) {
    self->_needPlay = false;
    if (self->_moveTower) self->_moveTower->Play();
  } else if (_currentAwardId == (trials.IsLoaded() ? trials.MaxTrial : -1)) {
    if (self->_final) self->_final->Play();
  }
}

void TowerDialog::DrawChapters() {
  if (!_chapterList) return;
  _chapterList->SetNumItems(static_cast<int>(_chapters.size()));
  _chapterList->RefreshVirtualList();
}

void TowerDialog::DrawHearts() {
  const std::int32_t hearts = TowerHelper::GetHeartNum();
  // The cap is the parameter plus the player's addition; it is a double because additions are.
  const double cap =
      config::ParameterTable::TrialLife + detail_TowerDialog::Addition(pbproto::AdditionType::AdditionTrailLifeMax);
  if (_ps) _ps->SetText(core::CompositeFormat::Format("{0}/{1}", hearts, cap));
  // The addition shortens the recovery time in seconds: a base of 1800 with an addition of 300
  // leaves 1500, which is below 3600 and so uses the minute format.
  const std::int64_t interval = core::ServerNumber::HeldDifference<std::int64_t>(
      config::ParameterTable::TrialRecovery,
      core::ServerNumber::Or<std::int64_t>(detail_TowerDialog::Addition(pbproto::AdditionType::AdditionTrailLifeRecovery), 0,
                                           "life recovery addition"));
  const std::int64_t start = TowerHelper::GetStartTime();
  const std::int64_t left = start + interval - core::GameTime::UnixTimeSeconds();
  // The countdown shows only with a start time, room for another heart and time left: an interval
  // of 600 begun 200 seconds ago leaves 400, while a start of 0 or full hearts hides it.
  SetPage(_showtime, start != 0 && cap > hearts && left > 0 ? 1 : 0);
  if (_pstime) {
    _pstime->SetBaseFormat(interval >= 3600 ? config::ClientParameterTable::FormatTimeHourMinuteSecond
                                            : config::ClientParameterTable::FormatTimeMinuteSecond);
    // The empty callback means that nothing happens here when the time runs out; the heart count
    // changes with the next redraw.
    _pstime->SetEndTime(start + interval, {});
  }
}

void TowerDialog::DrawButtons() {
  if (_dailyAwardBtn) {
    SetPage(_dailyAwardBtn->GetController("redDot"), TowerHelper::CanAward() ? 1 : 0);
    SetPage(_dailyAwardBtn->GetController("unlock"), 1);
  }
  if (_awardBtn) SetPage(_awardBtn->GetController("state"), TowerHelper::HasAward() ? 1 : 0);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (_formation) {
    const bool open = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::ArtifactContractFormation, false);
    _formation->SetVisible(open);
    SetPage(_formation->GetController("unlock"), open ? 1 : 0);
  }
}

// Only reads the dirty flag and asks the hooks, without resetting them. An unset hook counts as
// unchanged.
bool TowerDialog::SideNodesChanged() {
  const ModeServices& services = ModeServices::Get();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return (agent && agent->Get<player::PlayerValueData>().IsDirty()) ||
         (services.monthCardChanged && services.monthCardChanged()) || (services.passChanged && services.passChanged());
}

void TowerDialog::DrawPassAndCard() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (_TowerPrivilege) {
    _TowerPrivilege->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::BattlePassTrial, false));
    SetPage(_TowerPrivilege->GetController("unlock"), 1);
    const auto& free = ModeServices::Get().passHadFreeItem;
    // Without the hook the red dot stays off.
    SetPage(_TowerPrivilege->GetController("redDot"),
            free && free(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassTrial)) ? 1 : 0);
  }
  // The entry is assigned only if the package built this button as a SysFuncButton; a plain button
  // is left as it is.
  if (auto* card = dynamic_cast<widget::SysFuncButton*>(_TowerVIPCard)) card->Assign(config::SystemUnlockID::TowerVIPCard);
}

void TowerDialog::DrawGift() {
  const ModeServices& services = ModeServices::Get();
  // Called before the end time is read, and even when the package has no gift button.
  if (services.checkPopGift) services.checkPopGift();
  const std::int64_t end = services.giftMinTime ? services.giftMinTime() : 0;
  if (!_giftBtn) return;
  // An end time of 0 means that no offer is running, so the button hides and no countdown is set.
  _giftBtn->SetVisible(end != 0);
  if (end == 0) return;
  // When the earliest offer runs out the button looks again for the next one.
  _giftBtn->Assign(end, [this] { DrawGift(); });
  _giftBtn->SetUnlock(1);
}

void TowerDialog::OnUpdate() {
  if (_rank) _rank->Update();
  // Refresh already redraws chapters, hearts and the pass buttons, so the lighter branch is needed
  // only while the tower node is unchanged.
  if (_data && _data->IsDirty()) {
    Refresh();
  } else if (SideNodesChanged()) {
    // These nodes can affect hearts, awards and buttons but not the floor window, so the floor
    // list and its transitions are left alone.
    _chapters = TowerHelper::GetChapterLevelList();
    if (_awardBtn) SetPage(_awardBtn->GetController("state"), TowerHelper::HasAward() ? 1 : 0);
    if (!_chapters.empty()) DrawChapters();
    DrawHearts();
    DrawPassAndCard();
    SetPage(_autoState, ChapterHelper::IsAutoBattleFunctionActive() ? 1 : 0);
  }
  if (!_data) return;
  if (!_data->autoChallenge) {
    // Follows the flag wherever it was turned off, including in TryFire, which does not touch the
    // toggle when hearts run out.
    if (_btnAuto) _btnAuto->SetSelected(false);
    return;
  }
  const double seconds = static_cast<double>(TowerHelper::GetAutoChallengeTime().count()) / 1000.0;
  // Rounds half up: 600 ms gives 1.1, cut to 1, and shows one second; 350 ms gives 0.85, cut to 0,
  // and fires. The challenge therefore starts once less than half a second is left, and an overdue
  // countdown also lands below 1.
  const auto s = static_cast<std::int64_t>(std::trunc(seconds + 0.5));
  if (s >= 1) {
    if (_autoTime) _autoTime->SetText(player::UITextHelper::GetStr("AutoBattleTimeTip", std::to_string(s)));
    return;
  }
  if (_autoTime) _autoTime->SetText(TipText("AutoBattleTip"));
  // The countdown stays at its end while the start request is under way, so without this flag each
  // update would send another.
  if (!TowerHelper::isClickBattle) TryFire();
}

// Needs a non-null _data, which OnUpdate has checked before it calls this.
void TowerDialog::TryFire() {
  if (!TowerHelper::HasHeart()) {
    _data->autoChallenge = false;
    ModeServices::ShowTip("AutoBattleTurnOff");
    return;
  }
  // Set before the attempt, so that OnClose sees a challenge on its way and leaves the loop
  // running if the screen closes because of it.
  TowerHelper::isClickBattle = true;
  if (TowerHelper::OnFightClicked()) return;
  // A start that was refused ends the loop; otherwise the expired countdown would try again on
  // every update.
  TowerHelper::TrySetAutoChallenge(false);
  if (_btnAuto) _btnAuto->SetSelected(false);
  if (_autoTime) _autoTime->SetText(TipText("AutoBattleTip"));
  TowerHelper::isClickBattle = false;
}

void TowerDialog::SetAuto(bool selected, bool autoBuy) {
  // Stored before the loop is switched, so the heart choice is already in place when
  // TrySetAutoChallenge runs.
  if (TowerData* data = TowerHelper::Data()) data->autoBuy = autoBuy;
  const bool on = TowerHelper::TrySetAutoChallenge(selected);
  // Shows the state TrySetAutoChallenge reports, which need not be the one asked for.
  if (_btnAuto) _btnAuto->SetSelected(on);
  if (!selected && _autoTime) _autoTime->SetText(TipText("AutoBattleTip"));
}

void TowerDialog::OnAutoToggle() {
  if (!_btnAuto) return;
  // Both refusals undo the selection that the tap has just made, and they apply before the wanted
  // state is looked at.
  if (TowerHelper::IsMaxBuy()) {
    _btnAuto->SetSelected(false);
    ModeServices::ShowTip("TowerPsMaxDesc");
    return;
  }
  if (TowerHelper::IsGroupEmpty()) {
    _btnAuto->SetSelected(false);
    ModeServices::ShowTip("GroupLack");
    return;
  }
  // Turning off needs no question; it also drops the heart-buying choice.
  if (!_btnAuto->Selected()) {
    SetAuto(false, false);
    return;
  }
  // The answer can come after this screen has gone, so both callbacks hold a weak reference and
  // then do nothing.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // Either answer turns the loop on; they differ only in whether hearts may be bought. Until then
  // autoChallenge is unchanged, so OnUpdate shows the toggle unselected if the loop was off.
  ui::UIHelper::ShowMsgDialog(
      TipText("TowerSeaAutoTip2"), TipText("TowerSeaAutoTip"),
      [weak] {
        auto self = std::dynamic_pointer_cast<TowerDialog>(weak.lock());
        if (!self) return;
        self->SetAuto(true, true);
        ModeServices::ShowTip("TowerSeaAutoTip3");
      },
      [weak] {
        if (auto self = std::dynamic_pointer_cast<TowerDialog>(weak.lock())) self->SetAuto(true, false);
      })
      .Forget();
}

void TowerDialog::BreakAuto(platform::GObject* touched) {
  // Touches made while a message or reward dialog is up are answers to it and do not stop the
  // loop.
  if (ui::UIHelper::IsDialogVisible("MsgDialog") || ui::UIHelper::IsDialogVisible("GetRewardDialog")) return;
  TowerData* data = TowerHelper::Data();
  // A touch on the toggle is left to OnAutoToggle. If it broke the loop here, the selection would
  // be cleared first, and the click that follows would flip it on again and ask to restart.
  if (!data || !data->autoChallenge || detail_TowerDialog::IsWithin(touched, _btnAuto)) return;
  TowerHelper::TrySetAutoChallenge(false);
  if (_btnAuto) _btnAuto->SetSelected(false);
  if (_autoTime) _autoTime->SetText(TipText("AutoBattleTip"));
  ModeServices::ShowTip("BreakTowerAutoBattleTips");
}

void TowerDialog::OnClose() {
  // A challenge on its way to its battle keeps the loop going.
  if (!TowerHelper::isClickBattle) TowerHelper::TrySetAutoChallenge(false);
  if (_stageTouch) platform::Stage::Inst().OnTouchBegin().Remove(_stageTouch);
  // Zero tells the destructor that the handler is already removed.
  _stageTouch = 0;
}

void TowerDialog::OnClickDaily() { detail_TowerDialog::OpenDaily(TowerHelper::CurrentAwardId()).Forget(); }

void TowerDialog::OnClickAward() {
  // A waiting award is claimed at once; the award dialog opens only when there is nothing to
  // claim.
  if (TowerHelper::HasAward()) {
    TowerHelper::ReqTrialAward();
    return;
  }
  ui::UIHelper::OpenDialog<TowerAwardDialog>().Forget();
}

void TowerDialog::OnClickChapter(std::int32_t floor) {
  // Only a claimable node, state 1, reacts. The request names no floor, so the tapped node serves
  // just as the trigger.
  if (TowerHelper::TrailState(floor) == 1) TowerHelper::ReqTrialAward();
}

void TowerDialog::OnClickBuyHeart() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Purchases already made; without an agent this counts as 0.
  const std::int32_t made =
      agent ? agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueTrialLifeBuy, 0) : 0;
  // The addition raises the limit: a base of 2 with an addition of 1 allows 3, so the tap passes
  // at 2 made and shows the tip at 3.
  const std::int32_t allowed = core::ServerNumber::HeldSum<std::int32_t>(
      config::ParameterTable::TrialLifeBuyCount,
      core::ServerNumber::Or<std::int32_t>(detail_TowerDialog::Addition(pbproto::AdditionType::AdditionTrailLifeBuyMax), 0,
                                           "life buy addition"));
  if (made >= allowed) {
    ModeServices::ShowTip("TowerPsMaxDesc");
    return;
  }
  // Both counts go along with the consume id, so the buy dialog receives the same limit that was
  // tested here.
  if (const auto& open = ModeServices::Get().openBuyDialog) open(ConsumeId, 1, made, allowed);
}

}  // namespace modes
