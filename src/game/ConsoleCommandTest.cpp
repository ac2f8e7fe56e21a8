/*
 * Runs the page inside a console with scripted clicks and compares what comes out: buttons drawn,
 * lines the local server received, scenes switched or cards applied. A typical test loads a scene,
 * connects, shows the console, then calls GmPass for each drawing pass and reads the lines back
 * with GmSent. Much of the state involved is global, so the fixture resets it before and after
 * each test. The resolution tests and the table of skill rules skip the clicks and call the static
 * methods directly.
 */
#include "game/ConsoleCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BootConfig.h"
#include "core/ConsoleManager.h"
#include "core/GameAgent.h"
#include "core/StringHelper.h"
#include "core/testing/LogCapture.h"
#include "data/params/ViewScene.h"
#include "game/ConsoleSetup.h"
#include "game/GmServices.h"
#include "net/NetClientNode.h"
#include "net/NetPacketDefine.h"
#include "net/NetProtoBridge.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "platform/imgui/GUI.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "sdk/DeviceSDKHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "view/scene/CameraManager.h"

namespace game {
namespace {

// The dialog needs no behaviour, because the page looks only at the name of the top dialog.
class GmTestDialog : public ui::UIDialog {};

// The GM page against the local game server: the console of a Dev build, the
// session's agent, the main connection open to the server as player t-ann.
class ConsoleCommandTest : public ::testing::Test {
 protected:
  ConsoleCommandTest() {
    auto config = std::make_shared<core::BootConfig>();
    config->CodeName = core::GameCodeName::Dev;
    core::BootConfig::instance = config;
    // The hooks are global, so each test starts with none set and adds the ones it needs.
    GmServices::Reset();
    platform::GUI::Reset();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    ui::UIHelper::Reset();
    *ConsoleSetup::commandPage() = ConsoleCommand{};
    // Boot and Home are registered for every test; "Battle" is left to the tests that need it, so
    // its rows stay away elsewhere.
    platform::SceneManager::Register("Boot");
    platform::SceneManager::Register("Home");
    console_ = &core::ConsoleManager::Create();
    // The id is kept so the destructor can remove exactly this callback.
    visibleId_ = core::ConsoleManager::AddOnConsoleChangeVisble(&ConsoleSetup::OnConsoleChangeVisble);
  }
  ~ConsoleCommandTest() override {
    core::ConsoleManager::RemoveOnConsoleChangeVisble(visibleId_);
    ui::UITemplateSource::SetLookup(nullptr);
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    ui::UIHelper::Reset();
    core::BootConfig::instance.reset();
    GmServices::Reset();
    platform::GUI::Reset();
    // A test that fails with the packet log on would otherwise leave it on for the next one.
    net::NetPacketDefine::EnableEditorSendLog = net::NetPacketDefine::EnableEditorRecvLog = false;
  }

  void GmScene(const char* name) {
    platform::SceneManager::LoadScene(name);
    // One frame runs after the load so that the scene change has been processed before the test
    // goes on.
    bed_.Loop().StepFrames(1);
  }
  void GmConnect() {
    auto open = net::NetProtoBridge::ConnectAsync(bed_.Agent().Get<net::NetClientNode>().mainConn, bed_.Game().Address("t-ann"));
    // A failed ASSERT leaves this helper but not the calling test, which then continues without a
    // connection.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted(); }));
    ASSERT_TRUE(open.Result());
  }
  // One drawing pass with the given clicks (caption, occurrence).
  void GmPass(std::vector<std::pair<std::string, int>> clicks = {}) {
    // Clicks are queued before the frame and take effect in drawing order, not in the order of the
    // list. The number counts from zero among buttons with the same caption.
    for (auto& [caption, n] : clicks) platform::GUI::Current().Click(caption, n);
    bed_.Loop().StepFrames(1);
  }
  // The command lines the server has received, in order.
  std::vector<std::string> GmSent() {
    // Lines still on their way have to arrive before the server's record is read.
    bed_.Loop().Settle();
    std::vector<std::string> out;
    for (const devserver::ReceivedFrame* f : bed_.Game().ReceivedOf("GmCommandRequest")) {
      const auto& b = f->bytes;
      // The message starts after eight bytes. 0x0A is the protobuf tag of field 1 with a
      // length-delimited value (1 << 3 | 2), and the next byte is read as its length. For "item 2
      // 100" that length is 10 and the text fills bytes 10 to 19. A single length byte covers
      // texts of up to 127 bytes, which the lines of these tests respect.
      if (b.size() < 10 || b[8] != 0x0A) {
        out.push_back("<unreadable>");
        continue;
      }
      out.emplace_back(b.begin() + 10, b.begin() + 10 + b[9]);
    }
    return out;
  }
  void GmOpenGroupDialog() {
    // The row is static because the lookup below hands out its address after this helper has
    // returned. It borrows the login package's component under the name "GroupDialog", which is
    // enough for the page's name check.
    static const ui::UITemplateRow row = [] {
      ui::UITemplateRow r;
      r.Name = "GroupDialog";
      r.Package = {"BootLogin"};
      r.Component = "LoginDialog";
      r.Layer = ui::DialogLayer::Root;
      return r;
    }();
    // Other names get null, so this is the one dialog with a template.
    ui::UITemplateSource::SetLookup([](std::string_view n) { return n == row.Name ? &row : nullptr; });
    ui::UIStartupParams params;
    params.packageIndex = "testdata/ui/client_fui.json";
    auto init = ui::UIHelper::Init(params, {ui::MakeDialogType<GmTestDialog>("GroupDialog")});
    // Initialisation must complete before the dialog is opened, since opening takes its
    // configuration from it.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return init.IsCompleted(); }));
    auto open = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GroupDialog"));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted(); }));
    ASSERT_NE(open.Result(), nullptr);
  }

