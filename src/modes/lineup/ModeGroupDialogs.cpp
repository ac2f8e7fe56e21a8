/*
 * Adapts the common battle line-up screen to four modes: glacier, hero test, mini game and trial.
 * Each dialog supplies its own operate data, which holds the seated heroes, and points the idle
 * scene at the map to be fought on. A fight click first refuses an empty seat, then checks the
 * mode's own conditions, and only then asks for or starts a battle. Links to other subsystems are
 * optional functions in ModeServices, tested before they are called. Progress-based modes look up
 * the entry after the current one, so level or award plus 1 recurs throughout.
 */
#include "modes/lineup/ModeGroupDialogs.h"

#include <algorithm>

#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/ModeBattleSettings.h"
#include "battle/modes/TestHeroLineUp.h"
#include "config/ActivityHero.h"
#include "config/GlacierEvent.h"
#include "config/GlacierEventBattleTable.h"
#include "config/HeroTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/MiniGame.h"
#include "config/MiniGame74Hero.h"
#include "config/MiniGame74HeroTable.h"
#include "config/MiniGame74LevelTable.h"
#include "config/MiniGameTable.h"
#include "config/TrialTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/ModesLineup.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/ModeScreenTools.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/lineup/IdleScene.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace modes {

namespace detail_ModeGroupDialogs {

// Turns test-hero table rows into the entries of the hero list. It is a template because the hero
// test and the mini game pass different row types; a row needs MainHero, HeroId and a matching
// GetTestHeroInfo overload. Null rows are skipped and the input order is kept.
template <class Row>
std::vector<hero::HeroWrapInfo> TestHeroRows(const std::vector<const Row*>& rows, std::int32_t raceType) {
  std::vector<hero::HeroWrapInfo> out;
  const config::HeroTable& heroes = config::HeroTable::Instance();
  for (const Row* row : rows) {
    if (!row) continue;
    auto info = std::make_shared<const pbproto::HeroInfo>(battle::TestHeroLineUp::GetTestHeroInfo(*row));
    hero::HeroWrapInfo wrap(info);
    // A MainHero of 1 marks the hero as a must.
    wrap.Must = row->MainHero == 1;
    const config::Hero* heroRow = heroes.IsLoaded() ? heroes.Get(row->HeroId) : nullptr;
    // Without a HeroTable row the race is unknown, so the hero is dropped; with the table not
    // loaded the whole list comes out empty. Heroes whose star does not exceed HeroFakeStar are
    // dropped too.
    if (!heroRow || info->Star <= config::ClientParameterTable::HeroFakeStar) continue;
    // A raceType of 0 means no race filter; with 2, only heroes whose Race value is 2 stay.
    if (raceType != 0 && static_cast<std::int32_t>(heroRow->Race) != raceType) continue;
    out.push_back(std::move(wrap));
  }
  return out;
}

void HideHelpAndRecommend(GroupDialog& d) {
  if (d._help) d._help->SetVisible(false);
  if (d._recommendBtn) d._recommendBtn->SetVisible(false);
}

// Adds up the force of the heroes seated for a battle type. Null seats add nothing, so an empty
// line-up gives 0.
std::int64_t SeatedForce(core::GameAgentBase& agent, pbproto::BattleType type) {
  std::int64_t force = 0;
  for (const auto& h : hero::HomeHeroHelper::GetSeatedHeroes(agent, static_cast<std::int32_t>(type), 0)) {
    if (h) force = core::ServerNumber::HeldSum<std::int64_t>(force, h->Force);
  }
  return force;
}

}  // namespace detail_ModeGroupDialogs

// ---- GlacierGroupDialog ----

platform::Task<bool> GlacierGroupDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MapTable, config::MapStyleTable, config::GlacierEventBattleTable>();
  co_return true;
}

std::unique_ptr<IGroupOperateData> GlacierGroupDialog::GenOperateData() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  hero::HeroRecordList seated;
  if (agent) {
    seated = hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier), 0);
    // none_of is also true for an empty list, so both "no seats" and "all seats empty" fall back
    // to the BattleSection line-up. A single seated hero is enough to keep the glacier one.
    const bool empty = std::none_of(seated.begin(), seated.end(), [](const auto& h) { return h != nullptr; });
    if (empty) {
      seated = hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleSection), 0);
    }
  }
  std::vector<HeroRef> heroes(seated.begin(), seated.end());
  // Keeps the first five entries and never pads: seven become five, three stay three. Empty seats
  // count as entries.
  if (heroes.size() > 5) heroes.resize(5);
  return std::make_unique<TempGroupOperateData>(heroes);
}

