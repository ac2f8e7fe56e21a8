#include <gtest/gtest.h>

#include <memory>

#include "activity/ActBaseSysFunc.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "unlock/SysFuncHelper.h"

namespace game {
namespace {

// After the real start-up the season entry of the main screen and the activity rows without a
// class of their own get the activity handler classes.
TEST(ActivityRoadWiring, TheStartUpRegistersTheActivityEntryClasses) {
  BootTestBed bed;  // GameStartup::Install
  const unlock::SysFuncImplAttribute::Factory* entry = unlock::SysFuncImplAttribute::GetType("ActivityTemplate1");
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<activity::ActEnterSysFunc>((*entry)()), nullptr);
  const unlock::SysFuncImplAttribute::Factory* rows =
      unlock::SysFuncImplAttribute::GetType(unlock::SysFuncImplAttribute::kActivityDefault);
  ASSERT_NE(rows, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<activity::ActBaseSysFunc>((*rows)()), nullptr);
}

// After the real start-up the activity pages open by their dialog names and the cells of the
// ActivityCommon package are made as their classes.
TEST(ActivityRoadWiring, TheStartUpRegistersTheActivityPagesAndTheirCells) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name : {"ActivityTemplateTabWidget", "ActivityEntranceDialog", "QuestTemplate", "Quest2Template",
                           "QuestTipTemplate", "QuestTemplateClan", "RankTemplate", "RankTemplate2"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  for (const char* url : {"ui://ActivityCommon/Unit_TabWidget", "ui://ActivityCommon/Btn_Hub", "ui://ActivityCommon/Unit_Quest",
                          "ui://ActivityCommon/Unit_RankItem", "ui://ActivityCommon/Unit_RankAward"}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
}

}  // namespace
}  // namespace game
