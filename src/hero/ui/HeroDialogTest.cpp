#include <gtest/gtest.h>

#include "config/HeroBondTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroListScreenBed.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "net/messages/master.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/VerticalAsset.h"

namespace hero {
namespace {

// The owner of a test effect object (the object is the loader's to dispose).
class KeepEffect final : public platform::ILoader3DOwner {
 public:
  void Dispose() override {}
};

// The grade-up result dialog of the growth screens, counting what it is given and when.
class HeroListResultDialog : public ui::UIDialog, public IHeroAssginDialog {
 public:
  void Assgin(const HeroWrapInfo& hero, std::int32_t) override {
    Given().push_back(hero.UID() + " grade " + std::to_string(hero.Grade()));
  }
  static std::vector<std::string>& Given() {
    static std::vector<std::string> given;
    return given;
  }
};

class HeroDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts(
        "TextLevelUpCount,Up {0}\nTextGradeUp,Grade up\nHeroLvNeedMaxTip,Need {0}\nLevelUpLimitOfAltar,In the altar\n"
        "LevelUpLimitOfSumLevel,Sum {0}\n");
    HeroListResultDialog::Given().clear();
    ui::UITemplateRow& r = bed_.Player().Rows()["RoleUpGradeResultDialog"];
    r.Name = "RoleUpGradeResultDialog";
    r.Package = {"HeroListTest"};
    r.Component = "Box";
    r.Layer = ui::DialogLayer::Popop;
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<HeroListResultDialog>("RoleUpGradeResultDialog")});
    bed_.LogIn();
    bed_.Game().ClearReceived();
  }

  std::shared_ptr<HeroDialog> OpenList() {
    auto list = bed_.Open<HeroDialog>();
    EXPECT_NE(list, nullptr);
    bed_.Loop().StepFrames(2);
    return list;
  }
  HeorDialogItem* Row(HeroDialog& list, int index) {
    return list._list ? dynamic_cast<HeorDialogItem*>(list._list->GetItemAt(index)) : nullptr;
  }

  HeroListScreenBed bed_;
};

TEST_F(HeroDialogTest, ListsTheSeatedHeroesBySeatWithTheirLevelTotal) {
  using B = HeroListScreenBed;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("h2", 102, 3, 2, 0, 4) + ", " +
                  B::Hero("free", 103, 3, 0, 0, 9) + ", " + B::Hero("h1", 101, 3, 1, 0, 3) + "]}");
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_wrapInfos->size(), 2u);
  EXPECT_EQ((*list->_wrapInfos)[0].UID(), "h1");
  EXPECT_EQ((*list->_wrapInfos)[1].UID(), "h2");
  EXPECT_EQ(list->_totalLevel->Text(), "7");
  EXPECT_EQ(list->_maxLevel->Text(), "Lv.100");
  ASSERT_NE(Row(*list, 1), nullptr);
  EXPECT_EQ(Row(*list, 1)->barNum->Text(), "4/10");
  EXPECT_EQ(dynamic_cast<RecordingRole*>(Row(*list, 1)->roleItem)->uid, "h2");

  // Nobody seated: an empty list and a total of 0.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("free", 103, 3, 0, 0, 9) + "]}");
  EXPECT_TRUE(list->_wrapInfos->empty());
  EXPECT_EQ(list->_list->NumItems(), 0);
  EXPECT_EQ(list->_totalLevel->Text(), "0");
}

// The star-up button pages the detail from the row's own hero, whatever the seats: with a gap in
// the seats (1 and 3) each row still selects itself.
TEST_F(HeroDialogTest, TheStarUpButtonSelectsItsOwnHeroWithGapsInTheSeats) {
  using B = HeroListScreenBed;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("h1", 101, 3, 1) + ", " + B::Hero("h3", 102, 3, 3) + "]}");
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_wrapInfos->size(), 2u);
  for (int index : {0, 1}) {
    HeorDialogItem* row = Row(*list, index);
    ASSERT_NE(row, nullptr);
    row->OnGoStarUp();
    auto selected = bed_.Agent().Get<HeroData>().GetSelectWrapInfo();
    ASSERT_TRUE(selected.has_value()) << "row " << index;
    EXPECT_EQ(selected->UID(), row->_heroUID) << "row " << index;
  }
}