void GlacierGroupDialog::Assign(const pbproto::GlacierCellInfo& cellInfo) {
  // OnFightClicked and OnConfirm do nothing until a cell has been set here.
  _cellInfo = cellInfo;
  const config::GlacierEvent* event = cellInfo.GetEventConfig();
  // A cell without an event row refreshes the scene with map id 0.
  IdleScene::Current().Refresh(static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier), event ? event->Param1 : 0, 0);
}

void GlacierGroupDialog::OnFightClicked() {
  if (!_cellInfo) return;
  if (RefuseEmptySeat()) return;
  // The question can outlive the dialog, so its callback holds the dialog weakly and checks it
  // before confirming.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowMsgDialog(TipText("GlacierGroupConfirmTitle"), TipText("GlacierGroupConfirmContent"), [weak] {
    if (auto self = std::dynamic_pointer_cast<GlacierGroupDialog>(weak.lock())) self->OnConfirm();
  }).Forget();
}

void GlacierGroupDialog::OnConfirm() {
  // Checked again because the confirmation arrives later than the click that asked for it.
  if (!_cellInfo || !_data) return;
  // The plan is saved before the cell is selected and the battle start is requested. The save goes
  // out even if neither service is installed.
  hero::HeroPlanHelper::SavePlan(_data->GetSortedUIDs(), pbproto::PlanDefine::PlanDefineGlacier);
  const ModeServices& services = ModeServices::Get();
  if (services.glacierSelectCell) services.glacierSelectCell(_cellInfo->index);
  if (services.glacierStartBattle) services.glacierStartBattle(*_cellInfo);
}

// ---- HeroTestGroupDialog ----

void HeroTestGroupDialog::InitView() {
  const ModeServices& services = ModeServices::Get();
  const std::int32_t level = services.heroTestLevel ? services.heroTestLevel() : 0;
  // Shows the map of the level to be fought next: level 4 asks for the map of 5. Without the
  // services the level and the map id fall back to 0.
  const std::int32_t mapId = services.heroTestMapId ? services.heroTestMapId(core::ServerNumber::HeldSum(level, 1)) : 0;
  IdleScene::Current().Refresh(static_cast<std::int32_t>(_battleType), mapId, 0);
  detail_ModeGroupDialogs::HideHelpAndRecommend(*this);
}

std::unique_ptr<IGroupOperateData> HeroTestGroupDialog::GenOperateData() { return std::make_unique<HeroTestGroupOperateData>(); }

std::vector<hero::HeroWrapInfo> HeroTestGroupDialog::GetWrapInfosWhenRefresh(std::int32_t raceType) {
  // Offers the heroes of the activity's table group, not the player's own.
  return detail_ModeGroupDialogs::TestHeroRows(battle::BattleSettingServices::Current().GetActivityHeroGroup(), raceType);
}

void HeroTestGroupDialog::OnFightClicked() {
  if (RefuseEmptySeat()) return;
  const ModeServices& services = ModeServices::Get();
  const std::int64_t overTime = services.heroTestOverTime ? services.heroTestOverTime() : 0;
  const std::int64_t remaining = core::ServerNumber::HeldDifference<std::int64_t>(overTime, core::GameTime::UnixTimeSeconds());
  // The time left must exceed the limit: with a limit of 60 seconds, 60 left is refused and 61 is
  // accepted. Without the end-time service the end counts as 0, which is long past.
  if (remaining <= config::ClientParameterTable::HeroTestLimitFightTime) {
    ModeServices::ShowTip("HeroTestTimeLock");
    return;
  }
  const std::optional<std::int32_t> activityId = services.heroTestActivityId ? services.heroTestActivityId() : std::nullopt;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The activity id goes into the start request, so without it nothing is handed over or sent.
  if (!activityId || !agent) {
    core::Log::Error("[HeroTestGroupDialog] the current season has no ActivitySeason row; the hero test cannot start");
    return;
  }
  std::vector<pbproto::HeroInfo> heroes;
  for (const HeroRef& h : _data->GetSortedInfos()) heroes.push_back(*h);
  // The chosen heroes are handed over before the request goes out, so they are in place when the
  // battle starts.
  if (services.setHeroTestHeroes) services.setHeroTestHeroes(heroes);
  const std::int32_t level = services.heroTestLevel ? services.heroTestLevel() : 0;
  BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleHeroTest, *activityId, core::ServerNumber::HeldSum(level, 1));
}

