/*
 * Drives the skin screen by taps on a test bed that has its own tables and pushed records, then
 * checks the state the dialog is left in and the requests it sent. The fixture sets up two heroes,
 * their skins and the star rows; a test adds activated skins with Skins and held items with
 * SetItems, opens the dialog and assigns a hero. Items that change under an open dialog are
 * followed by Refresh, which works the cost flags out again.
 */
#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/GameAgent.h"
#include "hero/data/SkinData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/SkinDialog.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/skin.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/EffectProbe.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101 has skins 11 (permanent, five stars) and 13 (a later season); hero 102 has the
// limited skin 21 whose renewal takes either item 502 × 5 or item 503 × 1.
class SkinDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,4,0,3,6,1,,Ann,a.png,,m101\n102,5,0,3,6,1,,Bea,,,m102\n");
    // Each of these CSV texts starts with four rows that hold no data: names, types and two
    // fillers. Season 9 keeps skin 13 off the list, and the non-zero ExpiredSec of skin 21 is what
    // makes it limited.
    player::LoadCsvText(config::SkinTable::Instance(),
                        "ID,HeroID,Season,ExpiredSec,Quality,Name,SkinIcon\n"
                        "int32,int32,int32,int32,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n"
                        "11,101,1,0,3,Sun,s11\n13,101,9,0,3,Later,s13\n21,102,1,3600,3,Moon,s21\n");
    // The cost is read from the row of the star to be reached: skin 11 at star 1 pays the star 2
    // row, 500 × 3, or the same count of its ExtraItemId, 600 × 3. Skin 21 leaves NeedItems empty
    // and lists its alternatives as pairs in NeedItems2.
    player::LoadCsvText(config::SkinStarTable::Instance(),
                        "SkinID,Star,NeedItems,NeedItems2,ExtraItemId,Attack\n"
                        "int32,int32,list<int32>,list<int32>,int32,double\na,b,c,d,e,f\n,,,,,\n"
                        "11,0,\"500,2\",,0,1\n11,1,\"500,1\",,600,2\n11,2,\"500,3\",,600,3\n11,5,\"500,1\",,0,9\n"
                        "21,0,,\"502,5,503,1\",0,0\n21,1,,\"502,5,503,1\",0,0\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Value4\nint32,int32,int32,int32,int32\ni,t,s,a,b\n,,,,\n"
                        "500,1,1,0,0\n502,1,1,0,0\n503,1,1,0,0\n600,1,1,0,0\n");
    // The star-up test lands on this dialog when nothing held can pay, so it needs a registered
    // type and a row of its own.
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("ItemSourceDialog", "Empty");
    bed_.LogIn();
    // Hero a wears skin 11 and hero b wears none, which decides the cell each screen opens on.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3, 0, 50, "\"Skin\": 11") + ", " +
                    HT::Hero("b", 102, 3, 0, 40) + "]}");
  }
  // Pushes a full list (isInit), so an empty string leaves no skin activated. The push is followed
  // by two frames before the test goes on.
  void Skins(const std::string& list) {
    bed_.Push("SkinNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  std::shared_ptr<SkinDialog> Open() { return bed_.Open<SkinDialog>(); }
  int Layout(SkinDialog& d) { return d._layout->SelectedIndex(); }

  HeroCollectionScreenBed bed_;
};

TEST_F(SkinDialogTest, TheLayoutFollowsModeLookAndLimit) {
  struct Case {
    bool browse;
    std::int32_t heroId;
    const char* uid;
    std::int32_t skin;  // the cell tapped (0: the own look)
    bool activated;
    int layout;
  };
  // Each mode has its own pages. Owned: 1 for the own look, 0 for a skin not activated, 2 for an
  // activated one, 5 if that one is limited. Browse: 4, 3 and 6 for the own look, a permanent skin
  // and a limited one.
  const std::vector<Case> cases{
      {false, 101, "a", 0, false, 1}, {false, 101, "a", 11, false, 0}, {false, 101, "a", 11, true, 2},
      {true, 101, "", 0, false, 4},   {true, 101, "", 11, true, 3},    {false, 102, "b", 21, true, 5},
      {true, 102, "", 21, true, 6},
  };
  for (const Case& c : cases) {
    // Every case pushes its own list, so skins activated for the case before do not carry over.
    Skins(c.activated ? R"({"SkinID": 11, "Star": 1, "ExpireTime": 0}, {"SkinID": 21, "Star": 0, "ExpireTime": 99999})" : "");
    auto d = Open();
    ASSERT_TRUE(d);
    if (c.browse) {
      d->Assign(c.heroId);
    } else {
      d->Assign(std::string(c.uid));
    }
    // Cells stand in the order of _skinIDs, so the index found there is the child to tap. A skin
    // that is not listed gets no tap, and the check of _skinID reports it unless the screen
    // already opened on that skin.
    for (std::size_t i = 0; i < d->_skinIDs.size(); ++i) {
      if (d->_skinIDs[i] == c.skin) HeroCollectionScreenBed::Tap(d->_list->GetChildAt(static_cast<int>(i)));
    }
    EXPECT_EQ(d->_skinID, c.skin) << c.heroId << " " << c.skin;
    EXPECT_EQ(Layout(*d), c.layout) << c.heroId << " " << c.skin << " browse " << c.browse;
    d->Close();
    bed_.StepFrames(2);
  }
}

TEST_F(SkinDialogTest, TheWornSkinIsSelectedAndALaterSeasonsSkinIsNotListed) {
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("a"));
  // The own look comes first as skin 0, so the worn skin 11 sits at index 1 and is selected
  // without a tap.
  EXPECT_EQ(d->_skinIDs, (std::vector<std::int32_t>{0, 11}));
  EXPECT_EQ(d->_selectSkin, 1);
  EXPECT_EQ(d->_list->NumItems(), 2);
  auto* worn = dynamic_cast<ItemSkin*>(d->_list->GetChildAt(1));
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->select->SelectedIndex(), 1);
  EXPECT_EQ(worn->equip->SelectedIndex(), 1);
  EXPECT_EQ(d->_equipBtn->Content()->GetController("state")->SelectedIndex(), 1);
}

