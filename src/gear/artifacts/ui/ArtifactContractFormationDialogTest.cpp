/*
 * Drives the contract formation screen with simulated touches and checks the requests it sends and
 * the state its rows show. Each test pushes slot records with Slots, opens the dialog, then taps
 * or drags through the helpers, which send touches to the cells and don't call the dialog's
 * handlers. The tests push nothing in answer to a request, so after a request the rows still show
 * the pushed slots, and later steps in a test build on that. The config tables and the drag agent
 * are shared instances, which is why TearDown has to reset them.
 */
#include "gear/artifacts/ui/ArtifactContractFormationDialog.h"

#include <gtest/gtest.h>

#include "config/ArtifactContractTable.h"
#include "config/ArtifactTable.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/data/HeroPlanData.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/ArtifContItemDragDropManager.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_ArtifactContractFormationDialogTest {

using HT = hero::HeroTestBed;

// Builds the JSON of one slot record; an empty uid stands for an empty cell. The uids are pasted
// in unescaped, so they must not contain quotes.
std::string Slot(std::int32_t no, std::string_view captain, std::string_view follower) {
  return "{\"No\": " + std::to_string(no) + ", \"CaptainHeroUid\": \"" + std::string(captain) + "\", \"FollowerHeroUid\": \"" +
         std::string(follower) + "\"}";
}
std::string Artifact(std::string_view hero) {
  return "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": 5, \"Star\": 10, \"Skills\": []}";
}

