/*
 * Runs the artifact widgets, the skill choice, the detail dialog and the altar cell against small
 * in-memory tables and simulated server pushes. The base fixture registers the widget classes,
 * loads heroes and skills, creates the agent nodes and logs in; its helpers push records and
 * offers, then step frames until the screen is ready. ArtifactDetailTest adds the artifact tables
 * on top. Tables, parameters, local storage and the UI package are shared by the whole process, so
 * what a test changes there is put back in TearDown or in the test itself.
 */
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"

#include <gtest/gtest.h>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/SkillTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/ArtifactDetailDialog.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/artifacts/ui/ArtifactSkillPresenter.h"
#include "gear/artifacts/ui/Unit_ArtifacSkill.h"
#include "gear/testing/EquipScreenBed.h"
#include "gear/testing/LooseTableFiles.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using HT = hero::HeroTestBed;
using player::UserLocalStorageHelper;

// One infoList element as JSON text. The skills argument is pasted into the array as it stands, so
// several Skill() results must be joined with a comma by the caller.
std::string Artifact(std::string_view hero, std::int32_t level, std::int32_t star, std::string_view skills = {}) {
  return "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": " + std::to_string(level) +
         ", \"Star\": " + std::to_string(star) + ", \"Skills\": [" + std::string(skills) + "]}";
}
// Order simply repeats the index, so sorting by either gives the same sequence.
std::string Skill(std::int32_t index, std::int32_t id) {
  return "{\"Index\": " + std::to_string(index) + ", \"SkillID\": " + std::to_string(id) +
         ", \"Order\": " + std::to_string(index) + "}";
}

// Hero "h1" (config id 101) and skills 501 to 503 exist in each test; 999 is used as an id without
// a row.
class ArtifactSkillWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterArtifactScreenWidgets();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    player::LoadCsvText(config::SkillTable::Instance(),
                        "ID,Name,Desc,Icon\nint32,string,string,string\na,b,c,d\n,,,\n"
                        "501,Flame,burns,fire_icon\n502,Frost,chills,ice_icon\n503,Storm,shocks,storm_icon\n");
    // Get creates the nodes. The data node has to exist for the presenter to find offers, and both
    // are in place before the first push arrives.
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactSkillPresenter>();
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5) + "]}");
  }
  // Dialogs are closed and given two frames to finish while the skill table and the package still
  // exist; both are removed afterwards.
  void TearDown() override {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    config::SkillTable::Instance().Unload();
    config::ClientParameterTable::HeroArtifactStarChange.clear();
    // Permanent marks outlive a test. A leftover HeroArtifactStarBaseh1 of 3 would hide the dot
    // that the next test expects on slot 2.
    for (const char* key : {"HeroArtifactStarBaseh1", "HeroArtifactStarh1", "HeroArtifactStarBase"}) {
      UserLocalStorageHelper::DeleteKey(key);
    }
    platform::UIPackage::RemovePackage("Artifact");
  }
  // Sends the list as an initial one, with isInit set. An empty list leaves "h1" without an
  // artifact record, which the detail test uses.
  void Artifacts(const std::string& list) {
    bed_.Push("ArtifactNotify", "{\"isInit\": true, \"infoList\": [" + list + "], \"delList\": []}");
  }
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    // Null when the package builds nothing or an object of another class, so a missing
    // registration shows up in the caller's ASSERT.
    return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Artifact", name));
  }
  // The server offers `skills` for slot `index`; the choice opens by row name.
  std::shared_ptr<Unit_ArtifacSkill> Offer(std::int32_t index, const std::string& skills) {
    bed_.Push("ArtifactToSelectSkillNotify",
              "{\"heroUid\": \"h1\", \"index\": " + std::to_string(index) + ", \"skillIDList\": [" + skills + "]}");
    std::shared_ptr<Unit_ArtifacSkill> d;
    // Waits for the skill ids as well as the dialog, because the dialog can be found before its
    // offer was assigned. The lambda stores each lookup in d, so d holds the last one when the
    // wait ends.
    bed_.StepUntil([&] { return (d = ui::UIHelper::GetDialog<Unit_ArtifacSkill>()) && !d->_skillIds.empty(); });
    return d;
  }
  // Null for a missing list or a cell of another class; tests assert on it before reading the
  // entry's fields.
  static ArtifactSkill* Entry(platform::GList* list, int i) {
    return list ? dynamic_cast<ArtifactSkill*>(list->GetItemAt(i)) : nullptr;
  }

  EquipScreenBed bed_;
};