  net::SessionTestBed bed_;
  core::ConsoleManager* console_ = nullptr;
  int visibleId_ = 0;
};

TEST_F(ConsoleCommandTest, TheRowsShownFollowTheScene) {
  GmScene("Boot");
  console_->SetShowConsonle(true);
  GmPass();
  // Comparing the whole list also proves that no Home or battle button slips in and fixes the
  // drawing order.
  EXPECT_EQ(platform::GUI::Current().Buttons(),
            (std::vector<std::string>{"发送", "切换本地", "切换开发", "本地账号", "ShowHeroBattleTestOn", "打印分辨率"}));

  GmScene("Home");
  GmPass();
  const auto home = platform::GUI::Current().Buttons();
  // Captions that include a value show the defaults here: section 101, background BG107, and no
  // currency name because no name hook is set.
  for (const char* caption : {"AllHeros", "AllHerosMaxStar", "返回登陆界面", "网络日志:False", "清除缓存", "货币:", "加100",
                              "加1000W", "关卡:101", "前往关卡", "背景:BG107", "设定背景", "本地账号", "隐藏引导",
                              "进入测试卡牌战斗场景", "GM指令", "ShowHeroBattleTestOn", "打印分辨率"})
    EXPECT_NE(std::find(home.begin(), home.end(), caption), home.end()) << caption;
  // The seat button is missing although the scene is Home, because no "GroupDialog" is open.
  for (const char* caption : {"切换本地", "下阵"}) EXPECT_EQ(std::find(home.begin(), home.end(), caption), home.end()) << caption;
}

TEST_F(ConsoleCommandTest, LinesGoOutAsWrittenOnlyWhileTheConsoleIsOpenAndConnected) {
  GmScene("Home");
  console_->SetShowConsonle(true);
  // Were this line queued instead of dropped, "item 2 10000" would lead the list expected at the
  // end.
  GmPass({{"加1W", 0}});  // no main connection yet: dropped
  GmConnect();
  // The seat row, and with it the next click, exists only while this dialog is on top.
  GmOpenGroupDialog();
  GmPass({{"下阵", 0}});
  GmPass({{"加100", 0}});
  // Field 0 is the free command line of the main window.
  platform::GUI::Current().Type(0, "section 7");
  GmPass({{"发送", 0}});
  console_->SetShowConsonle(false);
  // The button is clicked again while the console is hidden; a second "section 7" in the result
  // would show that the page still reacted.
  platform::GUI::Current().Click("发送");
  GmPass();
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"herorest 5", "item 2 100", "section 7"}));
}