// Slots 1 to 4 (4 opens after 3 by season); heroes a, b (both in the main line-up), c, d.
class ArtifactContractFormationDialogTest : public ::testing::Test {
 protected:
  // The order matters for the data: the tables are loaded and the three data nodes fetched before
  // the login and the pushes. The results of the Get calls are dropped, as they are made only for
  // the effect of fetching the nodes.
  void SetUp() override {
    RegisterArtifactScreenWidgets();
    hero::UnitRole::RegisterAll();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    // The rows are listed as 4, 1, 3, 2 on purpose useful to the order test: a screen that merely
    // kept the table's order would not show the slots by ID.
    player::LoadCsvText(config::ArtifactContractTable::Instance(),
                        "ID,SeasonUnlock,Desc,BeforeUnlock,PayUnlock\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n"
                        "4,4,Four,3,0\n1,1,One,0,0\n3,3,Three,0,0\n2,2,Two,0,0\n");
    HT::LoadHeroes(
        "101,2,0,1,5,0,,Ann,ann_icon,,\n102,2,0,1,5,0,,Bob,bob_icon,,\n103,2,0,1,5,0,,Cid,cid_icon,,\n"
        "104,2,0,1,5,0,,Dan,dan_icon,,\n");
    player::LoadCsvText(config::ArtifactTable::Instance(),
                        "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n"
                        "101,A,a\n102,B,b\n103,C,c\n104,D,d\n");
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactContractData>();
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.LogIn();
    // The last argument, 1 for a and 2 for b, is what puts these two in the main line-up; c and d
    // leave it out.
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1) + ", " + HT::Hero("b", 102, 5, 2) +
                           ", " + HT::Hero("c", 103, 5) + ", " + HT::Hero("d", 104, 5) + "]}");
    // All four heroes get an artifact record here, so a test that needs a hero without one has to
    // push a further hero.
    bed_.Push("ArtifactNotify", "{\"isInit\": true, \"infoList\": [" + Artifact("a") + ", " + Artifact("b") + ", " +
                                    Artifact("c") + ", " + Artifact("d") + "], \"delList\": []}");
  }
  // A failed assertion can leave a drag under way, so it is cancelled first. The dialogs are
  // closed and given two frames before the tables they read are unloaded.
  void TearDown() override {
    ui::ArtifContItemDragDropManager::inst().Cancel();
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    config::ArtifactContractTable::Instance().Unload();
    config::ArtifactTable::Instance().Unload();
    platform::UIPackage::RemovePackage("Artifact");
  }
  // Pushes the given slots in one notify and steps two frames before the test goes on. A slot left
  // out of the list has no record and shows as locked.
  void Slots(const std::string& list) {
    bed_.Push("ArtifactContractNotify", "{\"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  // Drags the hero of one cell onto another, as a finger does: down on the cell (its drag start
  // hands the touch to the drag agent), moved over the target and lifted there.
  void Drag(ArtifactContractFormationDialog& d, std::int32_t fromNo, bool fromCaptain, std::int32_t toNo, bool toCaptain) {
    ArtifactContractFormationItem* from = d.Row(fromNo);
    ArtifactContractFormationItem* to = d.Row(toNo);
    // A failed ASSERT in a void helper leaves only the helper; the calling test runs on, so its
    // later checks may fail as well.
    ASSERT_TRUE(from && to);
    hero::UnitRole* source = fromCaptain ? from->_captainRole : from->_memberRole;
    hero::UnitRole* target = toCaptain ? to->_captainRole : to->_memberRole;
    const auto [fx, fy] = platform::touch::Centre(*source);
    const auto [tx, ty] = platform::touch::Centre(*target);
    platform::touch::Down(*source, fx, fy);
    auto& drag = ui::ArtifContItemDragDropManager::inst();
    ASSERT_TRUE(drag.dragging());
    // The half alpha shows that the drag start has run on the source cell; the tests check for 1.0
    // again after the drop.
    EXPECT_FLOAT_EQ(source->Alpha(), 0.5f);
    platform::touch::MoveTo(*source, tx, ty);
    // The finger's events still go to the source cell, where the touch began; the cell under the
    // lifted finger is passed separately as the target.
    platform::touch::Up(*source, tx, ty, target);
    EXPECT_FALSE(drag.dragging());
  }
  // Taps a slot's captain or member cell as a finger does.
  static void TapPosition(ArtifactContractFormationItem& row, bool captain) {
    EquipScreenBed::Tap(captain ? row._captainRole : row._memberRole);
  }
  // Taps the cell of a listed hero, scrolled into the list's window.
  static void TapHero(ArtifactContractFormationDialog& d, const std::string& uid) {
    ASSERT_NE(d._heroList, nullptr);
    // The index in _wrapInfos is also the index in the hero list, so the uid found here gives the
    // cell to tap.
    for (std::size_t i = 0; i < d._wrapInfos.size(); ++i) {
      if (d._wrapInfos[i].UID() != uid) continue;
      // The scroll comes before the cell is fetched, so that a hero outside the visible part can
      // be reached too.
      d._heroList->ScrollToView(static_cast<int>(i));
      platform::GObject* cell = d._heroList->GetItemAt(static_cast<int>(i));
      ASSERT_NE(cell, nullptr) << uid;
      EquipScreenBed::Tap(cell);
      return;
    }
    ADD_FAILURE() << uid << " is not listed";
  }
  std::vector<pbproto::ArtifactContractRequest> Sent() {
    return bed_.Requests<pbproto::ArtifactContractRequest>("ArtifactContractRequest");
  }
  // Steps frames until the text turns up or the wait gives up. It searches all the tips the bed
  // holds, so an equal tip from an earlier step also counts.
  bool TipShown(const std::string& text) {
    return bed_.StepUntil([&] {
      for (const std::string& t : bed_.Tips()) {
        if (t == text) return true;
      }
      return false;
    });
  }

  EquipScreenBed bed_;
};

TEST_F(ArtifactContractFormationDialogTest, OpenedSlotsComeFirstAndLockedOnesShowTheirState) {
  // Only slots 2 and 3 have records, so they lead, and 1 and 4 follow as locked: 2, 3, 1, 4. Child
  // 0 is therefore slot 2 with its pair, and child 2 is slot 1.
  Slots(Slot(2, "c", "d") + ", " + Slot(3, "", ""));
  auto d = bed_.Open<ArtifactContractFormationDialog>();
  ASSERT_TRUE(d && d->_artifactList);
  EXPECT_EQ(d->_slotIds, (std::vector<std::int32_t>{2, 3, 1, 4}));
  auto* linked = dynamic_cast<ArtifactContractFormationItem*>(d->_artifactList->GetChildAt(0));
  auto* locked = dynamic_cast<ArtifactContractFormationItem*>(d->_artifactList->GetChildAt(2));
  ASSERT_TRUE(linked && locked);
  EXPECT_EQ(linked->_state->SelectedIndex(), 0);
  // Page 1 of the link controller goes with a slot whose captain and member are both set.
  EXPECT_EQ(linked->_link->SelectedIndex(), 1);
  EXPECT_EQ(linked->_progress->Text(), "Awakening 0: 0%") << "the step and progress in the text's own template";
  EXPECT_EQ(linked->_captainRole->Alpha(), 1.0f);
  EXPECT_TRUE(linked->_captainRole->Draggable());
  EXPECT_EQ(locked->_state->SelectedIndex(), 2);
  EXPECT_EQ(locked->_lockDesc->Text(), "One");
  EquipScreenBed::Tap(d->_arrow);  // no slot chosen
  EXPECT_TRUE(TipShown("ContractFailDoc17"));
}

// The slot table loaded again between the drawing of the list and a tap on a locked slot: the tap
// reads the new load's row (slot 1 renamed), and a slot the reload took away does nothing.
TEST_F(ArtifactContractFormationDialogTest, ALockedSlotsTapAfterAReloadReadsTheNewRow) {
  Slots(Slot(2, "c", "d") + ", " + Slot(3, "", ""));
  auto d = bed_.Open<ArtifactContractFormationDialog>();
  ASSERT_TRUE(d && d->_artifactList);
  auto* one = dynamic_cast<ArtifactContractFormationItem*>(d->_artifactList->GetChildAt(2));
  auto* four = dynamic_cast<ArtifactContractFormationItem*>(d->_artifactList->GetChildAt(3));
  ASSERT_TRUE(one && four && one->_click && four->_click);
  player::LoadCsvText(config::ArtifactContractTable::Instance(),
                      "ID,SeasonUnlock,Desc,BeforeUnlock,PayUnlock\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n"
                      "1,1,One again,0,0\n3,3,Three,0,0\n2,2,Two,0,0\n");
  // Slot 4 is tapped first because the tip list must still be empty for the check below; the tip
  // of slot 1 would spoil it. The three frames give an unwanted tip time to appear.
  EquipScreenBed::Tap(four->_click);
  bed_.StepFrames(3);
  EXPECT_TRUE(bed_.Tips().empty()) << "slot 4 has no row any more";
  EquipScreenBed::Tap(one->_click);
  EXPECT_TRUE(TipShown("One again"));
}

TEST_F(ArtifactContractFormationDialogTest, DraggingTheMemberOntoItsCaptainSwapsThemInOneMultiRequest) {
  Slots(Slot(1, "c", "d") + ", " + Slot(2, "", ""));
  auto d = bed_.Open<ArtifactContractFormationDialog>();
  ASSERT_TRUE(d);
  // Member d lands on captain c of the same slot, so a single entry for slot 1 carries both
  // changes: captain d, follower c.
  Drag(*d, 1, false, 1, true);
  ASSERT_TRUE(bed_.WaitRequests("ArtifactContractRequest", 1));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactContractRequestType::ArtifactContractReqMultiSetInfo);
  ASSERT_EQ(sent[0].multiSetParams.size(), 1u);
  EXPECT_EQ(sent[0].multiSetParams[0].No, 1);
  EXPECT_EQ(sent[0].multiSetParams[0].CaptainHeroUid, "d");
  EXPECT_EQ(sent[0].multiSetParams[0].FollowerHeroUid, "c");
  EXPECT_FALSE(d->_curSoltInfo);  // the drop ended
  EXPECT_EQ(d->Row(1)->_memberRole->Alpha(), 1.0f);

  // Onto the member cell of a slot without captain: refused, nothing sent.
  Drag(*d, 1, false, 2, false);
  EXPECT_TRUE(TipShown("ContractFailDoc16"));
  // A few frames pass before the count is read, so that a request sent late would be noticed. The
  // count stays at the 1 from the swap.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ArtifactContractRequest"), 1u);
}

