/*
 * Connects the game modes to the libraries below them: one part adds the modes' data nodes to an
 * agent module, the other fills the callback slots of the battle, hero and unlock libraries. The
 * adapter class and the lambdas hold no mode state of their own; they look up the default agent, a
 * helper or an optional ModeServices hook at the moment they are called. A missing agent or hook
 * gives a neutral answer such as 0, false, null or an empty list, or makes the call do nothing.
 * Calls that change scene or follow a jump start a task and return without waiting for it.
 */
#include "modes/ModesModule.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/core/BattleManager.h"
#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/result/BattleResultServices.h"
#include "battle/units/UnitServices.h"
#include "config/ClanBossSeasonTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "config/TempleTable.h"
#include "config/VipAddition.h"
#include "config/VipAdditionTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/SystemJumpHelper.h"
#include "login/HomeTabHelper.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/battle/BattleSceneLoad.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/temple/TempleData.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/tasks/Delay.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"
#include "view/scene/SceneHelper.h"

namespace modes {

namespace detail_ModesModule {

// Polled by JumpOnceHome. A main dialog that does not exist yet and one in another state both
// count as not visible.
bool MainDialogVisible() {
  auto main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
  return main && main->state == ui::State::Visible;
}

// Waits for the main screen, then follows the system jump.
platform::Task<std::shared_ptr<ui::UIDialog>> JumpOnceHome(std::int32_t jumpId) {
  // The agent is looked up after this wait, not before, so the jump uses the one that is current
  // once the main screen shows. With no agent by then, the result is a null dialog.
  co_await platform::WaitUntil(&MainDialogVisible);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return nullptr;
  co_return co_await item::SystemJumpHelper::Jump(*agent, jumpId);
}

// The daily dungeons' list (jump 28), then the dungeon's detail by its row name.
platform::Task<> BackToDailyDungeon(std::int32_t dungeonId) {
  // The jump's result is not checked: the detail dialog is opened next even when the jump returned
  // null.
  co_await JumpOnceHome(28);
  auto dialog = co_await hero::OpenDialogByName("DailyDungeonDetailDialog");
  if (!dialog) co_return;
  // The dialog is opened by name and arrives as a general dialog, so the cast tests whether it can
  // take a dungeon id. If it cannot, the error is logged and the dialog stays open without one.
  if (auto* detail = dynamic_cast<battle::IDailyDungeonDetailDialog*>(dialog.get())) {
    detail->AssignDungeon(dungeonId);
  } else {
    core::Log::Error("[BattleSetting] DailyDungeonDetailDialog does not take a dungeon");
  }
}

// The battle settings' view of the player and of the modes' state.
class ModeBattleSettingServices final : public battle::BattleSettingServices {
 public:
  // The pointers are borrowed from the shared records in HeroData, in the order of its list, and
  // last only as long as those records do. ToRecords can turn them back into the shared records
  // because it compares addresses.
  std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent* agent) override {
    std::vector<const pbproto::HeroInfo*> out;
    // A null agent means the default one. The other methods here that take an agent and use it
    // follow the same rule.
    core::GameAgentBase* a = agent ? agent : core::GameAgentBase::Default();
    if (!a) return out;
    for (const auto& hero : a->Get<hero::HeroData>().heroList) out.push_back(hero.get());
    return out;
  }
  // The hook wins when one is installed; the scene helper is only the fallback. The fallback's
  // task is not awaited, so the scene change may still be running when this returns.
  void EnterHomeScene() override {
    if (const auto& enter = ModeServices::Get().enterHomeScene) {
      enter();
    } else {
      view::SceneHelper::EnterHomeScene().Forget();
    }
  }
  std::int32_t GetMiniGameInt(std::int32_t reqType, std::int32_t id) override {
    const auto& get = ModeServices::Get().miniGameInt;
    // A missing hook and a real value of 0 look the same to the caller.
    return get ? get(reqType, id) : 0;
  }
  void MiniGameCallSer(std::int32_t reqType, std::int32_t id, std::int32_t level) override {
    if (const auto& call = ModeServices::Get().miniGameCallSer) call(reqType, id, level);
  }
  void TrackEvilEvent(std::int32_t level, std::int32_t state, std::int32_t wave) override {
    if (const auto& track = ModeServices::Get().trackEvilEvent) track(level, state, wave);
  }
  bool InGuideGameMode() override {
    const auto& inGuide = ModeServices::Get().inGuideGameMode;
    return inGuide && inGuide();
  }
  std::int32_t GetEvilGameId() override {
    const auto& get = ModeServices::Get().evilGameId;
    return get ? get() : 0;
  }
  std::int32_t GetEvilCurLevel() override {
    const auto& get = ModeServices::Get().evilCurLevel;
    return get ? get() : 0;
  }
  const std::vector<pbproto::HeroInfo>* GetEvilHeroInfos() override {
    const auto& get = ModeServices::Get().evilHeroInfos;
    // Null means that no hook is installed or that the hook itself had no list, so callers must
    // test the pointer before reading it.
    return get ? get() : nullptr;
  }
  void OpenEvilMainDialog() override {
    if (const auto& open = ModeServices::Get().openEvilMainDialog) open();
  }
  void SendHeroRequest(const pbproto::HeroSeatSetRequest& request) override {
    if (core::GameAgentBase* a = core::GameAgentBase::Default()) a->Get<hero::HeroData>().SendReq(request);
  }
  std::optional<std::vector<std::string>> GetPlanHeroUids(core::GameAgent* agent, std::int32_t plan) override {
    core::GameAgentBase* a = agent ? agent : core::GameAgentBase::Default();
    if (!a) return std::nullopt;
    const pbproto::PlanInfo* info = hero::HeroPlanHelper::GetPlanInfo(*a, static_cast<pbproto::PlanDefine>(plan));
    // A missing plan and a plan with no heroes both give nullopt, so a list that is returned has
    // at least one uid.
    if (!info || info->HeroUidList.empty()) return std::nullopt;
    return info->HeroUidList;
  }
  double GetAdditionValue(core::GameAgent* agent, std::int32_t type) override {
    core::GameAgentBase* a = agent ? agent : core::GameAgentBase::Default();
    return a ? player::AdditionHelper::GetAdditionValue(*a, static_cast<pbproto::AdditionType>(type), 0) : 0.0;
  }
  bool GetAutoChallenge(battle::AutoChallengeMode mode) override {
    // Each branch tests that the mode's data exists before reading the flag, so a mode without
    // data reads as off, as does a mode outside these three.
    if (mode == battle::AutoChallengeMode::Chapter) return ChapterHelper::Data() && ChapterHelper::Data()->autoChallenge;
    if (mode == battle::AutoChallengeMode::Tower) return Tower() && Tower()->autoChallenge;
    if (mode == battle::AutoChallengeMode::DailyDungeon)
      return DailyDungeonHelper::Data() && DailyDungeonHelper::Data()->autoChallenge;
    return false;
  }
  void SetAutoChallenge(battle::AutoChallengeMode mode, bool on) override {
    // The write is dropped without notice when the mode's data does not exist, so a later
    // GetAutoChallenge can still answer false after a call with true.
    if (mode == battle::AutoChallengeMode::Chapter && ChapterHelper::Data()) ChapterHelper::Data()->autoChallenge = on;
    if (mode == battle::AutoChallengeMode::Tower && Tower()) Tower()->autoChallenge = on;
    if (mode == battle::AutoChallengeMode::DailyDungeon && DailyDungeonHelper::Data())
      DailyDungeonHelper::Data()->autoChallenge = on;
  }
  std::int32_t GetFailTime(battle::AutoChallengeMode mode) override {
    if (mode == battle::AutoChallengeMode::Chapter) return ChapterHelper::Data() ? ChapterHelper::Data()->failTime : 0;
    if (mode == battle::AutoChallengeMode::Tower) return Tower() ? Tower()->failTime : 0;
    // Only Chapter and Tower keep a fail time. For DailyDungeon, SetFailTime with 3 stores nothing
    // and this still returns 0.
    return 0;
  }
  void SetFailTime(battle::AutoChallengeMode mode, std::int32_t failTime) override {
    if (mode == battle::AutoChallengeMode::Chapter && ChapterHelper::Data()) ChapterHelper::Data()->failTime = failTime;
    if (mode == battle::AutoChallengeMode::Tower && Tower()) Tower()->failTime = failTime;
  }
  // Chapter has no branch here; its own check is reached through CheckChapterAutoChallenge.
  void TurnOffAutoChallengeWhenFail(battle::AutoChallengeMode mode) override {
    if (mode == battle::AutoChallengeMode::Tower) TowerHelper::TurnOffAutoChallengeWhenFail();
    if (mode == battle::AutoChallengeMode::DailyDungeon) DailyDungeonHelper::TurnOffAutoChallengeWhenFail();
  }
  void CheckChapterAutoChallenge() override { ChapterHelper::CheckAutoChallenge(); }
  std::int32_t GetTodayTempleRace() override {
    const config::Temple* today = TempleHelper::GetTodayTempleConfig();
    // 0 stands for a day without a temple configuration.
    return today ? static_cast<std::int32_t>(today->Race) : 0;
  }
  void ResetClickBattle() override { ChapterHelper::ResetClickBattle(); }
  battle::GlacierBattleInfo GetGlacierBattleInfo() override {
    const auto& get = ModeServices::Get().glacierBattleInfo;
    return get ? get() : battle::GlacierBattleInfo{};
  }
  std::int32_t GetGlacierSeason() override {
    const auto& get = ModeServices::Get().glacierSeason;
    return get ? get() : 0;
  }
  float GetMaxSpeed() override {
    const std::vector<float> speeds = player::AdditionHelper::SpeedList();
    // Takes the last entry as the maximum, which relies on SpeedList being in ascending order: 1,
    // 1.5, 2 gives 2. An empty list gives normal speed, 1.
    return speeds.empty() ? 1.0f : speeds.back();
  }
  void ShowTip(const std::string& key) override { ModeServices::ShowTip(key); }
  std::int32_t GetUserInt(const std::string& key, std::int32_t defaultValue) override {
    // Without a current user storage, reads return the caller's default, while SetUserInt and
    // SaveUser do nothing. Setting and saving are separate calls here, so a caller that wants a
    // save must ask for it through SaveUser.
    return player::UserLocalStorageHelper::Current() ? player::UserLocalStorageHelper::GetInt(key, defaultValue) : defaultValue;
  }
  void SetUserInt(const std::string& key, std::int32_t value) override {
    if (player::UserLocalStorageHelper::Current())
      player::UserLocalStorageHelper::SetInt(key, value, core::DataValidityType::Permanent);
  }
  void SaveUser() override {
    if (player::UserLocalStorageHelper::Current()) player::UserLocalStorageHelper::Save();
  }
  void SetHomeTab(std::int32_t systemUnlockId) override {
    login::HomeTabHelper::SetHomeTab(static_cast<config::SystemUnlockID>(systemUnlockId));
  }
  const pbproto::PlanInfo* GetPlan(core::GameAgent* agent, std::int32_t plan) override {
    core::GameAgent* a = agent ? agent : core::GameAgent::Default();
    // Unlike GetPlanHeroUids, this returns the plan as found, so a plan with an empty line-up is
    // not filtered out.
    return a ? a->Get<hero::HeroPlanData>().Find(plan) : nullptr;
  }
  // Returns at once, and the jump follows when the main dialog becomes visible. It can therefore
  // be called before the home scene has been reached.
  void JumpWhenMainDialogVisible(std::int32_t jumpId) override { JumpOnceHome(jumpId).Forget(); }
  void JumpToDailyDungeonDetail(std::int32_t dungeonId) override { BackToDailyDungeon(dungeonId).Forget(); }
  bool IsAutoBattleUnlocked() override {
    return unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), config::SystemUnlockID::AutoBattle, false);
  }
  const std::vector<pbproto::HeroInfo>* GetActivityTestHeroes() override {
    const auto& get = ModeServices::Get().heroTestHeroes;
    return get ? get() : nullptr;
  }
  std::vector<const config::ActivityHero*> GetActivityHeroGroup() override {
    const auto& get = ModeServices::Get().heroTestGroup;
    return get ? get() : std::vector<const config::ActivityHero*>{};
  }
  std::optional<std::int32_t> GetHeroTestJump() override {
    const auto& get = ModeServices::Get().heroTestJump;
    return get ? get() : std::nullopt;
  }
  std::vector<std::int32_t> GetArtifactSkill(core::GameAgent*, const std::string& heroUid) override {
    const auto& get = ModeServices::Get().artifactSkills;
    return get ? get(heroUid) : std::vector<std::int32_t>{};
  }
  std::optional<std::int32_t> GetClanBossType(std::int32_t season) override {
    const config::ClanBossSeasonTable& table = config::ClanBossSeasonTable::Instance();
    // The loaded test comes before the lookup, so asking too early gives nullopt, just as an
    // unknown season does.
    const config::ClanBossSeason* row = table.IsLoaded() ? table.Get(season) : nullptr;
    if (!row) return std::nullopt;
    return static_cast<std::int32_t>(row->BossType);
  }
  std::optional<std::int32_t> GetAutoBattleVipId() override {
    const config::VipAddition* row = config::VipAdditionTable::Instance().autoBattle();
    if (!row) return std::nullopt;
    return row->ID;
  }
  std::int32_t GetVipLevel() override {
    core::GameAgentBase* a = core::GameAgentBase::Default();
    return a ? a->Get<player::PlayerData>().info.vipLevel : 0;
  }
  // The unlock condition of auto battle, with the VIP level that grants it when a row does.
  void ShowAutoBattleLockTip(std::optional<std::int32_t> vipId) override {
    const config::SystemUnlockTable& unlocks = config::SystemUnlockTable::Instance();
    // The condition text stays empty when the unlock table is not loaded or has no row for auto
    // battle.
    const config::SystemUnlock* row = unlocks.IsLoaded() ? unlocks.Get(config::SystemUnlockID::AutoBattle) : nullptr;
    const std::string condition = row ? row->Desc : std::string();
    // With an id of 5, the text AutoBattleLockTip is filled with 5 and the condition; without an
    // id, the condition is shown by itself. GetAutoBattleVipId supplies such an id from the VIP
    // table.
    ui::UIHelper::ShowTip(vipId ? player::UITextHelper::GetStr("AutoBattleLockTip", *vipId, condition) : condition).Forget();
  }
  void TrackEvent(const std::string& name, const std::map<std::string, std::string>& properties) override {
    // Starting from object() keeps an empty property map as an empty object instead of a JSON
    // null. Values stay strings, so "12" is sent as text and not as a number.
    platform::AnalyticsProps props = platform::AnalyticsProps::object();
    for (const auto& [k, v] : properties) props[k] = v;
    sdk::TrackHelper::TrackEvent(name, props);
  }

 private:
  // Looked up on each call and not stored, because the pointer leads into a node of whichever
  // agent is the default at that moment.
  static TowerData* Tower() {
    core::GameAgentBase* a = core::GameAgentBase::Default();
    return a ? &a->Get<TowerData>() : nullptr;
  }
};

