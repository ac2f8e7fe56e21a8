/*
 * Opens the altar, exchange, bag and add tips on a test bed, hands them gem records and taps their
 * buttons. The outcome is read from where it lands: panel fields, the static jump callback,
 * recorded put-on or reset requests, or the visibility of another dialog. A wrap value carries two
 * hero identities, the wearer in the gem's record and the hero it is shown for, and several cases
 * turn on whether they differ. The chosen hero and the jump callback are static, so they outlive a
 * dialog and have to be cleared after each test.
 */
#include "gear/gems/ui/GemTipDialogs.h"

#include <gtest/gtest.h>

#include "battle/units/HeroHelper.h"
#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemTipCells.h"
#include "gear/testing/GemScreenBed.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

class GemTipDialogsTest : public ::testing::Test {
 protected:
  // Builds two owned heroes and three gems: "mine" sits on h1 (star 7, seat 1), "lent" on h2 (star
  // 5, seat 2), and "bag" has no wearer. The uids and seats chosen here are what the later
  // expectations spell out.
  void SetUp() override {
    // The {0} takes the owner's name, so Bob's gem reads "worn by Bob"; InviteGo and Replace are
    // the two titles the candidate's button can carry.
    player::PlayerTestBed::LoadTexts("GemAltarOwnerDesc,worn by {0}\nInviteGo,Go there\nReplace,Swap\n");
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,EatExp,IsGradeUp,Name\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,int32,string\n"
                        "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "10,3,1,20,\"0,100\",\"5,10\",\"1,1\",10,1,Ruby\n"
                        "12,4,1,20,\"0,100\",\"5,10\",\"1,1\",10,1,Opal\n");
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5\"\n");
    // Jump 50 is the hero page of the hero in seat 2 (HeroSlotJumpStar 49 + 2 - 1).
    player::LoadCsvText(config::SystemJumpTable::Instance(),
                        "ID,@Name,@Desc,JumpDialog,JumpSystemID\nint32,string,string,List<string>,SystemUnlockID\n"
                        "id,name,desc,jumpdialog,jumpsystemid\n,,,,\n50,Hero two,Seat two,GemAllActivatePreviewDialog,None\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n102,1,0,1,20,0,,Bob,bob_icon,,\n");
    bed_.LogIn();
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "," +
                                   hero::HeroTestBed::Hero("h2", 102, 5, 2) + "]}");
    // "lent" gets a level and experience because the last test resets it, and a gem without growth
    // is refused a reset.
    bed_.Gems(GemBed::Gem("mine", 12, "h1", 1) + "," + GemBed::Gem("lent", 12, "h2", 1, "\"Level\": 1, \"Exp\": 120") + "," +
              GemBed::Gem("bag", 10));
  }
  // These statics outlive the fixture. The jump callback holds a reference to a local of the altar
  // test, so leaving it set would let a later tap write to a dead string.
  void TearDown() override {
    GemHelper::SetCurChooseHeroWrapInfo(std::nullopt);
    battle::HeroHelper::jumpToHeroUpgradeDialog = nullptr;
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
    config::SystemJumpTable::Instance().Unload();
  }
  // A record shown for a hero (its wearer as the caller sees it).
  GemWrapInfo Shown(const std::string& uid, std::optional<std::string> forHero) {
    // The second argument is independent of the record's owner: "lent" with "h1" gives a borrowed
    // gem, "lent" with "h2" a normally worn one, and nullopt names no hero.
    return GemWrapInfo(GemHelper::GetInfo(bed_.Agent(), uid), std::move(forHero));
  }
  // Stores a copy of the hero's record as the chosen hero. The uid must belong to a hero pushed in
  // SetUp, since the lookup result is dereferenced directly.
  void ChooseHero(const std::string& uid) {
    GemHelper::SetCurChooseHeroWrapInfo(
        hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), uid))));
  }

  GemBed bed_;
};

