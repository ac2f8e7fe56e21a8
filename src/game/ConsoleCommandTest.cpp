#include "game/ConsoleCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BootConfig.h"
#include "core/ConsoleManager.h"
#include "core/GameAgent.h"
#include "game/ConsoleSetup.h"
#include "game/GmServices.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/SceneManager.h"
#include "platform/imgui/GUI.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace game {
namespace {

class GmTestDialog : public ui::UIDialog {};

// The GM page against the local game server: the console of a Dev build, the
// session's agent, the main connection open to the server as player t-ann.
class ConsoleCommandTest : public ::testing::Test {
 protected:
  ConsoleCommandTest() {
    auto config = std::make_shared<core::BootConfig>();
    config->CodeName = core::GameCodeName::Dev;
    core::BootConfig::instance = config;
    GmServices::Reset();
    platform::GUI::Reset();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    ui::UIHelper::Reset();
    *ConsoleSetup::commandPage() = ConsoleCommand{};
    platform::SceneManager::Register("Boot");
    platform::SceneManager::Register("Home");
    console_ = &core::ConsoleManager::Create();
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
  }

  void GmScene(const char* name) {
    platform::SceneManager::LoadScene(name);
    bed_.Loop().StepFrames(1);
  }
  void GmConnect() {
    auto open = net::NetProtoBridge::ConnectAsync(bed_.Agent().Get<net::NetClientNode>().mainConn,
                                                  bed_.Game().Address("t-ann"));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted(); }));
    ASSERT_TRUE(open.Result());
  }
  // One drawing pass with the given clicks (caption, occurrence).
  void GmPass(std::vector<std::pair<std::string, int>> clicks = {}) {
    for (auto& [caption, n] : clicks) platform::GUI::Current().Click(caption, n);
    bed_.Loop().StepFrames(1);
  }
  // The command lines the server has received, in order.
  std::vector<std::string> GmSent() {
    bed_.Loop().Settle();
    std::vector<std::string> out;
    for (const devserver::ReceivedFrame* f : bed_.Game().ReceivedOf("GmCommandRequest")) {
      const auto& b = f->bytes;
      if (b.size() < 10 || b[8] != 0x0A) {
        out.push_back("<unreadable>");
        continue;
      }
      out.emplace_back(b.begin() + 10, b.begin() + 10 + b[9]);
    }
    return out;
  }
  void GmOpenGroupDialog() {
    static const ui::UITemplateRow row = [] {
      ui::UITemplateRow r;
      r.Name = "GroupDialog";
      r.Package = {"BootLogin"};
      r.Component = "LoginDialog";
      r.Layer = ui::DialogLayer::Root;
      return r;
    }();
    ui::UITemplateSource::SetLookup([](std::string_view n) { return n == row.Name ? &row : nullptr; });
    ui::UIStartupParams params;
    params.packageIndex = "testdata/ui/client_fui.json";
    auto init = ui::UIHelper::Init(params, {ui::MakeDialogType<GmTestDialog>("GroupDialog")});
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
  EXPECT_EQ(platform::GUI::Current().Buttons(),
            (std::vector<std::string>{"发送", "切换本地", "切换开发", "本地账号", "ShowHeroBattleTestOn", "打印分辨率"}));

  GmScene("Home");
  GmPass();
  const auto home = platform::GUI::Current().Buttons();
  for (const char* caption : {"AllHeros", "AllHerosMaxStar", "返回登陆界面", "网络日志:False", "清除缓存", "货币:",
                              "加100", "加1000W", "关卡:101", "前往关卡", "背景:BG107", "设定背景", "本地账号", "隐藏引导",
                              "进入测试卡牌战斗场景", "GM指令", "ShowHeroBattleTestOn", "打印分辨率"})
    EXPECT_NE(std::find(home.begin(), home.end(), caption), home.end()) << caption;
  for (const char* caption : {"切换本地", "下阵"})
    EXPECT_EQ(std::find(home.begin(), home.end(), caption), home.end()) << caption;
}

TEST_F(ConsoleCommandTest, LinesGoOutAsWrittenOnlyWhileTheConsoleIsOpenAndConnected) {
  GmScene("Home");
  console_->SetShowConsonle(true);
  GmPass({{"加1W", 0}});  // no main connection yet: dropped
  GmConnect();
  GmOpenGroupDialog();
  GmPass({{"下阵", 0}});
  GmPass({{"加100", 0}});
  platform::GUI::Current().Type(0, "section 7");
  GmPass({{"发送", 0}});
  console_->SetShowConsonle(false);
  platform::GUI::Current().Click("发送");
  GmPass();
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"herorest 5", "item 2 100", "section 7"}));
}

TEST_F(ConsoleCommandTest, TheCommandListSendsTheKeyWithOrWithoutItsParameter) {
  GmScene("Home");
  GmConnect();
  console_->SetShowConsonle(true);
  GmPass({{"GM指令", 0}});
  GmPass();
  ASSERT_TRUE(platform::GUI::Current().Shows("徒弟体力增加 (addse slot)"));
  // The main window has one text field; the list's fields follow in its order.
  platform::GUI::Current().Type(1 + 12, "3");
  GmPass({{"执行", 12}});
  EXPECT_EQ(platform::GUI::Current().systemCopyBuffer, "addse slot 3");
  platform::GUI::Current().Type(1 + 12, "");
  GmPass({{"执行", 12}});
  GmPass({{"执行", 0}});
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"addse slot 3", "addse slot", "item"}));
}

TEST_F(ConsoleCommandTest, ACombatLineFirstAsksToShowTheCombatThenGoesOut) {
  GmScene("Boot");
  GmConnect();
  std::vector<std::string> events;
  GmServices::Get().commandTestCombat = [&] { events.push_back("combat callback"); };
  console_->SetShowConsonle(true);
  platform::GUI::Current().Type(0, "combat 3");
  GmPass({{"发送", 0}});
  platform::GUI::Current().Type(0, "notcombat");
  GmPass({{"发送", 0}});
  EXPECT_EQ(events, (std::vector<std::string>{"combat callback"}));
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"combat 3", "notcombat"}));
}

TEST_F(ConsoleCommandTest, PickersHandTheirChoiceToTheCommandsThatFollow) {
  GmScene("Home");
  GmConnect();
  GmServices::Get().sectionIds = [] { return std::vector<int>{101, 102, 205}; };
  GmServices::Get().itemName = [](int id) { return id == 99998 ? std::string("Gold") : "Item" + std::to_string(id); };
  GmServices::Get().commandItemIds = [] { return std::vector<int>{3, 4}; };
  console_->SetShowConsonle(true);
  GmPass({{"关卡:101", 0}});
  // The first "Close" is the console's tab; the sub-window's button is the second.
  GmPass({{"205", 0}, {"Close", 1}});
  GmPass({{"货币:Gold", 0}});  // 2 is not listed: the choice is the first entry
  GmPass({{"Item4", 0}, {"Close", 1}});
  GmPass({{"前往关卡", 0}, {"加100W", 0}});
  EXPECT_EQ(GmSent(), (std::vector<std::string>{"item 4 1000000", "section 205"}));  // row 4 before row 5
}

}  // namespace
}  // namespace game
