#include <gtest/gtest.h>

#include <memory>

#include "activity/ActBaseSysFunc.h"
#include "game/testing/BootTestBed.h"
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

}  // namespace
}  // namespace game