// ---- MiniGameGroupDialog ----

platform::Task<bool> MiniGameGroupDialog::WaitReady() {
  // These tables are loaded ahead of the base's own wait, because NextLevelMap reads the level
  // table; the base's answer then decides whether the screen is ready.
  co_await data::TableHelper::LoadTable<config::MiniGame74LevelTable, config::MiniGame74HeroTable>();
  const bool ready = co_await GroupDialog::WaitReady();
  co_return ready;
}

void MiniGameGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack);
  f.Control("_resultPanel", _resultPanel);
  GroupDialog::DescribeFields(f);
}

void MiniGameGroupDialog::InitComponent() {
  GroupDialog::InitComponent();
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { OnBtnBackClicked(); });
  if (platform::GObject* bg = _resultPanel ? _resultPanel->GetChild("btnBg") : nullptr) {
    // A click on the result panel's background leaves the screen just as the back button does.
    bg->OnClick().Add([this](platform::EventContext&) { OnBtnBackClicked(); });
  }
}

void MiniGameGroupDialog::Assign(std::int32_t gameId, std::int32_t level) {
  // The ids are stored before the base Assign runs, so whatever it triggers already sees them.
  miniGameId = gameId;
  miniGameLevel = level;
  GroupDialog::Assign(pbproto::BattleType::BattleMiniGameHeroTest);
}

// Finds the map of the level after Level: with Level 3 it reads row 4. A table that is not loaded
// and a row that does not exist both give nullopt and a log entry.
std::optional<std::int32_t> MiniGameGroupDialog::NextLevelMap() const {
  const config::MiniGame74LevelTable& levels = config::MiniGame74LevelTable::Instance();
  const std::int32_t next = core::ServerNumber::HeldSum(Level, 1);
  const config::MiniGame74Level* row = levels.IsLoaded() ? levels.Get(next) : nullptr;
  if (!row) {
    core::Log::Error("[MiniGameGroupDialog] no MiniGame74Level row " + std::to_string(next));
    return std::nullopt;
  }
  return row->MapID;
}

void MiniGameGroupDialog::InitView() {
  const config::MiniGameTable& games = config::MiniGameTable::Instance();
  const config::MiniGame* game = games.IsLoaded() ? games.Get(kMiniGameId) : nullptr;
  // Level must be set before NextLevelMap is called below, since that looks up Level + 1.
  Level = battle::BattleSettingServices::Current().GetMiniGameInt(battle::MiniGameHeroTestSetting::MiniGameReqPass,
                                                                  game ? game->AwardId : 0);
  // A missing level row still lets the screen open, on map id 0; OnFightClicked is where the
  // missing row stops the player.
  IdleScene::Current().Refresh(static_cast<std::int32_t>(_battleType), NextLevelMap().value_or(0), 0);
  detail_ModeGroupDialogs::HideHelpAndRecommend(*this);
}

std::unique_ptr<IGroupOperateData> MiniGameGroupDialog::GenOperateData() {
  return std::make_unique<MiniGameHeroTestGroupOperateData>();
}

std::vector<hero::HeroWrapInfo> MiniGameGroupDialog::GetWrapInfosWhenRefresh(std::int32_t raceType) {
  return detail_ModeGroupDialogs::TestHeroRows(battle::MiniGameHeroTestSetting::GetHeroGroup(), raceType);
}

void MiniGameGroupDialog::OnFightClicked() {
  if (RefuseEmptySeat()) return;
  // Without the next level's row there is no map to fight on: nothing starts.
  const std::optional<std::int32_t> mapId = NextLevelMap();
  if (!mapId) return;
  const auto& convert = ModeServices::Get().testBattleInitData;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Checked before any hero data is written, so a start that cannot happen leaves the setting
  // untouched.
  if (!convert || !agent) {
    core::Log::Error("[MiniGameGroupDialog] no test battle start data; the battle cannot start");
    return;
  }
  std::vector<pbproto::HeroInfo> heroes;
  hero::HeroRecordList records;
  // One pass fills both lists, so the copies given to the setting and the shared records given to
  // the battle data hold the same heroes in the same order.
  for (const HeroRef& h : _data->GetSortedInfos()) {
    heroes.push_back(*h);
    records.push_back(h);
  }
  battle::MiniGameHeroTestSetting::SetHeroInfo(heroes);
  const battle::BattleInitData data =
      hero::BattleHeroTestHelper::SetBattleInitData(*mapId, std::optional<hero::HeroRecordList>(records),
                                                    static_cast<std::int32_t>(pbproto::BattleType::BattleMiniGameHeroTest));
  // If the local battle does not start, the player stays on this screen and no scene is changed.
  if (!agent->Get<BattleData>().StartLocalBattle(convert(data))) return;
  // An installed enterBattleScene replaces the direct scene switch; the two never both run.
  if (const auto& enter = ModeServices::Get().enterBattleScene) {
    enter();
  } else {
    view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();
  }
}

