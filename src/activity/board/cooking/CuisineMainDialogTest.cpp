// The cooking board on the activity test bed against the local game server
// (testdata/server/boardstates.json, activity 1021: each season's Turn picks a scenario): side
// dishes flying in, the finish waiting for them, the merge's running score, the result dialogs
// that follow, the one-key toggle, the nightly pause and the season countdown's format.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/cooking/CookingBoardModule.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDishTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySideDishIconTable.h"
#include "config/ActivitySideDishTable.h"
#include "item/testing/ItemTestBed.h"
#include "platform/assets/AssetManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/ModelRes.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {
namespace cuisine_main_dialog_test {

// 2025-06-15 12:00:00 UTC: well away from the nightly pause.
constexpr std::int64_t kNow = 1749988800;

// The helpers build on one another: Cooking pushes a season, Open shows its page and lets the
// first board land, Cut taps the button, and the tests then step frames until the state they look
// for appears. The local server answers from the two JSON files, so the season a test opens
// decides its scenario: 21 runs Turn 1, and so on up to 25 with Turn 5.
class CuisineMainDialogTest : public ::testing::Test {
 protected:
  CuisineMainDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    RegisterCookingBoardComponents();
    std::vector<ui::DialogType> types = CookingBoardTypes();
    // The recording dialog takes the name SystemTipDialog, so a tip the page raises ends up in
    // RecordingTipDialog::Texts(), where a test can compare its wording.
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* name : {"CuisineMainDialog", "CuisineMaxShowDialog", "CuisineSettlementDialog", "CuisineResultDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      // The template rows are pointed at the cooking package, and each component has the same name
      // as its dialog. Without this a dialog would have no matching view in the package loaded
      // below.
      row.Package = {kCuisinePackage};
      row.Component = name;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1021_XiaoDangJiaStadium.json"));
    // Texts() is static and outlives a test, so tips recorded by an earlier one are dropped here.
    item::RecordingTipDialog::Texts().clear();
    bed_.Seasons(
        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1021,1\n22,1021,2\n23,1021,3\n24,1021,4\n25,1021,5\n");
    // The five seasons get identical tables, so what differs between them on the board comes from
    // the server's scenario and not from the configuration.
    for (int season = 21; season <= 25; ++season) {
      bed_.Nested(
          season, &config::ActivitySeason::ActivityParameterTable,
          "sName,sValue\nstring,string\na,b\n,\nCookingCost,10\nCookingCostRecoverTime,600\nUnlockOneQuickTip,{0} more dishes\n"
          "CookingSettlementTime,Paused\nUnlockDishTip,Needs {0}\nCookingRuler,CookRule\n");
      // UnlockNum decides when a dish opens: Soup needs 0 finished dishes, Stew needs 3. The
      // FinishAnimation of Soup, show_soup, is the animation name the skeleton in
      // UseDishShowSkeleton provides.
      bed_.Nested(season, &config::ActivitySeason::ActivityDishTable,
                  "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
                  "a,b,c,d,e,f,g,h\n,,,,,,,\n1,0,Soup,Hot soup,0,1,ui://dish/1,show_soup\n2,3,Stew,Slow "
                  "stew,5,1,ui://dish/2,show_stew\n");
      bed_.Nested(
          season, &config::ActivitySeason::ActivitySideDishTable,
          "ID,Score,Weight,CutAnimation\nint32,int32,int32,string\na,b,c,d\n,,,\n1,10,1,cut1\n2,20,1,cut2\n3,30,1,cut3\n");
      bed_.Nested(season, &config::ActivitySeason::ActivitySideDishIconTable,
                  "DishLevel,Level,Icon\nint32,int32,string\na,b,c\n,,\n1,1,ui://side/1\n1,2,ui://side/2\n");
    }
    bed_.Agent().Get<CuisineData>();
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(kNow);
    for (int season = 21; season <= 25; ++season) {
      for (int dish = 0; dish <= 2; ++dish) {
        // These marks are stored as permanent, so one test's finish would carry over into the next
        // and suppress its dish show. Zero puts the dishes back to "not shown yet".
        player::UserLocalStorageHelper::SetInt(std::to_string(season) + CuisineHelper::DishFinishKey + std::to_string(dish), 0,
                                               core::DataValidityType::Permanent);
      }
      // The one-key choice is stored per season as well. Left at 1 it would turn a plain cut into
      // a one-key cut in a later test.
      player::UserLocalStorageHelper::SetInt(std::to_string(season) + CuisineHelper::OneQuickKey, 0,
                                             core::DataValidityType::Permanent);
    }
  }
  // Dialogs are closed first and two frames run so that the closing can finish while the bed still
  // exists. The model parser and the texts are process-wide, so they are put back for whichever
  // test runs next.
  void TearDown() override {
    for (const char* name : {"CuisineMainDialog", "CuisineMaxShowDialog", "CuisineSettlementDialog", "CuisineResultDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    ui::ModelResSource::SetParser(nullptr);
    player::PlayerTestBed::LoadTexts();
  }

  // Pushes the running season. Turn is season - 20, which agrees with the season rows of SetUp (23
  // gives Turn 3), and the end is counted from kNow, five days ahead unless a test passes its own.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Cooking(int season, std::int64_t endIn = 5 * 86400) {
    ASSERT_TRUE(bed_.Deliver("ActivityCookingNotify", R"({"TplID": )" + std::to_string(season) +
                                                          R"(, "ActivityID": 1021, "Turn": )" + std::to_string(season - 20) +
                                                          R"(, "StartTime": 0, "EndTime": )" + std::to_string(kNow + endIn) +
                                                          "}"));
  }
  // Sets the number of finished dishes through a push with an empty dish list, so the count can be
  // moved without cooking anything.
  void Finished(int num) {
    ASSERT_TRUE(
        bed_.Deliver("DishNotify", R"({"InfoList": [], "Num": )" + std::to_string(num) + R"(, "isInit": true, "Score": 0})"));
  }
  // Opens the page of `season` and waits until the board of the first push has landed.
  std::shared_ptr<CuisineMainDialog> Open(int season) {
    // The season is pushed before the dialog opens, so the page finds a running activity when it
    // first reads its data.
    Cooking(season);
    auto task = ui::UIHelper::OpenDialog<CuisineMainDialog>("CuisineMainDialog", std::any(ActParam(season)));
    // Null is returned when the dialog never completes or yields no page, which is why callers
    // assert the result before using it.
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    std::shared_ptr<CuisineMainDialog> page = task.Result();
    if (!page) return nullptr;
    // The page asks for a power refresh after opening. Waiting for that request, then settling and
    // idling, lets the answer arrive and its cells land, so a test starts from a board at rest.
    bed_.Loop().StepUntil([&] { return !Sent(pbproto::CookingReqType::CookingReqRefreshPower).empty(); });
    bed_.Loop().Settle();
    Idle(*page);
    return page;
  }
  // Steps until no floating cell flies.
  bool Idle(CuisineMainDialog& page) {
    // Both conditions are needed: during a finish there are moments without a visible cell, for
    // instance while a result dialog is up, and the board is not at rest then.
    return bed_.Loop().StepUntil([&] { return page.VisiblePoolCount() == 0 && !page._isFinish; });
  }
  // Cuts, one-key cuts and power refreshes travel in the same CookingRequest message and differ in
  // ReqType alone, so the list is filtered by it. The result covers what the bed has recorded so
  // far; a test that repeats cuts compares sizes before and after.
  std::vector<pbproto::CookingRequest> Sent(pbproto::CookingReqType type) {
    std::vector<pbproto::CookingRequest> sent = bed_.Sent<pbproto::CookingRequest>("CookingRequest");
    std::erase_if(sent, [&](const auto& r) { return r.ReqType != type; });
    return sent;
  }
  // A slot counts as filled once it holds a side dish entry, which happens when its flying cell
  // lands and not when the cell sets off.
  static bool Filled(CuisineMainDialog& page, int slot) { return page.Slot(slot) && page.Slot(slot)->_info.has_value(); }
  // Gives null for a missing dialog, one of another type and one not in the Visible state. A
  // dialog still opening therefore does not count, and the result can serve directly as a
  // StepUntil condition.
  template <class T>
  static std::shared_ptr<T> Shown(const char* name) {
    auto dialog = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
    return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
  }
  // Goes through the button's click, so the page's own checks (the pause, the one-key toggle) take
  // part. The assertion is on the click being handled; whether a request follows is for the test
  // to check.
  void Cut(CuisineMainDialog& page) { ASSERT_TRUE(page._cut->FireClick()); }

  ActivityTestBed bed_;
};

TEST_F(CuisineMainDialogTest, ThreeSideDishesFlyInOneAfterAnotherAndTheBatchCompletesOnce) {
  auto page = Open(21);
  ASSERT_TRUE(page);
  // Index 1 of the slot's state controller is the empty look. Season 21 opens with no side dish on
  // the board, so the three that appear later come from the cut.
  for (int slot = 0; slot < CuisineMainDialog::kLimitCount; ++slot) {
    EXPECT_EQ(page->Slot(slot)->_state->SelectedIndex(), 1) << "empty look of slot " << slot;
  }
  Cut(*page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->VisiblePoolCount() == 3; }));
  // _cutCount holds the size of the batch in flight, and slot 0 is already marked isCreate
  // although its entry arrives only with the landing.
  EXPECT_EQ(page->_cutCount, 3);
  EXPECT_TRUE(page->Slot(0)->isCreate);
  // Frames of 1/60 s from the frame the cells set off: they land after 0.4, 0.5 and 0.6 s.
  bed_.Loop().StepFrames(21);
  // The checks sit halfway between landings: 21 frames are 0.35 s, 27 are 0.45 s, 33 are 0.55 s
  // and 39 are 0.65 s. A frame of jitter either way does not change the outcome.
  EXPECT_FALSE(Filled(*page, 0)) << "0.35 s";
  bed_.Loop().StepFrames(6);
  EXPECT_TRUE(Filled(*page, 0)) << "0.45 s";
  EXPECT_FALSE(Filled(*page, 1));
  EXPECT_EQ(page->Slot(0)->_effectPlays, 1);
  EXPECT_EQ(page->_cutCount, 3) << "the batch is not complete before its last cell lands";
  bed_.Loop().StepFrames(6);
  EXPECT_TRUE(Filled(*page, 1)) << "0.55 s";
  EXPECT_FALSE(Filled(*page, 2));
  bed_.Loop().StepFrames(6);
  EXPECT_TRUE(Filled(*page, 2)) << "0.65 s";
  // The counter drops from 3 straight to 0 with the last landing. It does not count down cell by
  // cell, so zero means that the whole batch is complete.
  EXPECT_EQ(page->_cutCount, 0);
  EXPECT_EQ(page->VisiblePoolCount(), 0);
  EXPECT_EQ(page->Slot(2)->_levelTex->Text(), "2");
  EXPECT_EQ(page->Slot(2)->_scoreTex->Text(), "40");
  EXPECT_EQ(page->Slot(3)->_state->SelectedIndex(), 1);
  EXPECT_EQ(page->_sideDishItemPool.size(), 3u);
  // A second batch reuses the pooled cells.
  page->Slot(0)->Assign(std::nullopt, page->Table());
  page->CheckCut();
  ASSERT_TRUE(Idle(*page));
  EXPECT_EQ(page->_sideDishItemPool.size(), 3u);
}

// A cell that goes while it flies takes its moves with it: neither a step nor the arrival reaches it.
TEST_F(CuisineMainDialogTest, ACellThatGoesInFlightTakesItsMovesWithIt) {
  // The flag is declared before the cell because the arrival callback refers to it; it has to
  // outlive anything that might still call back.
  bool arrived = false;
  auto cell = std::make_shared<CuisineMainSideDishItem>();
  auto arrive = [&arrived] { arrived = true; };
  cell->MoveTo({100, 200}, 0.2, 0, arrive, std::make_pair(1.0f, 2.0f));
  // Three frames are 0.05 s, well inside the 0.2 given to MoveTo, so the cell is destroyed
  // mid-flight. The 30 frames after it add 0.5 s, enough for a surviving move to have arrived.
  bed_.Loop().StepFrames(3);
  cell.reset();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(arrived);
}

TEST_F(CuisineMainDialogTest, TheMergeRunsItsScoreThroughOneCellAndTheDishShowsOnceThenTheSettlement) {
  auto page = Open(22);
  ASSERT_TRUE(page);
  // Season 22 opens with slot 3 already filled, so a single cut is enough to finish the dish.
  ASSERT_TRUE(Filled(*page, 3));
  Cut(*page);
  // The three level-1 cells merge (1.1): level 2 showing 66; then the two level-2 cells (1.0): 106.
  auto showing = [&](const char* level, const char* score) {
    // Hidden pool cells may keep old labels, so a cell has to be visible and carry both the level
    // and the score in question.
    return std::ranges::any_of(page->_sideDishItemPool, [&](const auto& c) {
      return c->Visible() && c->_levelTex->Text() == level && c->_scoreTex->Text() == score;
    });
  };
  // The first merge gives (10 + 50) x 1.1 = 66, the second adds 40 to that running score for 106.
  // The two waits come in this order because the labels of the first stage are replaced by the
  // second.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return showing("2", "66"); }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return showing("3", "106"); }));
  // The node's lists stay as the server sent them.
  CuisineData& data = bed_.Agent().Get<CuisineData>();
  // The merge raises levels and scores on the cells. Entries 0 and 3 still at levels 1 and 2 show
  // that it worked on copies and not on the lists the node keeps.
  ASSERT_EQ(data.oldSideDishInfo.size(), 4u);
  EXPECT_EQ(data.oldSideDishInfo[0].Level, 1);
  EXPECT_EQ(data.oldSideDishInfo[3].Level, 2);
  // No skeleton for the show: it closes and the settlement opens, which ends the finish.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<CuisineSettlementDialog>("CuisineSettlementDialog") != nullptr; }));
  // The settlement becoming visible and the finish flag falling are separate steps, so the flag is
  // waited for and not read at once.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_isFinish; }));
  auto settlement = Shown<CuisineSettlementDialog>("CuisineSettlementDialog");
  EXPECT_EQ(settlement->_name->Text(), "Soup");
  EXPECT_EQ(settlement->_score2->Text(), "106");
  EXPECT_EQ(page->_finishCount, 1);
  EXPECT_EQ(page->Slot(0)->_scoreTex->Text(), "5") << "the slots show the board of the finish push";
  EXPECT_EQ(page->Slot(1)->_state->SelectedIndex(), 1);
  ui::UIHelper::CloseDialog("CuisineSettlementDialog", true);
  bed_.Loop().StepFrames(2);
  // The same dish again: the settlement at once, no show.
  page->Slot(1)->Assign(pbproto::SideDishInfo{}, page->Table());
  Cut(*page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_finishCount == 2; }));
  // The first finish marked Soup as shown, so the second one goes past CuisineMaxShowDialog. The
  // manager is asked for the dialog itself, so one that is merely opening would fail the check
  // too.
  EXPECT_TRUE(Shown<CuisineSettlementDialog>("CuisineSettlementDialog"));
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("CuisineMaxShowDialog"));
}

