/*
 * Checks the clan boss parts of the snake battle's bar inside a real battle dialog: the award
 * preview behind the box button and the boss name of the season. The awards come from a small
 * in-memory table, while the season names go into the global season table, which is unloaded at
 * the end.
 */
#include "battleui/ClanBossAwardPreview.h"

#include <gtest/gtest.h>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleWidgets.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/ClanBossAwardTable.h"
#include "config/ClanBossSeasonTable.h"
#include "config/testing/CsvPacked.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace battle {
namespace {

TEST(ClanBossAwardPreviewTest, TheBoxShowsTheTargetAwardOnlyWhileItsPreviewIsOpen) {
  BattleScreensBed bed;
  bed.LogIn();
  auto h = bed.World(pbproto::BattleType::BattleSnake, 7001);
  auto dialog = bed.OpenBattleDialog(*h.world);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_bossBarSnake, nullptr);
  BossBarSnake& bar = *dialog->_bossBarSnake;
  ASSERT_NE(bar._awardPreview, nullptr);
  ASSERT_NE(bar._btnBox, nullptr);
  UnitClanBossAwardPreview& preview = *bar._awardPreview;
  EXPECT_FALSE(preview.Visible());

  // Award is a flat list of item and count pairs: "5,10,7,2" means 10 of item 5 and 2 of item 7,
  // and "6,1" a single item.
  auto steps =
      config::CsvPacked<config::ClanBossAwardTable>("ID,SeasonId,Value,Award\n\n\n\n1,4,1500,\"5,10,7,2\"\n2,4,9000,\"6,1\"\n");
  const config::ClanBossAward* first = steps->GetAward(4, 1);
  const config::ClanBossAward* second = steps->GetAward(4, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // RefreshBox does nothing while the preview is hidden, so the award has to be handed over again
  // after the box is opened.
  bar.RefreshBox(first);  // closed: nothing shown
  EXPECT_TRUE(preview._items.empty());

  BattleScreensBed::Tap(bar._btnBox);
  EXPECT_TRUE(preview.Visible());
  bar.RefreshBox(first);
  ASSERT_EQ(preview._list->NumItems(), 2);
  // The second cell shows the second pair, item 7 with count 2.
  auto* cell = BattleScreensBed::CellOf(preview._list->GetItemAt(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->id, 7);
  EXPECT_EQ(cell->num, 2);
  EXPECT_EQ(preview._value->Text(), "1500");

  BattleScreensBed::Tap(bar._btnBox);
  EXPECT_FALSE(preview.Visible());
  bar.RefreshBox(second);  // closed again: the last award stays
  // The second award holds one item, so a count still at 2 shows that it was not taken over.
  EXPECT_EQ(preview._list->NumItems(), 2);
  // The world belongs to this test's harness, so the dialog drops it before both go out of scope.
  dialog->SetWorld(nullptr);
}

// The battle screen names the season's clan boss on the snake bar; a season without its row shows none.
TEST(ClanBossAwardPreviewTest, TheSnakeBarNamesTheSeasonsClanBoss) {
  BattleScreensBed bed;
  bed.LogIn();
  const std::string csv = "ID,Name\n\n\n\n4,Serpent King\n";
  config::ClanBossSeasonTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  // Season 4 has a row and season 9 has none, so the second pass expects an empty name.
  for (const auto& [season, shown] : {std::pair<std::int32_t, const char*>{4, "Serpent King"}, {9, ""}}) {
    SCOPED_TRACE(season);
    auto h = bed.World(pbproto::BattleType::BattleSnake, 7001);
    ClanBossInfo info;
    info.season = season;
    // The build data carries the season and is in the world before the dialog opens and names the
    // boss.
    h.world->clanBossBuildData = std::make_shared<ClanBossBuildData>(*h.world, info);
    auto dialog = bed.OpenBattleDialog(*h.world);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->_bossBarSnake && dialog->_bossBarSnake->name);
    EXPECT_EQ(dialog->_bossBarSnake->name->Text(), shown);
    dialog->SetWorld(nullptr);
    dialog->Close();
    // Lets the closing finish before the next pass opens the same dialog with a new world.
    bed.Step(2);
  }
  config::ClanBossSeasonTable::Instance().Unload();
}

}  // namespace
}  // namespace battle