// Three widgets treat the missing id 999 differently: the icon goes empty, the entry keeps its old
// skill, and the tip clears its texts and icon.
TEST_F(ArtifactSkillWidgetsTest, IconAndEntryShowTheSkillRowAndAMissingRowClearsOnlyTheIcon) {
  auto icon = Make<ArtifactSkillIcon>("ArtifactSkillIcon");
  ASSERT_TRUE(icon && icon->_icon);
  icon->Show(501);
  EXPECT_EQ(icon->_icon->Url(), "fire_icon");
  icon->Show(999);
  EXPECT_EQ(icon->_icon->Url(), "");

  auto entry = Make<ArtifactSkill>("ArtifactSkill");
  ASSERT_TRUE(entry && entry->_skillIcon);
  entry->Show(502, true);
  EXPECT_EQ(entry->_skillName->Text(), "Frost");
  EXPECT_EQ(entry->_skillDesc->Text(), "chills");
  EXPECT_EQ(entry->_activeEffect->SelectedIndex(), 1);
  EXPECT_EQ(entry->_skillIcon->_icon->Url(), "ice_icon");
  entry->Show(999, false);  // no row: the entry stays as it was
  EXPECT_EQ(entry->_skillName->Text(), "Frost");
  EXPECT_EQ(entry->_activeEffect->SelectedIndex(), 1);

  auto tip = Make<HeroArtifactSkillTip>("HeroArtifactSkillTip");
  ASSERT_TRUE(tip && tip->_skillName);
  tip->Assign(503);
  EXPECT_EQ(tip->_skillName->Text(), "Storm");
  tip->Assign(999);
  EXPECT_EQ(tip->_skillName->Text(), "");
  EXPECT_EQ(tip->_skillIcon->_icon->Url(), "");
}

// One cell goes through all the states in turn, as a reused list cell would, so each step also
// checks that nothing is left over from the step before.
TEST_F(ArtifactSkillWidgetsTest, SlotCellStyleAndRedDotFollowTheStarAndWhatWasSeen) {
  auto cell = Make<ArtifactSkillSelet>("ArtifactSkillSelet");
  ASSERT_TRUE(cell && cell->_style && cell->_redDot && cell->_icon);
  // Slot 2 (30 stars) at star 25, nothing chosen: locked, no dot.
  cell->Show(0, 25, 30, "h1", 2);
  EXPECT_EQ(cell->_style->SelectedIndex(), 2);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 0);
  EXPECT_FALSE(cell->_icon->Visible());
  EXPECT_EQ(cell->_name1->Text(), "SkillUnlockTitle");  // no SystemTip row: the key itself
  // At star 30 it opens; nothing stored yet: the normal dot.
  cell->Show(0, 30, 30, "h1", 2);
  EXPECT_EQ(cell->_style->SelectedIndex(), 1);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 1);
  // A chosen skill marks the slot seen (index + 1, permanently): the dot goes.
  cell->Show(501, 30, 30, "h1", 2);
  EXPECT_EQ(cell->_style->SelectedIndex(), 3);
  EXPECT_TRUE(cell->_icon->Visible());
  EXPECT_EQ(cell->_name3->Text(), "Flame");
  // Slot 2 is stored as 2 + 1 = 3, the value that makes the check seen <= index fail for this
  // slot.
  EXPECT_EQ(UserLocalStorageHelper::GetInt("HeroArtifactStarBaseh1", -1), 3);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 0);
  // After a star reset the chosen skill stays below its threshold.
  cell->Show(501, 12, 30, "h1", 2);
  EXPECT_EQ(cell->_style->SelectedIndex(), 4);
  // Without a hero uid the dot is left alone.
  cell->_redDot->SetSelectedIndex(1);
  cell->Show(0, 40, 30, "", 2);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 1);
}

