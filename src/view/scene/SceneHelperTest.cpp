#include "view/scene/SceneHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/AssetUnloadEvent.h"
#include "core/EventManager.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/RetryPace.h"
#include "core/SettingHelper.h"
#include "core/testing/LogCapture.h"
#include "data/params/ViewScene.h"
#include "net/NetNode.h"
#include "net/SessionHooks.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackageManager.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/SessionBridge.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneSwitchHooks.h"

namespace view {
namespace {

struct SceneTestRecorder {
  std::vector<std::string> steps;
  void OnUnload(const core::AssetUnloadEvent& e) {
    steps.push_back(std::string("unload:") + (e.force ? "forced" : "gentle") + " in " +
                    platform::SceneManager::GetActiveScene().Name());
  }
};

class SceneTestHealth final : public sdk::IHealthSDK {
 public:
  void Init() override {}
  sdk::ListenerId AddMsgDialogCallback(std::function<void(bool)>) override { return ++last; }
  void RemoveMsgDialogCallback(sdk::ListenerId id) override { removed.push_back(id); }
  void IsTimeOut() override {}
  void ResetTime() override {}
  sdk::ListenerId last = 0;
  std::vector<sdk::ListenerId> removed;
};

class SceneTestDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SceneTestDialog"; }
};

class SceneHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneHelper::Reset();
    SceneHelper::Install();
    SceneSwitchHooks::Reset();
    AssetHelper::Reset();
    platform::Stage::Inst().Reset();
    auto& assets = platform::AssetManager::Current();
    for (const char* name : {"Home", "Battle", "Combat", "Fake"}) {
      assets.RegisterScene(name, [name](platform::Scene) { platform::GameObject::Create(std::string(name) + "Root"); });
    }
    platform::SceneManager::Register("Boot");
    assets.RegisterAsset("tex/bootbg", std::make_shared<platform::Texture>("bootbg", 4, 4));
    assets.RegisterAsset("tex/idlemap", std::make_shared<platform::Texture>("idlemap", 4, 4));
    core::EventManager::Subscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&SceneTestRecorder::OnUnload>(&rec_));
    applyId_ = core::SettingHelper::AddOnApplySetting(
        [this] { rec_.steps.push_back(std::string("settings, tweens ") + (tween_ && tween_->Killed() ? "killed" : "running")); });
  }
  void TearDown() override {
    core::EventManager::UnSubscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&SceneTestRecorder::OnUnload>(&rec_));
    core::SettingHelper::RemoveOnApplySetting(applyId_);
    core::ISceneHelper::Install(nullptr);
    SceneSwitchHooks::Reset();
    SceneHelper::Reset();
    data::ClientParameterFields::OnlyBattleSceneHighFPS = true;
  }
  // Steps frames until the task ends (at most `limit`).
  void RunUntil(const platform::Task<>& task, int limit = 20) {
    for (int i = 0; i < limit && !task.IsCompleted(); ++i) player.Step(0.02);
    ASSERT_TRUE(task.IsCompleted());
  }

  platform::TestPlayer player;
  SceneTestRecorder rec_;
  std::shared_ptr<platform::GTweener> tween_;
  int applyId_ = 0;
};

