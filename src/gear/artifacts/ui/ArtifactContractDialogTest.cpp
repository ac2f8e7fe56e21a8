#include "gear/artifacts/ui/ArtifactContractDialog.h"

#include <gtest/gtest.h>

#include "config/ArtifactContractTable.h"
#include "config/ArtifactTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/ArtifContAppointDialog.h"
#include "gear/artifacts/ui/ArtifContResultDialog.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_ArtifactContractDialogTest {

using HT = hero::HeroTestBed;

std::string Slot(std::int32_t no, std::string_view captain, std::string_view follower) {
  return "{\"No\": " + std::to_string(no) + ", \"CaptainHeroUid\": \"" + std::string(captain) + "\", \"FollowerHeroUid\": \"" +
         std::string(follower) + "\"}";
}
std::string Artifact(std::string_view hero, std::int32_t level, std::int32_t star) {
  return "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": " + std::to_string(level) +
         ", \"Star\": " + std::to_string(star) + ", \"Skills\": []}";
}

// Nine slot rows in table order 1, 3, 2, 4 .. 9: 1 to 3 open by season, 4 after 3 by purchase
// 9004, 5 after 4 by purchase 9005, the rest by season.
class ArtifactContractDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterArtifactScreenWidgets();
    hero::UnitRole::RegisterAll();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    player::LoadCsvText(config::ArtifactContractTable::Instance(),
                        "ID,SeasonUnlock,Desc,BeforeUnlock,PayUnlock\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n"
                        "1,1,Season one,0,0\n3,3,Season three,2,0\n2,2,Season two,0,0\n4,0,,3,9004\n5,0,,4,9005\n"
                        "6,6,S6,0,0\n7,7,S7,0,0\n8,8,S8,0,0\n9,9,S9,0,0\n");
    player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n9004,3000\n9005,3000\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n35,100,coin\n");
    config::ParameterTable::MoneyReplaceItem = 10;
    ArtifactContractHelper::MakePay = [this](core::GameAgentBase&, const std::string& goods, std::int32_t, const std::string&) {
      paid.push_back(goods);
    };
    HT::LoadHeroes(
        "101,2,0,1,5,0,,Ann,ann_icon,,\n102,2,0,1,5,0,,Bob,bob_icon,,\n103,2,0,1,5,0,,Cid,cid_icon,,\n"
        "104,2,0,1,5,0,,Dan,dan_icon,,\n");
    player::LoadCsvText(config::ArtifactTable::Instance(),
                        "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n"
                        "101,A,a\n102,B,b\n103,C,c\n104,D,d\n");
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactContractData>();
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 102, 5) + ", " +
                           HT::Hero("c", 103, 5) + ", " + HT::Hero("d", 104, 5) + ", " + HT::Hero("e", 101, 5) + ", " +
                           HT::Hero("x", 104, 5) + "]}");
    bed_.Push("ArtifactNotify", "{\"isInit\": true, \"infoList\": [" + Artifact("a", 20, 30) + ", " + Artifact("b", 12, 27) +
                                    ", " + Artifact("c", 9, 12) + ", " + Artifact("d", 7, 5) + ", " + Artifact("e", 3, 1) +
                                    "], \"delList\": []}");
  }
  void TearDown() override {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    ArtifactContractHelper::MakePay = nullptr;
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::ArtifactContractTable::Instance(), &config::PayStoreTable::Instance(),
                                               &config::ArtifactTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    platform::UIPackage::RemovePackage("Artifact");
  }
  void Slots(const std::string& list) {
    bed_.Push("ArtifactContractNotify", "{\"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  void Coins(int n) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 35, \"Amount\": " + std::to_string(n) + "}]}");
  }
  bool TipShown(const std::string& text) {
    return bed_.StepUntil([&] {
      for (const std::string& t : bed_.Tips()) {
        if (t == text) return true;
      }
      return false;
    });
  }
  // Opens the appointment of the selected slot from one side's cell, as the player does.
  std::shared_ptr<ArtifContAppointDialog> Appoint(ArtifactContractDialog& d, bool captain) {
    EquipScreenBed::Tap(captain ? d._capAltar->_clickMask : d._followerAltar->_clickMask);
    std::shared_ptr<ArtifContAppointDialog> appoint;
    bed_.StepUntil([&] {
      appoint = ui::UIHelper::GetDialog<ArtifContAppointDialog>();
      return appoint && appoint->_canSelectNum == 2;
    });
    return appoint;
  }
  // The listed cell of a hero.
  static platform::GObject* HeroCell(ArtifContAppointDialog& a, const std::string& uid) {
    for (std::size_t i = 0; i < a._wrapInfos.size(); ++i) {
      if (a._wrapInfos[i].UID() == uid) return a._list->GetItemAt(static_cast<int>(i));
    }
    return nullptr;
  }
  static int StatePage(ArtifContItem* cell) { return cell && cell->_state ? cell->_state->SelectedIndex() : -1; }

  EquipScreenBed bed_;
  std::vector<std::string> paid;
};