// The dish show's skeleton as an asset, and model names parsed to it.
void UseDishShowSkeleton() {
  // Both animations last 1 s. At the double speed the show uses, show_soup is over after 0.5 s,
  // and the frame counts in the tests below rest on that.
  platform::AssetManager::Current().RegisterText(
      "Cuisine/faguangliaoli_maxshow_SkeletonData",
      R"({"skins":["default"],"animations":{"show_soup":{"duration":1.0},"idle":{"duration":1.0}}})");
  ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
    ui::ModelRes r;
    r.rawRes = std::string(raw);
    r.provider = ui::ModelRes::SpineSpriteObjectProvider;
    // Keeps the part between the first ':' and the first '*': "x:show*2" gives "Cuisine/show".
    // Without a ':' find returns npos, and npos + 1 wraps to 0, so the whole string is used;
    // without a '*' nothing is cut off the end.
    const std::string name(raw.substr(raw.find(':') + 1));
    r.res = "Cuisine/" + name.substr(0, name.find('*'));
    return r;
  });
}

TEST_F(CuisineMainDialogTest, TheDishShowPlaysAtDoubleSpeedBeforeTheSettlement) {
  UseDishShowSkeleton();
  auto page = Open(22);
  ASSERT_TRUE(page);
  Cut(*page);
  // The dialog is visible before its skeleton is necessarily there, so the animation pointer is
  // tested before its state is read. Waiting for the time scale also makes sure the show has
  // really begun.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    auto show = Shown<CuisineMaxShowDialog>("CuisineMaxShowDialog");
    return show && show->_maxshow->Animation() != nullptr && show->_maxshow->Animation()->state().timeScale == 2.0f;
  }));
  auto show = Shown<CuisineMaxShowDialog>("CuisineMaxShowDialog");
  // Asserted and not just expected, since the next line dereferences the track entry.
  ASSERT_TRUE(show->_maxshow->Animation()->state().GetCurrent(0));
  EXPECT_EQ(show->_maxshow->Animation()->state().GetCurrent(0)->Name(), "show_soup");
  EXPECT_TRUE(page->_isFinish);
  // 24 frames are 0.4 s, or 0.8 s of the animation at double speed, so the show is still running.
  // The settlement must not appear until the remaining 0.2 s have played.
  bed_.Loop().StepFrames(24);
  EXPECT_FALSE(Shown<CuisineSettlementDialog>("CuisineSettlementDialog")) << "0.4 s of a 1 s show at double speed";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<CuisineSettlementDialog>("CuisineSettlementDialog") != nullptr; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_isFinish; }));
  EXPECT_FALSE(Shown<CuisineMaxShowDialog>("CuisineMaxShowDialog"));
}

