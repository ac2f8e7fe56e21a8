#include "gear/gems/ui/GemInheritDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "core/GameAgent.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemInheritResultDialog.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/testing/GemScreenBed.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

class GemInheritDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts();
    // Three stages of one gem, all gradable (LuckyPer 10).
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,LuckyPer,Desc\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,string\n"
                        "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                        "10,1,1,20,\"0,100\",\"5,10,6,20\",\"1,1,2,1.5,3,2\",10,Stage one\n"
                        "11,1,2,30,\"0,120\",\"5,12,6,24\",\"1,1,2,1.5,3,2\",10,Stage two\n"
                        "12,1,3,40,\"0,140\",\"5,14,6,28\",\"1,1,2,1.5,3,2\",10,Stage three\n");
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5\"\n");
    bed_.LogIn();
    bed_.Gems(GemBed::Gem("kept", 12) + "," +
              GemBed::Gem("eaten", 10, {}, 0, "\"Level\": 20, \"GradeQuality\": 3, \"InitAttrIndex\": 2") + "," +
              GemBed::Gem("worn", 12, "h1", 1));
    d_ = bed_.Open<GemInheritDialog>();
    ASSERT_TRUE(d_);
  }
  void TearDown() override {
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
  }
  void TapGem(const std::string& uid) {
    for (std::size_t i = 0; i < d_->gemWrapInfos.size(); ++i) {
      if (d_->gemWrapInfos[i].UID() == uid) {
        GemBed::Tap(d_->_gemList->GetChildAt(static_cast<int>(i)));
        return;
      }
    }
    ADD_FAILURE() << "no candidate " << uid;
  }
  std::string LastTip() {
    bed_.StepUntil([&] { return bed_.Tips().size() > tipsSeen_; });
    tipsSeen_ = bed_.Tips().size();
    return bed_.Tips().empty() ? "" : bed_.Tips().back();
  }
  void FillBoth() {
    TapGem("kept");
    GemBed::Tap(d_->_gemSlot_2);
    TapGem("eaten");
  }
  void ConfirmInherit() {
    GemBed::Tap(d_->_btnInherit);
    std::shared_ptr<hero::CollectionTestMsgBox> box;
    ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr && box->onOk; }));
    box->ClickOk();
    ASSERT_TRUE(bed_.WaitRequests("GemstoneInheritRequest", 1));
  }
  static bool ResultOpen() { return ui::UIHelper::IsDialogVisible("GemInheritResultDialog"); }

  GemBed bed_;
  std::shared_ptr<GemInheritDialog> d_;
  std::size_t tipsSeen_ = 0;
};

TEST_F(GemInheritDialogTest, SlotsTakeAKeptGemThenALowerOneWithRefusalsAsTips) {
  // Every gradable gem is a candidate, worn ones with their wearer.
  ASSERT_EQ(d_->gemWrapInfos.size(), 3u);
  GemBed::Tap(d_->_gemSlot_2);
  EXPECT_EQ(LastTip(), "GemChooseGemOne");
  GemBed::Tap(d_->_btnInherit);
  EXPECT_EQ(LastTip(), "GemChooseGem");

  TapGem("kept");
  EXPECT_EQ(d_->gemWrapInfo1.UID(), "kept");
  EXPECT_TRUE(d_->_brokenVfx->Visible());
  EXPECT_EQ(d_->_c1->SelectedIndex(), 1);
  GemBed::Tap(d_->_gemSlot_2);
  TapGem("worn");  // the same config id
  EXPECT_EQ(LastTip(), "GemChooseBetter");
  EXPECT_TRUE(d_->gemWrapInfo2.UID().empty());
  TapGem("eaten");
  EXPECT_EQ(d_->gemWrapInfo2.UID(), "eaten");
  EXPECT_EQ(d_->_c1->SelectedIndex(), 0);
  auto* stage = dynamic_cast<UnitAttrUpCamp3*>(d_->_inheritList->GetChildAt(0));
  auto* prop = dynamic_cast<UnitAttrUpCamp3*>(d_->_inheritList->GetChildAt(1));
  ASSERT_TRUE(stage && prop);
  EXPECT_EQ(stage->_stageText1->Text(), "Stage one");
  EXPECT_EQ(stage->_stageText2->Text(), "Stage three");
  EXPECT_EQ(prop->_state->SelectedIndex(), 1);
  // The kept gem's second stage attribute (28) at the eaten gem's grade 3 (factor 2).
  EXPECT_NE(prop->_propText2->Text().find("56"), std::string::npos) << prop->_propText2->Text();
  EXPECT_EQ(prop->_quality2->_rank->SelectedIndex(), 3);

  // Slot 1 cannot change while slot 2 is filled; tapping a slot's own gem empties it.
  GemBed::Tap(d_->_gemSlot_1);
  TapGem("eaten");
  EXPECT_EQ(LastTip(), "GemChooseGemTwo");
  GemBed::Tap(d_->_gemSlot_2);
  TapGem("eaten");
  EXPECT_TRUE(d_->gemWrapInfo2.UID().empty());
  EXPECT_EQ(d_->_c1->SelectedIndex(), 1);
  GemBed::Tap(d_->_gemSlot_1);
  TapGem("kept");
  EXPECT_TRUE(d_->gemWrapInfo1.UID().empty());
  EXPECT_FALSE(d_->_brokenVfx->Visible());
}

