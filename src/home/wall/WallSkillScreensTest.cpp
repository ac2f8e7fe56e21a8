#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/CombatSkillTable.h"
#include "config/SkillPatchTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "core/testing/LogCapture.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "modes/lineup/GroupOperateData.h"
#include "net/messages/wall.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"

namespace home {
namespace wall_skill_screens_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

std::string Text(platform::GObject* cell, const char* child) {
  auto* com = cell ? cell->AsCom() : nullptr;
  auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
  return field ? field->Text() : "<none>";
}

// A line-up's three wall-skill slots, as a mode's team screen hands them over.
class LineUpWalls : public modes::TempGroupOperateData, public modes::IWallSkillGroupOperateData {
 public:
  std::vector<std::int32_t> GetWallSkills() const override { return walls; }
  void SetWallSkill(std::int32_t index, std::int32_t wallId) override { walls[static_cast<std::size_t>(index)] = wallId; }
  std::vector<std::int32_t> walls;
};

constexpr const char* kCombatHead =
    "ID,Name,Icon,Desc,LongDesc,SkillType,ShowTag\nint32,string,string,string,string,int32,int32\n"
    "a,b,c,d,e,f,g\n,,,,,,\n";
constexpr const char* kCombatRows = "9501,Blaze PvP,picon,pvp short,pvp long,1,0\n9502,Flare PvP,picon2,flare pvp,,0,0\n";

// The wall script (testdata/server/wall.json): skin 7 (star 4) in slot 2, skin 8 (star 0), skin
// 9 not active. Skins 3, 5 and 9 are of type 1, skin 7 of type 2; qualities 3, 4, 5, 6.
class WallSkillScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::WallSkinTable::Instance(),
                "ID,Name,Quality,Type,SkillID\nint32,string,int32,int32,list<int32>\na,b,c,d,e\n,,,,\n"
                "3,Stone,3,1,\"30\"\n5,Iron,4,1,\"50\"\n7,Gold,5,2,\"70,71,72\"\n8,Ice,6,2,\"80\"\n"
                "9,Fire,3,1,\"501,502,503\"\n");
    LoadCsvText(config::WallSkinStarTable::Instance(), "ID,Star\nint32,int32\na,b\n,\n");
    LoadCsvText(config::SkillTable::Instance(),
                "ID,Name,Icon,Desc,LongDesc\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n"
                "30,Rock,icon30,,rock text\n50,Nail,icon50,,nail text\n72,Shine,icon72,,shine text\n"
                "80,Frost,icon80,,frost text\n501,Blaze,icon501,blaze short,blaze long\n"
                "502,Flare,icon502,flare short,flare long\n503,Inferno,icon503,inferno short,inferno long\n");
    LoadCsvText(config::SkillShowTable::Instance(),
                "ID,SkillType,SkyType,Tag\nint32,int32,int32,int32\na,b,c,d\n,,,\n501,2,1,1\n");
    LoadCsvText(config::SkillPatchTable::Instance(), "ID,CombatID\nint32,int32\na,b\n,\n501,9501\n502,9502\n");
    LoadCsvText(config::CombatSkillTable::Instance(), std::string(kCombatHead) + kCombatRows);
    player::PlayerTestBed::LoadTexts(
        "LodeWallSkillTeamDesc,Team {0}\nSlgGateWallSkillEquip,Town gate\n"
        "SkillUnlockTitle,Star {0}\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::WallSkinTable::Instance(), &config::WallSkinStarTable::Instance(), &config::SkillTable::Instance(),
             &config::SkillShowTable::Instance(), &config::SkillPatchTable::Instance(), &config::CombatSkillTable::Instance()}) {
      t->Unload();
    }
  }

  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto dialog = bed_.Open<T>(name);
    EXPECT_NE(dialog, nullptr) << name;
    return dialog;
  }
  static WallSkillItem* Cell(WallSkillSelectDialog& d, int index) {
    return dynamic_cast<WallSkillItem*>(d._list->GetItemAt(index));
  }

  WallScreenBed bed_;
};

