/*
 * Checks the attribute line classes against real components built from in-memory package
 * descriptions, and reads the results back from the text children and the state controller. The
 * fixture offers one item that holds the children of several line classes, so lines made in the
 * same test share their texts and their page. Tables are process-wide instances filled from short
 * CSV strings, and each test must unload what it loads. Small probes stand in for the star and
 * race widgets and record the last call as a string.
 */
#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "config/SkillTable.h"
#include "config/SystemTipTable.h"
#include "item/AttrLines.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace item {
namespace {

class AttrLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four heading rows come before the data: column names, types, field names and an empty row.
    // The Chinese name is there to test cutting by characters and not by bytes.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,@Name\nstring,int32,string\nattr,index,name\n,,\n"
                        "Attack,0,Attack power\nCombatDefenseFinal,124,最终伤害减免\n");
    auto pkg = platform::UIPackage::AddPackage("AttrLinesTest");
    platform::ObjectDesc line;
    // Seven pages are needed, because SetAwake selects page 6. The controllers lv, style and color
    // and the child up are absent, so the constructors also run with parts missing.
    line.controllers.push_back({"state", {"0", "1", "2", "3", "4", "5", "6"}});
    for (const char* name : {"attr", "num", "num1", "num2", "num3", "title", "txtTitle", "txtBeforeValue", "txtAfterValue"}) {
      platform::ObjectDesc text;
      text.name = name;
      text.type = "text";
      line.children.push_back(text);
    }
    pkg->AddComponentDesc("Line", line);
    component_ = platform::UIPackage::CreateObjectFromURL("ui://AttrLinesTest/Line");
    ASSERT_NE(component_, nullptr);
  }
  // The table and the package outlive a test, so they are removed here to keep later tests
  // independent.
  void TearDown() override {
    config::AttributeTextTable::Instance().Unload();
    platform::UIPackage::RemovePackage("AttrLinesTest");
  }
  platform::GComponent* Com() { return component_->AsCom(); }
  // The cast result is used unchecked, so name must be one of the text children created in SetUp.
  std::string TextOf(const char* name) { return dynamic_cast<platform::GTextField*>(Com()->GetChild(name))->Text(); }
  // Holds the component for the whole test; the lines keep only raw pointers into it.
  std::shared_ptr<platform::GObject> component_;
};

TEST_F(AttrLinesTest, ANameLineOutsideTheStatePagesLeavesTheStateAndFillsBothTexts) {
  // Starts on page 2 and not on 0, so that a line which wrongly reset the page would be noticed.
  Com()->GetController("state")->SetSelectedIndex(2);
  UnitAttrLine line(Com());
  line.SetAttr(-1, "Attack", AttrValue::Double(12));
  EXPECT_EQ(line.state->SelectedIndex(), 2);
  EXPECT_EQ(TextOf("attr"), "Attack power");
  EXPECT_EQ(TextOf("num"), "12");
  line.SetAttr(3, "Unlisted", AttrValue::Int(5));  // no AttributeText row: the name itself
  EXPECT_EQ(line.state->SelectedIndex(), 3);
  EXPECT_EQ(TextOf("attr"), "Unlisted");

  UnitAttrLine2 titled(Com());
  // The name has six characters, so the first two are cut off.
  titled.SetAttr(1, static_cast<std::int32_t>(config::AttributeType::CombatDefenseFinal), AttrValue::Double(3));
  EXPECT_EQ(TextOf("title"), "伤害减免");  // its last four characters
}

TEST_F(AttrLinesTest, UpgradeLinesShowBeforeChangeAndAfter) {
  UnitAttrUpLine up(Com());
  up.SetAttr(0, "Attack", AttrValue::Double(100), AttrValue::Double(150), AttrValue::None());
  EXPECT_EQ(up.state->SelectedIndex(), 1);
  EXPECT_EQ(TextOf("num1"), "100");
  EXPECT_EQ(TextOf("num2"), "50");
  EXPECT_EQ(TextOf("num3"), "150");
  up.SetAttr(0, "Attack", AttrValue::Double(100), AttrValue::Double(150), AttrValue::Double(0.25));
  // Only the digits are checked, which leaves the sign and spacing of the percentage open. The
  // second check rules out the raw fraction.
  EXPECT_NE(TextOf("num2").find("25"), std::string::npos);  // a whole percentage
  EXPECT_EQ(TextOf("num2").find("0.25"), std::string::npos);
  up.SetAttr(1, "Attack", AttrValue::Double(7), AttrValue::None(), AttrValue::None());
  EXPECT_NE(TextOf("num2").find("25"), std::string::npos);  // no after value: the change stays

  UnitAttrUpLine2 noAttr(Com());
  // Uses the same children as the line above, so these checks also show that the old upgrade texts
  // are replaced.
  noAttr.SetNoAttr("Level cap", 10, 12);
  EXPECT_EQ(TextOf("attr"), "Level cap");
  EXPECT_EQ(TextOf("num1"), "10");
  EXPECT_EQ(TextOf("num2"), "2");
  EXPECT_EQ(TextOf("num3"), "12");

  RelicUnitAttrUpLine relic(Com());
  // Fills the after text first, so that the next call has something to keep.
  relic.SetAttr("Attack", AttrValue::Int(1), AttrValue::Int(2));
  relic.SetAttr("Attack", AttrValue::Int(3), AttrValue::None());
  EXPECT_EQ(TextOf("txtBeforeValue"), "3");
  EXPECT_EQ(TextOf("txtAfterValue"), "2");  // kept without an after value
}