// The network log button turns the packet log on and off: while it is on, every packet sent and
// received is logged by its message class, never by its content.
TEST_F(ConsoleCommandTest, TheNetworkLogButtonLogsEveryPacketWhileOn) {
  GmScene("Home");
  GmConnect();
  console_->SetShowConsonle(true);
  core::LogCapture log;
  const devserver::GameSessionId session = bed_.Loop().LastSession();
  ASSERT_NE(session, 0u);
  // One line goes out and one push comes in, so each call exercises both directions of the log.
  auto exchange = [&] {
    GmPass({{"加100", 0}});
    ASSERT_TRUE(bed_.Game().PushJson(session, "PlayerValueNotify", R"({"isInit": false, "infoList": []})"));
    bed_.Loop().Settle();
  };
  exchange();
  EXPECT_FALSE(log.Contains(platform::LogType::Log, "[Net] "));
  // The caption contains the current state, so the click has to name the state before the change.
  // The extra pass afterwards redraws the button with the new one.
  GmPass({{"网络日志:False", 0}});
  GmPass();
  EXPECT_TRUE(net::NetPacketDefine::EnableEditorSendLog && net::NetPacketDefine::EnableEditorRecvLog);
  const auto buttons = platform::GUI::Current().Buttons();
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "网络日志:True"), buttons.end());
  exchange();
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Net] send GmCommandRequest id="));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Net] recv PlayerValueNotify id="));
  GmPass({{"网络日志:True", 0}});
  GmPass();
  EXPECT_FALSE(net::NetPacketDefine::EnableEditorSendLog || net::NetPacketDefine::EnableEditorRecvLog);
  // Lines captured while the log was on would otherwise satisfy the search and fail the next
  // check.
  log.Clear();
  exchange();
  EXPECT_FALSE(log.Contains(platform::LogType::Log, "[Net] "));
  // Three exchanges ran with the log off, on and off again, and each sent its line unchanged.
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"item 2 100", "item 2 100", "item 2 100"}));
}

TEST_F(ConsoleCommandTest, TheCommandListSendsTheKeyWithOrWithoutItsParameter) {
  GmScene("Home");
  GmConnect();
  console_->SetShowConsonle(true);
  GmPass({{"GM指令", 0}});
  // The list was opened during the previous pass; this one draws it.
  GmPass();
  ASSERT_TRUE(platform::GUI::Current().Shows("徒弟体力增加 (addse slot)"));
  // The main window has one text field; the list's fields follow in its order.
  platform::GUI::Current().Type(1 + 12, "3");
  GmPass({{"执行", 12}});
  EXPECT_EQ(platform::GUI::Current().systemCopyBuffer, "addse slot 3");
  // Emptying the field checks that the key then goes out alone, without the earlier parameter.
  platform::GUI::Current().Type(1 + 12, "");
  GmPass({{"执行", 12}});
  GmPass({{"执行", 0}});
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"addse slot 3", "addse slot", "item"}));
}

TEST_F(ConsoleCommandTest, ACombatLineFirstAsksToShowTheCombatThenGoesOut) {
  GmScene("Boot");
  GmConnect();
  std::vector<std::string> events;
  // Set after the fixture cleared the hooks, this one records each call.
  GmServices::Get().commandTestCombat = [&] { events.push_back("combat callback"); };
  console_->SetShowConsonle(true);
  platform::GUI::Current().Type(0, "combat 3");
  GmPass({{"发送", 0}});
  // This text contains "combat" but does not start with it, so it must be sent without a second
  // callback.
  platform::GUI::Current().Type(0, "notcombat");
  GmPass({{"发送", 0}});
  EXPECT_EQ(events, (std::vector<std::string>{"combat callback"}));
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"combat 3", "notcombat"}));
}

TEST_F(ConsoleCommandTest, PickersHandTheirChoiceToTheCommandsThatFollow) {
  GmScene("Home");
  GmConnect();
  // Three sections with a gap show that the picker returns the id behind the entry, not its index:
  // "205" is entry 2.
  GmServices::Get().sectionIds = [] { return std::vector<int>{101, 102, 205}; };
  GmServices::Get().itemName = [](int id) { return id == 99998 ? std::string("Gold") : "Item" + std::to_string(id); };
  GmServices::Get().commandItemIds = [] { return std::vector<int>{3, 4}; };
  console_->SetShowConsonle(true);
  GmPass({{"关卡:101", 0}});
  // The first "Close" is the console's tab; the sub-window's button is the second.
  GmPass({{"205", 0}, {"Close", 1}});
  GmPass({{"货币:Gold", 0}});  // 2 is not listed: the choice is the first entry
  // With ids {99998, 3, 4} this picks index 2, so the currency becomes 4.
  GmPass({{"Item4", 0}, {"Close", 1}});
  // Both clicks fall in one pass, and the currency row is drawn before the chapter row, hence the
  // order expected below.
  GmPass({{"前往关卡", 0}, {"加100W", 0}});
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"item 4 1000000", "section 205"}));  // row 4 before row 5
}

