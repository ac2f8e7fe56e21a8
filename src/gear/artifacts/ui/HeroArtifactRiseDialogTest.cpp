/*
 * Runs the dialog on a test bed with small CSV tables and JSON pushes in place of the server. A
 * test pushes an artifact record, opens the screen for hero h1, taps or holds its controls, and
 * checks the widgets and the requests sent. Later pushes play the server's answers, and stepped
 * frames let the open dialog redraw from them. The tables, the local storage and the red dot
 * source are shared by the whole process, so they are put back after use.
 */
#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemData.h"
#include "item/RedDotHelper.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace detail_HeroArtifactRiseDialogTest {

using HT = hero::HeroTestBed;
using player::UserLocalStorageHelper;

// The record of h1 as the push carries it. The skills text goes in unchanged, so several need
// commas between them; left out, it gives an empty list.
std::string Artifact(std::int32_t star, std::string_view skills = {}) {
  return "{\"HeroUid\": \"h1\", \"Level\": 3, \"Star\": " + std::to_string(star) + ", \"Skills\": [" + std::string(skills) + "]}";
}
std::string Skill(std::int32_t index, std::int32_t id) {
  return "{\"Index\": " + std::to_string(index) + ", \"SkillID\": " + std::to_string(id) +
         ", \"Order\": " + std::to_string(index) + "}";
}

// Star rows 0 to `top`, each costing 900 × 1, "add{star}" and "beside{star}" as their texts;
// rows above `seasonTop` need season 5 (the player has none).
std::string Stars(int top, int seasonTop) {
  // The lines before the data name the columns, give their types and fill two more heading rows,
  // with six fields in each. A new column has to be added to all of them and to the rows below.
  std::string rows =
      "Star,Attack,ShowAttr1,ShowAttr2,NeedItems,NeedSeason\n"
      "int32,double,string,string,list<int32>,int32\na,b,c,d,e,f\n,,,,,\n";
  for (int s = 0; s <= top; ++s) {
    const std::string n = std::to_string(s);
    // The quotes keep "900,1" together as one field. Attack is twice the star, so each star moves
    // an attribute. With a season top of 95, star 96 becomes 96,192,add96,beside96,"900,1",5.
    rows += n + "," + std::to_string(s * 2) + ",add" + n + ",beside" + n + ",\"900,1\"," + (s > seasonTop ? "5" : "0") + "\n";
  }
  return rows;
}

// Gives each test hero h1 with HeroID 101, star rows 0 to 60 open to the season, and 100 of item
// 900. The artifact record is left to the test, which must push it before Open.
class HeroArtifactRiseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterArtifactScreenWidgets();
    bed_.AddPackageScreens("Artifact", ArtifactDialogTypes());
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    // The key 101 matches the HeroID of h1, as the screen looks its artifact up by that number.
    player::LoadCsvText(config::ArtifactTable::Instance(),
                        "HeroID,Name,Icon\nint32,string,string\na,b,c\n,,\n101,Sunblade,sun\n");
    // 501 is the one skill with a row here, and the one the tests put in a slot.
    player::LoadCsvText(config::SkillTable::Instance(),
                        "ID,Name,Desc,Icon\nint32,string,string,string\na,b,c,d\n,,,\n501,Flame,burns,fire_icon\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n900,0,ore\n");
    LoadStars(60, 60);
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactContractData>();
    bed_.Agent().Get<item::ItemData>();
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5) + "]}");
    Stock(100);
  }
  // Dialogs close and two frames pass before the tables are unloaded, since an open screen still
  // reads them when it redraws. The storage keys are deleted because they would carry a remembered
  // stage into the next test.
  void TearDown() override {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    for (auto* t :
         std::initializer_list<data::Table<>*>{&config::ArtifactTable::Instance(), &config::ArtifactStarTable::Instance(),
                                               &config::SkillTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    for (const char* key : {"HeroArtifactStarBaseh1", "HeroArtifactStarh1"}) UserLocalStorageHelper::DeleteKey(key);
    platform::UIPackage::RemovePackage("Artifact");
  }
  // Can be called again in the middle of a test, hence the Unload first. After SetMaxStar(0) the
  // rows that need season 5 lie above the cap: LoadStars(100, 95) leaves MaxStar at 95 while the
  // rows up to 100 can still be looked up.
  void LoadStars(int top, int seasonTop) {
    config::ArtifactStarTable::Instance().Unload();
    player::LoadCsvText(config::ArtifactStarTable::Instance(), Stars(top, seasonTop));
    config::ArtifactStarTable::Instance().SetMaxStar(0);
  }
  // Sends the full list, not a change to it. The two frames give an open dialog's OnUpdate the
  // chance to see the dirty node and redraw.
  void Artifacts(const std::string& list) {
    bed_.Push("ArtifactNotify", "{\"isInit\": true, \"infoList\": [" + list + "], \"delList\": []}");
    bed_.StepFrames(2);
  }
  // Sets the owned amount of item 900, the single cost of every star row; 0 makes the next star
  // too dear.
  void Stock(std::int64_t n) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"i\", \"ItemID\": 900, \"Num\": " +
                                std::to_string(n) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
    bed_.StepFrames(1);
  }
  // Assign returns early without an artifact record, so a test that pushes none gets a screen with
  // nothing drawn. The result is null if the dialog didn't open.
  std::shared_ptr<HeroArtifactRiseDialog> Open() {
    auto d = bed_.Open<HeroArtifactRiseDialog>();
    if (d) d->Assign("h1");
    return d;
  }
  // The index counts from 0 within the stage, so i = 3 is the fourth star. -1 marks a missing star
  // or controller and can't be mistaken for a page.
  static int StarState(const HeroArtifactRiseDialog& d, int i) {
    const ArtifactStar* s = d._starObj.at(static_cast<std::size_t>(i));
    return s && s->_state ? s->_state->SelectedIndex() : -1;
  }
  static std::string StarText(const HeroArtifactRiseDialog& d, int i) {
    const ArtifactStarDesc* s = d._attDesc.at(static_cast<std::size_t>(i));
    return s && s->_name ? s->_name->Text() : "<none>";
  }

  EquipScreenBed bed_;
};

