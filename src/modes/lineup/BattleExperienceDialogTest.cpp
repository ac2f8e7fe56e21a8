// The battle experience screen over its package: the typed speed, seed, lists and map id
// become the locally built start data, the roster offers only heroes above three initial stars,
// and the hero editor edits the seated hero's own record.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameAgent.h"
#include "data/params/BattleModes.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;

// The dialog writes its typed speed into the static BattleSpeedList, which outlives a test, so the
// fixture keeps a copy in SetUp and puts it back in TearDown.
class BattleExperienceDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 101 and 102 start at four and five stars; 103 at three.
    HT::LoadHeroes("101,1,0,4,6,1,,A,,,\n102,2,0,5,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n");
    saved_ = config::ClientParameterTable::BattleSpeedList;
    config::ClientParameterTable::BattleSpeedList = {1, 2, 3};
    bed_.LogIn();
    // The scene switch is replaced by a counter, so a test can tell a started battle from a
    // refused one without loading a scene.
    ModeServices::Get().enterBattleScene = [this] { ++switches_; };
    dialog_ = bed_.Open<BattleExperienceDialog>();
  }
  void TearDown() override { config::ClientParameterTable::BattleSpeedList = saved_; }
  // The position in WrapInfos is also the list index that TapItem takes; -1 means the roster does
  // not offer the hero.
  int IndexOf(const std::string& uid) const {
    for (std::size_t i = 0; i < dialog_->WrapInfos().size(); ++i)
      if (dialog_->WrapInfos()[i].UID() == uid) return static_cast<int>(i);
    return -1;
  }
  ModeScreensBed bed_;
  std::shared_ptr<BattleExperienceDialog> dialog_;
  std::vector<float> saved_;
  int switches_ = 0;
};

TEST_F(BattleExperienceDialogTest, TheTypedValuesBecomeTheLocalStartData) {
  ASSERT_NE(dialog_, nullptr);
  ASSERT_NE(dialog_->_fightBtn, nullptr);
  // With no map id typed the tap must stop at the tip: the counter stays at 0.
  ModeScreensBed::Tap(dialog_->_fightBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"地图id为空"}));
  EXPECT_EQ(switches_, 0);

  dialog_->_param1->Type("7001");
  struct Case {
    const char* typed;
    float speed;
  };
  // A typed speed ends up between 1 and 5 in the second slot of the list: 3 stays 3, 9 is cut to
  // 5, 0 is raised to 1, and a text that is no number counts as 1.
  for (const Case& c : {Case{"3", 3}, Case{"9", 5}, Case{"0", 1}, Case{"x", 1}}) {
    dialog_->_timeScale->Type(c.typed);
    ModeScreensBed::Tap(dialog_->_fightBtn);
    EXPECT_FLOAT_EQ(config::ClientParameterTable::BattleSpeedList[1], c.speed) << c.typed;
  }
  // These three inputs are untidy on purpose: blanks around the seed are ignored, the buff list is
  // split at comma, semicolon and bar with the unreadable "x" dropped, and an unreadable wall HP
  // ends as 1.
  dialog_->_Seed->Type(" 42 ");
  dialog_->_buffList->Type("11,x;12|13");
  dialog_->_wallHp->Type("abc");
  ModeScreensBed::Tap(dialog_->_fightBtn);
  const auto& init = bed_.Agent().Get<BattleData>().initData;
  ASSERT_NE(init, nullptr);
  ASSERT_NE(dialog_->_battleType, nullptr);
  EXPECT_EQ(dialog_->_battleType->Items(), BattleExperienceDialog::BattleTypeNames());
  EXPECT_EQ(dialog_->_battleType->SelectedIndex(), 1);  // opened on the second entry
  EXPECT_EQ(init->dropRandSeed, 42);
  EXPECT_EQ(init->buffList, (std::vector<std::int32_t>{11, 12, 13}));
  EXPECT_EQ(init->param1, 7001);
  // Nothing was typed for the second parameter, so it carries its default of -999.
  EXPECT_EQ(init->param2, -999);
  EXPECT_EQ(init->battleType, pbproto::BattleType::BattleSection);
  EXPECT_DOUBLE_EQ(init->playerHPMax, 1);
  EXPECT_TRUE(init->showDamageHUD);
  // Four speed cases and the tap after the lists make five starts; the first tap, refused for its
  // empty map id, adds none.
  EXPECT_EQ(switches_, 5);

  // The player picks another battle type from the drop-down.
  const auto& names = BattleExperienceDialog::BattleTypeNames();
  // The entry is looked up by name, so the test does not depend on the order of the names. The
  // check for end() must come before Pick, which would otherwise get an index past the last entry.
  const auto temple = std::find(names.begin(), names.end(), "BattleTemple");
  ASSERT_NE(temple, names.end());
  ASSERT_TRUE(dialog_->_battleType->Pick(static_cast<int>(temple - names.begin())));
  ModeScreensBed::Tap(dialog_->_fightBtn);
  ASSERT_NE(bed_.Agent().Get<BattleData>().initData, nullptr);
  EXPECT_EQ(bed_.Agent().Get<BattleData>().initData->battleType, pbproto::BattleType::BattleTemple);
}