// The advanced dot follows the key "HeroArtifactStar" + uid, not the base key that a chosen skill
// writes.
TEST_F(ArtifactSkillWidgetsTest, AdvancedSlotCellShowsTheAdvancedDotUntilItsChoiceWasOffered) {
  // With these values star 39 falls on the advanced page and star 29 on the normal one.
  config::ClientParameterTable::HeroArtifactStarChange = {30, 1};
  auto cell = Make<ArtifactSkillSelet>("ArtifactSkillSelet");
  ASSERT_TRUE(cell && cell->_page);
  cell->Show(0, 40, 40, "h1", 3);  // page style of star 39: advanced
  EXPECT_EQ(cell->_page->SelectedIndex(), 1);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 2);
  // Stands for an offer already shown for slot 3: 3 < 3 is false, so the dot goes although no
  // skill is chosen.
  UserLocalStorageHelper::SetInt("HeroArtifactStarh1", 3, core::DataValidityType::Permanent);
  cell->Show(0, 40, 40, "h1", 3);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 0);
  cell->Show(0, 30, 30, "h1", 2);  // star 29: the normal layout
  EXPECT_EQ(cell->_page->SelectedIndex(), 0);
}

TEST_F(ArtifactSkillWidgetsTest, StarTierPageAndState) {
  auto star = Make<ArtifactStar>("ArtifactStar");
  ASSERT_TRUE(star && star->_style && star->_state && star->_statup);
  // The order of the cases matters, as the same star is reused: 51 gives tier 5, which has no
  // page, so the 4 selected by star 41 stays. The last case passes 0 and falls back to the
  // parameter: (11 − 1) / 5 = 2.
  struct Case {
    int star, preline, page;
  } cases[] = {{21, 10, 2}, {0, 10, 0}, {41, 10, 4}, {51, 10, 4}, {11, 0, 2}};
  const auto preLine = config::ClientParameterTable::StarQualityPreLineCount;
  config::ClientParameterTable::StarQualityPreLineCount = 5;  // the parameter stands in for 0
  for (const Case& c : cases) {
    star->SetStar(c.star, c.preline);
    EXPECT_EQ(star->_style->SelectedIndex(), c.page) << c.star << "/" << c.preline;
  }
  // Put back by hand, since TearDown does not restore it. The loop uses EXPECT, which does not end
  // the test, so a failing case still gets here.
  config::ClientParameterTable::StarQualityPreLineCount = preLine;
  // Page 3 differs from the 4, 2 and 0 used so far, so an accidental change would be noticed. Star
  // −10 gives −11 / 10 = −1 after truncation.
  star->_style->SetSelectedIndex(3);
  star->SetStar(-10, 10);  // tier −1: unchanged
  EXPECT_EQ(star->_style->SelectedIndex(), 3);
  star->SetPage(1);
  EXPECT_EQ(star->_page->SelectedIndex(), 1);
  // Page 2 is refused, so page 1 remains.
  star->SetPage(2);
  EXPECT_EQ(star->_page->SelectedIndex(), 1);

  // Hidden first, so that seeing it afterwards proves the effect was started by Show.
  star->_statup->SetVisible(false);
  star->Show(2, true);
  EXPECT_EQ(star->_state->SelectedIndex(), 2);
  EXPECT_TRUE(star->_statup->Visible());
  // The effect hides its loader when its 2 seconds are over; frames are stepped until that
  // happens.
  bed_.StepUntil([&] { return !star->_statup->Visible(); });
  EXPECT_FALSE(star->_statup->Visible());
  // Changes the state alone: without showEffect the loader must stay hidden.
  star->Show(1, false);
  EXPECT_EQ(star->_state->SelectedIndex(), 1);
  EXPECT_FALSE(star->_statup->Visible());

  auto desc = Make<ArtifactStarDesc>("ArtifactStarDesc");
  ASSERT_TRUE(desc && desc->_name);
  desc->SetText("+5 Attack");
  EXPECT_EQ(desc->_name->Text(), "+5 Attack");
  auto role = Make<ArtifactRole>("ArtifactRole");
  ASSERT_TRUE(role && role->_head);
  role->Show(101);
  EXPECT_EQ(role->_head->Url(), "ann_icon");
}