// A show closed before it ended (a close-all, a jump) still ends the board's finish.
TEST_F(CuisineMainDialogTest, AShowClosedEarlyStillEndsTheFinish) {
  UseDishShowSkeleton();
  auto page = Open(22);
  ASSERT_TRUE(page);
  Cut(*page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<CuisineMaxShowDialog>("CuisineMaxShowDialog") != nullptr; }));
  EXPECT_TRUE(page->_isFinish);
  // The close comes from outside the show, as soon as the dialog is visible and before its
  // animation can end.
  ui::UIHelper::CloseDialog("CuisineMaxShowDialog", true);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_isFinish; }));
  // 120 frames are 2 s, four times what the show would have taken. A settlement that was only
  // delayed would have turned up by then.
  bed_.Loop().StepFrames(120);
  EXPECT_FALSE(Shown<CuisineSettlementDialog>("CuisineSettlementDialog"));
}

// A page closed while its dish show plays (the player leaves the kitchen, the object still held
// by what it started) is left alone when the show ends: its slots' list went with its view.
TEST_F(CuisineMainDialogTest, AShowEndingAfterThePageClosedLeavesThePageAlone) {
  UseDishShowSkeleton();
  auto page = Open(22);
  ASSERT_TRUE(page);
  Cut(*page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<CuisineMaxShowDialog>("CuisineMaxShowDialog") != nullptr; }));
  // The local shared pointer keeps the page object alive after its dialog closes, so its counter
  // can still be compared at the end.
  const int finished = page->_finishCount;
  ui::UIHelper::CloseDialog("CuisineMainDialog", true);
  // The page has to be gone from the manager before the show is closed; otherwise the show would
  // end on an open page, which is the case of the test above.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("CuisineMainDialog"); }));
  ui::UIHelper::CloseDialog("CuisineMaxShowDialog", true);
  bed_.Loop().StepFrames(120);
  EXPECT_EQ(page->_finishCount, finished) << "the closed page's finish is not run";
}

