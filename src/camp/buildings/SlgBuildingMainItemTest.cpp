/*
 * Tests the head item alone, without a dialog around it. The fixture loads small tables, describes
 * a component with the nodes the item binds, and hands the created object to the item. Each test
 * then calls Assign for a camp and reads the bound controls. One item serves several camps within
 * a test, so texts left by an earlier camp are part of what is checked.
 */
#include "camp/buildings/SlgBuildingMainItem.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "camp/testing/CampTestBed.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace main_item_test {

// Describes one child node of the head; a text field unless another type is given.
platform::ObjectDesc HeadNode(std::string name, std::string type = "text") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// The fixture login's city 10101 makes 1,440 a day; the farm 10301 has the children 10311 and
// 10312 making 6 and 4 a minute.
class MainItemTest : public ::testing::Test {
 protected:
  // Tables and texts are in place before a test assigns a camp, since Assign reads them at once.
  void SetUp() override {
    bed_.LogIn("t-ann");
    // The Type column picks the branch in Assign: 1 city, 3 factory, 4 factory child, 6 hospital,
    // 8 rampart, 10 academy. Camp 10313 is a child on purpose left out of the child table below.
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name,Tag,Icon,ProduceId\nint32,CampType,string,string,string,int32\n"
                        "a,b,c,d,e,f\n,,,,,\n10101,1,City,ui://tag/city,M:city,924\n10301,3,Farm,,M:farm,0\n"
                        "10311,4,Field,,,0\n10312,4,Field 2,,,0\n10313,4,Stray,,,0\n10601,6,Hospital,,,0\n"
                        "10801,8,Gate,,,0\n11001,10,College,,,0\n");
    player::LoadCsvText(config::CampFactoryChildTable::Instance(),
                        "CampId,MainCampId,OutputItemID\nint32,int32,int32\na,b,c\n,,\n10311,10301,2\n10312,10301,2\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Name,Icon\nint32,ItemType,string,string\na,b,c,d\n,,,\n924,1,People,ui://icons/people\n");
    // The factory's own key gets no text, which lets a test see the fallback to the key.
    player::PlayerTestBed::LoadTexts("CampCityProduce10101,{0} a day\nCampFactoryChildProduce10301,{0} a minute\n");
    bed_.Push("CampFactoryNotify", R"({"isInit": true, "ChildList": [
        {"CampId": 10311, "OutputPerMinute": 6, "Efficient": 1.0, "LastReceiveTime": 5},
        {"CampId": 10312, "OutputPerMinute": 4, "Efficient": 1.0, "LastReceiveTime": 5}]})");
    platform::ObjectDesc head;
    // The page is chosen by type number, so the college's 10 needs eleven pages, 0 to 10.
    head.controllers = {{"type", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}};
    // Not every control of the item has a node here, for example produceNum2; such members stay
    // null and Assign has to cope with that.
    for (const char* text : {"mainName", "levelCur", "levelNext", "levelNum", "produceNum", "produceNum4", "produceName",
                             "produceNum7", "produceNum8", "num2"}) {
      head.children.push_back(HeadNode(text));
    }
    head.children.push_back(HeadNode("tag", "loader"));
    head.children.push_back(HeadNode("iconProduce", "loader"));
    head.children.push_back(HeadNode("mainIcon", "loader3d"));
    head.children.push_back(HeadNode("detailBtn", "button"));
    // The description must be in the package before CreateObject can build from it.
    platform::UIPackage::GetByName("CampTest")->AddComponentDesc("Head", head);
    content_ = platform::UIPackage::CreateObject("CampTest", "Head");
    ASSERT_TRUE(item_.SetPayload(content_.get()));
  }
  void TearDown() override {
    config::CampFactoryChildTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  std::string T(platform::GTextField* f) const { return f ? f->Text() : "<none>"; }

  CampTestBed bed_;
  // Declared before the item: members are destroyed in reverse order, so the wrapped object
  // outlives its wrapper.
  std::shared_ptr<platform::GObject> content_;
  SlgBuildingMainItem item_;
};

TEST_F(MainItemTest, TheCityShowsItsRowLevelsAndDailyOutput) {
  item_.Assign(10101, 2);
  EXPECT_EQ(T(item_._mainName), "City");
  EXPECT_EQ(T(item_._levelNum), "Lv.2");
  EXPECT_EQ(T(item_._levelCur), "Lv.2");
  EXPECT_EQ(T(item_._levelNext), "Lv.3");
  EXPECT_EQ(item_._type->SelectedIndex(), 1);
  EXPECT_EQ(item_._tag->Url(), "ui://tag/city");
  // The number is built with the same formatter the item uses, so the test fixes the text around
  // it and not the style of the digits.
  const std::string produce = player::UITextHelper::GetMoney(std::int64_t{1440}) + " a day";
  EXPECT_EQ(T(item_._produceNum4), produce);
  EXPECT_EQ(T(item_._produceNum), produce);
  EXPECT_EQ(T(item_._produceName), "People");
  EXPECT_EQ(item_._iconProduce->Url(), "ui://icons/people");
}

