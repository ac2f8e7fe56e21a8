/*
 * Checks how ItemShowData sorts reward pushes and what the player then gets to see. A push enters
 * through the server connection (Show) or straight into the node (Handle), the node queues
 * openings, and stepped frames let them start. The fake reward dialog records its reward lists and
 * close callbacks, while the service slots record hero, relic and ten-draw requests. Those
 * records, the service slots and the config tables are partly static, so SetUp and TearDown must
 * reset them between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "item/ItemShowData.h"
#include "item/testing/ItemTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace item {
namespace {

// The reward box: every reward list it was handed, with its close callback.
class ShownRewardDialog : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onClose) override {
    Shown().push_back(rewards);
    // The callback is only stored, so the dialog counts as unclosed until a test calls it itself.
    closes.push_back(std::move(onClose));
  }
  static std::vector<std::vector<pbproto::ItemShowInfo>>& Shown() {
    static std::vector<std::vector<pbproto::ItemShowInfo>> shown;
    return shown;
  }
  // Static like Shown(), so the records outlive the dialog object that wrote them; SetUp has to
  // clear both.
  static inline std::vector<std::function<void()>> closes;
};
// Needs no behaviour: being open under the name TenGoodsDialog is what the ten-draw test is after.
class ShownTenGoodsDialog : public ui::UIDialog {};

// Heroes 6001 (five stars, never owned), 6002 (four stars), 6003 (five stars, owned before);
// relic 7001 not yet obtained, 7002 obtained; a plain herb.
class ItemShowDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config::ItemTable::Instance().Unload();
    // For heroes and relics Value1 is the id the ownership slots are asked about and Value2 a
    // hero's stars: item 6003 is hero 103 with five stars, item 7001 is relic 301.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Value1,Value2,Icon\nint32,string,ItemType,int32,int32,string\n"
                        "id,name,type,v1,v2,icon\n,,,,,\n"
                        "2001,Herb,1,0,0,icon/herb\n6001,Ann,101,101,5,icon/ann\n6002,Bea,101,102,4,icon/bea\n"
                        "6003,Cid,101,103,5,icon/cid\n7001,Crown,107,301,0,icon/crown\n7002,Ring,107,302,0,icon/ring\n");
    ShownRewardDialog::Shown().clear();
    ShownRewardDialog::closes.clear();
    bed_.AddRow("GetRewardDialog");
    bed_.AddRow("TenGoodsDialog");
    bed_.AddDialogTypes(
        {ui::MakeDialogType<ShownRewardDialog>("GetRewardDialog"), ui::MakeDialogType<ShownTenGoodsDialog>("TenGoodsDialog")});
    ItemShowServices& s = ItemShowServices::Get();
    // Takes the hero id from Value1, not the item id, so of the three heroes only item 6003 counts
    // as owned before.
    s.heroEverOwned = [](std::int32_t hero) { return hero == 103; };
    s.relicNotObtained = [](std::int32_t relic) { return relic == 301; };
    s.openNewHeroDialog = [this](std::int32_t id) { newHeroes.push_back(id); };
    s.openNewRelicDialog = [this](std::int32_t id) { newRelics.push_back(id); };
    // Reads the member at call time, so a test can choose a pool after SetUp; the default 0 means
    // a draw without a pool.
    s.currentPool = [this] { return pool; };
    s.poolCount = [] { return 10; };
    s.openTenGoodsDialog = [this](std::int32_t count, std::int32_t draws) { tenGoods.emplace_back(count, draws); };
    // Get makes the node, so it is there before the log-in and before the first push.
    bed_.Agent().Get<ItemShowData>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    // The slots hold lambdas that capture this fixture or a test's locals, so they must go before
    // those do.
    ItemShowServices::Reset();
    ItemShowData::treasureAutoDig = nullptr;
    config::SystemUnlockTable::Instance().Unload();
  }
  ItemShowData& Node() { return bed_.Agent().Get<ItemShowData>(); }
  void Show(int type, const std::string& infos) {
    // Takes the whole road through JSON and the session, so frames pass before the node has the
    // push.
    bed_.Push("ItemShowNotify", R"({"showType": )" + std::to_string(type) + R"(, "infoList": [)" + infos + "]}");
  }
  // The push handled at once, without the frames a network round takes: for the delay checks.
  void Handle(int type, std::vector<std::pair<int, int>> infos) {
    pbproto::ItemShowNotify msg;
    msg.showType = static_cast<pbproto::ItemShowType>(type);
    for (const auto& [id, num] : infos) {
      pbproto::ItemShowInfo info;
      info.ItemID = id;
      info.Num = num;
      msg.infoList.push_back(info);
    }
    // No frame runs here, so the openings are still in the node on return and their waits start
    // only with the next stepped frame.
    Node().OnItemShowNotify(msg);
  }
  // Steps frames of 1/60 s for about `ms` milliseconds of game time.
  void Wait(int ms) { bed_.Loop().Player().StepFrames(ms * 60 / 1000 + 1, 1.0 / 60); }
  std::size_t Rewards() const { return ShownRewardDialog::Shown().size(); }

  ItemTestBed bed_;
  std::vector<std::int32_t> newHeroes, newRelics;
  std::vector<std::pair<std::int32_t, std::int32_t>> tenGoods;
  std::int32_t pool = 0;
};

TEST_F(ItemShowDataTest, EachShowTypeGetsItsOwnTreatment) {
  struct Case {
    int type;
    bool kept;
    bool dialog;
  };
  // Type 2 replaces the kept rewards without a dialog; type 7 must leave even the earlier push in
  // place, so Num stays 9 and ShowType stays 1.
  const Case cases[] = {{0, true, true},  {1, true, true},   {4, true, true},   {2, true, false},
                        {5, true, false}, {7, false, false}, {13, false, false}};
  for (const Case& c : cases) {
    Show(1, R"({"ItemID": 2001, "Num": 9})");  // a known starting point
    Wait(50);
    // Taken after the starting push has shown its own dialog, so the difference below belongs to
    // the second push alone.
    const std::size_t before = Rewards();
    Show(c.type, R"({"ItemID": 2001, "Num": 2})");
    Wait(50);
    EXPECT_EQ(Node().LastShowInfos[0].Num, c.kept ? 2 : 9) << c.type;
    EXPECT_EQ(static_cast<int>(Node().ShowType), c.kept ? c.type : 1) << c.type;
    EXPECT_EQ(Rewards() - before, c.dialog ? 1u : 0u) << c.type;
  }
}

// The node opens nothing from inside the push: it keeps what each push asks to show, and the
// presenter opens them in the frame's late step, in their order and each once.
TEST_F(ItemShowDataTest, PushesOpenNothingThemselvesThePresenterOpensEachInTheLateStepOnce) {
  Handle(1, {{2001, 1}});
  Handle(4, {{2001, 2}, {2001, 3}});
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("GetRewardDialog"));
  // Two pushes give two openings rather than one merged list; the sizes 1 and 2 checked at the end
  // show that order and contents survive.
  ASSERT_EQ(Node().Openings.size(), 2u);
  EXPECT_EQ(Node().Openings[0].kind, ItemShowOpening::Kind::Rewards);
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(Node().Openings.empty()) << "taken in the frame's late step";
  // Taking an opening only starts it; the dialogs need some more frames before Assign is called.
  Wait(100);
  ASSERT_EQ(Rewards(), 2u);
  EXPECT_EQ(ShownRewardDialog::Shown()[0].size(), 1u);
  EXPECT_EQ(ShownRewardDialog::Shown()[1].size(), 2u);
}

TEST_F(ItemShowDataTest, ADrawWithoutAPoolWaitsForTheAnimationUnlessSkipped) {
  // No pool is set, so type 3 uses the shared reward dialog. The first wait covers about 267 ms,
  // short of 300, and the second brings it to about 383 ms.
  Node().OtherSetDrawWaitTimeMilliseconds = 300;
  Handle(3, {{2001, 1}});
  EXPECT_EQ(Rewards(), 0u);
  EXPECT_TRUE(Node().isWaitDrawAni);  // every push sets it back
  Wait(250);
  EXPECT_EQ(Rewards(), 0u);
  Wait(100);
  EXPECT_EQ(Rewards(), 1u);
  // The activity's wait time lasted one push: the next waits the parameter value (20 ms).
  EXPECT_EQ(Node().OtherSetDrawWaitTimeMilliseconds, 0);
  EXPECT_EQ(Node().RealDrawWaitTime(), 20);
  // The draw screen cleared the wait: the dialog opens at once.
  Node().OtherSetDrawWaitTimeMilliseconds = 5000;
  // Without the animation the 5000 ms set above must be ignored: the 4 frames stepped below could
  // not cover it.
  Node().isWaitDrawAni = false;
  Show(3, R"({"ItemID": 2001, "Num": 1})");
  Wait(50);
  EXPECT_EQ(Rewards(), 2u);
  EXPECT_TRUE(Node().isWaitDrawAni);
}

TEST_F(ItemShowDataTest, ADrawFromAPoolOpensTheTenDrawResultsOnceAndNotOverAnOpenOne) {
  pool = 12;
  Show(3, R"({"ItemID": 6001, "Num": 1}, {"ItemID": 2001, "Num": 3})");
  Wait(100);
  ASSERT_EQ(tenGoods.size(), 1u);
  // The first number counts entries, not pieces: two entries with Num 1 and 3 give 2, not 4. The
  // second is the draw count from the poolCount slot.
  EXPECT_EQ(tenGoods[0], std::make_pair(2, 10));
  EXPECT_EQ(Rewards(), 0u);
  EXPECT_EQ(Node().IsNew, (std::vector<bool>{true, false}));
  EXPECT_TRUE(newHeroes.empty());  // marks only: the ten-draw dialog shows the notice
  // While the ten-draw dialog is shown it refreshes itself: nothing more opens.
  auto open = ui::UIHelper::OpenDialog<ShownTenGoodsDialog>("TenGoodsDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return open.IsCompleted(); }));
  ASSERT_TRUE(open.Result());
  Show(3, R"({"ItemID": 6001, "Num": 1})");
  Wait(100);
  EXPECT_EQ(tenGoods.size(), 1u);
  // The marks are renewed although nothing opens, since the open dialog reads them from the node.
  EXPECT_EQ(Node().IsNew, (std::vector<bool>{true}));
}

TEST_F(ItemShowDataTest, OnlyNeverOwnedFiveStarHeroesAreNewAndEachGetsItsNoticeAfterTheDelay) {
  Handle(1, {{6001, 1}, {6002, 1}, {6003, 1}, {777, 1}, {6001, 1}});
  // 6002 has four stars, 6003 was owned before and 777 has no Item row. The repeated 6001 is
  // marked both times, as a push does not change ownership, and so gets two notices.
  EXPECT_EQ(Node().IsNew, (std::vector<bool>{true, false, false, false, true}));
  // 28 frames make about 467 ms, just under the 500 ms delay; the next 7 bring it to about 583 ms.
  Wait(450);
  EXPECT_TRUE(newHeroes.empty());  // TenDelayTimeMilliseconds: 500
  Wait(100);
  EXPECT_EQ(newHeroes, (std::vector<std::int32_t>{6001, 6001}));
  // The same push from the local server marks the same entries.
  Show(1, R"({"ItemID": 6002, "Num": 1}, {"ItemID": 6001, "Num": 1})");
  EXPECT_EQ(Node().IsNew, (std::vector<bool>{false, true}));
}

TEST_F(ItemShowDataTest, ANewRelicWhileAutoBattleIsLockedIsMarkedWithoutANotice) {
  // Loading a row for AutoBattle is what locks it here; an absent row counts as unlocked.
  player::LoadCsvText(
      config::SystemUnlockTable::Instance(),
      "Name,Section,PlatformTags,@Desc\nstring,int32,List<PlatformFlag>,string\nname,section,platformtags,desc\n,,,\n"
      "AutoBattle,5,All,Locked\n");
  Show(1, R"({"ItemID": 7001, "Num": 1}, {"ItemID": 7002, "Num": 1})");
  EXPECT_EQ(Node().IsNew, (std::vector<bool>{true, false}));
  // About 717 ms, well past the notice delay, so an empty list means the notice was held back and
  // not merely late.
  Wait(700);
  EXPECT_TRUE(newRelics.empty());
  config::SystemUnlockTable::Instance().Unload();  // no row: unlocked
  Show(1, R"({"ItemID": 7001, "Num": 1})");
  Wait(700);
  EXPECT_EQ(newRelics, (std::vector<std::int32_t>{7001}));
}

TEST_F(ItemShowDataTest, TwoPushesInAFrameAreBothCachedUntilTheFrameEnds) {
  std::vector<std::size_t> cached;
  std::vector<std::int64_t> last;
  bed_.Player().WatchFrames([&] {
    // The cache is emptied at the end of the frame, so it has to be sampled while the node is
    // still dirty, not after stepping.
    if (!Node().IsDirty()) return;
    cached.push_back(Node().ShowInfosCaches.size());
    last.push_back(Node().LastShowInfos.empty() ? 0 : Node().LastShowInfos[0].Num);
  });
  // Both pushes are sent before any frame is stepped; that is how they come to land in the same
  // one. Type 5 keeps dialogs out of the test.
  bed_.Game().PushJson(bed_.Loop().LastSession(), "ItemShowNotify",
                       R"({"showType": 5, "infoList": [{"ItemID": 2001, "Num": 1}, {"ItemID": 2001, "Num": 2}]})");
  bed_.Game().PushJson(bed_.Loop().LastSession(), "ItemShowNotify",
                       R"({"showType": 5, "infoList": [{"ItemID": 2001, "Num": 3}]})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !cached.empty(); }));
  bed_.Loop().StepFrames(2);
  // The watcher refers to this test's local vectors, so it must not run once they are gone.
  bed_.Player().StopWatching();
  ASSERT_EQ(cached.size(), 1u) << "both pushes land in one frame";
  // The cache adds up both pushes, 2 + 1 = 3 entries, while LastShowInfos holds just the later
  // one, whose Num is 3.
  EXPECT_EQ(cached[0], 3u);
  EXPECT_EQ(last[0], 3);
  EXPECT_TRUE(Node().ShowInfosCaches.empty());
  EXPECT_EQ(Node().LastShowInfos.size(), 1u);
}

TEST_F(ItemShowDataTest, TreasureDigsCollectDuringTheAutoDigAndShowWhenItEnds) {
  std::vector<pbproto::ItemShowInfo> collected;
  ItemShowServices& s = ItemShowServices::Get();
  s.addAutoDigItems = [&](const std::vector<pbproto::ItemShowInfo>& infos) {
    collected.insert(collected.end(), infos.begin(), infos.end());
  };
  s.autoDigItems = [&] { return collected; };
  s.clearAutoDigItems = [&] { collected.clear(); };
  bool autoDig = true;
  ItemShowData::treasureAutoDig = [&] { return autoDig; };
  int next = 0;
  // The action is used up by the first dig push, so the second one finds none and next stays at 1.
  Node().SetNextAutoDigAction([&] { ++next; });
  Show(23, R"({"ItemID": 2001, "Num": 1})");
  Show(23, R"({"ItemID": 2001, "Num": 2})");
  Wait(50);
  EXPECT_EQ(next, 1);  // the continuation ran once
  EXPECT_FALSE(Node().ActionActive());
  EXPECT_EQ(collected.size(), 2u);
  EXPECT_EQ(Rewards(), 0u);
  // The auto dig ended: the last push joins the collection, which shows in one dialog.
  autoDig = false;
  Show(23, R"({"ItemID": 2001, "Num": 3})");
  Wait(50);
  ASSERT_EQ(Rewards(), 1u);
  // Two entries from the auto dig plus the one that came after it ended.
  EXPECT_EQ(ShownRewardDialog::Shown()[0].size(), 3u);
  ASSERT_TRUE(ShownRewardDialog::closes.back());
  // Plays the player's closing of the dialog, which is what runs clearAutoDigItems.
  ShownRewardDialog::closes.back()();
  EXPECT_TRUE(collected.empty());
  // A single dig outside the auto dig: the plain reward dialog.
  Show(23, R"({"ItemID": 2001, "Num": 4})");
  Wait(50);
  EXPECT_EQ(Rewards(), 2u);
}

TEST_F(ItemShowDataTest, The2048GameShowsOneTipPerEntry) {
  player::PlayerTestBed::LoadTexts("Game2048ItemGain,<img src='{0}'/> x{1}\n");
  RecordingTipDialog::Texts().clear();
  Show(25, R"({"ItemID": 2001, "Num": 4}, {"ItemID": 6002, "Num": 1}, {"ItemID": 777, "Num": 1})");
  // Two tips are expected from three entries, because 777 has no Item row. The wait that follows
  // gives a wrong third tip time to appear.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return RecordingTipDialog::Texts().size() >= 2; }));
  Wait(50);
  EXPECT_EQ(RecordingTipDialog::Texts(), (std::vector<std::string>{"<img src='icon/herb'/> x4", "<img src='icon/bea'/> x1"}));
  EXPECT_EQ(Rewards(), 0u);
}

}  // namespace
}  // namespace item