TEST_F(WallSkillScreensTest, TheCandidatesOutliveTheCallersListAndRedrawFromTheCopy) {
  auto dialog = Open<WallSkillSelectDialog>("WallSkillSelectDialog");
  ASSERT_TRUE(dialog && dialog->_list);
  {
    auto candidates = std::make_unique<std::vector<WallSkillWarp>>(std::vector<WallSkillWarp>{{30, 1, 3}, {50, 0, 5}});
    dialog->Assign(candidates.get(), 1, nullptr, false);
  }  // the caller's list is gone, as the upgrade screen's is when it redraws
  dialog->ClickRefreshIndex(2);
  ASSERT_EQ(dialog->_list->NumItems(), 2);
  EXPECT_EQ(dialog->_skillShowList[0].WallId, 5);
  EXPECT_EQ(dialog->_skillShowList[1].WallId, 3);
}

TEST_F(WallSkillScreensTest, CandidatesAreFilteredAndListedByWallIdHighestFirst) {
  auto dialog = Open<WallSkillSelectDialog>("WallSkillSelectDialog");
  ASSERT_TRUE(dialog && dialog->_list && dialog->_skill1 && dialog->_skill2 && dialog->_skill3);
  // Skin 3 is in slot 1, skin 5 in no slot, skin 9 in slot 2 and used by line-up 1; a
  // candidate without a WallSkin row is left out.
  const std::vector<WallSkillWarp> candidates{{30, 1, 3}, {501, 2, 9}, {50, 0, 5}, {44, 0, 404}};
  const WallSkillSelectDialog::OtherWalls other{{9, 0}};
  dialog->Assign(&candidates, 2, &other, false);
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  struct Row {
    int wallId, state, tag;
    const char* num;
    const char* name;
    const char* desc;
  };
  const std::vector<Row> rows{
      {9, 2, 1, "2", "Blaze", "Team 1"}, {5, 0, 0, "", "Nail", "Team 1"}, {3, 0, 1, "1", "Rock", "Team 1"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dialog->_skillShowList[i].WallId, rows[i].wallId);
    WallSkillItem* cell = Cell(*dialog, static_cast<int>(i));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Page(cell->_state), rows[i].state);  // 9 sits in slot 2 but another line-up uses it
    EXPECT_EQ(Page(cell->_tag), rows[i].tag);
    EXPECT_EQ(cell->_num->Text(), rows[i].num);
    EXPECT_EQ(cell->_skillName->Text(), rows[i].name);
    EXPECT_EQ(cell->_desc->Text(), rows[i].desc);
  }
  // The town gate's team reads its own text; slot 1 selected puts skin 3 in state 1.
  const WallSkillWarp three = candidates[0];
  const std::vector<WallSkillWarp> one{three};
  const WallSkillSelectDialog::OtherWalls gate{{3, 3}};
  dialog->Assign(&one, 1, &gate, false);
  EXPECT_EQ(Cell(*dialog, 0)->_desc->Text(), "Town gate");
  dialog->Assign(&one, 1, nullptr, false);
  EXPECT_EQ(Page(Cell(*dialog, 0)->_state), 1);

  // Type tab 1 (value 1) keeps the type-1 skins; quality tab 2 (value 4) then only skin 5.
  dialog->Assign(&candidates, 2, nullptr, false);
  ASSERT_TRUE(ui::testkit::TapListItem(dialog->_btnL1, 1));
  EXPECT_EQ(dialog->_skillShowList.size(), 3u);
  ASSERT_TRUE(ui::testkit::TapListItem(dialog->_btnL2, 2));
  ASSERT_EQ(dialog->_skillShowList.size(), 1u);
  EXPECT_EQ(dialog->_skillShowList[0].WallId, 5);
  // Resign keeps the filters and the selected slot.
  dialog->Resign(&candidates, nullptr);
  EXPECT_EQ(dialog->_skillShowList.size(), 1u);
  EXPECT_EQ(dialog->_selectIndex, 2);
  dialog->Assign(nullptr, 1, nullptr, false);
  EXPECT_EQ(dialog->_list->NumItems(), 0);
}

