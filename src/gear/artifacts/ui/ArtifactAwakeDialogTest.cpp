/*
 * Runs the awakening dialog against a test bed with small tables, pushed server messages and
 * recorded requests. SetUp loads the tables, logs in and pushes two heroes; a test then pushes
 * artifacts and items, opens the dialog through Open, and taps buttons or pushes again. Results
 * are read from controller pages, filled pips, tips and the requests sent. Since the dialog
 * redraws in its frame update, the helpers step frames after each push.
 */
#include "gear/artifacts/ui/ArtifactAwakeDialog.h"

#include <gtest/gtest.h>

#include "config/ArtifactAwakeTable.h"
#include "config/ArtifactTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemData.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace detail_ArtifactAwakeDialogTest {

using HT = hero::HeroTestBed;

// An artifact with awakening step `step` and the levels of attributes 1, 2 and 3.
std::string Awake(std::string_view hero, std::int32_t star, std::int32_t step, std::vector<std::int32_t> levels) {
  // Entry i of levels belongs to attribute id i + 1, so {7, 10, 5} gives attribute 2 level 10. An
  // empty list gives an empty AwakeInfo, an artifact that has not been awakened.
  std::string info;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i) info += ", ";
    info += "{\"AttrId\": " + std::to_string(i + 1) + ", \"AwakeLevel\": " + std::to_string(levels[i]) + "}";
  }
  return "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": 3, \"Star\": " + std::to_string(star) +
         ", \"Skills\": [], \"AwakeStep\": " + std::to_string(step) + ", \"AwakeInfo\": [" + info + "]}";
}

class ArtifactAwakeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The widget classes are registered before any screen is built, so that list items come out as
    // the types to which Row and Pip cast.
    RegisterArtifactScreenWidgets();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    // This is the only text loaded here. Other keys come back as the key itself, which is why the
    // tests compare labels and tips with key names.
    player::PlayerTestBed::LoadTexts("NormalIncludeSign,{0}/{1}\n");
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,2,0,1,5,0,,Bob,bob_icon,,\n");
    player::LoadCsvText(config::ArtifactTable::Instance(),
                        "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n101,Sunblade,sun\n102,Moonbow,moon\n");
    // Attributes 1 to 3, a level costs 900 × 1 (step 1: 900 × 1 and 901 × 1); the breakthrough 901 × 2.
    player::LoadCsvText(config::ArtifactAwakeTable::Instance(),
                        "Step,AttrList,AttrValue,StepAttr,LvNeedItems,StepNeedItems\n"
                        "int32,list<int32>,list<double>,list<double>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "0,\"1,2,3\",\"10,20,30\",\"1,100\",\"900,1\",\"901,2\"\n"
                        "1,,\"10,20,30\",\"1,150\",\"900,1,901,1\",\"901,2\"\n"
                        "2,,\"10,20,30\",\"1,200\",\"900,1\",\"901,2\"\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n900,0,ore\n901,0,gem\n");
    // These parameters are global to the process, so the old values are kept for TearDown to put
    // back.
    saved_ = {config::ParameterTable::ArtifactAwakeCount, config::ParameterTable::ArtifactAwakeStarNeed};
    // One artifact with 50 stars is enough to open awakening, so a single artifact with 60 stars
    // does it in most tests.
    config::ParameterTable::ArtifactAwakeCount = 1;
    config::ParameterTable::ArtifactAwakeStarNeed = 50;
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactContractData>();
    bed_.Agent().Get<item::ItemData>();
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5) + ", " + HT::Hero("h2", 102, 5) + "]}");
  }
  void TearDown() override {
    // Dialogs are closed and given two frames to go away before the parameters and tables they
    // read are restored or unloaded.
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    config::ParameterTable::ArtifactAwakeCount = saved_.first;
    config::ParameterTable::ArtifactAwakeStarNeed = saved_.second;
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::ArtifactTable::Instance(), &config::ArtifactAwakeTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    platform::UIPackage::RemovePackage("Artifact");
  }
  void Artifacts(bool init, const std::string& list) {
    bed_.Push("ArtifactNotify",
              std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "], \"delList\": []}");
    // The frames let an open dialog notice the dirty data and redraw before the test looks at it.
    bed_.StepFrames(2);
  }
  void Stock(std::int64_t ore, std::int64_t gem) {
    bed_.Push("ItemNotify",
              "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"i\", \"ItemID\": 900, \"Num\": " + std::to_string(ore) +
                  ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}, {\"ItemUid\": \"j\", "
                  "\"ItemID\": 901, \"Num\": " +
                  std::to_string(gem) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
    bed_.StepFrames(1);
  }
  std::shared_ptr<ArtifactAwakeDialog> Open(const std::string& uid) {
    auto d = bed_.Open<ArtifactAwakeDialog>();
    // The hero must be one of those pushed in SetUp, as the result of the lookup is used without a
    // check.
    if (d) d->Assign(*hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), uid));
    return d;
  }
  static UnitHeroAwakeCampItem* Row(ArtifactAwakeDialog& d, int i) {
    return d.w.listAttr ? dynamic_cast<UnitHeroAwakeCampItem*>(d.w.listAttr->GetItemAt(i)) : nullptr;
  }
  // Counts the pips on page 1, the filled page. A missing row or pip counts as not filled.
  static int Filled(UnitHeroAwakeCampItem* row) {
    int n = 0;
    for (int i = 0; i < UnitHeroAwakeCampItem::kPips; ++i) {
      UnitHeroAwakeProgressItem* pip = row ? row->Pip(i) : nullptr;
      if (pip && pip->_state && pip->_state->SelectedIndex() == 1) ++n;
    }
    return n;
  }
  bool TipShown(const std::string& text) {
    // Waits for the tip over several frames, because it need not be there right after the tap. The
    // text must match exactly.
    return bed_.StepUntil([&] {
      for (const std::string& t : bed_.Tips()) {
        if (t == text) return true;
      }
      return false;
    });
  }

  EquipScreenBed bed_;
  std::pair<std::int32_t, std::int32_t> saved_;
};