TEST_F(GemInheritDialogTest, InheritSendsThenOpensTheResultWhenAGemLeft) {
  FillBoth();
  ConfirmInherit();
  auto sent = bed_.Requests<pbproto::GemstoneInheritRequest>("GemstoneInheritRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GemstoneUid, "kept");
  EXPECT_EQ(sent[0].ToEatGemstoneUid, "eaten");
  // The server's answer: the eaten gem leaves.
  bed_.Push("GemstoneNotify", "{\"isInit\": false, \"delList\": [\"eaten\"], \"infoList\": [" +
                                  GemBed::Gem("kept", 12, {}, 0, "\"Level\": 20, \"GradeQuality\": 3") + "]}");
  std::shared_ptr<GemInheritResultDialog> result;
  ASSERT_TRUE(bed_.StepUntil([&] { return (result = ui::UIHelper::GetDialog<GemInheritResultDialog>()) && result->_role2; }));
  EXPECT_EQ(result->nextInfo.UID(), "eaten");
  EXPECT_EQ(result->curInfo.UID(), "kept");
  EXPECT_EQ(result->curInfo.Info().Level, 0);  // as it was before the request
  EXPECT_EQ(result->_role2->_level->Text(), "Lv.20");
  // The consumed gem is no candidate any more.
  for (const GemWrapInfo& g : d_->gemWrapInfos) EXPECT_NE(g.UID(), "eaten");
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("GemInheritDialog") && !ResultOpen(); }));
}

TEST_F(GemInheritDialogTest, AnAnswerAfterTheSecondOpensTheResultInItsFrame) {
  FillBoth();
  ConfirmInherit();
  bed_.StepFrames(90);  // more than a second with both gems still held
  EXPECT_FALSE(ResultOpen());
  EXPECT_TRUE(d_->awaitingResult);
  bed_.Push("GemstoneNotify", R"({"isInit": false, "delList": ["eaten"]})");
  EXPECT_TRUE(bed_.StepUntil([] { return ResultOpen(); }));
  EXPECT_FALSE(d_->awaitingResult);
}

// The confirmation box and the input lock after the request can outlive the screen: answered, or
// ending, after the screen has closed and gone, they reach nothing of it (they once read the freed
// screen's slots and result state); the box's OK then sends nothing.
TEST_F(GemInheritDialogTest, TheBoxAndTheLockReachNoScreenThatHasGone) {
  const auto framesUntil = [this](const std::function<bool()>& done, int frames) {
    for (int f = 0; f < frames && !done(); ++f) bed_.StepFrames(1);
    return done();
  };
  const auto closeAndForget = [&] {
    ui::UIDialogManager::Instance().Close(d_);
    std::weak_ptr<ui::UIDialog> gone = d_;
    d_.reset();
    return framesUntil([&] { return gone.expired(); }, 30);
  };
  for (const bool answerFirst : {false, true}) {
    if (!d_) d_ = bed_.Open<GemInheritDialog>();
    ASSERT_TRUE(d_);
    FillBoth();
    if (!answerFirst) {
      // The box is open when the screen goes.
      GemBed::Tap(d_->_btnInherit);
      std::shared_ptr<hero::CollectionTestMsgBox> box;
      ASSERT_TRUE(framesUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr && box->onOk; }, 30));
      ASSERT_TRUE(closeAndForget());
      box->ClickOk();
      bed_.StepFrames(5);
      EXPECT_TRUE(bed_.Requests<pbproto::GemstoneInheritRequest>("GemstoneInheritRequest").empty());
    } else {
      // The request is out and the input lock runs when the screen goes; the lock ends a second later.
      ConfirmInherit();
      ASSERT_TRUE(closeAndForget());
      bed_.StepFrames(90);
      EXPECT_FALSE(ResultOpen());
    }
  }
}