// Star -1 is a track not yet activated: page 0, no star row in the attribute list, and a first tap
// that sends the ordinary star-up request.
TEST_F(HeroArtifactRiseDialogTest, TheInactiveTrackShowsTheActivationPageAndItsStarUpActivates) {
  Artifacts(Artifact(-1));
  auto d = Open();
  ASSERT_TRUE(d && d->_page && d->_unlockBtn && d->_Att && d->_activation);
  EXPECT_EQ(d->_states, 0);
  EXPECT_EQ(d->_page->SelectedIndex(), 0);
  EXPECT_EQ(d->_Att->NumItems(), static_cast<int>(d->_attrDatas.size()));  // no star row
  EXPECT_FALSE(d->isMaxStar);
  EXPECT_EQ(d->_starObj.size(), 10u);
  EXPECT_EQ(d->_attDesc.size(), 10u);

  EquipScreenBed::Tap(d->_unlockBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("ArtifactRequest", 1));
  auto sent = bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqStarUp);
  EXPECT_EQ(sent[0].heroUid, "h1");
  // No answer has been pushed yet, so this shows that the effect starts with the sending.
  EXPECT_TRUE(d->_activation->Visible());
}

// A captain whose member is still empty has no partner: the tap keeps the hero and the browse
// position.
TEST_F(HeroArtifactRiseDialogTest, ThePartnerButtonOfACaptainWithoutAMemberKeepsTheHero) {
  // The second hero gives the browse list somewhere to go, so a wrong jump would show in the
  // selection.
  bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5) + ", " + HT::Hero("h2", 101, 5) + "]}");
  Artifacts(Artifact(3) + R"(, {"HeroUid": "h2", "Level": 1, "Star": 0, "Skills": []})");
  bed_.Push("ArtifactContractNotify", R"({"infoList": [{"No": 1, "CaptainHeroUid": "h1", "FollowerHeroUid": ""}]})");
  bed_.StepFrames(2);
  hero::HeroData& data = bed_.Agent().Get<hero::HeroData>();
  auto list = std::make_shared<std::vector<hero::HeroWrapInfo>>();
  // The outer loop runs over the uids, which fixes h1 at index 0 whatever order heroList has.
  for (const char* uid : {"h1", "h2"}) {
    for (const auto& info : data.heroList) {
      if (info->HeroUid == uid) list->emplace_back(info);
    }
  }
  data.SetUID(list, 0);
  auto d = Open();
  ASSERT_TRUE(d && d->_hero && d->_go);
  EquipScreenBed::Tap(d->_go);
  bed_.StepFrames(2);
  ASSERT_TRUE(d->_hero);
  EXPECT_EQ(d->_hero->HeroUid, "h1");
  // The dialog and the shared selection are checked apart, because OnPartner changes them in two
  // separate calls.
  const auto shown = data.GetSelectWrapInfo();
  EXPECT_EQ(shown ? shown->UID() : std::string("<none>"), "h1");
}