// Leaving for the login screen, or turning to the local account, is the game's own switch to the
// boot scene: it closes the connection to the game server, as every return to the boot scene does.
TEST_F(ConsoleCommandTest, BothWaysBackToTheLoginScreenSwitchScenesLikeTheGame) {
  for (const char* caption : {"返回登陆界面", "本地账号"}) {
    // Each round starts over from Home with a new connection, because the round before it ended in
    // Boot and disconnected.
    GmScene("Home");
    GmConnect();
    console_->SetShowConsonle(true);
    GmPass({{caption, 0}});
    // The page starts the switch without waiting for it, so frames have to run before the result
    // can be checked.
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().Name(), "Boot") << caption;
    EXPECT_FALSE(bed_.Agent().Get<net::NetClientNode>().mainConn.IsConnected()) << caption;
    EXPECT_FALSE(console_->isShowConsonle()) << caption;
  }
}

TEST_F(ConsoleCommandTest, TheResolutionReportAsksTheRenderPathWhetherARenderTextureIsWorthIt) {
  namespace P = config::ClientParameterTable;
  // These parameters are global; they are saved here and put back before the expectations.
  const std::int32_t threshold = P::SuperRTWidthThreshold;
  const float rate = P::SampleRate;
  P::SampleRate = 0.5f;
  P::SuperRTWidthThreshold = -1;  // any width saves more than that
  const std::string worth = ConsoleCommand::ResolutionReport();
  // 1 << 30 is 1073741824, far beyond any screen width, so the saving cannot reach it.
  P::SuperRTWidthThreshold = 1 << 30;
  const std::string notWorth = ConsoleCommand::ResolutionReport();
  P::SuperRTWidthThreshold = threshold;
  P::SampleRate = rate;
  // The colon searched for is the full-width one that the report writes; an ordinary colon would
  // not match.
  EXPECT_NE(worth.find(" CanUseRT：True\n"), std::string::npos) << worth;
  EXPECT_NE(notWorth.find(" CanUseRT：False\n"), std::string::npos) << notWorth;
}

TEST_F(ConsoleCommandTest, TheResolutionReportGivesTheSizeOfTheTextureTheMainCameraRendersInto) {
  namespace P = config::ClientParameterTable;
  const std::string rate = core::StringHelper::ConvertAnyToString(P::SampleRate);
  // Before any camera is set up the report must take the branch without a render texture.
  EXPECT_NE(ConsoleCommand::ResolutionReport().find("\n无RT SampleRate:" + rate + "\n"), std::string::npos);
  auto* go = platform::GameObject::Create("Stage");
  // The object stays inactive until its marker has a name, so activation sees the finished setup.
  go->SetActive(false);
  auto* camera = go->AddComponent<platform::Camera>();
  go->AddComponent<view::CameraMarker>()->cameraName = "Stage";
  go->SetActive(true);
  ASSERT_EQ(view::CameraManager::Instance().RenderCamera(), camera);
  camera->SetTargetTexture(std::make_shared<platform::RenderTexture>(platform::RenderTextureDescriptor{640, 360}));
  const std::string report = ConsoleCommand::ResolutionReport();
  // The report is already a finished string, so the camera can be removed before the checks and
  // does not linger for later tests.
  platform::Object::DestroyImmediate(go);
  view::CameraManager::Instance().Reset();
  EXPECT_NE(report.find("\nRT大小 = 640 x 360 SampleRate:" + rate + "\n "), std::string::npos) << report;
  EXPECT_EQ(report.find("无RT"), std::string::npos) << report;
}

// The report's ratios go through the system's formatter ("{0:F2}"): the device's own ratio and
// the rendering ratio the settings gave it, each with two decimals.
TEST_F(ConsoleCommandTest, TheResolutionReportGivesTheDevicesRatiosWithTwoDecimals) {
  sdk::DeviceSDKHelper::Reset();
  // After the reset the device's own ratio is 1, and this setting changes only the rendering
  // ratio; two different values show that the report does not swap them.
  sdk::DeviceSDKHelper::SetResolution(0.75f);
  const std::string report = ConsoleCommand::ResolutionReport();
  sdk::DeviceSDKHelper::Reset();
  EXPECT_NE(report.find(" ratio:1.00cur:0.75\n"), std::string::npos) << report;
}

