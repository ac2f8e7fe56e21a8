#include "game/QuestWiring.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "config/AchievementAwardTable.h"
#include "config/QuestTable.h"
#include "config/TableServices.h"
#include "config/testing/PackedTables.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "modes/ModeServices.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/RegionQuestData.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/QuestItem.h"
#include "quest/ui/QuestTopBar.h"
#include "quest/ui/TempleAchieveDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

// Through the real start-up: the quest nodes are on the game agent and the lower libraries'
// quest slots answer from them.
TEST(QuestWiringTest, TheQuestSlotsReadTheQuestNodes) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(DialogRegistry::Has("QuestCompleteTip"));
  EXPECT_TRUE(DialogRegistry::Has("RelicCompleteTip"));

  pbproto::QuestNotify push;
  push.isInit = true;
  pbproto::QuestInfo info;
  info.QuestID = 1001;
  info.State = pbproto::QuestStateType::QuestStateComplete;
  info.Progress = 1;
  push.infoList.push_back(info);
  agent->Get<quest::QuestData>().OnQuestNotify(push);
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[QuestData] OnQuestNotify 1"));
  EXPECT_TRUE(home::HomeServices::Get().panels.questsChanged());
  const pbproto::QuestInfo* held = config::TableServices::Get().questInfo(1001);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Progress, 1);
  EXPECT_EQ(modes::ModeServices::Get().questState(1001), 3);
  EXPECT_EQ(widget::SharedCellServices::QuestState(1001), 1);
  EXPECT_EQ(modes::ModeServices::Get().questState(4242), 0);
  EXPECT_FALSE(modes::ModeServices::Get().templeAchievementComplete());

  EXPECT_EQ(home::HomeServices::Get().welfare.day7QuestExpireTime(), std::nullopt);
  EXPECT_EQ(item::RedDotSources::Get().day7Quest(), std::nullopt);
  pbproto::SevenDayNotify goal;
  goal.day = 3;
  goal.point = 40;
  goal.ExpireTime = 1900000000;
  agent->Get<quest::Day7QuestData>().OnQuestNotify(goal);
  EXPECT_EQ(home::HomeServices::Get().welfare.day7QuestExpireTime(), std::optional<std::int64_t>(1900000000));
  EXPECT_TRUE(home::HomeServices::Get().welfare.day7QuestChanged());
  const auto record = item::RedDotSources::Get().day7Quest();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->day, 3);
  EXPECT_EQ(record->point, 40);
  // The seven-day red dot's questions: the table of the start-up has no seven-day days.
  EXPECT_FALSE(item::RedDotSources::Get().day7QuestHaveAward(3, 2));
  EXPECT_FALSE(item::RedDotSources::Get().day7QuestGiftRedTime(1));
  bed.Player().Step(0.02);
  EXPECT_FALSE(home::HomeServices::Get().panels.questsChanged());

  // The main screen's platform entries ask the quest helper about their quest sub type (the side
  // bar's quests 61 and 62, sub type 6).
  player::LoadCsvText(config::QuestTable::Instance(),
                      "ID,Type,SubType\nint32,QuestType,QuestSubType\na,b,c\n,,\n61,0,6\n62,0,6\n");
  const home::HomeServices::Panels& panels = home::HomeServices::Get().panels;
  ASSERT_TRUE(panels.questsAllAwarded && panels.questsNoneFinished && panels.questsHaveReward);
  constexpr std::int32_t kSideBar = 6;
  using State = pbproto::QuestStateType;
  struct Case {
    State first, second;
    bool allAwarded, noneFinished, haveReward;
  };
  for (const Case& c : std::vector<Case>{{State::QuestStateNone, State::QuestStateNone, false, true, false},
                                         {State::QuestStateComplete, State::QuestStateAward, false, false, true},
                                         {State::QuestStateAward, State::QuestStateAward, true, false, false}}) {
    pbproto::QuestNotify push;
    push.isInit = true;
    for (const auto& [id, state] : {std::pair{61, c.first}, std::pair{62, c.second}}) {
      pbproto::QuestInfo info;
      info.QuestID = id;
      info.State = state;
      push.infoList.push_back(info);
    }
    agent->Get<quest::QuestData>().OnQuestNotify(push);
    EXPECT_EQ(panels.questsAllAwarded(kSideBar), c.allAwarded) << static_cast<int>(c.first);
    EXPECT_EQ(panels.questsNoneFinished(kSideBar), c.noneFinished) << static_cast<int>(c.first);
    EXPECT_EQ(panels.questsHaveReward(kSideBar), c.haveReward) << static_cast<int>(c.first);
  }
  EXPECT_TRUE(panels.questsAllAwarded(12)) << "no quest of the shortcut's sub type: nothing left to claim";
  EXPECT_TRUE(panels.questsNoneFinished(12));
  config::QuestTable::Instance().Unload();
}