TEST_F(BattleExperienceDialogTest, TheRosterAndTheEditorOfASeatedHero) {
  ASSERT_NE(dialog_, nullptr);
  EXPECT_EQ(IndexOf("103"), -1);
  ASSERT_GE(IndexOf("101"), 0);
  ModeScreensBed::TapItem(dialog_->_list, IndexOf("101"));
  // Seat ids count from 1 and 0 means not seated, while the cells of the area count from 0: seat 1
  // is Cell(0).
  ASSERT_EQ(dialog_->OperateData()->GetSeateID(std::string("101")), 1);
  bed_.Step(2);  // the seat area redraws in the next frame
  RoleLevel* cell = dialog_->Area().Cell(0);
  ASSERT_NE(cell, nullptr);
  ModeScreensBed::Tap(cell->soldiersClick);
  ASSERT_NE(dialog_->_heroinfo, nullptr);
  EXPECT_TRUE(dialog_->_heroinfo->Visible());
  EXPECT_EQ(dialog_->_heroinfo->_star->Text(), "");  // at its initial star
  dialog_->_heroinfo->_level->Type("30");
  ModeScreensBed::Tap(dialog_->_heroinfo->_addBtn);
  ASSERT_EQ(dialog_->_heroinfo->_list->NumChildren(), 1);
  auto* row = dialog_->_heroinfo->_list->GetChildAt(0)->AsCom();
  auto* type = dynamic_cast<platform::GComboBox*>(row->GetChild("n23"));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->Items(), EditorHeroInfoTip::GetSerializableFieldNames());
  EXPECT_EQ(type->Text(), "Attack");  // a new row starts on the first name
  const auto& attrNames = type->Items();
  // The drop-down shows names but the record stores a number: picking "HPMax" must arrive below as
  // attribute type 1.
  const auto hpMax = std::find(attrNames.begin(), attrNames.end(), "HPMax");
  ASSERT_NE(hpMax, attrNames.end());
  ASSERT_TRUE(type->Pick(static_cast<int>(hpMax - attrNames.begin())));
  dynamic_cast<platform::GTextInput*>(row->GetChild("value"))->Type("500");
  ModeScreensBed::Tap(dialog_->_heroinfo->_close);
  EXPECT_FALSE(dialog_->_heroinfo->Visible());
  // The record is read through the seat after the editor has closed, which shows that the edits
  // reached the hero in the team and not just the input fields.
  const auto seated = dialog_->OperateData()->GetHeroBySeatID(nullptr, 1);
  ASSERT_NE(seated, nullptr);
  EXPECT_EQ(seated->Level, 30);
  EXPECT_EQ(seated->Star, 4);  // the empty star field keeps the star
  ASSERT_EQ(seated->Attributes.size(), 1u);
  EXPECT_EQ(seated->Attributes[0].Type, 1);
  EXPECT_EQ(seated->Attributes[0].Value, 500);
  // A tap on the taken seat empties it again, so the hero's seat id falls from 1 back to 0.
  ModeScreensBed::TapSeat(dialog_->Area(), 1);
  EXPECT_EQ(dialog_->OperateData()->GetSeateID(std::string("101")), 0);
}

}  // namespace
}  // namespace modes