TEST_F(ArtifactSkillWidgetsTest, OfferedChoiceMarksTheSlotsOwnSkillAndSendsTheTappedOne) {
  // Slot 0 empty, slot 1 chose 502: the offer for slot 0 marks nothing, the one for slot 1 marks 502.
  Artifacts(Artifact("h1", 3, 25, Skill(1, 502)));
  auto d = Offer(0, "501, 502, 503");
  ASSERT_TRUE(d);
  // 0 means no current choice: the record holds a skill for slot 1, and that must not be marked in
  // an offer for slot 0.
  EXPECT_EQ(d->_chooseSkillId, 0);
  EXPECT_EQ(d->list1->NumItems(), 3);
  EXPECT_EQ(d->list2->NumItems(), 0);
  ASSERT_TRUE(Entry(d->list1, 1));
  EXPECT_EQ(Entry(d->list1, 1)->_activeEffect->SelectedIndex(), 0);
  d->Close();
  // The first dialog must be gone before the next offer, or Offer could pick up the old one, whose
  // ids are already filled.
  bed_.StepFrames(2);

  d = Offer(1, "501, 502, 503");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_chooseSkillId, 502);
  ASSERT_TRUE(Entry(d->list1, 1));
  EXPECT_EQ(Entry(d->list1, 1)->_skillName->Text(), "Frost");
  EXPECT_EQ(Entry(d->list1, 1)->_activeEffect->SelectedIndex(), 1);
  EXPECT_EQ(Entry(d->list1, 0)->_activeEffect->SelectedIndex(), 0);

  // Entry 2 is skill 503, different from the marked 502, so the request below must carry the
  // tapped skill and not the earlier choice.
  EquipScreenBed::Tap(Entry(d->list1, 2));
  ASSERT_TRUE(bed_.WaitRequests("ArtifactRequest", 1));
  auto sent = bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqSelectSkill);
  EXPECT_EQ(sent[0].heroUid, "h1");
  // param1 carries the slot and param2 the skill id.
  EXPECT_EQ(sent[0].param1(), 1);
  EXPECT_EQ(sent[0].param2(), 503);
  EXPECT_TRUE(bed_.StepUntil([&] { return d->state == ui::State::Close || d->state == ui::State::None; }));
}

// At star 25 slots 0 and 1 are open (10 and 20). The offer for slot 2 is still displayed; the tap
// is what gets refused.
TEST_F(ArtifactSkillWidgetsTest, AChoiceForALockedSlotShowsTheTipAndSendsNothing) {
  Artifacts(Artifact("h1", 3, 25));
  auto d = Offer(2, "501, 502");  // slot 2 opens at 30
  ASSERT_TRUE(d);
  EquipScreenBed::Tap(Entry(d->list1, 0));
  EXPECT_TRUE(bed_.StepUntil([&] {
    for (const std::string& t : bed_.Tips()) {
      if (t == "GodSkillSelectTip") return true;
    }
    return false;
  }));
  // A few more frames give a wrongly sent request time to appear before the count is checked. The
  // dialog stays open for another choice.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);
  EXPECT_EQ(d->state, ui::State::Visible);
}

TEST_F(ArtifactSkillWidgetsTest, AnAdvancedSlotsOfferUsesTheAdvancedListAndRemembersTheSlot) {
  config::ClientParameterTable::HeroArtifactStarChange = {30, 1};
  Artifacts(Artifact("h1", 3, 40));
  auto d = Offer(3, "501, 502");  // slot 3: 4 > 30 / 10
  ASSERT_TRUE(d);
  EXPECT_EQ(d->page->SelectedIndex(), 1);
  EXPECT_EQ(d->list2->NumItems(), 2);
  EXPECT_EQ(d->list1->NumItems(), 0);
  // This is the key the slot cell compares for its advanced dot, so opening the offer is enough to
  // clear the dot on slot 3.
  EXPECT_EQ(UserLocalStorageHelper::GetInt("HeroArtifactStarh1", 0), 3);
  d->Close();
  bed_.StepFrames(2);
  d = Offer(2, "501");  // slot 2: 3 is not above 3
  ASSERT_TRUE(d);
  EXPECT_EQ(d->page->SelectedIndex(), 0);
  EXPECT_EQ(d->list1->NumItems(), 1);
}