// The inheritance as the demo account plays it, from the sample gem rows, the login's gems and the
// local server's answer: the Great Ruby keeps, the Ruby (a lower row) is eaten, and the answer takes
// the Ruby away (the sample had a single gradable gem, so the second slot was never filled).
class GemInheritSampleTest : public ::testing::Test {
 protected:
  static std::string SourceFile(const std::string& path) {
    const char* src = std::getenv("CLIENT_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/" + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The gems of the demo login's gem push, as push JSON objects joined by commas.
  static std::string LoginGems() {
    const nlohmann::json session = nlohmann::json::parse(SourceFile("testdata/server/session.json"));
    std::string list;
    const std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& j) {
      if (j.is_object() && j.value("message", std::string()) == "GemstoneNotify" && j.contains("fields")) {
        for (const nlohmann::json& gem : j["fields"]["infoList"]) list += (list.empty() ? "" : ",") + gem.dump();
        return;
      }
      if (j.is_structured())
        for (const auto& item : j) find(item);
    };
    find(session);
    return list;
  }
  void SetUp() override {
    player::PlayerTestBed::LoadTexts();
    player::LoadCsvText(config::GemstoneTable::Instance(), SourceFile("testdata/tables/Gemstone.csv"));
    player::LoadCsvText(config::GemstoneLevelTable::Instance(), SourceFile("testdata/tables/GemstoneLevel.csv"));
    bed_.LogIn();
    const std::string gems = LoginGems();
    ASSERT_FALSE(gems.empty());
    bed_.Gems(gems);
    d_ = bed_.Open<GemInheritDialog>();
    ASSERT_TRUE(d_);
  }
  void TearDown() override {
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
  }
  void TapGem(const std::string& uid) {
    for (std::size_t i = 0; i < d_->gemWrapInfos.size(); ++i) {
      if (d_->gemWrapInfos[i].UID() == uid) {
        GemBed::Tap(d_->_gemList->GetChildAt(static_cast<int>(i)));
        return;
      }
    }
    ADD_FAILURE() << "no candidate " << uid;
  }

  GemBed bed_;
  std::shared_ptr<GemInheritDialog> d_;
};

TEST_F(GemInheritSampleTest, TheGreatRubyInheritsFromTheRubyAndTheServerTakesTheRuby) {
  std::set<std::string> candidates;
  for (const GemWrapInfo& g : d_->gemWrapInfos) candidates.insert(g.UID());
  // The login's rubies (g1 worn by h1, g4 by h2) and its great ruby g3; the sapphire g2 brings no luck.
  EXPECT_EQ(candidates, (std::set<std::string>{"g1", "g3", "g4"}));
  GemBed::Tap(d_->_gemSlot_1);
  TapGem("g3");
  GemBed::Tap(d_->_gemSlot_2);
  TapGem("g1");
  ASSERT_EQ(d_->gemWrapInfo1.UID(), "g3");
  ASSERT_EQ(d_->gemWrapInfo2.UID(), "g1");
  GemBed::Tap(d_->_btnInherit);
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr && box->onOk; }));
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("GemstoneInheritRequest", 1));
  auto sent = bed_.Requests<pbproto::GemstoneInheritRequest>("GemstoneInheritRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GemstoneUid, "g3");
  EXPECT_EQ(sent[0].ToEatGemstoneUid, "g1");
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::IsDialogVisible("GemInheritResultDialog"); }));
  const auto& held = bed_.Agent().Get<GemData>().infolist;
  EXPECT_TRUE(std::none_of(held.begin(), held.end(), [](const pbproto::GemstoneInfo& g) { return g.StoneUid == "g1"; }));
}

}  // namespace
}  // namespace gear
