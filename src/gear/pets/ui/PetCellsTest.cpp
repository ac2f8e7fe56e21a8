/*
 * Checks the pet cells by creating them from the Common package and reading back their pages,
 * texts and images. SetUp logs in, pushes one hero and loads small config tables, and the expected
 * numbers in the tests come from those tables. A test pushes its pets, makes a cell, assigns a
 * wrap looked up by id and compares the result. Taps are followed into two small dialogs that
 * record what they were assigned, so the tests can tell which pet and which browse list a cell
 * passed on.
 */
#include "gear/pets/ui/PetCells.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "config/PetSkillAdditionTable.h"
#include "config/PetSkillLevelTable.h"
#include "config/PetTable.h"
#include "core/GameAgent.h"
#include "gear/GearCells.h"
#include "gear/GearTextVars.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetDialogs.h"
#include "gear/pets/PetHelper.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace gear {
namespace detail_PetCellsTest {

using HT = hero::HeroTestBed;

// Builds the JSON of one skill. The trained group and level stay 0 unless a test is about a
// training result.
std::string Skill(std::int32_t id, std::int32_t group, std::int32_t level, std::int32_t trainedGroup = 0,
                  std::int32_t trainedLevel = 0) {
  return "{\"ID\": " + std::to_string(id) + ", \"SkillGroupId\": " + std::to_string(group) +
         ", \"SkillLevel\": " + std::to_string(level) + ", \"TrainedSkillGroupId\": " + std::to_string(trainedGroup) +
         ", \"TrainedSkillLevel\": " + std::to_string(trainedLevel) + ", \"BaseTrainCostNum\": 5}";
}
// Each awakening gained one extra skill.
std::string Pet(std::string_view id, std::int32_t level, std::string_view hero, std::string_view base, std::int32_t awake = 0) {
  std::string extra;
  // The count of extra skills is what the awakening level is read from, so awake = 2 adds skills
  // 90 and 91 and the card shows "+2".
  for (std::int32_t i = 0; i < awake; ++i) extra += (i ? ", " : "") + Skill(90 + i, 10, 1);
  return "{\"ID\": \"" + std::string(id) + "\", \"PetId\": 1, \"Level\": " + std::to_string(level) + ", \"BaseSkills\": [" +
         std::string(base) + "], \"ExtraSkills\": [" + extra + "], \"HeroUid\": \"" + std::string(hero) +
         "\", \"CreateTime\": 1, \"IsNew\": false}";
}
pbproto::AttributeInfo Attr(std::int32_t type, double value) {
  pbproto::AttributeInfo a;
  a.Type = type;
  a.Value = value;
  return a;
}

// Keeps the arguments of the last Assign instead of drawing a screen. It goes under the training
// screen's name, so the card's ordinary tap path ends here.
class PetTestTrainDialog : public ui::UIDialog, public IPetTrainDialog {
 public:
  std::string BindClassName() const override { return "PetTrainDialog"; }
  void Assign(const std::string& petId, const std::vector<std::string>& ids) override {
    assigned = petId;
    browse = ids;
  }
  std::string assigned;
  std::vector<std::string> browse;
};
// Records the pet id in the same way for the awakening screen, which is given no browse list.
class PetTestAwakeDialog : public ui::UIDialog, public IPetIdDialog {
 public:
  std::string BindClassName() const override { return "PetAwakeDialog"; }
  void Assign(const std::string& petId) override { assigned = petId; }
  std::string assigned;
};

// The pet cells built by the toolkit from the Common package, over pets pushed by the local game server.
class PetCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<PetData>();
    bed_.AddGrowthScreens();
    RegisterGearCells();
    bed_.LogIn();
    // The text opens with four heading rows, names and types among them, before the data. Ann is
    // hero 101 with career 1, and the skill tests count validity against that career.
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name,Icon\nint32,int32,int32,string,string\n"
                        "a,b,c,d,e\n,,,,\n101,1,1,Ann,ann_icon\n");
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("ann", 101, 5) + "]}");
    // Pet kind 1 has quality 3, which is the quality page the cards are expected to take.
    player::LoadCsvText(config::PetTable::Instance(),
                        "ID,Quality,MaxLevel,ExtraSkillCount,Name,CardImage\n"
                        "int32,int32,int32,int32,string,string\na,b,c,d,e,f\n,,,,,\n1,3,10,2,Puff,puff_card\n");
    // Group 10 adds attack for rangers (306, the career of Ann), 11 for warriors (307), 12 attack
    // and hp for rangers.
    player::LoadCsvText(config::PetSkillAdditionTable::Instance(),
                        "ID,Addition\nint32,list<int32>\na,b\n,\n10,\"306,0,7\"\n11,\"307,0,3\"\n"
                        "12,\"306,0,1,306,1,4\"\n");
    // Five levels make 5 the highest, so a level 5 skill counts as being at the top and a level 2
    // skill does not. The additions above are per level: group 10 at level 2 gives 7 x 2 = 14.
    player::LoadCsvText(config::PetSkillLevelTable::Instance(), "Level\nint32\na\n\n1\n2\n3\n4\n5\n");
    // Both names are registered and given rows before any tap, since the cells open these dialogs
    // by way of PetHelper.
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<PetTestTrainDialog>("PetTrainDialog"), ui::MakeDialogType<PetTestAwakeDialog>("PetAwakeDialog")});
    bed_.AddRow("PetTrainDialog", "Empty");
    bed_.AddRow("PetAwakeDialog", "Empty");
  }
  void TearDown() override {
    // The card test installs a hook that captures a local vector by reference; left in place, it
    // would write to a dead object in a later test.
    PetCellServices::Get().setHeadIcon = nullptr;
    // The tables are shared by the whole process, so their rows are dropped to keep one test's
    // config out of the next.
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::PetTable::Instance(), &config::PetSkillAdditionTable::Instance(),
                                               &config::PetSkillLevelTable::Instance(), &config::HeroTable::Instance()}) {
      t->Unload();
    }
  }
  // Has to run before Wrap, which finds a pet by the id given here.
  void Pets(const std::string& list) { bed_.Push("PetNotify", "{\"Init\": true, \"Pets\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }
  PetWrapInfo Wrap(const std::string& id) { return A().Get<PetData>().GetPetWrapByStrId(id); }
  // A wrong class or a missing item is reported by name but still returned as null, so callers
  // assert before using the cell.
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    auto obj = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Common", name));
    EXPECT_TRUE(obj) << name;
    return obj;
  }
  // Waits for a non-empty `assigned` and not just for the dialog, which can exist before its
  // Assign has run. D therefore needs a field of that name, and a test that reuses a dialog must
  // clear it first.
  template <class D>
  std::shared_ptr<D> Opened(const char* name) {
    std::shared_ptr<D> dialog;
    bed_.StepUntil([&] {
      dialog = std::dynamic_pointer_cast<D>(ui::UIDialogManager::Instance().GetDialog(name));
      return dialog && !dialog->assigned.empty();
    });
    return dialog;
  }

  hero::HeroCollectionScreenBed bed_;
};