// A step holds five levels, so at step 1 the pips show the level minus 5: 7 gives 2, 10 gives 5
// and 5 gives 0.
TEST_F(ArtifactAwakeDialogTest, PipsShowTheLevelsInsideTheCurrentStep) {
  Stock(10, 10);
  Artifacts(true, Awake("h1", 60, 1, {7, 10, 5}));
  auto d = Open("h1");
  ASSERT_TRUE(d && d->w.listAttr && d->w.state);
  ASSERT_EQ(d->w.listAttr->NumItems(), 3);
  EXPECT_EQ(Filled(Row(*d, 0)), 2);
  EXPECT_EQ(Filled(Row(*d, 1)), 5);  // step not yet broken
  EXPECT_EQ(Filled(Row(*d, 2)), 0);  // reached in step 0
  // Two attributes have not filled the step, so the page is the level-up and not the breakthrough.
  EXPECT_EQ(d->w.state->SelectedIndex(), 1);
  EXPECT_EQ(d->w.awakeName->Text(), "EquipAwakenStep");
  // Step 1's level cost has two entries.
  EXPECT_EQ(d->showCostList, (std::vector<std::int32_t>{900, 1, 901, 1}));
  EXPECT_EQ(d->w.itemNum->SelectedIndex(), 2);
  EXPECT_EQ(d->w.btnState->SelectedIndex(), 1);
  ASSERT_EQ(d->w.listProp->NumItems(), 1);

  // With 60 stars against 50 and ten of each item no check stops the press, and exactly the
  // awakening request for this hero is expected.
  EquipScreenBed::Tap(d->w.btnUpgrade->Content());
  ASSERT_TRUE(bed_.WaitRequests("ArtifactRequest", 1));
  auto sent = bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqAwake);
  EXPECT_EQ(sent[0].heroUid, "h1");
}

TEST_F(ArtifactAwakeDialogTest, AFullStepShowsTheBreakthroughWithItsCostAndAShortSecondCostOpensItsSource) {
  Stock(10, 0);
  Artifacts(true, Awake("h1", 60, 1, {10, 10, 10}));
  auto d = Open("h1");
  ASSERT_TRUE(d);
  // All three attributes stand at 10, the end of step 1, so the cost comes from StepNeedItems: one
  // pair, hence page 1.
  EXPECT_TRUE(d->isCanAwake);
  EXPECT_EQ(d->w.state->SelectedIndex(), 0);
  EXPECT_EQ(d->showCostList, (std::vector<std::int32_t>{901, 2}));
  EXPECT_EQ(d->w.itemNum->SelectedIndex(), 1);

  // Back at a level-up of step 1: ore owned, gem not: the gem's source, nothing sent.
  Artifacts(true, Awake("h1", 60, 1, {7, 10, 10}));
  EXPECT_EQ(d->showCostList, (std::vector<std::int32_t>{900, 1, 901, 1}));
  EquipScreenBed::Tap(d->w.btnUpgrade->Content());
  // The frames give a request time to show up, so the count of zero below means something.
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);
}

