/*
 * Checks the camp summary widget against messages pushed into a local test bed. The fixture builds
 * a component whose children carry the widget's field names. Each test then pushes camp, house or
 * buff data, calls a refresh method and reads the controls back. One test follows the level text,
 * the population and the bar while the city level rises. The other checks which buffs are listed,
 * the icon of the first and the click callback.
 */
#include "camp/buildings/SlgPlayerWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/buildings/CampServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/SlgBuffTable.h"
#include "config/SystemTipTable.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/slgbuff.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapListItem.h"

namespace camp {
namespace {

// One entry for the city 10101 as JSON; only the level differs between calls.
std::string City(std::int32_t level) {
  return "{\"CampId\": 10101, \"Level\": " + std::to_string(level) +
         ", \"StartTime\": 0, \"EndTime\": 0, \"Skin\": 0, \"OpenCampAttr\": 0}";
}

// The widget on a component of the camp test bed's package, over the local server's camp: city
// levels 1 and 2 in season 1 (the season's limit is 2), level 3 in season 2.
class SlgPlayerWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 1}})");
    player::PlayerTestBed::LoadTexts("CityLabel,City Lv.{0}\nCityLabelWithSeasonLimit,City Lv.{0} (season top)\n");
    // Only buff 7 gets a row. Buff 9 is still expected in the list later, so listing depends on
    // the expiry time and not on the table.
    player::LoadCsvText(config::SlgBuffTable::Instance(), "ID,Icon\nint32,string\na,b\n,\n7,ui://Slb/buff7\n");
    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc cell;
    platform::ObjectDesc icon;
    icon.name = "icon";
    icon.type = "loader";
    cell.children.push_back(icon);
    pkg->AddComponentDesc("BuffCell", cell);
    platform::ObjectDesc root;
    auto child = [](std::string name, std::string type) {
      platform::ObjectDesc d;
      d.name = std::move(name);
      d.type = std::move(type);
      return d;
    };
    // The list must stay the last child: its cell url is set through children.back() just below.
    root.children = {child("head", "button"),   child("cityLevel", "text"), child("strPeople", "text"),
                     child("strScore", "text"), child("bar", "progress"),   child("itemList", "list")};
    root.children.back().url = "ui://CampTest/BuffCell";
    pkg->AddComponentDesc("PlayerWidget", root);
    content_ = std::dynamic_pointer_cast<platform::GComponent>(pkg->CreateObject("PlayerWidget"));
    ASSERT_TRUE(content_);
  }
  // The table is a shared instance, so it is emptied here to keep this row out of other tests.
  void TearDown() override { config::SlgBuffTable::Instance().Unload(); }

  // The wrapper gets a raw pointer; content_ in the fixture keeps the component alive while the
  // widget is used.
  std::shared_ptr<SlgPlayerWidget> Make() {
    return ui::UIObjectWrap<platform::GComponent>::Create<SlgPlayerWidget>(content_.get());
  }
  void Camps(const std::string& list) { bed_.Push("CampNotify", "{\"isInit\": true, \"infos\": [" + list + "]}"); }

  CampTestBed bed_;
  std::shared_ptr<platform::GComponent> content_;
};

TEST_F(SlgPlayerWidgetTest, CityLevelPeopleAndBarFollowTheCityAndTheSeasonLimit) {
  Camps(City(1));
  // The population is the sum over the houses: 4 + 3 = 7.
  bed_.Push("CampCityHouseNotify",
            R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 4}, {"CampId": 10202, "People": 3}]})");
  auto widget = Make();
  widget->Refresh();
  EXPECT_EQ(widget->_cityLevel->Text(), "City Lv.1");
  EXPECT_EQ(widget->_strPeople->Text(), "7");
  EXPECT_EQ(widget->_bar->Max(), 10);  // level 2 needs 10 people
  EXPECT_EQ(widget->_bar->Value(), 7);

  Camps(City(2));
  widget->RefreshInfo();
  EXPECT_EQ(widget->_cityLevel->Text(), "City Lv.2 (season top)");
  // The bar already aims at the 30 people of level 3, although season 1 stops the city at level 2.
  EXPECT_EQ(widget->_bar->Max(), 30);

  Camps(City(3));  // no row for level 4: the bar shows 0 of 0, the people text stays
  widget->RefreshInfo();
  EXPECT_EQ(widget->_bar->Max(), 0);
  EXPECT_EQ(widget->_bar->Value(), 0);
  EXPECT_EQ(widget->_strPeople->Text(), "7");
}

TEST_F(SlgPlayerWidgetTest, BuffsInForceAreListedUpToTheirLastSecond) {
  const std::int64_t now = 1'900'000'000;
  // The three expiry times lie at now, one second before it and ten minutes after it, so only buff
  // 8 has run out.
  bed_.Push("SlgBuffNotify", "{\"isInit\": true, \"buffs\": [{\"BuffId\": 7, \"ExpireTime\": " + std::to_string(now) +
                                 "}, {\"BuffId\": 8, \"ExpireTime\": " + std::to_string(now - 1) + "}, {\"BuffId\": 9, " +
                                 "\"ExpireTime\": " + std::to_string(now + 600) + "}]}");
  bed_.SetNow(now);
  // Confirms that the helper reads the fixed clock; otherwise the expiry checks below would prove
  // nothing.
  ASSERT_EQ(net::ServerTimeHelper::unixTime(), now);
  auto widget = Make();
  widget->RefreshBuff();
  ASSERT_EQ(widget->BuffList().size(), 2u);  // 7 ends this very second: still in force
  EXPECT_EQ(widget->BuffList()[0].BuffId, 7);
  EXPECT_EQ(widget->BuffList()[1].BuffId, 9);
  EXPECT_EQ(widget->_itemList->NumItems(), 2);
  auto* cell = dynamic_cast<platform::GComponent*>(widget->_itemList->GetChildAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(dynamic_cast<platform::GLoader*>(cell->GetChild("icon"))->Url(), "ui://Slb/buff7");
  ASSERT_TRUE(ui::testkit::TapListItem(widget->_itemList, 0));  // no handler set: nothing happens
  bool clicked = false;
  widget->OnClickBuff = [&] { clicked = true; };
  ASSERT_TRUE(ui::testkit::TapListItem(widget->_itemList, 1));
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace camp
