#include "game/WallScreensWiring.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "commerce/MonthCardAwardItem.h"
#include "config/SkillTable.h"
#include "config/WallSkinTable.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "item/ItemServices.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupOperateData.h"
#include "net/messages/wall.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"

namespace game {
namespace {

// Through the real start-up: the wall screens open by their row names from the Wall package,
// their cells are built for the package items and the line-ups' selection is filled.
TEST(WallScreensWiringTest, TheWallScreensCellsAndTheLineUpSelectionAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name :
       {"WallSkillSelectDialog", "WallSkillDetailDialog", "WallSkillDialog", "ItemSelectDialog", "WallDetailDialog",
        "WallTotalAddDialog", "WallGradeUpSuccessTip", "WallTabWidget", "WallExtraGetDialog", "WallStarUpDialog",
        "WallStarActiveDialog", "WallSkinStarDialog", "WallSkinUpgradeDialog", "WallSkinGradeUpTip"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->Package, std::vector<std::string>{"Wall"});
  }
  EXPECT_TRUE(modes::ModeServices::Get().openWallSkillSelect);
  EXPECT_TRUE(item::ItemServices::Get().openTip);
  const auto& make = platform::UIObjectFactory::GetPackageItemExtension("ui://Wall/Unit_WallSkill");
  ASSERT_TRUE(make);
  EXPECT_NE(dynamic_cast<home::WallSkillItem*>(make().get()), nullptr);
  const auto& award = platform::UIObjectFactory::GetPackageItemExtension("ui://Wall/Unit_AwardItem");
  ASSERT_TRUE(award);
  EXPECT_NE(dynamic_cast<commerce::MonthCardAwardItem*>(award().get()), nullptr);
}

class LineUp : public modes::TempGroupOperateData, public modes::IWallSkillGroupOperateData {
 public:
  std::vector<std::int32_t> GetWallSkills() const override { return walls; }
  void SetWallSkill(std::int32_t index, std::int32_t wallId) override { walls[static_cast<std::size_t>(index)] = wallId; }
  std::vector<std::int32_t> walls{0, 8, 0};
};

// A line-up screen's wall slot opens the selection of the local server's player: its slot
// buttons show the line-up's walls, the candidates sit in the line-up's slots, and a get
// reaches the line-up, not the server.
TEST(WallScreensWiringTest, ALineUpOpensTheSelectionOnItsOwnWallSlots) {
  player::LoadCsvText(config::WallSkinTable::Instance(),
                      "ID,Quality,SkillID\nint32,int32,list<int32>\na,b,c\n,,\n7,5,\"70,71,72\"\n8,6,\"80\"\n");
  player::LoadCsvText(config::SkillTable::Instance(), "ID,Name\nint32,string\na,b\n,\n72,Shine\n80,Frost\n");
  home::WallScreenBed bed;
  ASSERT_TRUE(bed.LogIn());
  WallScreensWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  auto lineUp = std::make_shared<LineUp>();
  std::vector<std::pair<std::int32_t, std::int32_t>> equipped;
  modes::ModeServices::Get().openWallSkillSelect(
      2, {{7, 1}}, false, [](std::int32_t) {},
      [&](std::int32_t wallId, std::int32_t slot) { equipped.emplace_back(wallId, slot); }, lineUp);
  std::shared_ptr<home::WallSkillSelectDialog> dialog;
  ASSERT_TRUE(bed.StepUntil([&] {
    dialog = ui::UIHelper::GetDialog<home::WallSkillSelectDialog>();
    return dialog && !dialog->_skillShowList.empty();
  }));
  EXPECT_EQ(dialog->_skill1->_skillId, 0);
  EXPECT_EQ(dialog->_skill2->_skillId, 80);  // the line-up's skin 8, not the player's skin 7
  ASSERT_EQ(dialog->_skillShowList.size(), 2u);
  EXPECT_EQ(dialog->_skillShowList[0].WallId, 8);
  EXPECT_EQ(dialog->_skillShowList[0].Index, 2);
  EXPECT_EQ(dialog->_skillShowList[1].Index, 0);  // skin 7 is in the player's slot 2, in none of the line-up's
  auto* used = dynamic_cast<home::WallSkillItem*>(dialog->_list->GetItemAt(1));
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->_state->SelectedIndex(), 2);  // skin 7 is another line-up's
  dynamic_cast<home::WallSkillItem*>(dialog->_list->GetItemAt(0))->_btnGet->FireClick();
  EXPECT_EQ(equipped, (std::vector<std::pair<std::int32_t, std::int32_t>>{{8, 2}}));
  bed.State().Loop().StepFrames(3);
  EXPECT_TRUE(bed.State().Sent<pbproto::WallRequest>("WallRequest").empty());
  config::WallSkinTable::Instance().Unload();
  config::SkillTable::Instance().Unload();
}

// The item tip of a wall skin item opens the skin detail through the wiring.
TEST(WallScreensWiringTest, AWallSkinItemsTipIsTheSkinDetail) {
  player::LoadCsvText(config::WallSkinTable::Instance(), "ID,Name\nint32,string\na,b\n,\n7,Gold\n");
  home::WallScreenBed bed;
  ASSERT_TRUE(bed.LogIn());
  const item::ItemServices saved = item::ItemServices::Get();
  item::ItemServices::Get().openTip = nullptr;
  WallScreensWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  item::ItemServices::Get().openTip(item::ItemTipKind::WallSkin, 7);
  std::shared_ptr<home::WallDetailDialog> detail;
  ASSERT_TRUE(bed.StepUntil([&] {
    detail = ui::UIHelper::GetDialog<home::WallDetailDialog>();
    return detail && detail->_wallId == 7;
  }));
  EXPECT_EQ(detail->_name->Text(), "Gold");
  item::ItemServices::Get() = saved;
  config::WallSkinTable::Instance().Unload();
}

}  // namespace
}  // namespace game