TEST_F(ArtifactAwakeDialogTest, BeforeAwakeningOpensThePressExplainsWhatIsMissing) {
  config::ParameterTable::ArtifactAwakeCount = 5;
  // With 50 stars needed, h1 at 60 and h3 at 70 count and h2 at 10 does not, which gives the 2/5
  // below.
  Artifacts(true, Awake("h1", 60, 0, {}) + ", " + Awake("h2", 10, 0, {}) + ", " +
                      "{\"HeroUid\": \"h3\", \"Level\": 1, \"Star\": 70, \"Skills\": []}");
  auto d = Open("h1");
  ASSERT_TRUE(d && d->w.showCount);
  EXPECT_EQ(d->w.state->SelectedIndex(), 3);
  EXPECT_EQ(d->w.showCount->Text(), "2/5");
  EXPECT_EQ(d->w.btnState->SelectedIndex(), 0);
  // h1 has enough stars itself, so the tip speaks only of the number of artifacts.
  EquipScreenBed::Tap(d->w.btnUpgrade->Content());
  EXPECT_TRUE(TipShown("ArtifactAwakeNotFiveDesc"));

  d->Assign(*hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h2"));
  // h2 lacks the stars as well, so the tip changes to the one that names both.
  EquipScreenBed::Tap(d->w.btnUpgrade->Content());
  EXPECT_TRUE(TipShown("ArtifactAwakeNotFiveAndNotFiftyDesc"));
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);
}