TEST_F(GemTipDialogsTest, AltarTipNamesTheRealOwnerAndJumpsToIt) {
  std::string jumped;
  battle::HeroHelper::jumpToHeroUpgradeDialog = [&](const std::string& uid) { jumped = uid; };
  auto d = bed_.Open<GemAltarDialog>();
  ASSERT_TRUE(d && d->_widget);
  // h1 in an altar cell shows h2's gem.
  d->Assign(Shown("lent", "h1"), 0, true);
  UnitGemAltarDetialTips& panel = *d->_widget;
  // The test has not chosen a hero itself, so a value here can come just from Assign, which takes
  // the shown hero h1 and not the owner h2.
  ASSERT_TRUE(GemHelper::GetCurChooseHeroWrapInfo());
  EXPECT_EQ(GemHelper::GetCurChooseHeroWrapInfo()->UID(), "h1");
  // heroUID is the hero the gem is shown for, uId the real owner; the jump below must use the
  // second.
  EXPECT_EQ(panel.heroUID, "h1");
  EXPECT_EQ(panel.uId, "h2");
  EXPECT_EQ(panel._owner->Text(), "worn by Bob");
  EXPECT_EQ(panel._itemName->Text(), "Opal");
  GemBed::Tap(panel._goBtn);
  EXPECT_EQ(jumped, "h2");
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemAltarDialog"); }));

  // The hero screens pass a gem uid: shown for its own owner; an unknown uid shows nothing.
  auto byUid = bed_.Open<GemAltarDialog>();
  ASSERT_TRUE(byUid);
  // Called through the interface, as the hero screens do, which leaves just the uid overload of
  // Assign in view.
  static_cast<hero::IGemAltarDialog&>(*byUid).Assign("gone", 0, true);
  EXPECT_EQ(byUid->_widget->uId, "");
  static_cast<hero::IGemAltarDialog&>(*byUid).Assign("lent", 0, true);
  EXPECT_EQ(byUid->_widget->uId, "h2");
  // The chosen hero moves from h1 to h2, because a gem given by uid is shown for its own owner.
  EXPECT_EQ(GemHelper::GetCurChooseHeroWrapInfo()->UID(), "h2");

  // Another player's gem comes as a record: shown from the panel's own copy, no hero of the
  // player's chosen for it, named as its owner or gone to (that hero is the other player's), and no
  // fault logged for it.
  core::LogCapture log;
  // A copy is edited so the bed's own "lent" record stays as it was; keeping the gem's ID lets the
  // name still resolve to Opal.
  pbproto::GemstoneInfo foreign = *GemHelper::GetInfo(bed_.Agent(), "lent");
  foreign.StoneUid = "theirs";
  foreign.Owner = "stranger";
  static_cast<hero::IGemAltarDialog&>(*byUid).AssignRecord(foreign, 0, true);
  foreign.StoneUid = "changed after";
  EXPECT_EQ(byUid->_widget->wrapInfo.Info().StoneUid, "theirs");
  EXPECT_EQ(byUid->_widget->_itemName->Text(), "Opal");
  // Still h2 from the previous Assign: a stranger's gem leaves the earlier choice alone, while the
  // panel's uId is emptied so that the old owner does not linger.
  EXPECT_EQ(GemHelper::GetCurChooseHeroWrapInfo()->UID(), "h2");
  EXPECT_EQ(byUid->_widget->uId, "");
  EXPECT_EQ(byUid->_widget->_owner->Text(), "");
  // The first tap left "h2" in here, which would hide whether this tap jumps.
  jumped.clear();
  GemBed::Tap(byUid->_widget->_goBtn);
  EXPECT_EQ(jumped, "");
  // The capture starts after the "gone" lookup, so the error logged for that unknown uid is not
  // counted.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[GemAltarDialog]"), 0u);
}