TEST_F(CuisineMainDialogTest, AFinishWaitsForTheCutCellsInFlight) {
  auto page = Open(24);
  ASSERT_TRUE(page);
  Cut(*page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->VisiblePoolCount() == 3; }));
  Cut(*page);  // cuts are taken while a cut batch flies; this one finishes a dish
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_isFinish; }));
  // The finish has been taken up (_isFinish) but is held back as _isCutFinish, because cells of
  // the first cut are still visible.
  EXPECT_TRUE(page->_isCutFinish);
  EXPECT_GT(page->VisiblePoolCount(), 0);
  EXPECT_TRUE(page->_sideDishItems.empty()) << "no sort while cells fly";
  // The sort list fills once the batch has landed, which the counter at 0 on the same frame
  // confirms. Sorting earlier would work on slots whose entries have not arrived.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_sideDishItems.empty(); }));
  EXPECT_EQ(page->_cutCount, 0);
  EXPECT_TRUE(Filled(*page, 2) || !page->_sideDishItems.empty());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_isFinish; }));
}

TEST_F(CuisineMainDialogTest, SixCellsScoreInSinglePrecisionAndALevelFiveGroupKeepsItsScore) {
  auto page = Open(25);
  ASSERT_TRUE(page);
  Cut(*page);
  // A label stays on a cell for a few frames only, so the wait condition samples the visible pool
  // cells on every step and keeps each "level/score" pair once. The pairs are judged after the
  // finish has ended.
  std::vector<std::string> seen;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    for (const auto& c : page->_sideDishItemPool) {
      if (!c->Visible()) continue;
      const std::string shown = c->_levelTex->Text() + "/" + c->_scoreTex->Text();
      if (std::ranges::find(seen, shown) == seen.end()) seen.push_back(shown);
    }
    return page->_finishCount == 1;
  }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<CuisineResultDialog>("CuisineResultDialog") != nullptr; }));
  // 1.3f lies slightly below 1.3, so 90 x 1.3f comes to about 116.99999 and is cut to 116. In
  // double precision the product would be 117, the value the next check rules out.
  EXPECT_NE(std::ranges::find(seen, "2/116"), seen.end()) << "1.3 x 90 in single precision";
  EXPECT_EQ(std::ranges::find(seen, "2/117"), seen.end());
  // A merge normally raises the keeper's level by one, so a level-5 keeper treated like the others
  // would show a 6. Neither 6/10 nor 6/30 may have appeared on any sampled frame.
  EXPECT_EQ(std::ranges::find(seen, "6/10"), seen.end()) << "a level-5 keeper keeps its labels";
  EXPECT_EQ(std::ranges::find(seen, "6/30"), seen.end());
}