// Through the real start-up: an update that makes a quest claimable reaches the completion banner
// through the banner's presenter, not from inside the push.
TEST(QuestWiringTest, AClaimableQuestStartsTheCompletionBanner) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  config::PackedTables packed;  // the sample quest table: 1001 is a quest of no special type
  packed.Load(typeid(config::QuestTable));
  pbproto::QuestNotify push;
  pbproto::QuestInfo info;
  info.QuestID = 1001;
  info.State = pbproto::QuestStateType::QuestStateComplete;
  push.infoList.push_back(info);
  agent->Get<quest::QuestData>().OnQuestNotify(push);
  EXPECT_EQ(agent->Get<quest::QuestData>().BannerQuestIds, std::vector<std::int32_t>{1001});
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("QuestCompleteTip"));  // not from the push
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("QuestCompleteTip"); }));
  EXPECT_TRUE(agent->Get<quest::QuestData>().BannerQuestIds.empty());
}

// The quest screens' rows are built as their cell classes by the real start-up alone: a package
// item without its class builds a plain component and the screen's renderer draws nothing.
TEST(QuestWiringTest, TheStartUpRegistersTheQuestScreensCells) {
  BootTestBed bed;
  struct Case {
    const char* url;
    bool (*is)(platform::GObject*);
  };
  const Case cases[] = {
      {QuestCellUrls::questItem, [](platform::GObject* o) { return dynamic_cast<quest::QuestItem*>(o) != nullptr; }},
      {QuestCellUrls::commonQuestItem, [](platform::GObject* o) { return dynamic_cast<quest::CommonQuestItem*>(o) != nullptr; }},
      {QuestCellUrls::questTopItem, [](platform::GObject* o) { return dynamic_cast<quest::QuestTopItem*>(o) != nullptr; }},
      {QuestCellUrls::achievementTopBar,
       [](platform::GObject* o) { return dynamic_cast<quest::AchievementTopBar*>(o) != nullptr; }},
      {QuestCellUrls::topBarItem, [](platform::GObject* o) { return dynamic_cast<quest::TopBarItem*>(o) != nullptr; }},
      {QuestCellUrls::templeAchieveItem,
       [](platform::GObject* o) { return dynamic_cast<quest::TempleAchieveItem*>(o) != nullptr; }},
  };
  for (const Case& c : cases) {
    const platform::UIObjectFactory::Creator creator = platform::UIObjectFactory::GetPackageItemExtension(c.url);
    ASSERT_TRUE(creator) << c.url;
    const auto cell = creator();
    EXPECT_TRUE(c.is(cell.get())) << c.url;
  }
  // The temple hub's achievement button opens a class of its own.
  EXPECT_TRUE(DialogRegistry::Has("TempleAchieveDialog"));
}

// The sample quest screen as the player meets it: each liveness tab has its bar with chest
// cells, the sample table has the chests of a daily bar (a single chest is not shown) and the
// achievement tab its level bar over sample levels.
TEST(QuestWiringTest, TheSampleQuestScreenHasItsLivenessChestsAndAchievementBar) {
  BootTestBed bed;
  for (const char* name : {"Quest", "QuestUiScreens"}) {
    platform::UIPackage::RemovePackage(name);
    ASSERT_NE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"), nullptr) << name;
  }
  auto screen = platform::UIPackage::CreateObject("QuestUiScreens", "QuestDialog");
  platform::GComponent* widget =
      screen && screen->AsCom() ? dynamic_cast<platform::GComponent*>(screen->AsCom()->GetChild("widget")) : nullptr;
  ASSERT_NE(widget, nullptr);
  for (const char* tab : {"daily", "weekly"}) {
    auto* panel = dynamic_cast<platform::GComponent*>(widget->GetChild(tab));
    auto* bar = panel ? dynamic_cast<platform::GComponent*>(panel->GetChild("bar")) : nullptr;
    ASSERT_NE(bar, nullptr) << tab;
    EXPECT_NE(bar->GetChild("numText"), nullptr) << tab;
    auto* chests = dynamic_cast<platform::GList*>(bar->GetChild("list"));
    ASSERT_NE(chests, nullptr) << tab;
    chests->SetNumItems(1);
    EXPECT_NE(dynamic_cast<quest::QuestTopItem*>(chests->GetChildAt(0)), nullptr) << tab;
  }
  auto* achievement = dynamic_cast<platform::GComponent*>(widget->GetChild("achievement"));
  ASSERT_NE(achievement, nullptr);
  EXPECT_NE(dynamic_cast<quest::AchievementTopBar*>(achievement->GetChild("bar")), nullptr);
  screen.reset();
  platform::UIPackage::RemovePackage("QuestUiScreens");
  platform::UIPackage::RemovePackage("Quest");

  config::PackedTables packed;
  packed.Load(typeid(config::QuestTable));
  packed.Load(typeid(config::AchievementAwardTable));
  EXPECT_GE(config::QuestTable::Instance().GetListByType(pbproto::QuestType::QuestDailyLiveness).size(), 2u);
  EXPECT_GE(config::AchievementAwardTable::Instance().Count(), 2);
}

}  // namespace
}  // namespace game
