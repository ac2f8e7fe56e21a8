// The default battle settings' services over the game's own rules: the roster and the saved
// plans (hero data), additions and game speeds (player), the home tab, the scene switch, system
// jumps, tips, per-user storage, the auto-battle unlock and analytics. What belongs to modes
// not built yet (chapter and dungeon auto-challenge, the temple, the glacier, the clan boss,
// the season hero test, mini-games, the tutorial) keeps the neutral answers of the base class.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/modes/BattleSettingServices.h"
#include "config/SystemUnlock.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/LocalStorage.h"
#include "core/Log.h"
#include "game/ServiceWiring.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/SystemJumpHelper.h"
#include "login/HomeTabHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/tasks/Delay.h"
#include "player/AdditionData.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace game {

namespace detail_BattleSettingWiring {

// Falls back to the default agent when the caller passes none. The result is still null when there
// is no default agent either, so the callers test it before use.
core::GameAgent* AgentOr(core::GameAgent* agent) { return agent ? agent : core::GameAgent::Default(); }

// A main dialog that exists in any state other than Visible counts as not there, which keeps the
// jump below waiting.
bool MainDialogVisible() {
  auto main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
  return main && main->state == ui::State::Visible;
}

platform::Task<std::shared_ptr<ui::UIDialog>> JumpOnceHome(std::int32_t jumpId) {
  // No time limit is set on this wait. The agent is looked up after it, not before, because the
  // default agent may have changed or gone in the meantime; without one the result is a null
  // dialog.
  co_await platform::WaitUntil(&MainDialogVisible);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return nullptr;
  co_return co_await item::SystemJumpHelper::Jump(*agent, jumpId);
}

// The jump is awaited first, so the detail dialog is not asked for until the main dialog is
// visible and the jump has ended. The dialog the jump returns is dropped; the one opened by name
// receives the dungeon id.
platform::Task<> BackToDailyDungeon(std::int32_t dungeonId) {
  co_await JumpOnceHome(28);
  auto dialog = co_await hero::OpenDialogByName("DailyDungeonDetailDialog");
  if (!dialog) co_return;
  // The dialog is known here only by its name, so the id goes through an interface its class has
  // to implement; one that does not is left open and logged.
  if (auto* detail = dynamic_cast<battle::IDailyDungeonDetailDialog*>(dialog.get())) {
    detail->AssignDungeon(dungeonId);
  } else {
    core::Log::Error("[BattleSetting] DailyDungeonDetailDialog does not take a dungeon");
  }
}

// Has no fields: each call reads the agent, the tables or the storage afresh, so the one installed
// instance has nothing to refresh when the agent changes.
class GameBattleSettings final : public battle::BattleSettingServices {
 public:
  // The pointers are borrowed from the hero data and must not outlive its entries. Null entries
  // are skipped, so a position in this list can differ from the position in heroList. Without an
  // agent the list is empty.
  std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent* agent) override {
    std::vector<const pbproto::HeroInfo*> list;
    if (core::GameAgent* a = AgentOr(agent)) {
      for (const auto& hero : a->Get<hero::HeroData>().heroList)
        if (hero) list.push_back(hero.get());
    }
    return list;
  }
  void SetHomeTab(std::int32_t systemUnlockId) override {
    login::HomeTabHelper::SetHomeTab(static_cast<config::SystemUnlockID>(systemUnlockId));
  }
  void EnterHomeScene() override { core::ISceneHelper::Current().EnterHomeScene().Forget(); }
  void SendHeroRequest(const pbproto::HeroSeatSetRequest& request) override {
    if (core::GameAgent* a = core::GameAgent::Default()) a->Get<hero::HeroData>().SendReq(request);
  }
  // No value means that the plan or the agent is missing; a plan that exists without heroes gives
  // an empty list instead. The uids are copied, so the result stays valid when the plan changes.
  std::optional<std::vector<std::string>> GetPlanHeroUids(core::GameAgent* agent, std::int32_t plan) override {
    const pbproto::PlanInfo* info = GetPlan(agent, plan);
    if (!info) return std::nullopt;
    return info->HeroUidList;
  }
  // The plan stays owned by the plan data; callers get null when there is no agent.
  const pbproto::PlanInfo* GetPlan(core::GameAgent* agent, std::int32_t plan) override {
    core::GameAgent* a = AgentOr(agent);
    return a ? a->Get<hero::HeroPlanData>().Find(plan) : nullptr;
  }
  double GetAdditionValue(core::GameAgent* agent, std::int32_t type) override {
    core::GameAgent* a = AgentOr(agent);
    return a ? player::AdditionHelper::GetAdditionValue(*a, static_cast<pbproto::AdditionType>(type), 0) : 0.0;
  }
  // Takes the last entry as the highest, which holds only while the list is in ascending order: 1,
  // 1.5, 2 gives 2. An empty list means normal speed, 1.
  float GetMaxSpeed() override {
    const std::vector<float> speeds = player::AdditionHelper::SpeedList();
    return speeds.empty() ? 1.0f : speeds.back();
  }
  void ShowTip(const std::string& key) override { ui::UIHelper::ShowTipWithKey(key); }
  // Returns at once; the jump runs on by itself and its dialog does not reach the caller.
  void JumpWhenMainDialogVisible(std::int32_t jumpId) override { JumpOnceHome(jumpId).Forget(); }
  void JumpToDailyDungeonDetail(std::int32_t dungeonId) override { BackToDailyDungeon(dungeonId).Forget(); }
  std::int32_t GetUserInt(const std::string& key, std::int32_t defaultValue) override {
    return player::UserLocalStorageHelper::GetInt(key, defaultValue);
  }
  void SetUserInt(const std::string& key, std::int32_t value) override {
    player::UserLocalStorageHelper::SetInt(key, value, core::DataValidityType::Permanent);
  }
  void SaveUser() override { player::UserLocalStorageHelper::Save(); }
  bool IsAutoBattleUnlocked() override {
    return unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), config::SystemUnlockID::AutoBattle, false);
  }
  void TrackEvent(const std::string& name, const std::map<std::string, std::string>& properties) override {
    // Starts as an object, so that an event without properties still carries an empty object and
    // not a null value.
    platform::AnalyticsProps props = platform::AnalyticsProps::object();
    for (const auto& [key, value] : properties) props[key] = value;
    sdk::TrackHelper::TrackEvent(name, std::move(props));
  }
};

}  // namespace detail_BattleSettingWiring

void ServiceWiring::InstallBattleSettings() {
  battle::BattleSettingServices::Install(std::make_shared<detail_BattleSettingWiring::GameBattleSettings>());
}

}  // namespace game