TEST_F(SkinDialogTest, TheArrowsWrapAroundTheHeroes) {
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("a"));
  ASSERT_EQ(d->_heros.size(), 2u);
  // The test does not assume which hero comes first. With two heroes one step either way reaches
  // the other one, and two steps right must come back round to the start.
  const std::int32_t first = d->_key.ID;
  HeroCollectionScreenBed::Tap(d->_leftBtn);
  EXPECT_NE(d->_key.ID, first);
  HeroCollectionScreenBed::Tap(d->_rightBtn);
  EXPECT_EQ(d->_key.ID, first);
  HeroCollectionScreenBed::Tap(d->_rightBtn);
  HeroCollectionScreenBed::Tap(d->_rightBtn);
  EXPECT_EQ(d->_key.ID, first);
}

TEST_F(SkinDialogTest, StarUpSendsAsksForTheSubstituteOrOpensTheSource) {
  Skins(R"({"SkinID": 11, "Star": 1, "ExpireTime": 0})");
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("a"));
  // Neither the cost (500 × 3) nor the substitute (600 × 3): the source of item 500.
  HeroCollectionScreenBed::Tap(d->_upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_EQ(bed_.RequestCount("SkinStarUpRequest"), 0u);

  // The substitute is held: the box asks; cancel sends nothing, OK sends once.
  bed_.Hero().SetItems({{"i600", 600, 3, false}});
  // With 600 × 3 held and none of item 500, only the substitute can pay, so canExUp is set and
  // canUp is not.
  d->Refresh(false);
  EXPECT_FALSE(d->canUp);
  EXPECT_TRUE(d->canExUp);
  HeroCollectionScreenBed::Tap(d->_upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.MsgBox() != nullptr; }));
  EXPECT_EQ(bed_.MsgBox()->title, "GlacierGroupConfirmTitle");
  bed_.MsgBox()->ClickCancel();
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("SkinStarUpRequest"), 0u);
  HeroCollectionScreenBed::Tap(d->_upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.MsgBox() != nullptr; }));
  // The probe has to exist before OK is tapped, or it could miss the start of the effect.
  const ui::testkit::EffectProbe fx(d->_vfx);
  bed_.MsgBox()->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("SkinStarUpRequest", 1));
  EXPECT_EQ(d->vfxPlays, 1);
  EXPECT_TRUE(fx.Played()) << "the star-up effect plays from its start";
  ASSERT_TRUE(bed_.StepUntil([&] { return !d->_vfx->Visible(); }));  // for 1.5 s of game time
  EXPECT_FALSE(fx.On());

  // The cost itself held: sent at once.
  bed_.Hero().SetItems({{"i500", 500, 9, false}});
  d->Refresh(false);
  HeroCollectionScreenBed::Tap(d->_upBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("SkinStarUpRequest", 2));
  const auto sent = bed_.Hero().Requests<pbproto::SkinStarUpRequest>("SkinStarUpRequest");
  EXPECT_EQ(sent.back().skinID, 11);
}