// One tap asks for five levels; the row shows the result only when the hero push arrives.
TEST_F(HeroDialogTest, OneTapAsksForFiveLevelsAndTheRowRedrawsFromThePush) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 1) + "]}");
  auto list = OpenList();
  HeorDialogItem* row = Row(*list, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_upBtn->Title(), "Up 5");
  EXPECT_FALSE(row->_upBtn->Grayed());
  EXPECT_EQ(row->_canUp->SelectedIndex(), 1);
  // The row's level-up effect, as its loader holds it once loaded.
  platform::GameObject* effect = platform::GameObject::Create("fx_lvup");
  auto* sparks = platform::GameObject::Create("sparks", effect)->AddComponent<platform::ParticleSystem>();
  sparks->Stop();
  row->_vfxlvup->SetWrapTarget(effect, std::make_unique<KeepEffect>(), false, true);
  bed_.Game().StallAnswers(true);
  HeroListScreenBed::Tap(row->_upBtn);
  ASSERT_TRUE(bed_.WaitSent("HeroRequest", 1));
  const auto sent = bed_.Sent<pbproto::HeroRequest>("HeroRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::HeroRequestType::HeroReqLevelUp);
  EXPECT_EQ(sent[0].heroUid, "h1");
  EXPECT_EQ(sent[0].param1(), 5);
  EXPECT_TRUE(row->_vfxlvup->Visible());
  EXPECT_EQ(sparks->ClearCount(), 1) << "the level-up effect plays from its start";
  EXPECT_TRUE(sparks->IsPlaying());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(row->level->Text(), "1");  // no push yet: nothing changed
  bed_.Game().StallAnswers(false);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Row(*list, 0) && Row(*list, 0)->level->Text() == "6"; }));
  EXPECT_EQ(list->_totalLevel->Text(), "6");
}

TEST_F(HeroDialogTest, AHeroInAnAltarCellShowsTheLimitAndTapsShowTheTip) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 1, "\"AltarCellID\": 3") +
                  "]}");
  auto list = OpenList();
  HeorDialogItem* row = Row(*list, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_upBtn->Grayed());
  EXPECT_EQ(row->_limit->SelectedIndex(), 1);
  EXPECT_EQ(row->_limitDesc->Text(), "In the altar");
  EXPECT_EQ(row->_canUp->SelectedIndex(), 0);
  HeroListScreenBed::Tap(row->_upBtn);
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"LevelUpLimitOfAltar"});
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("HeroRequest").empty());
}

// Short of money: no request; the first short item's source opens. The seated-sum rule shows
// its own tip with the next level's needed sum.
TEST_F(HeroDialogTest, AShortfallSendsNothingAndShowsWhatIsMissing) {
  bed_.SetMoney(1, 5);
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1, 1, 11) + "]}");
  auto list = OpenList();
  HeorDialogItem* row = Row(*list, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->state.canLvOfMaxLevel);  // level 12 needs a seated sum of 500
  EXPECT_EQ(row->_limitDesc->Text(), "Sum 500");
  HeroListScreenBed::Tap(row->_upBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !HeroListScreenBed::TipTexts().empty(); }));
  EXPECT_EQ(HeroListScreenBed::TipTexts(), std::vector<std::string>{"Need 500"});

  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 1) + "]}");
  row = Row(*list, 0);
  EXPECT_EQ(row->state.canLvUpCount, 0);
  EXPECT_EQ(row->_upBtn->Title(), "Up 1");
  std::int32_t shortId = 0;
  EXPECT_FALSE(row->CheckItemOK(shortId));
  EXPECT_EQ(shortId, 1);
  HeroListScreenBed::Tap(row->_upBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("HeroRequest").empty());
}