TEST_F(PetCellsTest, SkillSlotsShowValidityAndTheHighestLevel) {
  // Two skills at the top level differ only in career, and the third repeats the first one's group
  // at a lower level, so each case changes one thing.
  Pets(Pet("p", 1, "ann", Skill(1, 10, 5) + ", " + Skill(2, 11, 5) + ", " + Skill(3, 10, 2)));
  auto cell = Make<PetSkillItem>("PetSkillItem");
  ASSERT_TRUE(cell);
  struct Case {
    std::int32_t index;
    int state;
    int job;
  };
  for (const Case& c : std::vector<Case>{{0, 2, 0},     // valid at the last row's level
                                         {1, 4, 1},     // a warrior skill on a ranger, at the top
                                         {2, 0, 0}}) {  // valid, below the top
    // The same cell takes all three slots in turn, which also shows that no page is left over from
    // the slot before.
    cell->Assign(Wrap("p"), c.index, false);
    EXPECT_EQ(cell->_state->SelectedIndex(), c.state) << c.index;
    EXPECT_EQ(cell->_job->SelectedIndex(), c.job) << c.index;
  }
  // The text comes from the last case, slot 2 at level 2.
  EXPECT_EQ(cell->_level->Text(), "Lv.2");
  // A filled slot's tap opens nothing; an empty slot (index 3 past three base skills) opens the
  // awakening screen for the pet.
  bed_.Tap(cell.get());
  // A few frames give an unwanted dialog time to appear before its absence is checked.
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("PetAwakeDialog"));
  cell->Assign(Wrap("p"), 3, false);
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);
  cell->Assign(Wrap("p"), 3, false);  // attaching again adds no second handler
  bed_.Tap(cell.get());
  auto awake = Opened<PetTestAwakeDialog>("PetAwakeDialog");
  ASSERT_TRUE(awake);
  EXPECT_EQ(awake->assigned, "p");
}