TEST_F(SkinDialogTest, ALimitedSkinShowsTheFirstCostWithBothHeldCountsSummed) {
  Skins(R"({"SkinID": 21, "Star": 0, "ExpireTime": 99999})");
  // Two of item 502 fall short of the 5 needed, while one of item 503 meets its 1, so the second
  // alternative pays although the first is the one shown.
  bed_.Hero().SetItems({{"i502", 502, 2, false}, {"i503", 503, 1, false}});
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("b"));
  EXPECT_EQ(d->_skinID, 0);
  HeroCollectionScreenBed::Tap(d->_list->GetChildAt(1));
  EXPECT_EQ(d->_skinID, 21);
  EXPECT_TRUE(d->_isLimit);
  EXPECT_TRUE(d->canUp);  // item 503 alone pays
  auto* title = dynamic_cast<platform::GTextField*>(d->_asset1->Content()->GetChild("title"));
  ASSERT_TRUE(title);
  EXPECT_NE(title->Text().find('3'), std::string::npos) << title->Text();  // 2 + 1 held
}

TEST_F(SkinDialogTest, WearingSendsInOwnedModeOnly) {
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("a"));
  // Cell 0 is the own look, so wearing it sends skin ID 0 for a hero who wears skin 11.
  HeroCollectionScreenBed::Tap(d->_list->GetChildAt(0));
  HeroCollectionScreenBed::Tap(d->_equipBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("SkinWearRequest", 1));
  const auto sent = bed_.Hero().Requests<pbproto::SkinWearRequest>("SkinWearRequest");
  EXPECT_EQ(sent[0].heroUid, "a");
  EXPECT_EQ(sent[0].skinID, 0);

  // The same dialog now switches to browse mode, where the key has no uid to name a wearer; the
  // count must stay at 1.
  d->Assign(101);
  HeroCollectionScreenBed::Tap(d->_equipBtn->Content());
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.RequestCount("SkinWearRequest"), 1u);
}

TEST_F(SkinDialogTest, AHeroWithoutSkinsIsShownAloneAndTheTipClosesOnTheNextTap) {
  // Hero 105 has no row in the skin table, so its list is the own look alone.
  HT::LoadHeroes("101,4,0,3,6,1,,Ann,a.png,,m101\n102,5,0,3,6,1,,Bea,,,m102\n105,5,0,3,6,1,,Cid,,,\n");
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("c", 105, 3) + "]}");
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("c"));
  ASSERT_EQ(d->_heros.size(), 1u);
  EXPECT_EQ(d->_key.ID, 105);
  EXPECT_EQ(d->_skinIDs, (std::vector<std::int32_t>{0}));

  ASSERT_TRUE(d->_tip);
  HeroCollectionScreenBed::Tap(d->_infoBtn);
  // This tap falls in the same frame as the one that opened the tip and must not close it; one
  // frame later the same tap does.
  HeroCollectionScreenBed::Tap(&platform::Stage::Inst().Root());
  EXPECT_TRUE(d->_tip->Visible());
  bed_.StepFrames(1);
  HeroCollectionScreenBed::Tap(&platform::Stage::Inst().Root());
  EXPECT_FALSE(d->_tip->Visible());
}

// The screen reads the shown skin's record after the push that replaced the skin list and before
// its next refresh (the attribute tip): it reads its own copy.
TEST_F(SkinDialogTest, ASkinPushBeforeTheNextRefreshLeavesTheShownSkinReadable) {
  Skins(R"({"SkinID": 11, "Star": 1, "ExpireTime": 0})");
  auto d = Open();
  ASSERT_TRUE(d);
  d->Assign(std::string("a"));
  ASSERT_EQ(d->_skinID, 11);
  ASSERT_TRUE(d->_skinInfo);
  pbproto::SkinNotify push;
  push.isInit = true;
  // The event goes straight to the data and no frame is stepped, so the list is empty while the
  // screen still shows skin 11. Shrinking it asks for the old storage to be released, so a pointer
  // kept into the list would no longer be valid.
  bed_.Agent().Get<SkinData>().HandleEvent(push);
  bed_.Agent().Get<SkinData>().dataList.shrink_to_fit();
  ASSERT_TRUE(d->_tip);
  HeroCollectionScreenBed::Tap(d->_infoBtn);
  EXPECT_TRUE(d->_tip->Visible());
  // Only this refresh notices that skin 11 is no longer activated and drops the copy.
  d->Refresh(false);
  EXPECT_FALSE(d->_skinInfo);
}

}  // namespace
}  // namespace hero