// Adds the artifact, level and star tables on top of the base set-up, which must run first because
// it creates the login and the hero.
class ArtifactDetailTest : public ArtifactSkillWidgetsTest {
 protected:
  void SetUp() override {
    ArtifactSkillWidgetsTest::SetUp();
    player::LoadCsvText(config::ArtifactTable::Instance(),
                        "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n101,Sunblade,sun\n");
    player::LoadCsvText(config::ArtifactLevelTable::Instance(),
                        "Level,Attack,HPMax\nint32,double,double\na,b,c\n,,\n1,100,1000\n3,300,0\n");
    // Stars 0 to 59 (six slots); star 25 adds attack, star 26 has no row.
    std::string stars = "Star,Attack\nint32,double\na,b\n,\n";
    // Star 26 is left out on purpose, to test a star without a row, which leaves 59 rows.
    for (int s = 0; s < 60; ++s) {
      if (s != 26) stars += std::to_string(s) + "," + (s == 25 ? "50" : "0") + "\n";
    }
    player::LoadCsvText(config::ArtifactStarTable::Instance(), stars);
    // Saved before it is overwritten, so TearDown can restore the shared value. The highest star
    // here is 59, far below 1000.
    saved_ = config::ParameterTable::ArtifactAwakeStarNeed;
    config::ParameterTable::ArtifactAwakeStarNeed = 1000;  // no awakening step in the name
  }
  void TearDown() override {
    config::ParameterTable::ArtifactAwakeStarNeed = saved_;
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::ArtifactTable::Instance(), &config::ArtifactLevelTable::Instance(),
                                               &config::ArtifactStarTable::Instance()}) {
      t->Unload();
    }
    ArtifactSkillWidgetsTest::TearDown();
  }
  // Opens the dialog, then assigns the hero. The result is null when the dialog did not open, so
  // callers assert on it.
  std::shared_ptr<ArtifactDetailDialog> Detail(const std::string& uid) {
    auto d = bed_.Open<ArtifactDetailDialog>();
    if (d) d->Assign(uid);
    return d;
  }
  static std::string Text(platform::GList* list, int i, const char* child) {
    platform::GObject* cell = list ? list->GetItemAt(i) : nullptr;
    auto* t = cell && cell->AsCom() ? dynamic_cast<platform::GTextField*>(cell->AsCom()->GetChild(child)) : nullptr;
    return t ? t->Text() : "<none>";
  }
  std::int32_t saved_ = 0;
};

TEST_F(ArtifactDetailTest, StarTwentyFiveListsEverySlotWithItsSkillOrTheStarThatOpensIt) {
  // Skill 1 is sent before skill 0, so the index check below fails unless the dialog sorts them.
  Artifacts(Artifact("h1", 3, 25, Skill(1, 502) + ", " + Skill(0, 501)));
  auto d = Detail("h1");
  ASSERT_TRUE(d && d->skilllist && d->lvlist && d->starlist);
  EXPECT_EQ(d->_equipInfo->Skills[0].Index, 0);  // sorted by Index
  // The artifact's name is followed by the bare text key, as no text row is loaded for it.
  EXPECT_EQ(d->itemName->Text(), "SunbladeHeroInfoArtifactStar");
  EXPECT_EQ(d->level->Text(), "Lv.3");
  EXPECT_EQ(d->skilllist->NumItems(), 5);  // 59 rows / 10
  EXPECT_EQ(Text(d->skilllist, 0, "equipdesc"), "Flame:burns");
  EXPECT_EQ(Text(d->skilllist, 1, "equipdesc"), "Frost:chills");
  // Slot 2 opens at star 30 and has no skill, so its line takes the text for an unopened slot,
  // here again the bare key.
  EXPECT_EQ(Text(d->skilllist, 2, "equipdesc"), "ArtifactDtailDesc");
  EXPECT_EQ(d->lvlist->NumItems(), 1);  // level 3: attack only (zeros left out)
  // Star 25 adds 50 attack, which gives one line; the other stars with a row add 0.
  EXPECT_EQ(d->starlist->NumItems(), 1);
  EXPECT_EQ(d->activeEffect->SelectedIndex(), 1);
}