// A battle whose card state the test sets: slot = hero id, levels and conditions by id.
class GmTestBattle : public IGmBattle {
 public:
  bool HasWorld() override { return true; }
  void Win() override { journal.push_back("win"); }
  void Die() override { journal.push_back("die"); }
  void LevelUp() override { journal.push_back("levelup"); }
  // std::to_string(1.5f) gives "1.500000", and its first three characters make the entry "cd 1.5".
  void ClearCD(float cd) override { journal.push_back("cd " + std::to_string(cd).substr(0, 3)); }
  void SpecialCheat() override { journal.push_back("special"); }
  void EnableSkillModel(bool enable) override { journal.push_back(enable ? "models on" : "models off"); }
  // The first hero has id 0, which the skill picker has to skip.
  std::vector<Hero> Heroes() override { return {{0, "Nobody"}, {81, "Ann"}, {92, "Bob"}}; }
  std::vector<GmSkillBuild> SkillBuildsOf(std::int32_t heroId) override {
    std::vector<GmSkillBuild> out;
    for (const auto& b : builds)
      if (b.SlotID == heroId) out.push_back(b);
    return out;
  }
  std::optional<GmSkillBuild> SkillBuild(std::int32_t id) override {
    for (const auto& b : builds)
      if (b.ID == id) return b;
    return std::nullopt;
  }
  // Build 7 has no name, so its caption must rely on the id.
  std::string SkillName(std::int32_t id) override { return id == 7 ? "" : "S" + std::to_string(id); }
  bool IsObsolete(std::int32_t id) override { return id == obsolete; }
  std::int32_t GetSlotIndex(std::int32_t heroId) override { return heroId; }
  std::int32_t GetSlotUpCount(std::int32_t slot) override { return upCount; }
  // Indexing the map inserts 0 for an unknown id, which the rules read as a skill not yet held.
  std::int32_t GetSkillLevel(std::int32_t slot, std::int32_t id) override { return levels[id]; }
  bool CheckSlotFull(std::int32_t slot) override { return slotFull; }
  bool CheckCondition(std::int32_t slot, std::int32_t skillId, std::int32_t level) override { return levels[skillId] >= level; }
  // Any build with a non-zero Cond is therefore refused.
  bool CheckOtherCondition(std::int32_t slot, std::int32_t cond, std::int32_t value) override { return false; }
  void ApplyCard(const GmSkillCard& card) override { cards.push_back(card); }

  std::vector<GmSkillBuild> builds;
  std::vector<std::string> journal;
  std::vector<GmSkillCard> cards;
  std::map<std::int32_t, std::int32_t> levels;
  // No build in these tests has the id -1, so nothing is obsolete unless a case says so.
  std::int32_t obsolete = -1;
  // This count is both compared with a build's required hero level and copied into the last field
  // of each card.
  std::int32_t upCount = 3;
  bool slotFull = false;
};

TEST_F(ConsoleCommandTest, BattleCheatsActOnTheRunningBattleAndMostHideTheConsole) {
  GmTestBattle battle;
  GmServices::Get().battle = [&]() -> IGmBattle* { return &battle; };
  platform::SceneManager::Register("Battle");
  GmScene("Battle");
  console_->SetShowConsonle(true);
  // The level-up comes first because it is the cheat that leaves the console open.
  GmPass({{"一键升级", 0}});
  EXPECT_TRUE(console_->isShowConsonle());
  for (const char* caption : {"一键胜利", "一键死亡", "清除CD:1.5f", "特殊", "关闭技能模型"}) {
    // The previous cheat hid the console, and a hidden page would ignore the click.
    console_->SetShowConsonle(true);
    GmPass({{caption, 0}});
    EXPECT_FALSE(console_->isShowConsonle()) << caption;
  }
  // The journal also shows that each click reached the battle once and in order.
  EXPECT_EQ(battle.journal, (std::vector<std::string>{"levelup", "win", "die", "cd 1.5", "special", "models off"}));
}

