/*
 * Checks that a started client has the six report dialogs registered and the soldier-list slot
 * filled, and that two cells of the sample mail package come out as their C++ classes.
 */
#include "game/MailReportWiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "social/mail/SlgMailReportScreens.h"

namespace game {
namespace {

TEST(MailReportWiringTest, TheStartUpRegistersTheReportScreensAndTheirSoldierList) {
  BootTestBed bed;
  for (const char* name : {"SlgMailBattleReportDialog", "SlgMailAttributeDialog", "SlgMailScoutDialog",
                           "SlgMailCollectListDialog", "SlgMailAttackListDialog", "SlgMailFirstOccupyDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(social::MailReportScreens::openOtherSoldierList);
  // The cells of the mail package are built as their classes.
  platform::UIPackage::RemovePackage("Mail");
  ASSERT_NE(platform::UIPackage::AddPackageFromFile("testdata/ui/Mail.json"), nullptr);
  // CreateObject returns a base pointer, so only the cast shows which class was built: it gives
  // null when the cell was made as any unrelated class.
  auto side = platform::UIPackage::CreateObject("Mail", "SlgMailBattleItem");
  EXPECT_NE(dynamic_cast<social::SlgMailBattleItem*>(side.get()), nullptr);
  auto ranks = platform::UIPackage::CreateObject("Mail", "SlgMailUnitRankList");
  EXPECT_NE(dynamic_cast<social::SlgMailFirstOccupyDialog::UnitRankList*>(ranks.get()), nullptr);
  // Both objects are released before the package they were created from is removed.
  side.reset();
  ranks.reset();
  platform::UIPackage::RemovePackage("Mail");
}

}  // namespace
}  // namespace game