TEST_F(WallSkillScreensTest, SlotsShowThePlayersWallAndAGetSendsTheSkinForTheSelectedSlot) {
  auto dialog = Open<WallSkillSelectDialog>("WallSkillSelectDialog");
  ASSERT_TRUE(dialog && dialog->_skill2);
  core::GameAgentBase& agent = bed_.Agent();
  const std::vector<WallSkillWarp> candidates = WallHelper::GetAllActiveSkillWarp(agent);
  dialog->Assign(&candidates, 1, nullptr, false);
  dialog->SetUnloadAction([&agent](std::int32_t slot) { WallHelper::UnloadSkill(agent, slot); });
  dialog->SetGetAction([&agent](std::int32_t wallId, std::int32_t slot) { WallHelper::EquipSkill(agent, wallId, slot); });
  // Skin 7 at star 4 sits in slot 2 and offers its last skill 72; slots 1 and 3 are empty.
  EXPECT_EQ(dialog->_skill2->_skillId, 72);
  EXPECT_EQ(Page(dialog->_skill2->_isEmpty), 0);
  EXPECT_EQ(Page(dialog->_skill2->_rank), 5);
  EXPECT_EQ(dialog->_skill2->_title->Text(), "2");
  EXPECT_EQ(Page(dialog->_skill1->_isEmpty), 1);
  EXPECT_EQ(Page(dialog->_skill1->_select), 1);
  // Three skin records and one slot filled: the empty slots show their dot, the filled one none.
  EXPECT_EQ(Page(dialog->_skill1->_redDot), 1);
  EXPECT_EQ(Page(dialog->_skill2->_redDot), 0);

  // Tap slot 3, then the get of the cell of skin 8.
  EXPECT_TRUE(dialog->_skill3->Content()->FireClick());
  EXPECT_EQ(dialog->_selectIndex, 3);
  EXPECT_EQ(Page(dialog->_skill3->_select), 1);
  ASSERT_EQ(dialog->_skillShowList.size(), 2u);
  ASSERT_EQ(dialog->_skillShowList[0].WallId, 8);
  Cell(*dialog, 0)->_btnGet->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return WallHelper::GetEquippedSkill(agent)[2] == 8; }));
  const auto sent = bed_.State().Sent<pbproto::WallRequest>("WallRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::WallRequestType::WallReqSelectSkill);
  EXPECT_EQ(sent[0].param1(), 3);
  EXPECT_EQ(sent[0].param2(), 8);
  // The opener hands over fresh candidates on the push; skin 8 now shows in slot 3.
  const std::vector<WallSkillWarp> fresh = WallHelper::GetAllActiveSkillWarp(agent);
  dialog->Resign(&fresh, nullptr);
  EXPECT_EQ(dialog->_skill3->_skillId, 80);
  EXPECT_EQ(Page(dialog->_skill3->_isEmpty), 0);
  EXPECT_EQ(Page(Cell(*dialog, 0)->_state), 1);
  // The unload of that cell takes slot 3 out.
  Cell(*dialog, 0)->_btnUnload->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State().Sent<pbproto::WallRequest>("WallRequest").size() == 2; }));
  EXPECT_EQ(bed_.State().Sent<pbproto::WallRequest>("WallRequest")[1].param1(), 3);
  EXPECT_FALSE(bed_.State().Sent<pbproto::WallRequest>("WallRequest")[1].ShouldSerializeparam2());
}

// A cell draws one star picture per star of its skin; a server star past the skin's star rows
// is drawn at the top row's star instead of building a list that long.
TEST_F(WallSkillScreensTest, ACellsStarsStayWithinTheSkinsStarRows) {
  player::LoadCsvText(config::WallSkinStarTable::Instance(), "ID,Star\nint32,int32\na,b\n,\n7,0\n7,1\n7,2\n7,3\n7,4\n7,5\n8,0\n");
  auto dialog = Open<WallSkillSelectDialog>("WallSkillSelectDialog");
  ASSERT_TRUE(dialog);
  struct Case {
    const char* star;  // skin 7's star in the push
    int shown;
  };
  for (const Case& c : {Case{"4", 4}, Case{"2147483647", 5}}) {
    SCOPED_TRACE(c.star);
    ASSERT_TRUE(bed_.State().Push("WallSkinNotify", std::string(R"({"isInit": true, "infoList": [{"ID": 7, "Star": )") + c.star +
                                                        R"(}, {"ID": 8, "Star": 0}]})"));
    const std::vector<WallSkillWarp> candidates = WallHelper::GetAllActiveSkillWarp(bed_.Agent());
    dialog->Assign(&candidates, 1, nullptr, false);
    ASSERT_EQ(dialog->_skillShowList.size(), 2u);
    ASSERT_EQ(dialog->_skillShowList[1].WallId, 7);
    WallSkillItem* cell = Cell(*dialog, 1);
    ASSERT_TRUE(cell && cell->_starList);
    EXPECT_EQ(cell->_starList->NumItems(), c.shown);
  }
}