TEST_F(SceneHelperTest, ASwitchLoadsBehindAnInputBlockThenDoesItsHousekeepingInOrder) {
  tween_ = platform::GTween::To(0.0f, 1.0f, 10.0);
  platform::Application::SetTargetFrameRate(60);
  auto task = SceneHelper::SwitchScene(SceneType::Home);
  EXPECT_TRUE(SceneHelper::IsLoading());
  EXPECT_EQ(SceneHelper::LoadingType(), SceneType::Home);
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  EXPECT_FALSE(SceneHelper::HasScene(SceneType::Combat, true));
  EXPECT_TRUE(rec_.steps.empty());

  RunUntil(task);
  EXPECT_FALSE(SceneHelper::IsLoading());
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
  EXPECT_TRUE(SceneHelper::InScene(SceneType::Home));
  EXPECT_TRUE(SceneHelper::HasScene(SceneType::Home, true));
  EXPECT_TRUE(tween_->Killed());
  // The unload starts (its event fires at once) after the scene is in, then the settings apply.
  ASSERT_EQ(rec_.steps.size(), 2u);
  EXPECT_EQ(rec_.steps[0], "unload:gentle in Home");
  EXPECT_EQ(rec_.steps[1], "settings, tweens killed");
  // Outside the battle scenes the frame rate is held at 30.
  EXPECT_EQ(platform::Application::TargetFrameRate(), 30);
  // The lower libraries reach the same helper.
  EXPECT_EQ(core::ISceneHelper::Current().GetCurSceneType(), SceneType::Home);
}

// The return home asked while a pushed combat adds its scene (its load still failing for a while)
// waits for that load's end and then loads home, with its housekeeping after it: it is not lost.
// The same scene asked again in the same mode while it loads is that load, and ends at once.
TEST_F(SceneHelperTest, ALoadAskedWhileAnotherRunsWaitsForItsEndAndThenLoads) {
  RunUntil(SceneHelper::SwitchScene(SceneType::Battle));
  platform::AssetManager::Current().FailNextLoads("Combat", 2);
  SceneHelper::AddScene(SceneType::Combat);
  ASSERT_EQ(SceneHelper::LoadingType(), SceneType::Combat);
  rec_.steps.clear();
  tween_ = platform::GTween::To(0.0f, 1.0f, 10.0);
  auto home = SceneHelper::SwitchScene(SceneType::Home);
  auto again = SceneHelper::SwitchScene(SceneType::Home);
  EXPECT_TRUE(again.IsCompleted()) << "home, waiting, is not asked for twice";
  player.StepFrames(3, 0.02);
  EXPECT_FALSE(home.IsCompleted()) << "home waits while the combat's load is asked again";
  EXPECT_EQ(SceneHelper::LoadingType(), SceneType::Combat);
  RunUntil(home, 400);
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
  EXPECT_FALSE(platform::SceneManager::GetSceneByName("Battle").IsValid());
  EXPECT_FALSE(SceneHelper::IsLoading());
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_TRUE(tween_->Killed());

  auto first = SceneHelper::SwitchScene(SceneType::Battle);
  auto second = SceneHelper::SwitchScene(SceneType::Battle);
  EXPECT_TRUE(second.IsCompleted()) << "the scene on its way is not asked for twice";
  EXPECT_EQ(SceneHelper::LoadingType(), SceneType::Battle);
  RunUntil(first);
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Battle);
}

// A load waiting behind another ends with the return to the boot scene, as the running one does:
// the battle a push asked for while home loaded does not take the game from the login screens.
TEST_F(SceneHelperTest, TheReturnToBootEndsTheLoadsWaitingBehindTheRunningOne) {
  platform::AssetManager::Current().FailNextLoads("Home", 2);
  auto home = SceneHelper::SwitchScene(SceneType::Home);
  auto battle = SceneHelper::SwitchScene(SceneType::Battle);
  player.StepFrames(3, 0.02);
  ASSERT_EQ(SceneHelper::LoadingType(), SceneType::Home);
  RunUntil(SceneHelper::SwitchScene(SceneType::Boot));
  player.StepFrames(250, 0.02);
  EXPECT_TRUE(home.IsCompleted());
  EXPECT_TRUE(battle.IsCompleted());
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Boot);
  EXPECT_FALSE(platform::SceneManager::GetSceneByName("Battle").IsValid());
  EXPECT_FALSE(SceneHelper::IsLoading());
}