void MiniGameGroupDialog::OnBtnBackClicked() {
  const ModeServices& services = ModeServices::Get();
  if (services.trackMiniGameEvent) services.trackMiniGameEvent("Exit", miniGameId, miniGameLevel);
  // Only guide mode leads on to another game; otherwise the screen just closes. A mixed game goes
  // to the first of its MixGameIds and passes its own id along: game 15 with {12, 15} calls
  // gotoMiniGame(12, 15). A game that is not mixed calls gotoMiniGame(15, 0).
  if (battle::BattleSettingServices::Current().InGuideGameMode()) {
    const config::MiniGameTable& games = config::MiniGameTable::Instance();
    const config::MiniGame* game = games.IsLoaded() ? games.Get(miniGameId) : nullptr;
    if (game && game->IsMixed == 1 && !game->MixGameIds.empty()) {
      if (services.gotoMiniGame) services.gotoMiniGame(game->MixGameIds.front(), miniGameId);
    } else if (services.gotoMiniGame) {
      services.gotoMiniGame(miniGameId, 0);
    }
  }
  Close();
}

// ---- TrialGroupDialog ----

void TrialGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bufflist", _bufflist, "GList");
  f.Control("_trialname", _trialname);
  GroupDialog::DescribeFields(f);
}

void TrialGroupDialog::InitComponent() {
  GroupDialog::InitComponent();
  if (_bufflist) {
    _bufflist->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (!cell || !cell->AsCom()) return;
      // One wrapper per rendered cell, kept while the cell lives (a destroyed cell's wrapper goes,
      // and a new cell at its address gets a new one).
      std::erase_if(_buffCells, [](const std::shared_ptr<UnitBuff>& w) { return !w || !ui::ListRows::BoundTo(w, w->Content()); });
      std::shared_ptr<UnitBuff> wrap;
      for (const auto& w : _buffCells) {
        if (w->Content() == cell && ui::ListRows::BoundTo(w, cell)) wrap = w;
      }
      if (!wrap) {
        wrap = ui::ListRows::Bound<UnitBuff>(cell);
        _buffCells.push_back(wrap);
      }
      OnRenderBuff(index, *wrap);
    });
  }
}

void TrialGroupDialog::Help() { ui::UIHelper::ShowHelp(config::ClientParameterTable::TrailGroupRule); }

void TrialGroupDialog::InitView() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  std::vector<std::string> uids;
  // The saved trial plan is preferred; the heroes seated for the trial battle are used when there
  // is no such plan.
  if (const auto planned =
          hero::HeroPlanHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineTrial), true)) {
    // An empty seat becomes an empty uid instead of being skipped, so later heroes keep their
    // positions: A, none, C gives three entries, not two.
    for (const auto& h : *planned) uids.push_back(h ? h->HeroUid : std::string());
  } else {
    for (const auto& h :
         hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleTrial), 0))
      uids.push_back(h ? h->HeroUid : std::string());
  }
  // Whichever source was used ends up in PlanDefineTrial, the plan that GenOperateData builds on.
  hero::HeroPlanHelper::ForceSavePlan(uids, std::nullopt, pbproto::PlanDefine::PlanDefineTrial, std::nullopt);
  const config::TrialTable& trials = config::TrialTable::Instance();
  // With award 12 reached, trial 13 is the one shown. If that row does not exist, the idle scene
  // stays as it is.
  if (const config::Trial* next =
          trials.IsLoaded() ? trials.Get(core::ServerNumber::HeldSum(TowerHelper::CurrentAwardId(), 1)) : nullptr) {
    IdleScene::Current().Refresh(static_cast<std::int32_t>(pbproto::BattleType::BattleTrial), next->MapId, 0);
  }
}