TEST_F(WallSkillScreensTest, ALineUpsOwnWallsFillOnlyTheSlotsItHas) {
  auto dialog = Open<WallSkillSelectDialog>("WallSkillSelectDialog");
  ASSERT_TRUE(dialog && dialog->_skill3);
  dialog->_skill3->Assign(30);
  auto lineUp = std::make_shared<LineUpWalls>();
  lineUp->walls = {8, 0};
  dialog->SetData(lineUp);
  dialog->Assign(nullptr, 2, nullptr, true);
  EXPECT_EQ(dialog->_skill1->_skillId, 80);
  EXPECT_EQ(dialog->_skill2->_skillId, 0);
  EXPECT_EQ(Page(dialog->_skill2->_isEmpty), 1);
  EXPECT_EQ(Page(dialog->_skill2->_select), 1);
  EXPECT_EQ(dialog->_skill3->_skillId, 30);  // beyond the line-up's list: as it was
}

// The combat skill table loaded again while the details show the PvE page: turning to the PvP page
// shows the new load's row, and a base skill whose combat row the reload took away keeps the
// texts as they were.
TEST_F(WallSkillScreensTest, ThePvpPageShownAfterAReloadReadsTheNewCombatRow) {
  struct Case {
    const char* what;
    const char* rows;
    const char* name;
  };
  const Case cases[] = {
      {"renamed", "9501,Blaze duel,picon,pvp short,duel long,1,0\n", "Blaze duel"},
      {"gone", "9502,Flare PvP,picon2,flare pvp,,0,0\n", "Blaze"},
  };
  auto details = Open<WallSkillDetailDialog>("WallSkillDetailDialog");
  ASSERT_TRUE(details && details->_page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    details->_page->SetSelectedIndex(0);
    details->Assign(0, {501, 502}, 1, true);
    ASSERT_EQ(details->_skillName->Text(), "Blaze");
    player::LoadCsvText(config::CombatSkillTable::Instance(), std::string(kCombatHead) + c.rows);
    details->_page->SetSelectedIndex(1);
    EXPECT_EQ(details->_skillName->Text(), c.name);
    player::LoadCsvText(config::CombatSkillTable::Instance(), std::string(kCombatHead) + kCombatRows);
  }
}

TEST_F(WallSkillScreensTest, SkillDetailsMarkTheStarSkillsTheSkinHasReached) {
  auto details = Open<WallSkillDetailDialog>("WallSkillDetailDialog");
  ASSERT_TRUE(details && details->_list && details->_list2 && details->_page);
  const std::vector<std::int32_t> skills{501, 502, 503};
  details->Assign(0, skills, 1, true);
  EXPECT_EQ(details->_skillName->Text(), "Blaze");
  EXPECT_EQ(details->_desc->Text(), "blaze long");
  EXPECT_EQ(Page(details->_type), 2);
  EXPECT_EQ(Page(details->_target), 1);
  EXPECT_EQ(Page(details->_ultimate), 1);
  ASSERT_EQ(details->_list->NumItems(), 2);
  struct Row {
    int unlock;
    const char* name;
    const char* star;
  };
  for (const auto& [i, row] : std::map<int, Row>{{0, {1, "Flare", "Star 1"}}, {1, {0, "Inferno", "Star 2"}}}) {
    platform::GObject* cell = details->_list->GetItemAt(i);
    EXPECT_EQ(Page(cell->AsCom()->GetController("unlock")), row.unlock) << i;
    EXPECT_EQ(Text(cell, "name"), row.name) << i;
    EXPECT_EQ(Text(cell, "star"), row.star) << i;
  }
  // Not owned: every star skill locked whatever the star.
  details->Assign(0, skills, 3, false);
  EXPECT_EQ(Page(details->_list->GetItemAt(0)->AsCom()->GetController("unlock")), 0);

  // The PvP page: the combat form of the base skill, star skills without a combat row as they were.
  details->Assign(0, skills, 1, true);
  details->_page->SetSelectedIndex(1);
  EXPECT_EQ(details->_skillName->Text(), "Blaze PvP");
  EXPECT_EQ(details->_desc->Text(), "pvp long");
  ASSERT_EQ(details->_list2->NumItems(), 2);
  EXPECT_EQ(Text(details->_list2->GetItemAt(0), "name"), "Flare PvP");
  EXPECT_EQ(Text(details->_list2->GetItemAt(0), "star"), "(1星激活)");
  EXPECT_EQ(Text(details->_list2->GetItemAt(1), "name"), "");
  details->_page->SetSelectedIndex(0);
  EXPECT_EQ(details->_skillName->Text(), "Blaze");

  // An empty skill list shows nothing, logged; one skill gives no star cells.
  core::LogCapture log;
  details->Assign(0, {}, 1, true);
  EXPECT_EQ(details->_skillName->Text(), "Blaze");
  EXPECT_TRUE(log.Contains("[WallSkillDetailDialog]"));
  details->Assign(0, {30}, 1, true);
  EXPECT_EQ(details->_skillName->Text(), "Rock");
  EXPECT_EQ(details->_list->NumItems(), 0);
}