TEST_F(ArtifactContractFormationDialogTest, ACaptainDraggedToAnEmptySlotEmptiesItsSourceAndAMainLineUpPairSendsNothing) {
  Slots(Slot(1, "a", "c") + ", " + Slot(2, "", "") + ", " + Slot(3, "b", ""));
  auto d = bed_.Open<ArtifactContractFormationDialog>();
  ASSERT_TRUE(d);
  // a onto slot 2's captain (none there): slot 1 is emptied and loses its member with the tip.
  Drag(*d, 1, true, 2, true);
  EXPECT_TRUE(TipShown("ContractFailDoc18"));
  ASSERT_TRUE(bed_.WaitRequests("ArtifactContractRequest", 1));
  auto sent = Sent();
  // The target slot comes first and the source second. Hero c appears in neither entry: slot 1
  // can't keep a member without a captain, and c doesn't move along with a.
  ASSERT_EQ(sent[0].multiSetParams.size(), 2u);
  EXPECT_EQ(sent[0].multiSetParams[0].No, 2);
  EXPECT_EQ(sent[0].multiSetParams[0].CaptainHeroUid, "a");
  EXPECT_EQ(sent[0].multiSetParams[1].No, 1);
  EXPECT_EQ(sent[0].multiSetParams[1].CaptainHeroUid, "");
  EXPECT_EQ(sent[0].multiSetParams[1].FollowerHeroUid, "");

  // a (main line-up) onto slot 3's member cell beside b (main line-up): nothing is sent.
  Drag(*d, 1, true, 3, false);
  // The count of 1 is the request of the first drag. That request got no push in answer, so a
  // still stood in slot 1 for the second drag.
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.RequestCount("ArtifactContractRequest"), 1u);
}