// A failing load of a registered scene is asked again a pace apart until it succeeds; the asset
// manager's Error line comes with each failure, the helper's own warning once.
TEST_F(SceneHelperTest, AFailedLoadIsRetriedAtItsPaceUntilItSucceeds) {
  core::LogCapture log;
  platform::AssetManager::Current().FailNextLoads("Battle", 3);
  const double started = platform::Time::UnscaledTimeAsDouble();
  auto task = SceneHelper::SwitchScene(SceneType::Battle);
  player.StepFrames(3, 0.02);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(SceneHelper::IsLoading());
  RunUntil(task, 400);
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Battle);
  EXPECT_GE(platform::Time::UnscaledTimeAsDouble() - started, 3 * core::RetryPace::DefaultSeconds);
  EXPECT_EQ(log.Count(platform::LogType::Error), 3u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[SceneHelper]"), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[SceneHelper] scene Battle: its load failed; asking again"), 1u);
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
}

TEST_F(SceneHelperTest, TheFrameRateRuleSparesTheBattleScenesAndCanBeTurnedOff) {
  struct Case {
    SceneType type;
    bool rule;
    bool forcedSD;
  };
  for (const Case& c :
       {Case{SceneType::Battle, true, false}, Case{SceneType::Fake, true, true}, Case{SceneType::Fake, false, false}}) {
    data::ClientParameterFields::OnlyBattleSceneHighFPS = c.rule;
    core::SettingHelper::Setup(false);
    const int chosen = platform::Application::TargetFrameRate();
    platform::Application::SetTargetFrameRate(chosen == 30 ? 60 : chosen);
    auto task = SceneHelper::SwitchScene(c.type);
    RunUntil(task);
    if (c.forcedSD) {
      EXPECT_EQ(platform::Application::TargetFrameRate(), 30);
    } else {
      EXPECT_EQ(platform::Application::TargetFrameRate(), chosen) << static_cast<int>(c.type);
    }
  }
}

TEST_F(SceneHelperTest, SceneNamesAndTypesIncludingNamesOutsideSceneType) {
  EXPECT_EQ(SceneHelper::GetSceneName(SceneType::BattleExperience), "BattleExperience");
  EXPECT_EQ(SceneHelper::GetSceneName(SceneType::Home), "Home");
  EXPECT_EQ(SceneHelper::GetSceneName(static_cast<SceneType>(42)), "");
  EXPECT_TRUE(SceneHelper::IsBattleScene(SceneType::Combat));
  EXPECT_FALSE(SceneHelper::IsBattleScene(SceneType::BattleExperience));

  platform::SceneManager::Register("home");
  platform::SceneManager::Register("Lobby");
  platform::SceneManager::LoadScene("home");
  player.Step(0.02);
  const platform::Scene lower = platform::SceneManager::GetActiveScene();
  EXPECT_EQ(SceneHelper::GetType(lower), SceneType::Home);  // letter case ignored
  EXPECT_FALSE(SceneHelper::InScene(SceneType::Home));      // but InScene compares exactly
  platform::SceneManager::LoadScene("Lobby", platform::LoadSceneMode::Additive);
  player.Step(0.02);
  const platform::Scene lobby = platform::SceneManager::GetSceneByName("Lobby");
  EXPECT_EQ(SceneHelper::GetType(lobby), SceneType::None);
  EXPECT_EQ(SceneHelper::GetType(lobby), SceneType::None);
}

// A scene's type is looked up again when its handle names another scene: a later engine (a new
// player) numbers its scenes from the start again, and its battle scene must not read as the home
// scene an earlier engine had under that handle.
TEST_F(SceneHelperTest, AHandleReusedByALaterEngineIsTypedByItsOwnName) {
  platform::SceneManager::LoadScene("Home");
  player.Step(0.02);
  const platform::Scene home = platform::SceneManager::GetActiveScene();
  ASSERT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
  const int handle = home.Handle();
  {
    platform::TestPlayer later;
    platform::AssetManager::Current().RegisterScene("Battle", [](platform::Scene) {});
    platform::SceneManager::Register("Boot");
    for (int i = 0; i < 8 && platform::SceneManager::GetActiveScene().Handle() != handle; ++i) {
      platform::SceneManager::LoadScene(i % 2 ? "Boot" : "Battle");
      later.Step(0.02);
    }
    if (platform::SceneManager::GetActiveScene().Handle() != handle) {
      GTEST_SKIP() << "the later engine never reused the handle";
    }
    const platform::Scene reused = platform::SceneManager::GetActiveScene();
    EXPECT_EQ(SceneHelper::GetType(reused), reused.Name() == "Battle" ? SceneType::Battle : SceneType::Boot);
  }
}