std::unique_ptr<IGroupOperateData> TrialGroupDialog::GenOperateData() {
  return std::make_unique<TrialGroupOperateData>(pbproto::PlanDefine::PlanDefineTrial, true, pbproto::PlanDefine::PlanDefineMain,
                                                 false);
}

void TrialGroupDialog::Refresh() {
  GroupDialog::Refresh();
  ShowTrial();
}

void TrialGroupDialog::ShowTrial() {
  const std::int32_t next = core::ServerNumber::HeldSum(TowerHelper::CurrentAwardId(), 1);
  const config::TrialTable& trials = config::TrialTable::Instance();
  const config::Trial* trial = trials.IsLoaded() ? trials.Get(next) : nullptr;
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = trial && maps.IsLoaded() ? maps.Get(trial->MapId) : nullptr;
  // Without a trial or map row, the buff list and the name keep what they showed before.
  if (!map) return;
  // Filled before SetNumItems, because OnRenderBuff takes its ids from this list.
  _buffIds = map->EnemyBuffList;
  // The cells are about to be given new content, so the remembered open one no longer applies.
  _curShowItem = nullptr;
  if (_bufflist) _bufflist->SetNumItems(static_cast<int>(_buffIds.size()));
  if (_trialname) _trialname->SetText(player::UITextHelper::GetStr("TowerName", next));
}

void TrialGroupDialog::OnRenderBuff(int index, UnitBuff& item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _buffIds.size()) return;
  item.SetInfo(_buffIds[static_cast<std::size_t>(index)]);
  platform::GComponent* cell = item.Content();
  if (!cell) return;
  // List cells are rendered again and again, and each pass adds a handler. Without the clear, a
  // cell rendered twice would handle one click twice: the first handler opens it and the second
  // closes it again.
  cell->OnClick().Clear();
  // A plain pointer is enough here: _buffCells keeps the wrapper while its cell lives, and the
  // handler sits on that same cell.
  UnitBuff* self = &item;
  cell->OnClick().Add([this, self](platform::EventContext&) {
    platform::Controller* button = self->_button;
    if (!button) return;
    if (button->SelectedIndex() == 0) {
      // At most one buff stays open, so opening one closes the last. _curShowItem is not cleared
      // when a buff is closed by its own click; setting it to page 0 again later changes nothing.
      if (_curShowItem && _curShowItem != self) SetPage(_curShowItem->_button, 0);
      _curShowItem = self;
      SetPage(button, 1);
    } else {
      SetPage(button, 0);
    }
  });
}

void TrialGroupDialog::OnFightClicked() {
  if (RefuseEmptySeat()) return;
  if (!TowerHelper::HasHeart()) {
    ui::UIHelper::ShowTip(TipText("TowerHeartFail")).Forget();
    return;
  }
  const std::int32_t next = core::ServerNumber::HeldSum(TowerHelper::CurrentAwardId(), 1);
  const config::TrialTable& trials = config::TrialTable::Instance();
  // With MaxTrial 200 and award 200 reached, next is 201 and the tip appears. A table that is not
  // loaded counts as a maximum of 0.
  if (next > (trials.IsLoaded() ? trials.MaxTrial : 0)) {
    ModeServices::ShowTip("TrialMax");
    return;
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::Trial* trial = trials.Get(next);
  if (!agent || !trial) return;
  const std::int64_t force = detail_ModeGroupDialogs::SeatedForce(*agent, pbproto::BattleType::BattleTrial);
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = maps.IsLoaded() ? maps.Get(trial->MapId) : nullptr;
  const float ratio = agent->Get<player::PlayerData>().GetBattleRatio(pbproto::BattleType::BattleTrial);
  // The map's Ratio raises the force needed to skip only while the player's battle ratio is not 0.
  // With Ratio 0.2 and SkipForce 10000, the factor is 1.2 and a force of 12000 is needed; with a
  // battle ratio of 0, 10000 will do.
  const float factor = map && ratio != 0 ? map->Ratio + 1.0f : 1.0f;
  // A team that is strong enough gets the skip screen in place of this one; any other sends a
  // normal start request and leaves this dialog open.
  if (factor * static_cast<float>(trial->SkipForce) <= static_cast<float>(force)) {
    Close();
    BattleHelper::OpenSkip(pbproto::BattleType::BattleTrial, next, 0);
    return;
  }
  BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleTrial, next, 0);
}

}  // namespace modes
