// The demo account's login state of the housekeeper's figure on the home screen: the local server's
// login (the account's session script with the figure's own) unlocks the first coach, which opens
// the figure's entrance, and wears a housekeeper skin of the sample table, whose name the figure
// shows.
#include <gtest/gtest.h>

#include <string>

#include "config/HousekeeperSkin.h"
#include "config/HousekeeperSkinTable.h"
#include "config/testing/PackedTables.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "home/testing/HomeStateTestBed.h"
#include "worldmap/model/SlgData.h"

namespace game {
namespace {

TEST(HouseKeeperFigureStateTest, TheLoginUnlocksTheFirstCoachAndWearsASkinOfTheSampleTable) {
  config::PackedTables packed;
  packed.Load(typeid(config::HousekeeperSkinTable));
  for (const bool withFigure : {false, true}) {
    SCOPED_TRACE(withFigure ? "with the figure's script" : "the session alone");
    std::vector<std::string> scripts{"testdata/server/session.json"};
    if (withFigure) scripts.push_back("testdata/server/housekeeper-figure.json");
    home::HomeStateTestBed bed(scripts);
    bed.Module().AddNode<worldmap::SlgData>();
    bed.Agent().Get<worldmap::SlgData>();  // made before the login, so that its pushes find it
    ASSERT_TRUE(bed.LogIn("t-ann"));
    const auto coach = bed.Agent().Get<worldmap::SlgData>().CoachStore.GetElement(1);
    EXPECT_EQ(coach && coach->IsUnLock(), withFigure);
    const config::HousekeeperSkin* worn = home::HouseKeeperSkinViewHelper::GetCurSkinCfg(bed.Agent());
    ASSERT_EQ(worn != nullptr, withFigure);
    if (worn) {
      EXPECT_FALSE(worn->Name.empty());
    }
  }
}

}  // namespace
}  // namespace game
