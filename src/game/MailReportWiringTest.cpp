#include "game/MailReportWiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "social/mail/SlgMailBattleScreens.h"

namespace game {
namespace {

TEST(MailReportWiringTest, TheStartUpRegistersTheReportScreensAndTheirSoldierList) {
  BootTestBed bed;
  for (const char* name : {"SlgMailBattleReportDialog", "SlgMailAttributeDialog", "SlgMailScoutDialog",
                           "SlgMailCollectListDialog", "SlgMailAttackListDialog", "SlgMailFirstOccupyDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(social::MailReportScreens::openOtherSoldierList);
}

}  // namespace
}  // namespace game