TEST_F(GemTipDialogsTest, ExchangeTipReplacesOrGoesToTheOwnerOfABorrowedGem) {
  // The put-on request takes its hero from the chosen one, hence the h1 expected in HeroUid below.
  ChooseHero("h1");
  auto d = bed_.Open<GemChangeTipsDialog>();
  ASSERT_TRUE(d && d->_left && d->_right);
  d->Assign(Shown("mine", "h1"), Shown("bag", std::nullopt), 1);
  EXPECT_FALSE(d->isAltar);
  // The two controllers number the sides in opposite ways: the left has _state3 1 and _page 0, the
  // right _state3 0 and _page 1.
  EXPECT_EQ(d->_left->_state3->SelectedIndex(), 1);
  EXPECT_EQ(d->_right->_state3->SelectedIndex(), 0);
  EXPECT_EQ(d->_left->_page->SelectedIndex(), 0);
  EXPECT_EQ(d->_right->_page->SelectedIndex(), 1);
  EXPECT_FALSE(d->_left->_exchangeBtn->Visible());
  EXPECT_TRUE(d->_right->_exchangeBtn->Visible());
  EXPECT_EQ(d->_right->_exchangeBtn->Title(), "Swap");
  // The request must pair the candidate's uid with the slot given to Assign; the worn gem is not
  // mentioned in it.
  GemBed::Tap(d->_right->_exchangeBtn);
  ASSERT_TRUE(bed_.WaitRequests("GemstonePutOnRequest", 1));
  auto sent = bed_.Requests<pbproto::GemstonePutOnRequest>("GemstonePutOnRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].HeroUid, "h1");
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].GemstoneUid, "bag");
  EXPECT_EQ(sent[0].infoList[0].Slot, 1);
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemChangeTipsDialog"); }));

  // The worn gem is h2's, borrowed by h1 on the altar: the candidate's button goes to h2's page.
  auto borrowed = bed_.Open<GemChangeTipsDialog>();
  ASSERT_TRUE(borrowed);
  borrowed->Assign(Shown("lent", "h1"), Shown("bag", std::nullopt), 1);
  // Borrowed because the record's owner h2 differs from h1. The flag belongs to the dialog, since
  // the worn gem on the left changes what the button on the right does.
  EXPECT_TRUE(borrowed->isAltar);
  EXPECT_EQ(borrowed->_left->_isAltar->SelectedIndex(), 1);
  EXPECT_EQ(borrowed->_left->_owner->Text(), "worn by Bob");
  EXPECT_EQ(borrowed->_right->_isAltar->SelectedIndex(), 0);
  EXPECT_EQ(borrowed->_right->_exchangeBtn->Title(), "Go there");
  // Seat 2 gives jump 49 + 2 - 1 = 50, and row 50 opens the preview dialog, which stands in here
  // for the hero page.
  GemBed::Tap(borrowed->_right->_exchangeBtn);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIHelper::IsDialogVisible("GemAllActivatePreviewDialog"); }));
  bed_.StepFrames(3);
  // The one request is the earlier exchange; the borrowed case must add none, and the frames
  // before give a stray one time to show up.
  EXPECT_EQ(bed_.Equip().RequestCount("GemstonePutOnRequest"), 1u);

  // The owner in a seat at the int's top: the jump id is held there, no jump row, nothing opens.
  ui::UIHelper::CloseDialog("GemAllActivatePreviewDialog", true);
  // The preview and this tip are still open from the previous case and would upset the visibility
  // check at the end.
  ui::UIHelper::CloseDialog("GemChangeTipsDialog", true);
  // With this seat, 49 + 2147483647 - 1 would pass the int32 limit, so the sum has to be clamped
  // before the jump table is asked.
  bed_.Equip().Hero().PushHeroes("{\"isInit\": false, \"infoList\": [" + hero::HeroTestBed::Hero("h2", 102, 5, 2147483647) +
                                 "]}");
  auto far = bed_.Open<GemChangeTipsDialog>();
  ASSERT_TRUE(far);
  far->Assign(Shown("lent", "h1"), Shown("bag", std::nullopt), 1);
  ASSERT_TRUE(far->isAltar);
  GemBed::Tap(far->_right->_exchangeBtn);
  // An absence cannot be waited for, so a few frames pass before the check.
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("GemAllActivatePreviewDialog"));
}

TEST_F(GemTipDialogsTest, BagTipShowsNoHeroTextAndPreviewsEveryKindOfHero) {
  // A hero is chosen on purpose: the empty heroUID and description below then show that the bag
  // panel ignores it.
  ChooseHero("h1");
  auto d = bed_.Open<GemBagDetailDialog>();
  ASSERT_TRUE(d && d->_widget);
  d->Assign(Shown("bag", std::nullopt));
  UnitGemBagDetialTips& panel = *d->_widget;
  EXPECT_EQ(panel.heroUID, "");
  EXPECT_EQ(panel._showDesc->_curDesc->Text(), "");
  EXPECT_EQ(panel.bagWrapInfo.UID(), "bag");
  EXPECT_EQ(panel._itemName->Text(), "Ruby");
  GemBed::Tap(panel._btnTips);
  std::shared_ptr<GemAllActivatePreviewDialog> all;
  // The dialog may appear before its list is filled, so the wait covers the 13 rows, one for each
  // star from 4 to 16.
  ASSERT_TRUE(bed_.StepUntil([&] {
    all = ui::UIHelper::GetDialog<GemAllActivatePreviewDialog>();
    return all && all->_buffList2 && all->_buffList2->NumItems() == 13;
  }));
  EXPECT_EQ(all->gemWrapInfo.UID(), "bag");
}

// A tip stays open while pushes replace the node's records: its buttons act on the gem it shows.
TEST_F(GemTipDialogsTest, AnOpenTipKeepsItsGemAcrossAPush) {
  ChooseHero("h2");
  auto d = bed_.Open<GemAddDialog>();
  ASSERT_TRUE(d && d->_widget);
  d->Assign(Shown("lent", "h2"), 1, true);
  // Switches to the buttons of a worn gem, where reset is found.
  d->SetOnOrOff(false);
  // The new list leaves "lent" out, so the panel can no longer find it among the player's gems and
  // must rely on the record it holds.
  bed_.Gems(GemBed::Gem("other", 10) + "," + GemBed::Gem("more", 10));
  bed_.StepFrames(3);
  EXPECT_EQ(d->_widget->wrapInfo.Info().Level, 1);
  // Level 1 in the held record lets the reset through, and the request must still name "lent"
  // although the push dropped it.
  GemBed::Tap(d->_widget->_resetBtn);
  ASSERT_TRUE(bed_.WaitRequests("GemstoneResetRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::GemstoneResetRequest>("GemstoneResetRequest")[0].GemstoneUid, "lent");
}

}  // namespace
}  // namespace gear