// Every load of a scene takes a new handle: the types read of scenes loaded again and again (a
// battle, a combat over it, home) keep one entry per scene name, not one per load.
TEST_F(SceneHelperTest, ScenesLoadedAgainAndAgainKeepOneParsedTypePerName) {
  platform::SceneManager::Register("Home");
  platform::SceneManager::Register("Battle");
  platform::SceneManager::Register("Combat");
  std::set<int> handles;
  for (int i = 0; i < 12; ++i) {
    platform::SceneManager::LoadScene(i % 2 ? "Home" : "Battle");
    player.Step(0.02);
    if (i % 2 == 0) {
      platform::SceneManager::LoadScene("Combat", platform::LoadSceneMode::Additive);
      player.Step(0.02);
      EXPECT_EQ(SceneHelper::GetType(platform::SceneManager::GetSceneByName("Combat")), SceneType::Combat);
      handles.insert(platform::SceneManager::GetSceneByName("Combat").Handle());
    }
    handles.insert(platform::SceneManager::GetSceneByName(i % 2 ? "Home" : "Battle").Handle());
    EXPECT_EQ(SceneHelper::GetCurSceneType(), i % 2 ? SceneType::Home : SceneType::Battle);
  }
  ASSERT_GT(handles.size(), 3u) << "the loads took no new handles: this test shows nothing";
  EXPECT_EQ(SceneHelper::ParsedNameCount(), 3u);
}

TEST_F(SceneHelperTest, TypesWithoutASceneAreRefusedWithoutHanging) {
  core::LogCapture log;
  // BattleExperience is a listed type whose scene nothing registered here: one line, no retries.
  for (SceneType bad : {static_cast<SceneType>(42), SceneType::Max, SceneType::None, SceneType::BattleExperience}) {
    auto task = SceneHelper::SwitchScene(bad);
    RunUntil(task, 3);
    EXPECT_FALSE(SceneHelper::IsLoading());
  }
  player.StepFrames(5, 0.02);
  EXPECT_EQ(log.Count(platform::LogType::Error), 4u);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[SceneHelper] no scene BattleExperience is registered"), 1u);
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
}

TEST_F(SceneHelperTest, WaitSceneEndsInTheFirstFrameTheSceneIsInAndAddSceneLoadsAdditively) {
  auto home = SceneHelper::SwitchScene(SceneType::Home);
  RunUntil(home);
  auto wait = SceneHelper::WaitScene(SceneType::Combat);
  player.StepFrames(2, 0.02);
  EXPECT_FALSE(wait.IsCompleted());
  SceneHelper::AddScene(SceneType::Combat);
  RunUntil(wait);
  EXPECT_TRUE(SceneHelper::InScene(SceneType::Home));
  EXPECT_TRUE(SceneHelper::InScene(SceneType::Combat));
  SceneHelper::RemoveScene(SceneType::Combat);
  player.StepFrames(2, 0.02);
  EXPECT_FALSE(SceneHelper::InScene(SceneType::Combat));
}