// At the grade cap the row opens the grade-up dialog; its button sends the grade-up and closes,
// and the result dialog opens once, in the frame after the push that raised the grade.
TEST_F(HeroDialogTest, AGradeUpThroughTheDialogOpensTheResultOnceAfterThePush) {
  // Gem 7 is a money: the item rules read its balance.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\ni,t\n,\n7,100\n");
  bed_.SetMoney(7, 1);
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("g1", 102, 3, 2, 0, 10) + "]}");
  auto list = OpenList();
  HeorDialogItem* row = Row(*list, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->state.isMaxGradeLevel);
  EXPECT_EQ(row->_upBtn->Title(), "Grade up");
  EXPECT_EQ(row->_canUp->SelectedIndex(), 1);
  HeroListScreenBed::Tap(row->_upBtn);
  std::shared_ptr<HeroGradeUpDialog> grade;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    grade = ui::UIHelper::GetDialog<HeroGradeUpDialog>();
    return grade && grade->state == ui::State::Visible && grade->_heroUID == "g1";
  }));
  EXPECT_TRUE(grade->canGradeUp);
  ASSERT_EQ(grade->needItems.size(), 1u);
  EXPECT_EQ(grade->needItems[0], (std::pair<std::int32_t, std::int64_t>{7, 1}));
  EXPECT_EQ(dynamic_cast<RecordingRole*>(grade->_role2)->nameText, "Bob +1");
  ASSERT_GE(grade->_attrDatas.size(), 2u);
  EXPECT_EQ(grade->_attrDatas[0].name, "Grade");
  EXPECT_EQ(grade->_attrDatas[1].name, "LevelMaxLimit");

  int pushFrame = -1;
  int openFrame = -1;
  bed_.Player().WatchFrames([&] {
    const int frame = platform::Time::FrameCount();
    if (pushFrame < 0 && bed_.Agent().Get<HeroData>().IsDirty()) pushFrame = frame;
    if (openFrame < 0 && ui::UIDialogManager::Instance().IsOpeningOrOpend("RoleUpGradeResultDialog")) openFrame = frame;
  });
  HeroListScreenBed::Tap(grade->_upBtn);
  ASSERT_TRUE(bed_.WaitSent("HeroRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::HeroRequest>("HeroRequest")[0].reqType, pbproto::HeroRequestType::HeroReqGradeUp);
  EXPECT_FALSE(bed_.Sent<pbproto::HeroRequest>("HeroRequest")[0].ShouldSerializeparam1());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !HeroListResultDialog::Given().empty(); }));
  bed_.Loop().StepFrames(5);
  bed_.Player().StopWatching();
  EXPECT_EQ(HeroListResultDialog::Given(), std::vector<std::string>{"g1 grade 0"});  // the hero as it was
  EXPECT_EQ(openFrame, pushFrame + 1);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible<HeroGradeUpDialog>());
}

// The hero cell's red dot: better or improvable equipment (not in an altar cell), gems, ...;
// without a red dot the gem upgrade mark shows. A money push redraws the rows.
TEST_F(HeroDialogTest, TheHeroCellRedDotAndTheRedrawOnAMoneyPush) {
  using B = HeroListScreenBed;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("eq", 101, 3, 1) + ", " +
                  B::Hero("alt", 102, 3, 2, 0, 1, "\"AltarCellID\": 1") + ", " + B::Hero("gem", 103, 3, 3) + "]}");
  HeroServices::Get().hasHighEquip = [](core::GameAgentBase&, const std::string& uid) { return uid != "gem"; };
  HeroScreenServices::Get().gemstone = [](core::GameAgentBase&, const std::string& uid, bool withUpgrade) {
    return uid == "gem" && withUpgrade;
  };
  auto list = OpenList();
  auto role = [&](int i) { return dynamic_cast<RecordingRole*>(Row(*list, i)->roleItem); };
  EXPECT_TRUE(role(0)->red);
  EXPECT_FALSE(role(0)->gemUp);
  EXPECT_FALSE(role(1)->red);  // the altar hero's equipment does not count
  EXPECT_FALSE(role(2)->red);
  EXPECT_TRUE(role(2)->gemUp);

  EXPECT_EQ(Row(*list, 0)->_upBtn->Title(), "Up 5");
  bed_.SetMoney(1, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Row(*list, 0)->_upBtn->Title() == "Up 1"; }));
  EXPECT_TRUE(Row(*list, 0)->_upBtn->Grayed());
}