TEST_F(ArtifactContractFormationDialogTest, TappingTheChosenCaptainRemovesTheContractAndTheChosenMemberOnlyTheMember) {
  Slots(Slot(1, "c", "d"));
  auto d = bed_.Open<ArtifactContractFormationDialog>();
  ASSERT_TRUE(d);
  TapPosition(*d->Row(1), true);
  // Page 1 marks the captain cell as chosen. The tap also stores the uid standing there, and
  // tapping that same hero in the list then means removal.
  EXPECT_EQ(d->Row(1)->_choose->SelectedIndex(), 1);
  EXPECT_EQ(d->_curCapSelectUid, "c");
  TapHero(*d, "c");
  EXPECT_TRUE(TipShown("ContractFailDoc18"));
  ASSERT_TRUE(bed_.WaitRequests("ArtifactContractRequest", 1));
  // A tap sends the single-slot request type, where a drag sends the multi-slot one.
  EXPECT_EQ(Sent()[0].reqType, pbproto::ArtifactContractRequestType::ArtifactContractReqSetInfo);
  EXPECT_EQ(Sent()[0].captainHeroUid(), "");

  // Slot 1 still holds c and d, since no push followed the removal request. Taking out the member
  // sends c again as captain with an empty follower.
  TapPosition(*d->Row(1), false);
  EXPECT_EQ(d->_curFollowerSelectUid, "d");
  TapHero(*d, "d");
  ASSERT_TRUE(bed_.WaitRequests("ArtifactContractRequest", 2));
  EXPECT_EQ(Sent()[1].captainHeroUid(), "c");
  EXPECT_EQ(Sent()[1].followerHeroUid(), "");
}

// A hero tapped into an empty member position that cannot go there asks in a message box: the
// main line-up prompt when it and the captain both hold a seat, the activation prompt when it has
// no artifact yet. Nothing is sent.
TEST_F(ArtifactContractFormationDialogTest, AHeroThatCannotBeTheMemberOpensItsPrompt) {
  // Hero e shares the config ID 103 with c but gets no artifact record, which leads to the
  // activation prompt. With isInit false the push adds to the heroes from SetUp, and b is still
  // there for the first case.
  bed_.Hero().PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("e", 103, 5) + "]}");
  bed_.StepFrames(2);
  struct Case {
    const char* hero;
    const char* title;
    const char* content;
  };
  for (const Case& c :
       {Case{"b", "ContractSamePlan", "ContractChangePlan"}, Case{"e", "ContractFailDoc9", "ContractFailDoc10"}}) {
    SCOPED_TRACE(c.hero);
    // Captain a is in the main line-up, so b conflicts with it by its seat, while e, which has no
    // seat, fails only for want of an artifact.
    Slots(Slot(1, "a", ""));
    auto d = bed_.Open<ArtifactContractFormationDialog>();
    ASSERT_TRUE(d && d->Row(1));
    TapPosition(*d->Row(1), false);
    TapHero(*d, c.hero);
    std::shared_ptr<hero::CollectionTestMsgBox> box;
    // The predicate stores the box as it polls, so the wait ends with box set to the one found.
    ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Screens().MsgBox()) != nullptr; }));
    EXPECT_EQ(box->title, c.title);
    EXPECT_EQ(box->content, c.content);
    box->ClickCancel();
    d->Close();
    bed_.StepFrames(3);
    // The count covers the whole test, so 0 after the second case also holds for the first. The
    // dialog is closed before this, and the next case opens a new one.
    EXPECT_EQ(bed_.RequestCount("ArtifactContractRequest"), 0u);
  }
}

}  // namespace detail_ArtifactContractFormationDialogTest
}  // namespace gear