// Captain h1 at star 3 and follower h3 at star 12 fall on different pages, so the switch also
// proves that the page is chosen anew.
TEST_F(HeroArtifactRiseDialogTest, ThePartnerButtonSwitchesBetweenTheContractCaptainAndItsMember) {
  bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 5) + ", " + HT::Hero("h3", 101, 5) + "]}");
  Artifacts(Artifact(3) + R"(, {"HeroUid": "h3", "Level": 1, "Star": 12, "Skills": []})");
  bed_.Push("ArtifactContractNotify", R"({"infoList": [{"No": 1, "CaptainHeroUid": "h1", "FollowerHeroUid": "h3"}]})");
  bed_.StepFrames(2);
  // The follower mark is a field of the hero's own record and is set by hand, beside the contract
  // pushed above.
  hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), "h3")->IsArtifactFollower = true;
  auto d = Open();
  ASSERT_TRUE(d && d->_hero && d->_go);
  EXPECT_EQ(d->_states, 1);
  EXPECT_FALSE(d->isAltar);

  EquipScreenBed::Tap(d->_go);
  ASSERT_TRUE(d->_hero && d->_equipInfo);
  EXPECT_EQ(d->_hero->HeroUid, "h3");
  EXPECT_EQ(d->_equipInfo->Star, 12);
  EXPECT_EQ(d->_states, 2);
  EXPECT_TRUE(d->isAltar);

  // The second tap starts from the follower, so the partner has to be found in the other
  // direction, and isAltar must fall back to false.
  EquipScreenBed::Tap(d->_go);
  EXPECT_EQ(d->_hero->HeroUid, "h1");
  EXPECT_FALSE(d->isAltar);
}

// Stars 8 and 9 lie in the same stage, so the page and the number of rows stay the same and each
// row can be compared with its former text.
TEST_F(HeroArtifactRiseDialogTest, AfterTheFirstDrawARowWhoseValueMovedPlaysItsEffectForTwoSeconds) {
  Artifacts(Artifact(8, Skill(0, 501)));
  auto d = Open();
  ASSERT_TRUE(d && d->_Att);
  const auto row = [&](int i) { return dynamic_cast<platform::GComponent*>(d->_Att->GetChildAt(i)); };
  const auto effect = [&](int i) { return row(i) ? row(i)->GetChild("up") : nullptr; };
  const int rows = d->_Att->NumItems();
  ASSERT_GT(rows, 1);
  std::vector<std::string> before;
  for (int i = 0; i < rows; ++i) {
    ASSERT_NE(effect(i), nullptr) << i;
    EXPECT_FALSE(effect(i)->Visible()) << i;  // the first draw plays nothing
    auto* num1 = dynamic_cast<platform::GTextField*>(row(i)->GetChild("num1"));
    // Kept as the measure for the second draw: the dialog itself decides by the same num1 text
    // whether a row has moved.
    before.push_back(num1 ? num1->Text() : "");
  }
  // Sent without the push's settle, whose real-time stretch of frames can outlast the 2 s effect.
  bed_.Hero().Player().Send("ArtifactNotify",
                            "{\"isInit\": true, \"infoList\": [" + Artifact(9, Skill(0, 501)) + "], \"delList\": []}");
  // Stops at the first frame in which the star row's effect shows, so the checks below run while
  // it is still playing.
  ASSERT_TRUE(bed_.StepUntil([&] { return effect(0) && effect(0)->Visible(); }));
  ASSERT_EQ(d->_Att->NumItems(), rows);
  bool someAttributeMoved = false;
  EXPECT_TRUE(effect(0)->Visible());  // the star row: the star moved
  for (int i = 1; i < rows; ++i) {
    // The effect is expected exactly where the text differs, so a row that plays without a change
    // fails as well.
    const bool moved = dynamic_cast<platform::GTextField*>(row(i)->GetChild("num1"))->Text() != before[i];
    someAttributeMoved |= moved;
    EXPECT_EQ(effect(i)->Visible(), moved) << i;
  }
  // Keeps the loop from passing with no attribute moved at all; Attack goes from 16 at star 8 to
  // 18 at star 9.
  EXPECT_TRUE(someAttributeMoved);
  bed_.StepFrames(130);  // past the effect's 2 s
  for (int i = 0; i < rows; ++i) EXPECT_FALSE(effect(i)->Visible()) << i;
}