// Leaving with a seated hero stuck at its grade cap for want of grade stones asks for the
// grade-stone offer.
TEST_F(HeroDialogTest, LeavingWithAHeroShortOfGradeStonesTriggersTheOffer) {
  std::vector<std::int32_t> pops;
  HeroScreenServices::Get().triggerPop = [&](core::GameAgentBase&, std::int32_t type, std::int32_t) { pops.push_back(type); };
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("g1", 102, 3, 1, 0, 10) + "]}");
  OpenList();
  ui::UIHelper::CloseDialog<HeroDialog>();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::IsOpeningOrOpend<HeroDialog>(); }));
  EXPECT_EQ(pops, std::vector<std::int32_t>{PopGiftHeroGrade});

  pops.clear();
  bed_.SetMoney(7, 1);  // the stone is owned now: no offer
  OpenList();
  ui::UIHelper::CloseDialog<HeroDialog>();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::IsOpeningOrOpend<HeroDialog>(); }));
  EXPECT_TRUE(pops.empty());
}

TEST_F(HeroDialogTest, TheLevelCapExplanationOpensAndClosesByTaps) {
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  HeroListScreenBed::Tap(list->_showinfo);
  HeroListScreenBed::Tap(&platform::Stage::Inst().Root());  // the same frame's stage tap
  EXPECT_EQ(list->_tips->SelectedIndex(), 1);
  EXPECT_EQ(dynamic_cast<RecordingCell*>(list->_info)->Last(), "refresh");
  bed_.Loop().StepFrames(1);
  HeroListScreenBed::Tap(&platform::Stage::Inst().Root());
  EXPECT_EQ(list->_tips->SelectedIndex(), 0);
  HeroListScreenBed::Tap(list->_showinfo);
  bed_.Loop().StepFrames(1);
  HeroListScreenBed::Tap(list->_showinfo);
  EXPECT_EQ(list->_tips->SelectedIndex(), 0);
}

// A jump index opens the detail on that row (clamped into the list); one that is not a number
// opens nothing.
TEST_F(HeroDialogTest, AJumpIndexOpensThatRowsDetail) {
  using B = HeroListScreenBed;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("h1", 101, 3, 1) + ", " + B::Hero("h2", 102, 3, 2) + "]}");
  auto list = OpenList();
  core::LogCapture log;
  list->JumpIndex("1x");
  list->JumpIndex("");
  bed_.Loop().Settle();
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[HeroDialog] JumpIndex: not a row number: \"1x\""));
  EXPECT_FALSE(ui::UIHelper::IsOpeningOrOpend<HeroUpgradeDialog>());
  list->JumpIndex("9");  // past the end: the last row
  ASSERT_TRUE(bed_.WaitSent("HeroInfoRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::HeroInfoRequest>("HeroInfoRequest")[0].heroUid, std::vector<std::string>{"h2"});
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<HeroDetailTabWidget>(); }));
  EXPECT_EQ(bed_.Agent().Get<HeroData>().GetSelectWrapInfo()->UID(), "h2");
}