TEST_F(PetCellsTest, AttributeComparisonPagesAndTheRiseEffect) {
  Pets(Pet("p", 1, "ann", Skill(1, 10, 2)));
  auto com = Make<PetSkillAttrCom>("PetSkillAttrCom");
  ASSERT_TRUE(com);
  EXPECT_EQ(com->_stateStyle->SelectedIndex(), 0);
  // The value 10 is the old one in each case that has a comparison.
  const pbproto::AttributeInfo old = Attr(0, 10);
  struct Case {
    const char* what;
    std::int32_t additionId;
    double value;
    std::int32_t oldAdditionId;
    bool withOld;
    int state;
  };
  // Group 10 belongs to career 1, the hero's, and group 11 to career 2. The last row has a lower
  // value, 8 against 10, and still gets page 2 because the old skill served another career.
  for (const Case& c : std::vector<Case>{{"another career", 11, 10, 10, true, 0},
                                         {"no comparison", 10, 10, 10, false, 1},
                                         {"equal", 10, 10, 10, true, 1},
                                         {"higher", 10, 12, 10, true, 2},
                                         {"lower", 10, 8, 10, true, 3},
                                         {"replacing another career", 10, 8, 11, true, 2}}) {
    com->Assign(Wrap("p"), c.additionId, Attr(0, c.value), c.oldAdditionId, c.withOld ? &old : nullptr, false);
    EXPECT_EQ(com->_state->SelectedIndex(), c.state) << c.what;
  }
  // The checks from here on read the last case, group 10 with value 8; career 1 gives job page 0.
  EXPECT_EQ(com->_job->SelectedIndex(), 0);
  EXPECT_EQ(com->_attrValue->Text(), player::UITextHelper::GetAttrValue(0, 8.0));
  EXPECT_EQ(*TextVars::Var(com->_attrName, "career"), player::UITextHelper::GetStr("CareerName_1"));
  EXPECT_EQ(*TextVars::Var(com->_attrName, "attr"), player::UITextHelper::GetAttrName(0, false));
  // In training, the effect plays only when the shown value changes.
  com->_attrUpVfx->SetVisible(false);
  // The last case left 8 as the shown value, so 8 again is no change, even though `old` is 10.
  com->Assign(Wrap("p"), 10, Attr(0, 8), 10, &old, true);
  EXPECT_FALSE(com->_attrUpVfx->Visible());
  // Nine is still below the old 10, yet the effect plays, because it follows the value last shown.
  com->Assign(Wrap("p"), 10, Attr(0, 9), 10, &old, true);
  EXPECT_TRUE(com->_attrUpVfx->Visible());
}

TEST_F(PetCellsTest, SkillInfoShowsTheCurrentSkillOrTheTrainingResult) {
  // The current skill is group 10 at level 2 and its training result is group 12 at level 3.
  const std::string skill = Skill(1, 10, 2, 12, 3);
  Pets(Pet("p", 1, "ann", skill));
  auto info = Make<PetSkillInfoCom>("PetSkillInfoCom");
  ASSERT_TRUE(info);
  ASSERT_TRUE(info->_effect1 && info->_effect2);
  const pbproto::PetSkillInfo* s = Wrap("p").GetSkillByIndex(0);
  ASSERT_TRUE(s);
  // The result: group 12 at level 3 gives attack 3 and hp 12, against the current attack 14.
  info->Assign(Wrap("p"), *s, false, false);
  EXPECT_EQ(info->_state->SelectedIndex(), 1);
  EXPECT_EQ(info->_txtLevel->Text(), "Lv.3");
  EXPECT_TRUE(info->_effect1->Visible());
  EXPECT_TRUE(info->_effect2->Visible());
  EXPECT_EQ(info->_effect1->_state->SelectedIndex(), 3);  // lower than before
  // Group 12 adds attack 1 and hp 4 per level, so level 3 gives 3 here and 12 on the second line.
  EXPECT_EQ(info->_effect1->_oldAttrValue, 3);
  // The current skill has a single attribute, so the second one finds no old value at its position
  // and takes page 1.
  EXPECT_EQ(info->_effect2->_state->SelectedIndex(), 1);  // nothing to compare with
  EXPECT_EQ(info->_effect2->_oldAttrValue, 12);
  // The current skill: one attribute, the second line hidden.
  info->Assign(Wrap("p"), *s, true, false);
  EXPECT_EQ(info->_state->SelectedIndex(), 0);
  EXPECT_EQ(info->_txtLevel->Text(), "Lv.2");
  EXPECT_TRUE(info->_effect1->Visible());
  EXPECT_FALSE(info->_effect2->Visible());
  // The widget is back on the current skill: 7 attack per level at level 2.
  EXPECT_EQ(info->_effect1->_oldAttrValue, 14);
}

