/*
 * Tests the home screen widget and the merged server dialog against a test bed with a small level
 * table. The experience and season share tests call the static functions with plain values; the
 * other two log in, build a UI package in code and step the bed's loop until the shown texts can
 * be read. The level table is a process-wide instance, loaded in SetUp and unloaded in TearDown.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "config/LevelTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/DecorationData.h"
#include "social/profile/PlayerServerDetailDialog.h"
#include "social/profile/PlayerWidget.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social {
namespace {

// For a list, `url` names the component its rows are made from; other parts here leave it empty.
platform::ObjectDesc WidgetPart(std::string name, std::string type, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  return d;
}

// Levels 1 to 3 need 0, 100 and 300 experience; there is no level 4.
class PlayerWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four header lines come before the data, so the first level is the line "1,0".
    player::LoadCsvText(config::LevelTable::Instance(), "ID,Exp\nint32,int32\na,b\n,\n1,0\n2,100\n3,300\n");
    player::PlayerTestBed::LoadTexts("ServerName,S{0}\nSeasonForceFormat,{0} + {1}\n");
  }
  void TearDown() override { config::LevelTable::Instance().Unload(); }

  player::PlayerTestBed bed_;
};

// A level's span runs from its own threshold to the next one. Level 2 covers 100 to 300, so 200 is
// half of it; level 1 covers 0 to 100, so 25 is a quarter.
TEST_F(PlayerWidgetTest, TheExperienceBarIsTheShareOfTheLevelsSpan) {
  struct Case {
    std::int32_t level, exp;
    double expected;
  };
  const Case cases[] = {
      {2, 100, 0.0},                                        // exactly the level's threshold
      {2, 200, 0.5},                                        //
      {1, 25, 0.25},                                        //
      {3, 350, 0.0},                                        // the top level: no next row
      {2, 50, 0.0},                                         // below the level's threshold
      {9, 10, 0.0},                                         // no rows at all
      {std::numeric_limits<std::int32_t>::max(), 10, 0.0},  // no level above the int's end
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(PlayerWidget::ExpProgress(c.level, c.exp), c.expected) << c.level << "/" << c.exp;
  }
}

// The component has no head part, so `_avatar` stays null and Refresh has to pass over it.
TEST_F(PlayerWidgetTest, TheWidgetShowsTheProfileAndFollowsItsChanges) {
  bed_.Agent().Get<DecorationData>();
  bed_.LogIn("t-ann");
  auto pkg = platform::UIPackage::AddPackage("Home");
  platform::ObjectDesc desc;
  desc.controllers.push_back({"redDot", {"0", "1"}});
  desc.children = {WidgetPart("name", "text"), WidgetPart("level", "text"), WidgetPart("force", "text"),
                   WidgetPart("force2", "text"), WidgetPart("bar", "progress")};
  pkg->AddComponentDesc("PlayerWidget", desc);
  auto object = platform::UIPackage::CreateObject("Home", "PlayerWidget");
  // The wrapper is given a raw pointer, so `object` stays in scope for as long as the widget is
  // used.
  auto widget = ui::UIObjectWrap<platform::GComponent>::Create<PlayerWidget>(object.get());
  ASSERT_NE(widget->_name, nullptr);
  // Forced, so that the first fill does not depend on a change being marked at this moment.
  widget->Refresh(true);
  const auto& me = bed_.Agent().Get<player::PlayerData>().info;
  EXPECT_EQ(widget->_name->Text(), me.playerName);
  EXPECT_EQ(widget->_level->Text(), std::to_string(me.level));
  EXPECT_EQ(widget->_force->Text(), player::UITextHelper::GetFight(me.force));
  ASSERT_NE(widget->_bar, nullptr);
  EXPECT_DOUBLE_EQ(widget->_bar->Max(), 1.0);
  // A later profile push is followed in its frame.
  bed_.WatchFrames([&] { widget->Update(); });
  bed_.Send("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann Two", "seasonID": 1}})");
  // The new name can only come from the push, so seeing it proves that an unforced Update picked
  // the change up.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return widget->_name->Text() == "Ann Two"; }));
  // The watcher holds the local `widget` by reference and has to stop before the test returns.
  bed_.StopWatching();
}

// Equal forces leave a share of 0 and give no text; 5000 against 4000 leaves 1000, shown after the
// 4000 as "{0} + {1}".
TEST_F(PlayerWidgetTest, TheSeasonShareReadsOnlyWhenThereIsOne) {
  pbproto::PlayerInfo info;
  info.force = 5000;
  info.SetForceNoSeason(5000);
  EXPECT_EQ(PlayerWidget::GetSeasonForceStr(info), "");
  info.SetForceNoSeason(4000);
  EXPECT_EQ(PlayerWidget::GetSeasonForceStr(info),
            player::UITextHelper::GetFight(std::int64_t{4000}) + " + " + player::UITextHelper::GetFight(std::int64_t{1000}));
}

// The server's forces at the ends of their field: the season's share is held at the ends of the
// range instead of overflowing.
TEST_F(PlayerWidgetTest, TheSeasonShareOfForcesAtTheEndsIsHeld) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  auto fight = [](std::int64_t v) { return player::UITextHelper::GetFight(v); };
  struct Case {
    std::int64_t force, noSeason;
    std::string expected;
  };
  // The first number is the server's non-season force as it stands, and only the difference is
  // held. The maximum minus -1 would be one too high and stays at the maximum. The minimum minus 1
  // stays at the minimum, which is below 1 and so gives the empty text, as does the 0 of two equal
  // forces.
  const Case cases[] = {
      {kMax, -1, fight(-1) + " + " + fight(kMax)},  // past the top: held there
      {kMax, kMin, fight(kMin) + " + " + fight(kMax)},
      {kMin, 1, ""},  // past the bottom: no season share
      {kMin, kMax, ""},
      {kMax, kMax, ""},
  };
  for (const Case& c : cases) {
    pbproto::PlayerInfo info;
    info.force = c.force;
    info.SetForceNoSeason(c.noSeason);
    EXPECT_EQ(PlayerWidget::GetSeasonForceStr(info), c.expected) << c.force << " " << c.noSeason;
  }
}

// The server detail of a merged server: one row per range.
TEST_F(PlayerWidgetTest, TheServerDetailListsOneRowPerMergedRange) {
  bed_.LogIn("t-ann");
  auto pkg = platform::UIPackage::AddPackage("ServerDetail");
  platform::ObjectDesc row;
  row.children = {WidgetPart("containServer", "text")};
  pkg->AddComponentDesc("Row", row);
  platform::ObjectDesc dialog;
  platform::ObjectDesc content = WidgetPart("widget", "component");
  // The row's text and the two parts of the content carry the names that the dialog looks up;
  // another name would leave the text unset.
  content.children = {WidgetPart("mainServer", "text"), WidgetPart("list", "list", "ui://ServerDetail/Row")};
  dialog.children = {content};
  pkg->AddComponentDesc("PlayerServerDetailDialog", dialog);
  // The row's key has to be the name that the dialog is opened by.
  ui::UITemplateRow& r = bed_.Rows()["PlayerServerDetailDialog"];
  r.Name = "PlayerServerDetailDialog";
  r.Package = {"ServerDetail"};
  r.Component = "PlayerServerDetailDialog";
  r.Layer = ui::DialogLayer::Popop;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<PlayerServerDetailDialog>("PlayerServerDetailDialog")});

  pbproto::RegionInfo region;
  region.mergeID = 3;
  pbproto::RegionIdRange a;
  a.startRegionId = 1;
  a.endRegionId = 5;
  pbproto::RegionIdRange b;
  b.startRegionId = 8;
  b.endRegionId = 9;
  region.range = {a, b};
  // The task ends only after the record has been assigned, so the name and the row count can be
  // read as soon as it completes.
  auto task = PlayerHelper::OpenPlayerServerDetialDialog(region);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto shown = ui::UIHelper::GetDialog<PlayerServerDetailDialog>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->_mainServer->Text(), "S3");
  ASSERT_EQ(shown->_list->NumItems(), 2);
  auto text = [&](int i) {
    return dynamic_cast<platform::GTextField*>(shown->_list->GetItemAt(i)->AsCom()->GetChild("containServer"))->Text();
  };
  // The start is a bare number and only the end uses "ServerName", hence "1-S5" and not "S1-S5".
  EXPECT_EQ(text(0), "1-S5");
  EXPECT_EQ(text(1), "8-S9");
}

}  // namespace
}  // namespace social