TEST_F(ArtifactAwakeDialogTest, ALevelPushFliesTheEffectToTheNewPipAndALevelWithoutAPipJustRedraws) {
  Stock(10, 10);
  Artifacts(true, Awake("h1", 60, 1, {7, 10, 5}));
  auto d = Open("h1");
  ASSERT_TRUE(d && d->w.vfxUpgrade);
  // Attribute 1 goes from 7 to 8, which is virtual level 3 in step 1, so the effect heads for the
  // pip at index 2.
  Artifacts(false, Awake("h1", 60, 1, {8, 10, 5}));
  // The stored level is already the new one, as PlayUpgrade records it before the effect lands.
  EXPECT_EQ(d->attrDict[1], 8);
  EXPECT_FALSE(d->refreshAll);
  // The push settles over many frames: the 0.5 s flight has landed on pip 3 by now.
  UnitHeroAwakeProgressItem* target = Row(*d, 0)->Pip(2);
  ASSERT_TRUE(target);
  EXPECT_TRUE(bed_.StepUntil([&] { return !d->w.vfxUpgrade->Visible(); }));
  EXPECT_EQ(target->_state->SelectedIndex(), 1);
  EXPECT_EQ(Row(*d, 0)->virtualLevel, 3);
  // After landing the effect is hidden and back at its resting place, ready for the next flight.
  EXPECT_EQ(d->w.vfxUpgrade->X(), d->initX);

  // Step 2 with attribute 3 moved from 9 to 10: virtual level 0, no pip to fly to.
  Artifacts(true, Awake("h1", 60, 2, {10, 10, 9}));
  // Assigning again stores level 9 for attribute 3, so the next push differs from the stored
  // levels in that attribute only.
  d->Assign(*hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h1"));
  Artifacts(false, Awake("h1", 60, 2, {10, 10, 10}));
  EXPECT_FALSE(d->w.vfxUpgrade->Visible());
  // At step 2 the level 10 is the base of the step, 10 - 5 × 2 = 0, so no pip is filled.
  EXPECT_EQ(Filled(Row(*d, 2)), 0);
  EXPECT_EQ(d->state, ui::State::Visible);
}

TEST_F(ArtifactAwakeDialogTest, ACaptainWithoutAMemberShowsNoPartnerAndItsGoKeepsTheHero) {
  Artifacts(true, Awake("h1", 60, 1, {7, 10, 5}));
  // The contract names h1 as captain with an empty follower, which must be treated as having no
  // partner.
  bed_.Push("ArtifactContractNotify", R"({"infoList": [{"No": 1, "CaptainHeroUid": "h1", "FollowerHeroUid": ""}]})");
  bed_.StepFrames(2);
  hero::HeroData& data = bed_.Agent().Get<hero::HeroData>();
  // Two heroes are put into the selection with the first one chosen, so that an unwanted jump
  // would show as a changed index.
  data.SetUID(std::make_shared<std::vector<hero::HeroWrapInfo>>(std::vector<hero::HeroWrapInfo>{
                  hero::HeroWrapInfo(data.heroList.at(0)), hero::HeroWrapInfo(data.heroList.at(1))}),
              0);
  const std::int32_t index = data.selectIndex;
  auto d = Open("h1");
  ASSERT_TRUE(d && d->w.go && d->w.contract);
  const std::string contractText = d->w.contract->Text();
  // The text was never written by Assign; had it been, it would read as the key.
  EXPECT_NE(contractText, "ArtifactAwakeContract");
  EquipScreenBed::Tap(d->w.go);
  bed_.StepFrames(2);
  EXPECT_EQ(d->heroInfo.HeroUid, "h1");
  EXPECT_EQ(data.selectIndex, index);
  EXPECT_EQ(d->w.contract->Text(), contractText);
}

TEST_F(ArtifactAwakeDialogTest, AContractMemberIsRefusedAndTheResetAsksThenSends) {
  Stock(10, 10);
  Artifacts(true, Awake("h1", 60, 1, {7, 10, 5}) + ", " + Awake("h2", 60, 0, {}));
  bed_.Push("ArtifactContractNotify", R"({"infoList": [{"No": 1, "CaptainHeroUid": "h1", "FollowerHeroUid": "h2"}]})");
  bed_.StepFrames(2);
  // The follower mark is set on the hero record before Open, because Assign decides isAltar once,
  // when it is called.
  hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h2")->IsArtifactFollower = true;
  auto d = Open("h2");
  ASSERT_TRUE(d && d->isAltar);
  EXPECT_EQ(d->w.altar->SelectedIndex(), 1);
  // Step 0 has a cost with one pair, which alone would give page 1; for a follower Assign puts it
  // back to 0.
  EXPECT_EQ(d->w.itemNum->SelectedIndex(), 0);
  EXPECT_EQ(d->w.contract->Text(), "ArtifactAwakeContract");
  EquipScreenBed::Tap(d->w.btnUpgrade->Content());
  EXPECT_TRUE(TipShown("ArtifactLevelUpDesc"));
  EquipScreenBed::Tap(d->w.btnRemark);
  EXPECT_TRUE(TipShown("ArtifactResetDesc"));
  // Both presses end at their tips, so nothing may have been sent up to this point.
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);

  // The jump reassigns the same dialog to h1, who is not a follower, so the reset below is no
  // longer refused.
  EquipScreenBed::Tap(d->w.go);  // the captain
  EXPECT_EQ(d->heroInfo.HeroUid, "h1");
  EXPECT_FALSE(d->isAltar);
  // A price list with a single 0 lets the reset reach the question without any gems in stock.
  config::ParameterTable::ArtifactAwakeResetNeedGem = {0};
  EquipScreenBed::Tap(d->w.btnRemark);
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Screens().MsgBox()) != nullptr; }));
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("ArtifactRequest", 1));
  auto sent = bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqAwakeReset);
  // The flag is already set while the answer is still to come; the next push clears it.
  EXPECT_TRUE(d->isReset);
  // The reset's push redraws without the flying effect and takes the new levels.
  Artifacts(false, Awake("h1", 60, 0, {}));
  EXPECT_FALSE(d->isReset);
  EXPECT_FALSE(d->w.vfxUpgrade->Visible());
  // The push carries no levels, so attribute 1 is stored as 0.
  EXPECT_EQ(d->attrDict[1], 0);
  // This global list is not among the values that TearDown restores, so the test empties it
  // itself.
  config::ParameterTable::ArtifactAwakeResetNeedGem.clear();
}

}  // namespace detail_ArtifactAwakeDialogTest
}  // namespace gear