// The count passed to AddScore picks the multiplier on keeper plus others: groups of 3 and 5 give
// 1.1, groups of 6 and 15 give 1.3, and 2 and 16 leave the plain sum. For example 10 + 10 becomes
// 22 for 5, 26 for 15 and 20 for 16.
TEST_F(CuisineMainDialogTest, TheMultipliersByGroupSize) {
  auto page = Open(21);
  ASSERT_TRUE(page);
  CuisineMainSideDishItem* cell = page->CreateSideDishItem();
  ASSERT_TRUE(cell);
  struct Case {
    std::int32_t keeper, others, count, want;
  };
  for (const Case& c : {Case{10, 50, 3, 66}, Case{66, 40, 2, 106}, Case{15, 75, 6, 116}, Case{10, 10, 5, 22},
                        Case{10, 10, 15, 26}, Case{10, 10, 16, 20}}) {
    pbproto::SideDishInfo entry;
    entry.Level = 1;
    entry.Score = c.keeper;
    // The same cell serves every case, so it is assigned afresh first; otherwise the score of the
    // previous case would be the keeper of the next.
    cell->Assign(entry, page->Table());
    cell->AddScore(c.others, c.count);
    EXPECT_EQ(cell->tempScore, c.want) << c.keeper << "+" << c.others << " of " << c.count;
    EXPECT_EQ(cell->_scoreTex->Text(), std::to_string(c.want));
  }
}