TEST_F(SceneHelperTest, TheReturnToBootTearsTheSessionDownAndKeepsTheTopMostLayer) {
  // Three open dialogs, one per layer.
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  ui::UIHelper::Reset();
  auto pkg = platform::UIPackage::AddPackage("SceneDlg");
  pkg->AddComponentDesc("Plain", platform::ObjectDesc{});
  std::map<std::string, ui::UITemplateRow> rows;
  auto addRow = [&](const std::string& name, ui::DialogLayer layer) {
    ui::UITemplateRow& r = rows[name];
    r.Name = name;
    r.Layer = layer;
    r.Package = {"SceneDlg"};
    r.Component = "Plain";
  };
  addRow("RootDlg", ui::DialogLayer::Root);
  addRow("PopDlg", ui::DialogLayer::Popop);
  addRow("TopDlg", ui::DialogLayer::TopMost);
  ui::UITemplateSource::SetLookup([&rows](std::string_view n) -> const ui::UITemplateRow* {
    auto it = rows.find(std::string(n));
    return it == rows.end() ? nullptr : &it->second;
  });
  std::vector<ui::DialogType> types;
  for (const auto& [name, row] : rows) types.push_back(ui::MakeDialogType<SceneTestDialog>(name));
  ui::UIHelper::InstallHooks();
  auto& manager = ui::UIDialogManager::Instance();
  manager.Init(types, ui::UISetting{false, true, false});
  std::map<std::string, std::shared_ptr<ui::UIDialog>> open;
  for (const auto& [name, row] : rows) {
    auto t = manager.Open(ui::UIHelper::GetConfig(name));
    for (int i = 0; i < 5 && !t.IsCompleted(); ++i) player.Step(0.02);
    ASSERT_TRUE(t.IsCompleted() && t.Result()) << name;
    open[name] = t.Result();
  }

  int cleared = 0;
  SceneSwitchHooks::clearFeatureEntries = [&cleared] { ++cleared; };
  auto health = std::make_shared<SceneTestHealth>();
  sdk::HealthSDKHelper::SetSDKIns(health);
  health->last = 76;
  // The game login registers the play-time handler through the session bridge.
  sdk::SessionBridge::Install();
  net::SessionHooks::Platform().OnGameLogined();
  SceneHelper::BootExtraBg = "tex/bootbg";

  auto task = SceneHelper::SwitchScene(SceneType::Boot);
  RunUntil(task);
  player.StepFrames(3, 0.02);
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Boot);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(health->removed, std::vector<sdk::ListenerId>{77});
  // Removed once: a later login registers afresh and nothing stale is removed again.
  net::SessionHooks::Platform().OnGameLogined();
  EXPECT_EQ(health->removed, std::vector<sdk::ListenerId>{77});
  net::SessionHooks::Reset();
  EXPECT_EQ(open["TopDlg"]->state, ui::State::Visible);
  EXPECT_NE(open["RootDlg"]->state, ui::State::Visible);
  EXPECT_NE(open["PopDlg"]->state, ui::State::Visible);
  // The boot background's texture is held until the next switch.
  ASSERT_TRUE(SceneHelper::ExtraDispose());
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/bootbg"), 1);
  auto home = SceneHelper::SwitchScene(SceneType::Home);
  EXPECT_EQ(SceneHelper::ExtraDispose(), nullptr);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/bootbg"), 0);
  RunUntil(home);

  sdk::HealthSDKHelper::Reset();
  ui::UITemplateSource::SetLookup(nullptr);
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
}

TEST_F(SceneHelperTest, LeavingBootMakesSureOfTheNetworkNodeAndReturningDestroysIt) {
  core::AgentModule module("SceneHelperTest");
  core::GameAgentBase::DestroyAll();
  core::GameAgent& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
  agent.SetDefault();
  EXPECT_EQ(core::NodeIns<net::NetNode>::node.Get(), nullptr);
  auto home = SceneHelper::SwitchScene(SceneType::Home);
  RunUntil(home);
  EXPECT_NE(core::NodeIns<net::NetNode>::node.Get(), nullptr);
  auto boot = SceneHelper::SwitchScene(SceneType::Boot);
  RunUntil(boot);
  player.StepFrames(2, 0.02);
  EXPECT_EQ(core::NodeIns<net::NetNode>::node.Get(), nullptr);
  core::GameAgentBase::DestroyAll();
  player.Step(0.02);
}