TEST_F(PetCellsTest, PetCardsShowThePetAndOpenTraining) {
  std::vector<std::string> heads;
  PetCellServices::Get().setHeadIcon = [&](platform::GComponent*, const std::string& icon) { heads.push_back(icon); };
  // The three pets cover a hero with a record, a hero id without one, and no hero at all; only the
  // first has awakenings.
  Pets(Pet("p", 4, "ann", Skill(1, 10, 2), 2) + ", " + Pet("lost", 1, "gone", "") + ", " + Pet("free", 1, "", ""));
  auto card = Make<PetListItem>("PetListItem");
  ASSERT_TRUE(card);
  card->Assign(Wrap("p"), std::vector<std::string>{"p", "free"});
  EXPECT_EQ(card->_quality->SelectedIndex(), 3);
  EXPECT_EQ(card->_awake->SelectedIndex(), 1);
  EXPECT_EQ(card->_hero->SelectedIndex(), 1);
  EXPECT_EQ(card->_txtLevel->Text(), "Lv.4");
  // Both labels get the level 4, but this one's template has no prefix.
  EXPECT_EQ(card->_txtLevel2->Text(), "4");
  EXPECT_EQ(card->_txtName->Text(), "Puff");
  EXPECT_EQ(card->_txtAwakeLevel->Text(), "+2");
  EXPECT_EQ(card->_image->Url(), "puff_card");
  // One entry shows that the hook ran once for the one pet whose hero was found.
  EXPECT_EQ(heads, std::vector<std::string>{"ann_icon"});
  // A pet on a hero whose record is gone: on a hero, the head left as it was.
  card->Assign(Wrap("lost"), std::vector<std::string>{});
  EXPECT_EQ(card->_hero->SelectedIndex(), 1);
  EXPECT_EQ(card->_awake->SelectedIndex(), 0);
  EXPECT_EQ(heads.size(), 1u);
  // Another awakening level.
  card->_redDot->SetSelectedIndex(2);
  // The free pet has no awakening of its own, so the "+3" below can only come from the argument.
  // The red dot is set to 2 first to show that this overload clears it.
  card->Assign(Wrap("free"), 3);
  EXPECT_EQ(card->_awake->SelectedIndex(), 1);
  EXPECT_EQ(card->_txtAwakeLevel->Text(), "+3");
  EXPECT_EQ(card->_redDot->SelectedIndex(), 0);
  EXPECT_EQ(card->_hero->SelectedIndex(), 0);

  // The preview above replaced the stored pet and emptied the browse list, so the card is filled
  // again before the tap.
  card->Assign(Wrap("p"), std::vector<std::string>{"p", "free"});
  bed_.Tap(card.get());
  auto train = Opened<PetTestTrainDialog>("PetTrainDialog");
  ASSERT_TRUE(train);
  EXPECT_EQ(train->assigned, "p");
  EXPECT_EQ(train->browse, (std::vector<std::string>{"p", "free"}));

  // A release card never opens training.
  train->assigned.clear();
  // A separate card is used because release mode cannot be taken off a card once it is on.
  auto release = Make<PetListItem>("PetListItem");
  release->AssignRelease(Wrap("free"));
  bed_.Tap(release.get());
  bed_.StepFrames(3);
  // The training dialog is the one opened before with its record cleared, so a new assignment
  // would show up as a non-empty id.
  EXPECT_TRUE(train->assigned.empty());
}