TEST_F(CuisineMainDialogTest, AFinishWithoutADishListsOnlyTheChangedSideDishes) {
  auto page = Open(23);
  ASSERT_TRUE(page);
  Cut(*page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Shown<CuisineResultDialog>("CuisineResultDialog") != nullptr; }));
  auto result = Shown<CuisineResultDialog>("CuisineResultDialog");
  // One entry is listed although the board holds more side dishes: those the finish left unchanged
  // are filtered out before the list is filled.
  ASSERT_EQ(result->_showSideDishInfo.size(), 1u);
  EXPECT_EQ(result->_showSideDishInfo[0].Level, 3);
  EXPECT_EQ(result->_resultList->NumItems(), 1);
  auto* cell = dynamic_cast<CuisineResultItem*>(result->_resultList->GetItemAt(0));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->_numTex->Text(), "7");
  EXPECT_EQ(cell->_level->SelectedIndex(), 1);
  // No wait is needed here: without a dish show the finish has already ended when the result
  // dialog is visible.
  EXPECT_FALSE(page->_isFinish);
}

TEST_F(CuisineMainDialogTest, OneKeyCuttingOpensAtEightFinishedDishes) {
  auto page = Open(21);
  ASSERT_TRUE(page);
  Finished(7);
  // Seven dishes are one short of eight, so the tip fills {0} with 8 - 7 = 1 and the toggle falls
  // back to unselected. The click itself is still handled, hence the assertion.
  ASSERT_TRUE(page->_oneQuick->FireClick());
  EXPECT_FALSE(page->_oneQuick->Selected());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"1 more dishes"}));
  Finished(8);
  ASSERT_TRUE(page->_oneQuick->FireClick());
  EXPECT_TRUE(page->_oneQuick->Selected());
  // The key is the season ID followed by OneQuickKey, the same one SetUp clears, so the choice is
  // remembered for each season separately.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("21_Cuisine_OneQuick", 0), 1);
  Cut(*page);
  // With the toggle on, the same button sends CookingReqCutOneKey in place of CookingReqCut. The
  // second check makes sure that it does not send both.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Sent(pbproto::CookingReqType::CookingReqCutOneKey).empty(); }));
  EXPECT_TRUE(Sent(pbproto::CookingReqType::CookingReqCut).empty());
}