// Crosses the border between the second and the third page with one push, on a screen that stays
// open.
TEST_F(HeroArtifactRiseDialogTest, StarNineShowsTheFirstSlotAndStarTenListsTwoSlots) {
  Artifacts(Artifact(9, Skill(0, 501)));
  auto d = Open();
  ASSERT_TRUE(d && d->_oneSkill && d->_skilllist && d->_skillname);
  EXPECT_EQ(d->_states, 1);
  // The skill's name followed by the text key itself, since no text is loaded for that key here.
  EXPECT_EQ(d->_skillname->Text(), "FlameArtifactSkillNameAdd");
  EXPECT_EQ(d->_oneSkill->_style->SelectedIndex(), 4);  // chosen, below star 10
  // The preview belongs to the star to come, so star 9 shows the text of row 10.
  EXPECT_EQ(d->_showAttr1->Text(), "add10");
  EXPECT_EQ(d->_Att->NumItems(), static_cast<int>(d->_attrDatas.size()) + 1);

  Artifacts(Artifact(10, Skill(0, 501)));
  bed_.StepFrames(2);  // the push redraws the open screen
  EXPECT_EQ(d->_states, 2);
  EXPECT_EQ(d->_page->SelectedIndex(), 2);
  // Star 10 has slot 0 open and slot 1 as the next: 10 / 10 + 1.
  ASSERT_EQ(d->_skilllist->NumItems(), 2);
  auto* slot0 = dynamic_cast<ArtifactSkillSelet*>(d->_skilllist->GetItemAt(0));
  auto* slot1 = dynamic_cast<ArtifactSkillSelet*>(d->_skilllist->GetItemAt(1));
  ASSERT_TRUE(slot0 && slot1);
  EXPECT_EQ(slot0->_style->SelectedIndex(), 3);
  EXPECT_EQ(slot1->_style->SelectedIndex(), 2);  // opens at 20
  // An empty slot asks the server for its choice; a chosen one shows its tip.
  EquipScreenBed::Tap(slot1);
  ASSERT_TRUE(bed_.WaitRequests("ArtifactRequest", 1));
  auto sent = bed_.Requests<pbproto::ArtifactRequest>("ArtifactRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::ArtifactRequestType::ArtifactReqBeginSelectSkill);
  // The request carries the slot's index, here 1, and not the star at which it opens.
  EXPECT_EQ(sent[0].param1(), 1);
  EquipScreenBed::Tap(slot0);
  EXPECT_TRUE(d->_tips->Visible());
  EXPECT_EQ(d->_tips->_skillName->Text(), "Flame");
}

// Stage 91 to 100 is cut by a cap of 95, which brings out the three kinds of place: reached, still
// to come, and above the cap.
TEST_F(HeroArtifactRiseDialogTest, TheSeasonTopLightsTheRestOfItsStageWithTheTextsOfTheStageBelow) {
  LoadStars(100, 95);
  ASSERT_EQ(config::ArtifactStarTable::Instance().MaxStar, 95);
  Artifacts(Artifact(93));
  auto d = Open();
  ASSERT_TRUE(d);
  const int expected[10] = {2, 2, 2, 1, 0, 2, 2, 2, 2, 2};  // 91–93 lit, 94 next, 96–100 above the top
  for (int i = 0; i < 10; ++i) EXPECT_EQ(StarState(*d, i), expected[i]) << i;
  EXPECT_EQ(StarText(*d, 0), "beside91");
  EXPECT_EQ(StarText(*d, 4), "beside95");
  // Place 96 lies above the cap and borrows the text of 96 - 10; place 95, the cap itself, keeps
  // its own.
  EXPECT_EQ(StarText(*d, 5), "beside86");
  EXPECT_EQ(StarText(*d, 9), "beside90");
  // Full although the star is 93, because the stage would run to 100 and so past the cap.
  EXPECT_EQ(d->_bar->Value(), 10);

  Artifacts(Artifact(95));
  d->Assign("h1");
  EXPECT_TRUE(d->isMaxStar);
  EXPECT_EQ(d->_state->SelectedIndex(), 2);  // rows above the season top exist

  // Now the table itself ends at the cap. There is no row 101, so the state page changes from 2 to
  // 1.
  LoadStars(100, 100);
  Artifacts(Artifact(100));
  d->Assign("h1");
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_bar->Value(), 10);
  EXPECT_EQ(d->_skilllist->NumItems(), 10);  // no slot beyond the top
  // The stock would cover the cost, so it is the top star alone that stops the request.
  EquipScreenBed::Tap(d->_unlockBtn->Content());
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), 0u);
}