// The bag button's dot: a hero with a bond and no partner lights it only from a line-up seat,
// and it goes out at the redraw after the bond got its partner.
TEST_F(HeroDialogTest, TheBagButtonsDotIsASeatedHerosBondWithoutPartner) {
  using B = HeroListScreenBed;
  player::LoadCsvText(config::HeroBondTable::Instance(), "HeroID,Specific\nint32,int32\nh,s\n,\n101,102\n102,101\n");
  struct Unload {
    ~Unload() { config::HeroBondTable::Instance().Unload(); }
  } unload;
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + B::Hero("free", 102, 3, 0) + "]}");
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  auto dot = [&] { return list->_bagBtn->redDot->SelectedIndex(); };
  EXPECT_EQ(dot(), 0) << "an unseated hero's bond lights nothing";
  const std::string both =
      "{\"isInit\": true, \"infoList\": [" + B::Hero("free", 102, 3, 0) + ", " + B::Hero("seat", 101, 3, 1) + "]}";
  bed_.PushHeroes(both);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dot() == 1; })) << "the seated hero's bond has no partner";
  bed_.Push("HeroBondNotify", R"({"HeroUID": "seat", "BondHeroUID": "free"})");
  bed_.PushHeroes(both);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dot() == 0; }));
}

// The bag button opens the bag on its hero page, the handbook button on its handbook page.
TEST_F(HeroDialogTest, TheBagAndHandbookButtonsOpenTheBagOnTheirPage) {
  bed_.AddCollectionScreens();
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1) + "]}");
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  for (int page : {1, 0}) {
    HeroListScreenBed::Tap(page == 0 ? list->_bagBtn->Content() : list->_handbookBtn->Content());
    std::shared_ptr<HeroBagDialog1> bag;
    ASSERT_TRUE(bed_.Loop().StepUntil([&] {
      bag = ui::UIHelper::GetDialog<HeroBagDialog1>();
      return bag && bag->state == ui::State::Visible && bag->selectedPageButton == page;
    })) << "page "
        << page;
    EXPECT_EQ(bag->_page->SelectedIndex(), page);
  }
}

TEST_F(HeroDialogTest, TheBagsHeroCellOpensTheDetailWithItsTabBar) {
  bed_.AddCollectionScreens();
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 5, 1) + "]}");
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  HeroListScreenBed::Tap(list->_bagBtn->Content());
  std::shared_ptr<HeroBagDialog1> bag;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    bag = ui::UIHelper::GetDialog<HeroBagDialog1>();
    return bag && bag->state == ui::State::Visible && bag->_list && !bag->_wrapInfos.empty();
  }));
  HeroListScreenBed::Tap(bag->_list->GetChildAt(0));
  // The star-up, artifact and gem pages are reached from the tab bar that opens with the detail.
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<HeroDetailTabWidget>(); }));
  EXPECT_TRUE(ui::UIHelper::IsOpeningOrOpend<HeroUpgradeDialog>());
}

// The masters screen as the quest library will build it, reduced to the page it is told.
class HeroListMasterDialog : public ui::UIDialog, public IIdAssignDialog {
 public:
  void Assign(std::int32_t type) override { Given().push_back(type); }
  static std::vector<std::int32_t>& Given() {
    static std::vector<std::int32_t> given;
    return given;
  }
};

TEST_F(HeroDialogTest, TheMasterButtonOpensTheMastersOnTheHeroLevelMaster) {
  HeroListMasterDialog::Given().clear();
  ui::UITemplateRow& r = bed_.Player().Rows()["MasterDialog"];
  r.Name = "MasterDialog";
  r.Package = {"HeroListTest"};
  r.Component = "Box";
  r.Layer = ui::DialogLayer::Popop;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<HeroListMasterDialog>("MasterDialog")});
  auto list = OpenList();
  ASSERT_NE(list, nullptr);
  HeroListScreenBed::Tap(list->_masterBtn->Content());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !HeroListMasterDialog::Given().empty(); }));
  // The page is the master's kind, not the feature id that unlocks it.
  EXPECT_EQ(HeroListMasterDialog::Given(),
            (std::vector<std::int32_t>{static_cast<std::int32_t>(pbproto::MasterType::MasterHeroLevel)}));
}

}  // namespace
}  // namespace hero