// Records only the star and the awakening, as "star/awake"; the three arguments between them are
// ignored.
class StarProbe : public IStarQuality {
 public:
  void SetStar(std::int32_t star, std::int32_t, std::int32_t, std::int32_t, std::int32_t awake) override {
    shown = std::to_string(star) + "/" + std::to_string(awake);
  }
  std::string shown;
};

TEST_F(AttrLinesTest, StarAndAwakeningLinesShowBothStarWidgets) {
  UnitAttrUpLine up(Com());
  StarProbe a, b;
  up.star1 = &a;
  up.star2 = &b;
  // The awakening is the last argument here and reaches both widgets, while the stars differ.
  up.SetStar(3, 4, 0, 0, 1, 0);
  EXPECT_EQ(up.state->SelectedIndex(), 0);
  EXPECT_EQ(a.shown, "3/0");
  EXPECT_EQ(b.shown, "4/0");
  // Here the star is shared and the awakenings differ, the reverse of SetStar.
  up.SetAwake(5, 1, 2, 0, 0, 0);
  EXPECT_EQ(up.state->SelectedIndex(), 6);
  EXPECT_EQ(a.shown, "5/1");
  EXPECT_EQ(b.shown, "5/2");
}

// A star slot of a skill line: the star text, then the chosen skill's name and description, or
// the slot's own text with the star when no skill row is there.
TEST_F(AttrLinesTest, AStarSkillLineShowsTheSkillOrTheSlotsTextWithItsStar) {
  auto pkg = platform::UIPackage::AddPackage("AttrLinesStar");
  platform::ObjectDesc line;
  for (const char* name : {"equipStar", "equipdesc"}) {
    platform::ObjectDesc text;
    text.name = name;
    text.type = "text";
    line.children.push_back(text);
  }
  pkg->AddComponentDesc("Star", line);
  auto obj = platform::UIPackage::CreateObjectFromURL("ui://AttrLinesStar/Star");
  ASSERT_NE(obj, nullptr);
  // Both texts take the star as {0}, so the fallback description can be told apart by its number.
  player::PlayerTestBed::LoadTexts("XStar,{0} stars\nArtifactDtailDesc,Pick a skill at {0} stars\n");
  player::LoadCsvText(config::SkillTable::Instance(), "ID,@Name,@Desc\nint32,string,string\na,b,c\n,,\n501,Blaze,Burns a row\n");
  auto text = [&](const char* name) { return dynamic_cast<platform::GTextField*>(obj->AsCom()->GetChild(name))->Text(); };
  UnitAttrUpStar2 star(obj->AsCom());
  star.SetAttr(20, 501);
  EXPECT_EQ(text("equipStar"), "20 stars");
  EXPECT_EQ(text("equipdesc"), "Blaze:Burns a row");
  // No Skill row has id 0, so the description comes from the text table and replaces the skill's
  // text.
  star.SetAttr(30, 0);
  EXPECT_EQ(text("equipStar"), "30 stars");
  EXPECT_EQ(text("equipdesc"), "Pick a skill at 30 stars");
  config::SkillTable::Instance().Unload();
  config::SystemTipTable::Instance().Unload();
  platform::UIPackage::RemovePackage("AttrLinesStar");
}

// Begins as "old", so a slot that was never called differs from one that was cleared. The sign
// after the race tells active from inactive.
class RaceSlotProbe : public IRaceAttrColor {
 public:
  void Assign(std::int32_t race, bool active) override { shown = std::to_string(race) + (active ? "+" : "-"); }
  void AssignNull() override { shown = "none"; }
  std::string shown = "old";
};

TEST_F(AttrLinesTest, RaceSlotsLightUpForABonusTheLineUpReaches) {
  player::LoadCsvText(config::HeroTable::Instance(), "ID,Race\nint32,HeroRaceType\nid,race\n,\n1,1\n2,1\n3,1\n4,2\n");
  // Heroes 1 to 3 are of race 1 and hero 4 is of race 2; the single bonus row asks for three
  // heroes of race 1 or of race 3.
  player::LoadCsvText(config::GroupAdditionTable::Instance(),
                      "ID,Races,RaceNum\nint32,List<int32>,int32\nid,races,racenum\n,,\n10,\"1,3\",3\n");
  std::array<RaceSlotProbe, 5> slots;
  UnitRaceAttr row;
  for (std::size_t i = 0; i < slots.size(); ++i) row.attrColors[i] = &slots[i];
  // The temporary vector lives until the call returns, which is long enough because Assign does
  // not keep the span.
  row.Assign(std::vector<std::int32_t>{1, 2, 3});
  EXPECT_EQ(slots[0].shown, "1+");
  EXPECT_EQ(slots[2].shown, "1+");
  EXPECT_EQ(slots[3].shown, "none");
  EXPECT_EQ(slots[4].shown, "none");
  // One hero of race 2 fits no bonus row, so slot 0 is inactive. Slot 1 still shows the first
  // line-up, and slot 2 is cleared because the list is shorter now.
  row.Assign(std::vector<std::int32_t>{4, 99});  // no Hero row for 99: its slot stays
  EXPECT_EQ(slots[0].shown, "2-");
  EXPECT_EQ(slots[1].shown, "1+");
  EXPECT_EQ(slots[2].shown, "none");
  config::HeroTable::Instance().Unload();
  config::GroupAdditionTable::Instance().Unload();
}

}  // namespace
}  // namespace item