TEST_F(ArtifactContractDialogTest, SevenCellsShowTheFirstSevenRowsInTableOrderAndTheFirstSlotIsSelected) {
  Slots(Slot(1, "a", "b") + ", " + Slot(2, "", "") + ", " + Slot(3, "c", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_artifContList.size(), 7u);
  ASSERT_EQ(d->_tableList.size(), 9u);
  const std::int32_t shown[7] = {1, 3, 2, 4, 5, 6, 7};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d->_artifContList[static_cast<std::size_t>(i)]->_curSlotIndex, shown[i]) << i;
  EXPECT_EQ(StatePage(d->_artifContList[0]), 3);  // linked
  EXPECT_EQ(StatePage(d->_artifContList[1]), 2);  // captain only
  EXPECT_EQ(StatePage(d->_artifContList[2]), 1);  // open, empty
  EXPECT_EQ(d->_artifContList[2]->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(StatePage(d->_artifContList[3]), 0);
  EXPECT_TRUE(d->_artifContList[0]->GetSelectedState());
  EXPECT_EQ(d->_curSlotNo, 1);
  // The link panel of slot 1: linked, the captain's level and star.
  EXPECT_EQ(d->_state->SelectedIndex(), 2);
  EXPECT_TRUE(d->_linkVfx->Visible());
  EXPECT_EQ(d->_capAltar->_heroUid, "a");
  EXPECT_EQ(d->_followerAltar->_heroUid, "b");
  EXPECT_EQ(d->_artifContList[0]->_level->Text(), "Lv.20");
}

TEST_F(ArtifactContractDialogTest, ATapSelectsASecondOpensTheAppointmentOnTheCaptainSideAndTheSidesChooseTheirOwn) {
  Slots(Slot(1, "a", "b") + ", " + Slot(3, "c", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  ArtifContItem* slot3 = d->_artifContList[1];
  EquipScreenBed::Tap(slot3->_clickMask);
  EXPECT_TRUE(slot3->GetSelectedState());
  EXPECT_FALSE(d->_artifContList[0]->GetSelectedState());
  EXPECT_EQ(d->_curSlotNo, 3);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  bed_.StepFrames(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<ArtifContAppointDialog>(), nullptr);

  EquipScreenBed::Tap(slot3->_clickMask);
  std::shared_ptr<ArtifContAppointDialog> appoint;
  ASSERT_TRUE(bed_.StepUntil([&] { return (appoint = ui::UIHelper::GetDialog<ArtifContAppointDialog>()) != nullptr; }));
  bed_.StepFrames(2);
  EXPECT_TRUE(appoint->CaptainSide());  // the dialog's default: the captain side
  EXPECT_EQ(appoint->_canSelectNum, 2);
  EXPECT_EQ(appoint->_curSoltInfo.No, 3);
  EXPECT_EQ(appoint->_curCapSelectUid, "c");
  appoint->Close();
  bed_.StepFrames(3);

  EquipScreenBed::Tap(d->_followerAltar->_clickMask);
  ASSERT_TRUE(bed_.StepUntil([&] {
    appoint = ui::UIHelper::GetDialog<ArtifContAppointDialog>();
    return appoint && appoint->_canSelectNum == 2;
  }));
  EXPECT_FALSE(appoint->CaptainSide());  // the member side
}

TEST_F(ArtifactContractDialogTest, LockedSlotsExplainThemselvesAndABoughtSlotOpensOnlyFromThePush) {
  Slots(Slot(1, "", "") + ", " + Slot(2, "", ""));
  Coins(100);
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  ArtifContItem* slot3 = d->_artifContList[1];
  ArtifContItem* slot4 = d->_artifContList[3];
  ArtifContItem* slot5 = d->_artifContList[4];
  EXPECT_EQ(slot3->_text->Text(), "SeasonUnlock");
  EXPECT_FALSE(slot4->_text->Visible());  // slot 3 is not open yet
  EquipScreenBed::Tap(slot3->_clickMask);
  EXPECT_TRUE(TipShown("Season three"));
  EquipScreenBed::Tap(slot4->_clickMask);  // purchase slot after an unopened one
  EXPECT_TRUE(TipShown("ContractFailDoc8"));
  EXPECT_TRUE(paid.empty());

  Slots(Slot(3, "", ""));
  EXPECT_EQ(slot4->_text->Text(), "BuyUnlockDoc");
  EXPECT_TRUE(slot4->_text->Visible());
  EquipScreenBed::Tap(slot5->_clickMask);  // slot 4 not open: refused the same way
  EXPECT_TRUE(paid.empty());
  EquipScreenBed::Tap(slot4->_clickMask);
  EXPECT_EQ(paid, (std::vector<std::string>{"9004"}));
  // The payment alone leaves the slot locked; the contract push opens it.
  bed_.StepFrames(5);
  EXPECT_EQ(StatePage(slot4), 0);
  Slots(Slot(4, "", ""));
  EXPECT_EQ(StatePage(slot4), 1);
}

// The slot table loaded again between the drawing of the cells and a tap: the tap reads the new
// load's row (slot 3's text renamed), and a slot whose row the reload took away does nothing.
TEST_F(ArtifactContractDialogTest, ALockedSlotsTapAfterAReloadReadsTheNewRow) {
  Slots(Slot(1, "", "") + ", " + Slot(2, "", ""));
  Coins(100);
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  player::LoadCsvText(config::ArtifactContractTable::Instance(),
                      "ID,SeasonUnlock,Desc,BeforeUnlock,PayUnlock\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n"
                      "1,1,Season one,0,0\n3,3,Season three again,2,0\n2,2,Season two,0,0\n5,0,,0,9005\n");
  EquipScreenBed::Tap(d->_artifContList[1]->_clickMask);
  EXPECT_TRUE(TipShown("Season three again"));
  EquipScreenBed::Tap(d->_artifContList[3]->_clickMask);  // slot 4: no row any more
  bed_.StepFrames(3);
  EXPECT_TRUE(paid.empty());
  EquipScreenBed::Tap(d->_artifContList[4]->_clickMask);  // slot 5: no earlier slot in the new load
  EXPECT_EQ(paid, (std::vector<std::string>{"9005"}));
}

TEST_F(ArtifactContractDialogTest, TheResultOpensOnlyAfterAConfirmationInThisScreen) {
  Slots(Slot(1, "a", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  // A link formed elsewhere before any confirmation here: no result.
  Slots(Slot(1, "a", "c"));
  bed_.StepFrames(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<ArtifContResultDialog>(), nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 2);

  // The player picks b as member in the appointment and confirms.
  EquipScreenBed::Tap(d->_followerAltar->_clickMask);
  std::shared_ptr<ArtifContAppointDialog> appoint;
  ASSERT_TRUE(bed_.StepUntil([&] {
    appoint = ui::UIHelper::GetDialog<ArtifContAppointDialog>();
    return appoint && appoint->_canSelectNum == 2;
  }));
  EquipScreenBed::Tap(HeroCell(*appoint, "c"));  // the pending member is taken off first
  EquipScreenBed::Tap(HeroCell(*appoint, "b"));
  EXPECT_EQ(appoint->_curFollowerSelectUid, "b");
  EquipScreenBed::Tap(appoint->_okBtn);
  ASSERT_TRUE(bed_.WaitRequests("ArtifactContractRequest", 1));
  ASSERT_TRUE(d->_capSelectArtifactInfo);
  EXPECT_EQ(d->_capSelectArtifactInfo->Level, 20);
  // The member's artifact after the link (level 20 as its captain's).
  bed_.Push("ArtifactNotify", "{\"isInit\": false, \"infoList\": [" + Artifact("b", 20, 35) + "], \"delList\": []}");
  Slots(Slot(1, "a", "b"));
  std::shared_ptr<ArtifContResultDialog> result;
  ASSERT_TRUE(bed_.StepUntil([&] { return (result = ui::UIHelper::GetDialog<ArtifContResultDialog>()) != nullptr; }));
  EXPECT_EQ(result->_oldInfoList, (std::vector<std::int32_t>{12, 27, 2}));
  EXPECT_EQ(result->_newInfoList, (std::vector<std::int32_t>{20, 35, 3}));
  result->Close();
  bed_.StepFrames(3);

  // Removing the member opens nothing.
  Slots(Slot(1, "a", ""));
  bed_.StepFrames(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<ArtifContResultDialog>(), nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

TEST_F(ArtifactContractDialogTest, TheAppointmentRefusesWhatTheContractRulesForbid) {
  Slots(Slot(1, "a", "b") + ", " + Slot(2, "", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  EquipScreenBed::Tap(d->_artifContList[2]->_clickMask);  // slot 2, empty
  auto appoint = Appoint(*d, false);
  ASSERT_TRUE(appoint);
  // The heroes of slot 1 stay out of slot 2's list, and so does e (Ann's type is in slot 1).
  EXPECT_EQ(HeroCell(*appoint, "a"), nullptr);
  EXPECT_EQ(HeroCell(*appoint, "e"), nullptr);
  ASSERT_NE(HeroCell(*appoint, "c"), nullptr);
  EquipScreenBed::Tap(HeroCell(*appoint, "c"));  // a member before any captain
  EXPECT_TRUE(TipShown("ContractFailDoc2"));
  EXPECT_TRUE(appoint->_curFollowerSelectUid.empty());

  EquipScreenBed::Tap(appoint->_capAltar->_clickMask);  // fill the captain side
  EquipScreenBed::Tap(HeroCell(*appoint, "d"));
  EXPECT_EQ(appoint->_curCapSelectUid, "d");
  EquipScreenBed::Tap(appoint->_followerAltar->_clickMask);
  EquipScreenBed::Tap(HeroCell(*appoint, "x"));  // Dan's type again
  EXPECT_TRUE(TipShown("ContractFailDoc3"));

  // A hero listed when the appointment opened whose type another contract takes meanwhile: the
  // push leaves the list as it is, and the hero's tap is refused.
  EquipScreenBed::Tap(appoint->_backBtn);
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<ArtifContAppointDialog>() == nullptr; }));
  Slots(Slot(1, "c", "b") + ", " + Slot(2, "", ""));
  // Slot 2 stays selected (a tap on it now would open the appointment a second time, whose
  // list is then drawn again after the push below): the side's cell opens it.
  ASSERT_TRUE(d->_artifContList[2]->GetSelectedState());
  appoint = Appoint(*d, false);
  ASSERT_TRUE(appoint);
  ASSERT_NE(HeroCell(*appoint, "e"), nullptr);  // no contract holds Ann's type now
  Slots(Slot(1, "a", "b") + ", " + Slot(2, "", ""));
  ASSERT_NE(HeroCell(*appoint, "e"), nullptr);
  EquipScreenBed::Tap(HeroCell(*appoint, "e"));  // a hero of a type another contract uses
  EXPECT_TRUE(TipShown("ContractSameHero"));
  EXPECT_TRUE(appoint->_curFollowerSelectUid.empty());
  EXPECT_TRUE(appoint->_curCapSelectUid.empty());
  bed_.StepFrames(2);
  EXPECT_EQ(bed_.RequestCount("ArtifactContractRequest"), 0u);
}

TEST_F(ArtifactContractDialogTest, ANewCaptainOverAPendingMemberAsksFirstAndOkSendsWhatIsPending) {
  Slots(Slot(1, "a", "b"));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  auto appoint = Appoint(*d, true);
  ASSERT_TRUE(appoint);
  EquipScreenBed::Tap(HeroCell(*appoint, "d"));
  std::shared_ptr<ArtifContRemoveDialog> remove;
  ASSERT_TRUE(bed_.StepUntil([&] { return (remove = ui::UIHelper::GetDialog<ArtifContRemoveDialog>()) != nullptr; }));
  bed_.StepFrames(2);
  EXPECT_EQ(remove->_altar->_heroUid, "b");
  EquipScreenBed::Tap(remove->_cancelBtn);  // cancelled: both stay
  EXPECT_EQ(appoint->_curCapSelectUid, "a");
  EXPECT_EQ(appoint->_curFollowerSelectUid, "b");
  bed_.StepFrames(3);

  EquipScreenBed::Tap(HeroCell(*appoint, "d"));
  ASSERT_TRUE(bed_.StepUntil([&] {
    remove = ui::UIHelper::GetDialog<ArtifContRemoveDialog>();
    return remove && remove->_onClickOk;
  }));
  EquipScreenBed::Tap(remove->_okBtn);
  EXPECT_EQ(appoint->_curCapSelectUid, "d");
  EXPECT_TRUE(appoint->_curFollowerSelectUid.empty());

  EquipScreenBed::Tap(appoint->_okBtn);
  ASSERT_TRUE(bed_.WaitRequests("ArtifactContractRequest", 1));
  auto sent = bed_.Requests<pbproto::ArtifactContractRequest>("ArtifactContractRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactContractRequestType::ArtifactContractReqSetInfo);
  EXPECT_EQ(sent[0].slotNo, 1);
  EXPECT_EQ(sent[0].captainHeroUid(), "d");
  EXPECT_EQ(sent[0].followerHeroUid(), "");
}

}  // namespace detail_ArtifactContractDialogTest
}  // namespace gear