TEST_F(ConsoleCommandTest, TheSkillPickerGrantsABuildByTheBattlesCardRules) {
  GmTestBattle battle;
  GmServices::Get().battle = [&]() -> IGmBattle* { return &battle; };
  auto build = [](std::int32_t id, std::int32_t hero) {
    GmSkillBuild b;
    b.ID = id;
    b.SlotID = hero;
    b.MaxLevel = 3;
    return b;
  };
  // Two heroes share three builds, all with maximum level 3.
  battle.builds = {build(1, 81), build(2, 92), build(7, 92)};
  platform::SceneManager::Register("Battle");
  GmScene("Battle");
  console_->SetShowConsonle(true);
  // This pass opens the picker and the next one draws its entries.
  GmPass({{"英雄技能选择", 0}});
  GmPass();
  EXPECT_TRUE(platform::GUI::Current().Shows("Ann-S1 (1)"));
  EXPECT_TRUE(platform::GUI::Current().Shows("Bob- (7)"));
  GmPass({{"Bob-S2 (2)", 0}});
  ASSERT_EQ(battle.cards.size(), 1u);
  // Build 2 is not held and the slot is not full, so it is added at level 1 of 3 for hero 92,
  // replacing nothing, with the slot's count of 3 at the end.
  EXPECT_EQ(battle.cards[0], (GmSkillCard{2, GmSkillCardSource::Add, 0, 1, 3, 92, 3}));

  // The rules in their order, each against a fresh build.
  struct Case {
    const char* name;
    std::function<void(GmSkillBuild&, GmTestBattle&)> setup;
    std::optional<GmSkillCard> card;  // none: nothing applied
    const char* error = "";           // the error line, when a rule is broken
  };
  const std::vector<Case> cases = {
      {"outside only", [](GmSkillBuild& b, GmTestBattle&) { b.OutsideOnly = 1; }, std::nullopt, "只能在外部使用"},
      {"obsolete", [](GmSkillBuild&, GmTestBattle& t) { t.obsolete = 5; }, std::nullopt, "该技能已被淘汰"},
      {"hero level", [](GmSkillBuild& b, GmTestBattle&) { b.HeroLevel = 4; }, std::nullopt, "英雄等级不足"},
      {"prerequisite",
       [](GmSkillBuild& b, GmTestBattle&) {
         b.Src2 = 9;
         b.Lv2 = 1;
       },
       std::nullopt, "前置技能条件不满足"},
      {"other condition", [](GmSkillBuild& b, GmTestBattle&) { b.Cond = 2; }, std::nullopt, "前置技能条件不满足"},
      {"replace",
       [](GmSkillBuild& b, GmTestBattle& t) {
         // The replaced skill is also the prerequisite: level 2 is held and 2 is required, so the
         // check passes and the replacement is reached.
         b.ReplaceID = 4;
         b.Src1 = 4;
         b.Lv1 = 2;
         t.levels[4] = 2;
       },
       GmSkillCard{5, GmSkillCardSource::ReplaceUp, 4, 1, 3, 81, 3}},
      {"full slot", [](GmSkillBuild&, GmTestBattle& t) { t.slotFull = true; }, std::nullopt},
      {"level up", [](GmSkillBuild&, GmTestBattle& t) { t.levels[5] = 2; },
       GmSkillCard{5, GmSkillCardSource::LvUp, 5, 3, 3, 81, 3}},
      {"at max level", [](GmSkillBuild&, GmTestBattle& t) { t.levels[5] = 3; }, std::nullopt},
  };
  for (const Case& c : cases) {
    // A new battle for each case keeps levels, flags and applied cards from carrying over.
    GmTestBattle t;
    GmSkillBuild b = build(5, 81);
    // The setup has to run before the build is stored, because the battle's list takes a copy of
    // it.
    c.setup(b, t);
    t.builds = {b};
    core::LogCapture log;
    ConsoleCommand::GrantSkillBuild(t, 5);
    // Exactly one error is expected for a broken rule, which shows that checking stops at the
    // first. An empty error text stands for none: the full slot and the maximum level are refused
    // silently.
    EXPECT_EQ(log.Count(platform::LogType::Error), *c.error ? 1u : 0u) << c.name;
    if (*c.error) {
      EXPECT_TRUE(log.Contains(platform::LogType::Error, c.error)) << c.name;
    }
    if (c.card) {
      ASSERT_EQ(t.cards.size(), 1u) << c.name;
      EXPECT_EQ(t.cards[0], *c.card) << c.name;
    } else {
      EXPECT_TRUE(t.cards.empty()) << c.name;
    }
  }
}

}  // namespace
}  // namespace game