// The slot lines name their chosen skills: the detail loads the skill table with its own, also
// when no screen before it did (another player's hero from the information panel).
TEST_F(ArtifactDetailTest, OpeningLoadsTheSkillTableTheSlotLinesRead) {
  // A named object, so it lives to the end of the test and is still there while the dialog opens
  // and loads.
  const LooseTableFiles files({{"Skill.csv", "ID,Name,Desc\nint32,string,string\nid,name,desc\n,,\n501,Flame,burns\n"}},
                              {&config::SkillTable::Instance()});
  Artifacts(Artifact("h1", 3, 25, Skill(0, 501)));
  auto d = Detail("h1");
  ASSERT_TRUE(d && d->skilllist);
  EXPECT_EQ(Text(d->skilllist, 0, "equipdesc"), "Flame:burns");
}

TEST_F(ArtifactDetailTest, AStarWithoutARowShowsNoStarAttributesAndAHeroWithoutARecordShowsItsBaseArtifact) {
  Artifacts(Artifact("h1", 3, 26));
  auto d = Detail("h1");
  ASSERT_TRUE(d);
  // Star 26 has no row: the list is empty, and activeEffect goes to 0 instead of the 1 seen at
  // star 25.
  EXPECT_EQ(d->starlist->NumItems(), 0);
  EXPECT_EQ(d->activeEffect->SelectedIndex(), 0);
  EXPECT_EQ(Text(d->skilllist, 0, "equipdesc"), "ArtifactDtailDesc");
  Artifacts("");
  // Assigned again on the open dialog, so the lines of the previous record must be cleared as
  // well. The base artifact has level 0 and star −1.
  d->Assign("h1");
  ASSERT_TRUE(d->_equipInfo);
  EXPECT_EQ(d->_equipInfo->Level, 0);
  EXPECT_EQ(d->_equipInfo->Star, -1);
  EXPECT_EQ(d->lvlist->NumItems(), 0);
  EXPECT_EQ(d->state, ui::State::Visible);
}

TEST_F(ArtifactSkillWidgetsTest, AltarCellShowsThePlacedHeroOrTheEmptySlotAndRunsItsHandlers) {
  // Comes before the cell is made, so that the role child inside it is built as the class whose
  // icon is read below.
  hero::UnitRole::RegisterAll();
  auto cell = Make<AltarCellItem>("AltarCellItem");
  ASSERT_TRUE(cell && cell->_state && cell->_redDot && cell->_role && cell->_clickMask);
  int plain = 0;
  AltarCellItem* tapped = nullptr;
  cell->Assign("h1", [&] { ++plain; });
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 0);
  ASSERT_TRUE(cell->_role->icon);
  const std::string shown = cell->_role->icon->Url();
  EXPECT_FALSE(shown.empty());
  // The handler with the cell argument is added beside the plain one: the single tap below runs
  // both, so plain becomes 1 and tapped points to this cell.
  cell->AssignWithSelected("", [&](AltarCellItem& c) { tapped = &c; });
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
  EXPECT_EQ(cell->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(cell->_role->icon->Url(), shown);  // an empty slot leaves the hero cell alone
  EquipScreenBed::Tap(cell->_clickMask);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(tapped, cell.get());
  cell->Assign("gone", nullptr);  // a uid the player does not own: the empty slot
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);

  // Run in this order on one cell: 2 is selected, −1 and 3 are outside the pages and leave it at
  // 2, then 0 shows that the type can still change.
  struct Case {
    int index, expect;
  } cases[] = {{2, 2}, {-1, 2}, {3, 2}, {0, 0}};
  for (const Case& c : cases) {
    cell->SetType(c.index);
    EXPECT_EQ(cell->_type->SelectedIndex(), c.expect) << c.index;
  }
  cell->SetSelect(1);
  EXPECT_EQ(cell->_select->SelectedIndex(), 1);
  // State 5 has no page, so the empty-slot state 0 set by the last Assign stays.
  cell->SetState(5);
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
}

}  // namespace
}  // namespace gear