// The hero records of a setting's line-up, as the hero data holds them (a record the hero
// data does not hold, such as a robot or test hero, is shared as a copy).
hero::HeroRecordList ToRecords(core::GameAgentBase& agent, const std::vector<const pbproto::HeroInfo*>& heroes) {
  hero::HeroRecordList out;
  const auto& owned = agent.Get<hero::HeroData>().heroList;
  for (const pbproto::HeroInfo* h : heroes) {
    // Nulls are kept so that the output has the same length and order as the input: A, null, B
    // gives three entries with the middle one null. The single-hero lookups below also depend on
    // this when they call front().
    if (!h) {
      out.push_back(nullptr);
      continue;
    }
    // Matches by address, not by uid, so a separate copy of an owned hero counts as not owned and
    // is copied again. An owned hero is returned as the shared record itself, so changes to it
    // show on both sides; a copy no longer follows its source.
    auto it = std::find_if(owned.begin(), owned.end(), [h](const auto& o) { return o.get() == h; });
    out.push_back(it != owned.end() ? *it : std::make_shared<pbproto::HeroInfo>(*h));
  }
  return out;
}

}  // namespace detail_ModesModule

void RegisterModesModule() { RegisterModesModule(core::AgentModule::Game()); }

// Tower() and the battle slots fetch TowerData and BattleData from the agent by type, so those
// nodes have to stay in this list. The parameter lets a caller fill a module other than the game's
// own.
void RegisterModesModule(core::AgentModule& module) {
  module.AddNode<BattleData>()
      .AddNode<BattleEndAwardData>()
      .AddNode<ChapterData>()
      .AddNode<HardChapterData>()
      .AddNode<TowerData>()
      .AddNode<DailyDungeonData>()
      .AddNode<TempleData>()
      .AddNode<BabelTowerData>();
}