TEST_F(MainItemTest, ProductionKeysAndFigures) {
  struct Case {
    std::int32_t campId;
    std::string text;  // _produceNum4
  };
  // A factory adds its children's output; a child takes its main factory's key; a key without
  // a text row is shown as the key; a child without a factory row keeps its own id.
  for (const Case& c : {Case{10301, "CampFactoryProduce10301"}, Case{10311, "6 a minute"}, Case{10312, "4 a minute"},
                        Case{10313, "CampFactoryChildProduce10313"}}) {
    // Names the camp in the failure message, as all cases share one check.
    SCOPED_TRACE(c.campId);
    item_.Assign(c.campId, 1);
    EXPECT_EQ(T(item_._produceNum4), c.text);
  }
  EXPECT_EQ(SlgBuildingMainItem::ProduceText(10301, 10), "CampFactoryProduce10301");
  EXPECT_EQ(SlgBuildingMainItem::ProduceText(4242, 10), "");

  // The rampart shows the camp's score and no production text.
  item_._produceNum->SetText("before");
  item_.Assign(10801, 1);
  EXPECT_EQ(T(item_._num2), player::UITextHelper::GetFight(std::int64_t{100}));
  EXPECT_EQ(T(item_._produceNum), "before");
  item_.Assign(11001, 1);
  // The figures of the college and the hospital depend on other state, so only their form is
  // checked here.
  EXPECT_NE(T(item_._produceNum7).find('%'), std::string::npos);
  item_.Assign(10601, 1);
  EXPECT_NE(T(item_._produceNum8).find('/'), std::string::npos);
}

// The server's extremes: the hospital's injured and healing counts and the level at the ends of
// their fields give held figures instead of overflowing.
TEST_F(MainItemTest, HospitalCountsAndLevelsAtTheEndsAreHeld) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int32_t kIntTop = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* injured;
    const char* healing;
    std::int32_t level;
    std::int64_t shown;  // injured plus healing
    std::string next;
  };
  // Case one holds the top plus 5 at the top. Case two does so for two full counts, and the
  // highest level has no next one, so it is shown again. Case three stays in range: 7 + 5 = 12,
  // and the level below the top still rises by one.
  const Case cases[] = {
      {R"({"Lv": 1, "Count": 9223372036854775807})", R"({"Lv": 1, "Count": 5})", 1, kTop, "Lv.2"},
      {R"({"Lv": 1, "Count": 9223372036854775807})", R"({"Lv": 1, "Count": 9223372036854775807})", kIntTop, kTop,
       "Lv." + std::to_string(kIntTop)},
      {R"({"Lv": 1, "Count": 7})", R"({"Lv": 1, "Count": 5})", kIntTop - 1, 12, "Lv." + std::to_string(kIntTop)},
  };
  for (const Case& c : cases) {
    // Each notify is an initial one and replaces the lists of the case before; otherwise the 12 of
    // the last case could not come out after the full counts.
    bed_.Push("CampHospitalNotify", std::string(R"({"isInit": true, "Soldier": [)") + c.injured + R"(], "HealingSoldier": [)" +
                                        c.healing + R"(], "StartTime": 0, "LastHealTime": 0, "EndTime": 0, "SpeedUpSecond": 0})");
    item_.Assign(10601, c.level);
    const std::string text = T(item_._produceNum8);
    // Only the part before the slash is compared; the capacity behind it is not the subject here.
    EXPECT_EQ(text.substr(0, text.find('/')), player::UITextHelper::GetMoney(c.shown)) << c.injured << " " << c.healing;
    EXPECT_EQ(T(item_._levelNext), c.next) << c.level;
  }
}

// The item is fresh, so the empty name shows that Assign wrote nothing beyond the id.
TEST_F(MainItemTest, WithoutARowOnlyTheIdIsKeptAndTheDetailButtonRunsItsAction) {
  item_.Assign(4242, 3);
  EXPECT_EQ(item_._slgBuildingId, 4242);
  EXPECT_EQ(T(item_._mainName), "");
  EXPECT_TRUE(item_._detailBtn->FireClick());  // nothing set: nothing happens
  int runs = 0;
  // Set after binding and after a first click, which shows that the button reads the action anew
  // at each click.
  item_.SetInfoAction([&] { ++runs; });
  EXPECT_TRUE(item_._detailBtn->FireClick());
  EXPECT_EQ(runs, 1);
}

}  // namespace main_item_test
}  // namespace camp