// The season table loaded again while the page shows, with parameters of the new load: the
// one-key tap tips with the new load's text.
TEST_F(CuisineMainDialogTest, AOneKeyTapAfterAReloadOfTheSeasonTableTipsTheNewLoadsText) {
  auto page = Open(21);
  ASSERT_TRUE(page);
  Finished(7);
  // The season rows are loaded first and the parameters attached to the new row 21 afterwards, the
  // order SetUp uses too. The page stays open, so a text it had kept from opening would show up as
  // "1 more dishes".
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1021,1\n");
  bed_.Nested(21, &config::ActivitySeason::ActivityParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nCookingCost,10\nUnlockOneQuickTip,{0} dishes to go\n");
  ASSERT_TRUE(page->_oneQuick->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"1 dishes to go"}));
}

// The season table and its dishes loaded again while the page shows (the stew needs 6 finished
// dishes now): a tap on the locked stew tips with the new load's count.
TEST_F(CuisineMainDialogTest, ALockedDishTapAfterAReloadTipsTheNewLoadsCount) {
  auto page = Open(21);
  ASSERT_TRUE(page && page->_dishList);
  // Child 1 is the second row of the dish table, Stew. It has to be locked at this point, or the
  // tap would not raise the tip at all.
  auto* stew = dynamic_cast<CuisineMainDishItem*>(page->_dishList->GetChildAt(1));
  ASSERT_TRUE(stew);
  ASSERT_FALSE(stew->_isUnlock);
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1021,1\n");
  bed_.Nested(21, &config::ActivitySeason::ActivityParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nUnlockDishTip,Needs {0}\n");
  bed_.Nested(
      21, &config::ActivitySeason::ActivityDishTable,
      "ID,UnlockNum,Name,Desc,Rate,QuaId,Icon,FinishAnimation\nint32,int32,string,string,double,int32,string,string\n"
      "a,b,c,d,e,f,g,h\n,,,,,,,\n1,0,Soup,Hot soup,0,1,ui://dish/1,show_soup\n2,6,Stew,Slow stew,5,1,ui://dish/2,show_stew\n");
  // The cell was built while UnlockNum was 3. "Needs 6" can only come from looking the dish up
  // again at the tap; a row kept from the build would give "Needs 3".
  ASSERT_TRUE(stew->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"Needs 6"}));
}