// Meant to run once: most slots are simply overwritten, but the unload slot wraps its former
// value, so a second run would make OnBattleSceneExit happen twice for each unload.
void InstallModeSlots() {
  battle::BattleSettingServices::Install(std::make_shared<detail_ModesModule::ModeBattleSettingServices>());

  hero::HeroServices& heroes = hero::HeroServices::Get();
  // The pairs are repacked into the container GroupHelper expects. When no group is active, the
  // caller gets an empty list.
  heroes.activeGroups = [](const std::vector<std::pair<std::int32_t, std::int32_t>>& raceNum) {
    return GroupHelper::GetActiveGroup(GroupHelper::RaceNum(raceNum.begin(), raceNum.end()))
        .value_or(std::vector<std::int32_t>{});
  };
  heroes.seatedHeroes = [](core::GameAgentBase& agent, std::int32_t battleType,
                           std::int32_t param) -> std::optional<hero::HeroRecordList> {
    // An agent that is not a GameAgent becomes null here, and the settings services above answer a
    // null agent from the default one. ToRecords still matches against the agent that was passed
    // in.
    auto* game = dynamic_cast<core::GameAgent*>(&agent);
    battle::BattleSetting& setting = battle::BattleSetting::GetSetting(static_cast<pbproto::BattleType>(battleType));
    return detail_ModesModule::ToRecords(agent, setting.GetSeatedHeroes(game, param));
  };
  // The setting's own seat lookups (a plan's line-up answers by the place in its uid list).
  heroes.heroBySeatID = [](core::GameAgentBase& agent, std::int32_t battleType,
                           std::int32_t seatID) -> std::optional<std::shared_ptr<pbproto::HeroInfo>> {
    auto* game = dynamic_cast<core::GameAgent*>(&agent);
    battle::BattleSetting& setting = battle::BattleSetting::GetSetting(static_cast<pbproto::BattleType>(battleType));
    // The one-element list always gives one record back, so front() has an element. An empty seat
    // is therefore an optional that holds a null pointer, not nullopt, and callers must test the
    // pointer too.
    return detail_ModesModule::ToRecords(agent, {setting.GetHeroBySeatID(game, seatID)}).front();
  };
  // Searches by hero id instead of seat and wraps the result in the same way, so a hero who is not
  // seated is also a null pointer inside a filled optional.
  heroes.seatedHero = [](core::GameAgentBase& agent, std::int32_t battleType,
                         std::int32_t heroId) -> std::optional<std::shared_ptr<pbproto::HeroInfo>> {
    auto* game = dynamic_cast<core::GameAgent*>(&agent);
    battle::BattleSetting& setting = battle::BattleSetting::GetSetting(static_cast<pbproto::BattleType>(battleType));
    return detail_ModesModule::ToRecords(agent, {setting.GetSeatedHero(game, heroId)}).front();
  };

  unlock::UnlockServices& unlocks = unlock::UnlockServices::Get();
  unlocks.lastSection = [] { return ChapterHelper::LastSection(); };
  // Change is judged by the chapter data's dirty flag; missing chapter data counts as unchanged.
  unlocks.chapterChanged = [] { return ChapterHelper::Data() && ChapterHelper::Data()->IsDirty(); };

  battle::BattleResultServices& result = battle::BattleResultServices::Installed();
  result.ReqEndBattle = [](battle::BattleWorld& world, bool passed, std::uint32_t time,
                           const std::map<std::int32_t, std::int32_t>& items) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return;
    // BattleData is told of the result before the end request is made, and ReqOfflineEnd keeps the
    // same order. Without an agent, neither step happens.
    agent->Get<BattleData>().OnBattleResult();
    BattleHelper::ReqEndBattle(world, *agent, passed, time, items);
  };
  result.ReqOfflineEnd = [](battle::BattleWorld& world, bool passed, std::uint32_t time,
                            const std::map<std::int32_t, std::int32_t>& awards) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return;
    agent->Get<BattleData>().OnBattleResult();
    BattleHelper::ReqOfflineEnd(world, *agent, passed, time, awards);
  };
  result.SendReport = [](battle::BattleWorld&, const pbproto::BattleReportRequest& req) {
    // The report goes out on the main connection and is dropped when there is no agent.
    if (core::GameAgentBase* agent = core::GameAgentBase::Default())
      net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  };

  battle::UnitServices& units = battle::UnitServices::Installed();
  units.NeadDead = [](battle::BattleWorld&) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<BattleData>().neadDead;
  };
  units.CanRevive = [](battle::BattleWorld& world, std::int32_t adNum, std::int32_t itemNum) {
    // The battle type comes from the world being played, so the answer fits that battle even if
    // other mode state has changed.
    return BattleHelper::CanRevive(adNum, itemNum, world.battleType);
  };

  battle::BattleManager::Setup& setup = battle::BattleManager::DefaultSetup();
  setup.initData = []() -> std::shared_ptr<const battle::BattleInitData> {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Read when the battle asks for it, so BattleData must hold the start data before then.
    // Without an agent the result is null.
    return agent ? agent->Get<BattleData>().initData : nullptr;
  };
  // The graph bundles, the battle tables, the award list, the map's waves and the display pools.
  setup.load = &BattleSceneLoad::Load;
  // The handler already in place is copied into the new one and runs first, so its cleanup is kept
  // and happens before BattleData handles the scene exit. Assigning without this copy would lose
  // it.
  auto previousUnload = setup.unload;
  setup.unload = [previousUnload](battle::BattleWorld* world) {
    if (previousUnload) previousUnload(world);
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<BattleData>().OnBattleSceneExit();
  };
  // A battle that cannot start (broken start data or bundles) leaves its empty scene for home, as
  // the result screen's way out does.
  setup.startFailed = [] {
    // The same choice as in EnterHomeScene: an installed hook first, otherwise the scene helper
    // without waiting.
    if (const auto& home = ModeServices::Get().enterHomeScene) {
      home();
    } else {
      view::SceneHelper::EnterHomeScene().Forget();
    }
  };
}

}  // namespace modes