TEST_F(WallSkillScreensTest, ASlotButtonsTapOpensTheDetailsOfItsSkin) {
  auto view = Open<WallSkillDialog>("WallSkillDialog");
  ASSERT_TRUE(view && view->_skill1);
  view->_skill1->Assign(501);
  view->_skill1->SetDefaultClick(config::WallSkinTable::Instance().Get(9));
  EXPECT_TRUE(view->_skill1->Content()->FireClick());
  std::shared_ptr<WallSkillDetailDialog> details;
  ASSERT_TRUE(bed_.StepUntil([&] {
    details = ui::UIHelper::GetDialog<WallSkillDetailDialog>();
    return details && !details->_starSkills.empty();
  }));
  EXPECT_EQ(details->_skillId, 501);
  EXPECT_EQ(details->_star, -1);     // skin 9's record holds star -1
  EXPECT_FALSE(details->_isActive);  // so it is not active
}

// The skin table loaded again between the drawing of a slot button and its tap: the details list
// the new load's skills of the skin, and once a reload took the skin away the tap opens nothing.
TEST_F(WallSkillScreensTest, ASlotButtonsTapAfterAReloadReadsTheNewSkinRow) {
  auto view = Open<WallSkillDialog>("WallSkillDialog");
  ASSERT_TRUE(view && view->_skill1);
  view->_skill1->Assign(501);
  view->_skill1->SetDefaultClick(config::WallSkinTable::Instance().Get(9));
  const std::string head = "ID,Name,Quality,Type,SkillID\nint32,string,int32,int32,list<int32>\na,b,c,d,e\n,,,,\n";
  player::LoadCsvText(config::WallSkinTable::Instance(), head + "9,Fire,3,1,\"501,503\"\n");
  EXPECT_TRUE(view->_skill1->Content()->FireClick());
  std::shared_ptr<WallSkillDetailDialog> details;
  ASSERT_TRUE(bed_.StepUntil([&] {
    details = ui::UIHelper::GetDialog<WallSkillDetailDialog>();
    return details && !details->_starSkills.empty();
  }));
  EXPECT_EQ(details->_starSkills, (std::vector<std::int32_t>{503})) << "the skills after the base one";
  details->Close();
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<WallSkillDetailDialog>() == nullptr; }));
  player::LoadCsvText(config::WallSkinTable::Instance(), head + "3,Stone,3,1,\"30\"\n");
  EXPECT_TRUE(view->_skill1->Content()->FireClick());
  bed_.State().Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<WallSkillDetailDialog>(), nullptr) << "skin 9 has no row any more";
}

TEST_F(WallSkillScreensTest, TheSkillViewShowsTheGivenWallsAndEmptySlotsBeyondThem) {
  auto view = Open<WallSkillDialog>("WallSkillDialog");
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->_skill1);
  ASSERT_TRUE(view->_skill1->Content());
  ASSERT_TRUE(view->_skill2 && view->_skill3);
  view->Assgin(nullptr);
  for (int i = 0; i < 3; ++i) {
    SkillBtn* button = view->_skills[static_cast<std::size_t>(i)];
    EXPECT_EQ(button->_skillId, 0) << i;
    EXPECT_EQ(Page(button->_isEmpty), 1) << i;
    EXPECT_EQ(Page(button->_redDot), 0) << i;
    EXPECT_EQ(button->_title->Text(), std::to_string(i + 1)) << i;
    EXPECT_EQ(Page(button->_rank), 1) << i;  // no skin offers skill 0
  }
  const std::vector<std::int32_t> walls{7, 3};
  view->Assgin(&walls);
  EXPECT_EQ(view->_skill1->_skillId, 72);  // the viewer's own star 4 of skin 7: its last skill
  EXPECT_EQ(view->_skill2->_skillId, 30);
  EXPECT_EQ(Page(view->_skill2->_rank), 3);
  EXPECT_EQ(Page(view->_skill3->_isEmpty), 1);
}

}  // namespace wall_skill_screens_test
}  // namespace home