TEST_F(PetCellsTest, AttributeLinesShowAsManyEntriesAsGiven) {
  platform::GTextField one, two;
  one.SetText("{career}: {attr} +{value}");
  // One attribute for two labels: the first is filled in from its template for career 2 and the
  // second is hidden.
  PetHelper::SetPetAttrText({Attr(0, 25)}, 2, &one, &two);
  EXPECT_TRUE(one.Visible());
  EXPECT_FALSE(two.Visible());
  EXPECT_EQ(one.Text(), player::UITextHelper::GetStr("CareerName_2") + ": " + player::UITextHelper::GetAttrName(0, false) + " +" +
                            player::UITextHelper::GetAttrValue(0, 25.0));
  // The default attributes fill both labels, which also shows that the second one comes back after
  // being hidden.
  PetHelper::SetPetAttrText(PetHelper::GetPetDefAttributeInfos(), 1, &one, &two);
  EXPECT_TRUE(two.Visible());
  // This label was given no template, so the variable is read directly and not through the text.
  EXPECT_EQ(*TextVars::Var(&two, "attr"), player::UITextHelper::GetAttrName(1, false));
  PetHelper::SetPetAttrText({}, 1, nullptr, nullptr);  // nothing to fill
  // With no attributes, even the first label is hidden.
  PetHelper::SetPetAttrText({}, 1, &one, nullptr);
  EXPECT_FALSE(one.Visible());
}

TEST_F(PetCellsTest, HandbookHeadsHeroHeadsAndLabelBlocks) {
  // Loads the pet table again with icon and quality name columns, which the widgets in this test
  // read and SetUp's table lacks.
  player::LoadCsvText(config::PetTable::Instance(),
                      "ID,Quality,MaxLevel,ExtraSkillCount,Name,CardImage,Icon,QualityName\n"
                      "int32,int32,int32,int32,string,string,string,string\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                      "1,3,10,2,Puff,puff_card,puff_head,Rare\n");
  Pets(Pet("p", 4, "ann", "") + ", " + Pet("free", 1, "", ""));
  auto head = Make<PetHandbookListItem>("PetHandbookListItem");
  ASSERT_TRUE(head);
  // Starts from page 1 so that the 0 below proves Assign resets it.
  head->_unlock->SetSelectedIndex(1);
  head->Assign(Wrap("p"));
  EXPECT_EQ(head->_unlock->SelectedIndex(), 0);
  EXPECT_EQ(head->_quality->SelectedIndex(), 3);
  EXPECT_EQ(head->_showImage->Url(), "puff_head");

  auto hero = Make<PetHeroHeadItem>("PetHeroHeadItem");
  ASSERT_TRUE(hero);
  hero->Assign(Wrap("p"));
  EXPECT_EQ(hero->_hasHero->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<platform::GLoader*>(hero->_headCom->GetChild("icon"))->Url(), "ann_icon");
  // The same widget goes from a pet with a hero to one without, so the page has to be switched
  // back.
  hero->Assign(Wrap("free"));
  EXPECT_EQ(hero->_hasHero->SelectedIndex(), 0);

  auto fame = Make<PetFameCom>("PetFameCom");
  ASSERT_TRUE(fame);
  fame->Assign(Wrap("p"));
  EXPECT_EQ(fame->_txtFameName->Text(), "Rare");
  // This widget has no Assign, so only the binding of its label is checked.
  EXPECT_TRUE(Make<PetQuantityCom>("PetQuantityCom")->_txtCount);

  // Attack (0) and AttackFinalPct (70) take page 0, any other type page 1.
  auto attr = Make<PetPetAttrCom>("PetPetAttrCom");
  ASSERT_TRUE(attr);
  for (const auto& [type, page] : std::vector<std::pair<std::int32_t, int>>{{0, 0}, {70, 0}, {1, 1}}) {
    attr->Assign(Wrap("p"), Attr(type, 1234));
    EXPECT_EQ(attr->_state->SelectedIndex(), page) << type;
  }
  // All three types were given 1234, so the text is the same whichever came last.
  EXPECT_EQ(attr->_attrValue->Text(), player::UITextHelper::GetFight(1234.0, "{0:f0}"));
  // A leftover brace would mean that the career or the attribute name was not filled in.
  EXPECT_EQ(attr->_attrName->Text().find('{'), std::string::npos);
}

}  // namespace detail_PetCellsTest
}  // namespace gear