// At 2147483647 the stage starts from 2147483640, and its tenth place, 2147483650, no longer fits
// an int. The lowest int counts as a track not activated and so not as the top.
TEST_F(HeroArtifactRiseDialogTest, AStarAtTheIntsEndsShowsItsStageWithoutOverflow) {
  struct Case {
    std::int32_t star;
    bool max;
  };
  for (const Case& c :
       {Case{std::numeric_limits<std::int32_t>::max(), true}, Case{std::numeric_limits<std::int32_t>::min(), false}}) {
    SCOPED_TRACE(c.star);
    Artifacts(Artifact(c.star));
    auto d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->isMaxStar, c.max);
    // Each case opens its own dialog, so the last one is closed and given two frames to go.
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
  }
}

// Covers both halves of a hold: it repeats as long as OnStarUp returns true and ends with the
// first refusal.
TEST_F(HeroArtifactRiseDialogTest, HoldingStarUpRepeatsEveryHalfSecondUntilACheckRefuses) {
  Artifacts(Artifact(0));
  auto d = Open();
  ASSERT_TRUE(d && d->_holder);
  // A touch that begins and isn't ended stands for a finger kept on the button.
  d->_holder->Host()->TouchBegin(0);
  bed_.StepUntil([&] { return d->_holder->Began(); });  // the toolkit's hold time
  // No answer has come yet, so the star and cost flags stay as drawn and three requests can go out
  // in a row.
  ASSERT_TRUE(bed_.WaitRequests("ArtifactRequest", 3));
  ASSERT_TRUE(d->_holder->Held());
  // The server's answer: star 1 and the ore spent.
  Stock(0);
  // Has to follow the change of stock: the dialog doesn't watch the item node, so it is the redraw
  // after this push that finds the ore gone.
  Artifacts(Artifact(1));
  EXPECT_FALSE(d->checkStarItemsOK);
  // Counted only now, since further repeats may have gone out before the redraw. From here on the
  // number must not grow.
  const std::size_t sent = bed_.RequestCount("ArtifactRequest");
  EXPECT_TRUE(bed_.StepUntil([&] { return !d->_holder->Held(); }));  // the next repeat refuses
  bed_.StepFrames(120);
  EXPECT_EQ(bed_.RequestCount("ArtifactRequest"), sent);
}

// Star 37 is in stage 3, and that number is what the back button stores.
TEST_F(HeroArtifactRiseDialogTest, ClosingAtStarThirtySevenRemembersTheStageForTheDay) {
  // The hero list's slot dot reads the artifact node's record.
  item::RedDotSources::Get().artifact = [this](std::string_view uid) -> std::optional<item::ArtifactRecord> {
    const pbproto::ArtifactInfo* info = bed_.Agent().Get<ArtifactData>().Get(std::string(uid));
    // A hero without a record gives no value rather than one with star 0.
    if (!info) return std::nullopt;
    return item::ArtifactRecord{info->Star, static_cast<std::int32_t>(info->Skills.size()), info->Level};
  };
  Artifacts(Artifact(37, Skill(0, 501)));
  auto d = Open();
  ASSERT_TRUE(d && d->_backBtn);
  EXPECT_TRUE(item::RedDotHelper::CheckSkillRedDot("h1"));  // slots 1 and 2 open, one skill chosen
  EquipScreenBed::Tap(d->_backBtn);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("HeroArtifactStarBaseh1", 0), 3);
  // The same question as before the tap, now answered no because of the stored stage.
  EXPECT_FALSE(item::RedDotHelper::CheckSkillRedDot("h1"));
  EXPECT_TRUE(bed_.StepUntil([&] { return d->state == ui::State::Close || d->state == ui::State::None; }));

  // A stored value above the stage is left alone (no chosen skill rewrites it on render).
  Artifacts(Artifact(37));
  // 5 is above the 3 of star 37, so the back button must leave it; a write would lower it to 3.
  UserLocalStorageHelper::SetInt("HeroArtifactStarBaseh1", 5, core::DataValidityType::Permanent);
  d = Open();
  ASSERT_TRUE(d);
  EquipScreenBed::Tap(d->_backBtn);
  EXPECT_EQ(UserLocalStorageHelper::GetInt("HeroArtifactStarBaseh1", 0), 5);
  // The source is global and its lambda holds this fixture, so it is removed before the fixture
  // goes.
  item::RedDotSources::Get().artifact = nullptr;
}

}  // namespace detail_HeroArtifactRiseDialogTest
}  // namespace gear