TEST_F(CuisineMainDialogTest, TheNightlyPauseRefusesCuts) {
  auto page = Open(21);
  ASSERT_TRUE(page);
  const std::int64_t midnight = kNow + 12 * 3600;  // 2025-06-16 00:00 UTC
  struct Case {
    std::int64_t at;
    bool paused;
  };
  // The pause runs from ten minutes before midnight to ten minutes after, both ends included, so
  // the cases sit on each border and one minute outside it.
  for (const Case& c : {Case{midnight - 11 * 60, false}, Case{midnight - 10 * 60, true}, Case{midnight + 10 * 60, true},
                        Case{midnight + 11 * 60, false}}) {
    bed_.SetNow(c.at);
    item::RecordingTipDialog::Texts().clear();
    // The clock jumps without frames in between, so the pause state is refreshed by hand before
    // the tap.
    page->RefreshSettlementTime();
    // Requests pile up over the four cases, so each compares with the count just before its own
    // tap: one more when cutting is open, the same number when paused.
    const std::size_t before = Sent(pbproto::CookingReqType::CookingReqCut).size();
    Cut(*page);
    bed_.Loop().Settle();
    EXPECT_EQ(page->_state->SelectedIndex(), c.paused ? 1 : 0) << c.at - midnight;
    EXPECT_EQ(Sent(pbproto::CookingReqType::CookingReqCut).size(), before + (c.paused ? 0 : 1)) << c.at - midnight;
    EXPECT_EQ(item::RecordingTipDialog::Texts(), c.paused ? std::vector<std::string>{"Paused"} : std::vector<std::string>{});
    // An accepted cut sends cells flying; they have to land before the next case moves the clock
    // and taps again.
    Idle(*page);
  }
}

TEST_F(CuisineMainDialogTest, TheSeasonCountdownDropsTheDaysUnderADay) {
  auto page = Open(21);
  ASSERT_TRUE(page);
  // Exactly 86400 s still counts as a day and gives the format with days. One second less, 86399,
  // switches to hours, minutes and seconds: 23:59:59.
  Cooking(21, 86400);
  // The clock is set again after the push, so the time left is exactly the difference passed to
  // Cooking when RefreshTime reads it.
  bed_.SetNow(kNow);
  page->RefreshTime();
  EXPECT_EQ(page->_time->Content()->Text(), "1天00时00分");
  Cooking(21, 86399);
  bed_.SetNow(kNow);
  page->RefreshTime();
  EXPECT_EQ(page->_time->Content()->Text(), "23:59:59");
}

}  // namespace cuisine_main_dialog_test
}  // namespace activity