TEST_F(SceneHelperTest, EnterHomeWaitsForTheMapPreloadAtMostThreeSeconds) {
  std::shared_ptr<platform::AssetHandle> heldByHome;
  SceneSwitchHooks::attachMapRes = []() -> platform::Task<std::shared_ptr<platform::AssetHandle>> {
    co_return co_await platform::LoadAssetAsync("tex/idlemap");
  };
  const double start = platform::Time::CurrentTimeAsDouble();
  auto task = SceneHelper::EnterHomeScene();
  RunUntil(task);
  EXPECT_LT(platform::Time::CurrentTimeAsDouble() - start, 0.5);
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
  // Held one frame after the scene is in, then let go.
  EXPECT_EQ(SceneHelper::CacheMapResOP(), nullptr);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/idlemap"), 0);

  // No idle map: the full three seconds of game time pass before the switch.
  SceneSwitchHooks::attachMapRes = nullptr;
  auto fight = SceneHelper::SwitchScene(SceneType::Battle);
  RunUntil(fight);
  const double again = platform::Time::CurrentTimeAsDouble();
  auto slow = SceneHelper::EnterHomeScene();
  RunUntil(slow, 400);
  EXPECT_GE(platform::Time::CurrentTimeAsDouble() - again, 3.0);
  EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
}

// The player restarts the login while a scene a push asked for is still on its way in: in the
// frame its load was asked, or asked again after a failed attempt, or a home entry still waiting
// for the idle map. The return to the boot scene ends that load, the entry home after the login
// is not refused as a second load, and the game stays home instead of going back to the battle.
TEST_F(SceneHelperTest, TheReturnToBootEndsALoadOnItsWaySoThatTheNextEntryHomeLoadsAndStays) {
  const struct {
    const char* name;
    int failures;      // failed attempts of the battle's load before the return to boot
    bool homeWaiting;  // an entry home waiting for the idle map instead of a battle load
  } cases[] = {
      {"in the frame its load is asked", 0, false},
      {"asked again after failures", 2, false},
      {"an entry home waiting for the idle map", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto boot = SceneHelper::SwitchScene(SceneType::Boot);
    RunUntil(boot);
    if (c.failures) platform::AssetManager::Current().FailNextLoads("Battle", c.failures);
    SceneSwitchHooks::attachMapRes = nullptr;
    auto away = c.homeWaiting ? SceneHelper::EnterHomeScene() : SceneHelper::SwitchScene(SceneType::Battle);
    if (c.failures) {
      player.StepFrames(3, 0.02);
      ASSERT_TRUE(SceneHelper::IsLoading());
    }
    if (c.homeWaiting) player.StepFrames(5, 0.02);
    auto back = SceneHelper::SwitchScene(SceneType::Boot);
    EXPECT_FALSE(SceneHelper::IsLoading());
    EXPECT_TRUE(platform::Stage::Inst().Touchable());
    RunUntil(back);
    // The login screens take their time: four seconds on, the game is still at the boot scene.
    player.StepFrames(200, 0.02);
    EXPECT_TRUE(away.IsCompleted());
    EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Boot);
    // The login's entry home, with the idle map at hand.
    SceneSwitchHooks::attachMapRes = []() -> platform::Task<std::shared_ptr<platform::AssetHandle>> {
      co_return co_await platform::LoadAssetAsync("tex/idlemap");
    };
    auto home = SceneHelper::EnterHomeScene();
    RunUntil(home);
    EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
    // Five seconds on, nothing older takes the game away from home.
    player.StepFrames(250, 0.02);
    EXPECT_EQ(SceneHelper::GetCurSceneType(), SceneType::Home);
    EXPECT_FALSE(platform::SceneManager::GetSceneByName("Battle").IsValid());
    EXPECT_FALSE(SceneHelper::IsLoading());
    EXPECT_TRUE(platform::Stage::Inst().Touchable());
  }
}

}  // namespace
}  // namespace view
