// The mining contest's node against the local game server (testdata/server/lode.json) and
// pushes: the merge of mine slots, the occupant and dominant-clan indexes, the defending heroes'
// flag, the kept rewards, the fight records, the gift counts, the times and the login reset.
#include "contest/mining/LodeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/testing/LodeTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/combat.pb.h"
#include "net/messages/item.pb.h"

namespace contest {
namespace {

// The tests' fixed clock; the local server's script starts its contest 3600 seconds before it.
constexpr std::int64_t kLodeNow = 1798509600;

using Bed = LodeTestBed;

// A slot of n pits of which the first `held` belong to clan "c" (others free or clanless).
std::vector<std::string> SlotOf(int pits, int held, bool othersClanless = false) {
  std::vector<std::string> out;
  // Held pits come first, so p0 is the clan's first pit whenever held is at least 1. The rest get
  // an empty player id, or q ids with an empty clan.
  for (int i = 0; i < pits; ++i) {
    if (i < held) {
      out.push_back(Bed::Pit(3, 1, i, "p" + std::to_string(i), "c"));
    } else {
      out.push_back(Bed::Pit(3, 1, i, othersClanless ? "q" + std::to_string(i) : "", ""));
    }
  }
  return out;
}

TEST(LodeDataTest, AClanDominatesASlotWithMoreThanHalfOfAllItsPits) {
  Bed bed;
  bed.LogIn("t-ann");
  // The pairs sit on both sides of the line: 2 of 4 is exactly half and fails, 3 of 5 passes since
  // 6 > 5. The free pits count towards the total, otherwise 2 of 4 would be 2 of 2.
  const struct {
    int pits, held;
    bool dominates;
  } cases[] = {{4, 2, false}, {4, 3, true}, {5, 2, false}, {5, 3, true}, {1, 1, true}, {2, 1, false}};
  for (const auto& c : cases) {
    // An init push, so that each case starts from its own slot. As a delta, the single pit of the
    // fifth case would leave the five pits of the case before it in place.
    bed.PushPits(true, SlotOf(c.pits, c.held));
    const pbproto::MiningPlayerInfo* clan = bed.Lode().SlotClanInfo(3, 1);
    EXPECT_EQ(clan != nullptr, c.dominates) << c.held << " of " << c.pits;
    if (clan) {
      EXPECT_EQ(clan->playerID, "p0") << "the first pit of the clan";
    }
    // SlotClanInfo returns null both for a slot without a dominant clan and for an unknown one;
    // looking into the map tells them apart.
    ASSERT_TRUE(bed.Lode().SlotClanInfos.contains("3_1")) << "every slot has its entry";
  }
}

TEST(LodeDataTest, PlayersWithoutAClanNeverDominate) {
  Bed bed;
  bed.LogIn("t-ann");
  // Five occupied pits with an empty clan: counted as one clan they would hold 5 of 5. The
  // occupant index still lists the five players.
  bed.PushPits(true, SlotOf(5, 0, true));
  EXPECT_EQ(bed.Lode().SlotClanInfo(3, 1), nullptr);
  EXPECT_EQ(bed.Lode().PlayInfos.size(), 5u);
}

TEST(LodeDataTest, ADeltaNamingAnUnknownSlotMakesItAndAnInitPushDropsTheUnnamed) {
  Bed bed;
  bed.LogIn("t-ann");
  bed.PushPits(true, {Bed::Pit(3, 1, 0, "a"), Bed::Pit(3, 1, 1, ""), Bed::Pit(5, 2, 0, "b")});
  // The delta names one new slot and one known one. Slot 7_1 is appended at position 2 with pit 4
  // alone, and pit 1 of slot 3_1 passes from free to player d.
  bed.PushPits(false, {Bed::Pit(7, 1, 4, "c"), Bed::Pit(3, 1, 1, "d")});
  LodeData& lode = bed.Lode();
  ASSERT_EQ(lode.Infos.size(), 3u);
  EXPECT_EQ(lode.Infos[2].Id, 7);
  ASSERT_EQ(lode.Infos[2].infoList.size(), 1u) << "just the named pit";
  EXPECT_EQ(lode.Infos[2].Pit(4)->playerID, "c");
  EXPECT_EQ(lode.FindSlot(3, 1)->Pit(1)->playerID, "d") << "a pit replaced in place";
  EXPECT_EQ(lode.FindSlot(3, 1)->infoList.size(), 2u);
  EXPECT_TRUE(lode.PlayInfos.contains("d"));
  // Pit 1 was the one free pit, so the entry under the empty id has to disappear, not stay behind
  // empty.
  EXPECT_FALSE(lode.PlayInfos.contains("")) << "the free pit was taken";

  // The init push names one of three slots; the others go from the slot list, the clan entries and
  // the occupant index alike.
  bed.PushPits(true, {Bed::Pit(5, 2, 0, "b")});
  ASSERT_EQ(lode.Infos.size(), 1u);
  EXPECT_EQ(lode.Infos[0].Key(), "5_2");
  EXPECT_EQ(lode.SlotClanInfos.size(), 1u);
  EXPECT_FALSE(lode.PlayInfos.contains("d"));
}

// The dominant clan of a slot a push does not name stays, also while later pushes grow the list.
TEST(LodeDataTest, ADominantClanOutlivesPushesThatAddOtherSlots) {
  Bed bed;
  bed.LogIn("t-ann");
  // Clan c holds 2 of 3 pits and dominates. The stored pointer goes into this slot's pits.
  bed.PushPits(true, SlotOf(3, 2));
  std::vector<std::string> more;
  // Slots 2 to 199 are 198 new ones, enough to make the vector of slots reallocate several times.
  // The pointer kept for slot 3_1 must still be good afterwards.
  for (int s = 2; s < 200; ++s) more.push_back(Bed::Pit(4, s, 0, "x", "c"));
  bed.PushPits(false, more);
  bed.PushPits(false, {Bed::Pit(9, 1, 0, "y")});
  const pbproto::MiningPlayerInfo* clan = bed.Lode().SlotClanInfo(3, 1);
  ASSERT_NE(clan, nullptr);
  EXPECT_EQ(clan->playerID, "p0");
  // The first slot, the 198 added ones and 9_1 make 200.
  EXPECT_EQ(bed.Lode().SlotClanInfos.size(), 200u);
  ASSERT_NE(bed.Lode().SlotClanInfo(4, 7), nullptr) << "a slot of one clan pit";
  // A change in that slot moves its dominance.
  bed.PushPits(false, {Bed::Pit(3, 1, 0, "q0", "e"), Bed::Pit(3, 1, 1, "q1", "e")});
  // Both of clan c's pits now belong to e, so the slot was touched and its dominance was worked
  // out again: e holds 2 of 3.
  ASSERT_NE(bed.Lode().SlotClanInfo(3, 1), nullptr);
  EXPECT_EQ(bed.Lode().SlotClanInfo(3, 1)->clanUID, "e");
}

TEST(LodeDataTest, APitWithoutItsRecordIsLoggedAndDropped) {
  Bed bed;
  bed.LogIn("t-ann");
  bed.PushPits(true, {Bed::Pit(3, 1, 0, "a")});
  core::LogCapture log;
  // The entry names an existing pit but carries no playerInfo. The earlier record must stay as it
  // was, and the log must name pit and slot.
  bed.Push("MiningSlotNotify", R"({"isInit": false, "infoList": [{"Id": 3, "slot": 1, "index": 0}]})");
  EXPECT_EQ(bed.Lode().FindSlot(3, 1)->Pit(0)->playerID, "a");
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[LodeData] MiningSlotNotify: pit 0 of 3_1 without its record, dropped"), 1u);
}

// Builds the battlePlan fragment of a pit's JSON, passed to Pit as its extra text. Apart from the
// hero ids the fields are fixed, as these tests compare ids alone.
std::string Plan(std::int32_t plan, std::vector<std::string> heroes) {
  std::string list;
  for (const std::string& h : heroes) {
    list += (list.empty() ? "" : ", ") + std::string("{\"HeroUid\": \"") + h +
            "\", \"HeroID\": 1, \"Star\": 1, \"Grade\": 0, \"Level\": 1, \"Seat\": 0, \"Force\": 10, \"CreateTime\": 0, "
            "\"AltarCellID\": 0}";
  }
  return "\"battlePlan\": {\"PlanID\": " + std::to_string(plan) + ", \"heroList\": [" + list + "]}";
}

TEST(LodeDataTest, MyLodeUpOnlyWhenTheDefendingHeroesChangeNotForAReorder) {
  Bed bed;
  bed.LogIn("t-ann");
  LodeData& lode = bed.Lode();
  // What the node reported in each frame it changed: true when MyLodeUp was set.
  std::vector<bool> frames;
  // Samples the node in each watched frame, because the dirty state is a matter of the frame and
  // could be gone by the time the push returns.
  bed.Items().Player().WatchFrames([&] {
    if (lode.IsDirty()) frames.push_back(lode.IsDirty(LodeData::Flag::MyLodeUp));
  });
  // Gives the flag of the latest changed frame and empties the list, so each push is judged by its
  // own frames. A push that changed nothing fails here and does not pass as a plain false.
  const auto last = [&] {
    EXPECT_FALSE(frames.empty());
    const bool up = !frames.empty() && frames.back();
    frames.clear();
    return up;
  };
  // Player 1001 is the one logged in; the hero x of player 2001 must not show up among the
  // defending heroes.
  bed.PushPits(true, {Bed::Pit(3, 1, 0, "1001", "", Plan(3, {"h1", "h2"})), Bed::Pit(3, 1, 1, "2001", "", Plan(3, {"x"}))});
  EXPECT_TRUE(last());
  EXPECT_EQ(lode.ourUpHeroUIDs.uids, (std::vector<std::string>{"h1", "h2"}));

  // The same heroes in another order, and another player's pit changing.
  bed.PushPits(false, {Bed::Pit(3, 1, 0, "1001", "", Plan(3, {"h2", "h1"})), Bed::Pit(3, 1, 1, "2001", "", Plan(3, {"y"}))});
  // The node did change, so a frame was recorded, but the set of heroes is the same and the flag
  // stays off.
  EXPECT_FALSE(last());

  // A pit without a plan contributes nothing; a hero swapped is a change.
  bed.PushPits(false, {Bed::Pit(3, 1, 0, "1001", "", Plan(3, {"h2", "h3"})), Bed::Pit(3, 1, 2, "1001")});
  EXPECT_TRUE(last());
  EXPECT_EQ(lode.ourUpHeroUIDs.uids, (std::vector<std::string>{"h2", "h3"}));
  // The previous pass is the reordered one, so the old ids come as h2, h1: the reorder was taken
  // over even though it did not raise the flag.
  EXPECT_EQ(lode.ourUpHeroUIDs.olds, (std::vector<std::string>{"h2", "h1"}));
  // Pits 0 and 2. The one without a plan still counts as the player's own.
  EXPECT_EQ(lode.MyPits().size(), 2u);

  // A contest push leaves the heroes as they are.
  bed.Push("MiningNotify", R"({"SeasonID": 1, "StartTime": 1, "EndTime": 2, "ShowEndTime": 3, "Ticker": 0, "ItemId": 0,
                               "ExtraAddRate": 0, "ExtraAddStartTime": 0, "ExtraAddEndTime": 0, "Value": 0})");
  // MiningNotify marks the node without rebuilding the heroes, so the comparison finds no
  // difference.
  EXPECT_FALSE(last());
  bed.Items().Player().StopWatching();
}

TEST(LodeDataTest, TheContestPushCopiesItsFactsWithTimesPastTwoToTheThirtyOnePositive) {
  Bed bed;
  bed.LogIn("t-ann");
  // The times lie above 2147483647, the largest signed 32-bit value. Read as signed, 3000000000
  // would become -1294967296 and 4294967295 would become -1.
  bed.Push("MiningNotify", R"({"SeasonID": 4, "StartTime": 3000000000, "EndTime": 3000003600, "ShowEndTime": 4294967295,
                               "ServerList": [1, 2], "Ticker": 2, "ItemId": 7051, "ExtraAddRate": 9, "ExtraAddStartTime": 5,
                               "ExtraAddEndTime": 3000000100, "Value": 8, "Turn": 3, "RankAwardSeason": 2,
                               "InfoList": [{"mergeID": 1}]})");
  LodeData& lode = bed.Lode();
  EXPECT_EQ(lode._StartTime, 3000000000LL);
  EXPECT_EQ(lode._EndTime, 3000003600LL);
  EXPECT_EQ(lode._ShowEndTime, 4294967295LL);
  EXPECT_EQ(lode._ExtraAddEndTime, 3000000100LL);
  EXPECT_EQ(lode._ServerList, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(lode.regionInfos.size(), 1u);
  EXPECT_EQ(lode._Ticker, 2);
  EXPECT_EQ(lode._BuffId, 7051);
  EXPECT_EQ(lode._Turn, 3);
  EXPECT_EQ(lode._RankAwardSeason, 2);
}

TEST(LodeDataTest, InTimeHoldsFromTheStartToTheEndBothIncluded) {
  Bed bed;
  bed.LogIn("t-ann");
  bed.Push("MiningNotify", "{\"SeasonID\": 1, \"StartTime\": " + std::to_string(kLodeNow) + ", \"EndTime\": " +
                               std::to_string(kLodeNow + 100) + R"(, "ShowEndTime": 0, "Ticker": 0, "ItemId": 0,
                               "ExtraAddRate": 0, "ExtraAddStartTime": 0, "ExtraAddEndTime": 0, "Value": 0})");
  // One second outside and the exact second at each end of a contest of 100 seconds. The failure
  // message prints the offset from the start.
  for (auto [now, in] : std::vector<std::pair<std::int64_t, bool>>{
           {kLodeNow - 1, false}, {kLodeNow, true}, {kLodeNow + 100, true}, {kLodeNow + 101, false}}) {
    bed.SetNow(now);
    EXPECT_EQ(bed.Lode().InTime(), in) << now - kLodeNow;
  }
}

TEST(LodeDataTest, MiningRewardsAreHandedOutOnceAndOtherShowTypesLeaveThem) {
  Bed bed;
  bed.LogIn("t-ann");
  bool dirty = false;
  // Collects over the watched frames, so a change in any of them is noticed, not just in the last.
  bed.Items().Player().WatchFrames([&] { dirty = dirty || bed.Lode().IsDirty(); });
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowMining", "infoList": [{"ItemID": 1001, "Num": 24}]})");
  bed.Items().Player().StopWatching();
  EXPECT_FALSE(dirty) << "rewards do not mark the node";
  // The arena rewards must neither replace the mining ones nor clear them; the 24 checked below
  // come from the first push.
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowArena", "infoList": [{"ItemID": 5, "Num": 1}]})");
  auto first = bed.Lode().TakeRewards();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Num, 24);
  // The second take finds nothing, which is what keeps a result screen from showing the same
  // rewards twice.
  EXPECT_TRUE(bed.Lode().TakeRewards().empty());
  EXPECT_FALSE(bed.Lode().HasRewards());
}

TEST(LodeDataTest, OnlyMiningRecordsAreMergedByTheirUid) {
  Bed bed;
  bed.LogIn("t-ann");
  bed.Push("CombatRecordsNotify", R"({"CombatType": "Mining", "isInit": true, "RecordList": [
             {"CombatUid": "a", "CombatType": "Mining", "CreatedTime": 1, "IsNew": true},
             {"CombatUid": "b", "CombatType": "Mining", "CreatedTime": 2}]})");
  // An init push with an empty list would clear the records if the fight type were not checked
  // first.
  bed.Push("CombatRecordsNotify", R"({"CombatType": "Arena", "isInit": true, "RecordList": []})");
  // Record a is replaced at its position and c is appended, which gives a, b, c with a no longer
  // new.
  bed.Push("CombatRecordsNotify", R"({"CombatType": "Mining", "isInit": false, "RecordList": [
             {"CombatUid": "a", "CombatType": "Mining", "CreatedTime": 1, "IsNew": false},
             {"CombatUid": "c", "CombatType": "Mining", "CreatedTime": 3}]})");
  const auto& records = bed.Lode().recordInfos;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FALSE(records[0].IsNew());
  EXPECT_EQ(records[2].CombatUid, "c");
}

TEST(LodeDataTest, GiftCountsReplaceByIdOrAppendAndAnInitPushReplacesTheList) {
  Bed bed;
  bed.LogIn("t-ann");
  bed.Push("PlayerGiftNotify", R"({"isInit": true, "infoList": [{"ID": 1, "Num": 1}, {"ID": 2, "Num": 5}]})");
  // Gift 2 goes from 5 to 6 at its position and gift 3 is appended, so the list holds three
  // entries and not four.
  bed.Push("PlayerGiftNotify", R"({"isInit": false, "infoList": [{"ID": 2, "Num": 6}, {"ID": 3, "Num": 1}]})");
  auto& gifts = bed.Lode().giftData;
  ASSERT_EQ(gifts.size(), 3u);
  EXPECT_EQ(gifts[1].Num, 6);
  // The init push drops the three held gifts and leaves gift 9 alone.
  bed.Push("PlayerGiftNotify", R"({"isInit": true, "infoList": [{"ID": 9, "Num": 1}]})");
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0].ID, 9);
}

// The state the server sends on request arrives whole; the reset before a login empties the node
// so that a new login shows nothing of the account that left.
TEST(LodeDataTest, TheServersStateArrivesAndTheLoginResetEmptiesTheNode) {
  Bed bed;
  bed.SetNow(kLodeNow);
  bed.LogIn("t-ann");
  pbproto::MiningRequest req;
  req.reqType = pbproto::MiningReqType::MininReqRequest;
  // The reply comes over the connection, so the loop is stepped until the five slots have arrived.
  net::NetProtoBridge::Send(bed.Agent().Get<net::NetClientNode>().mainConn, req);
  // The script's five slots: the gold vein's, of four pits, and free ones of the other veins (two
  // of the silver vein).
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return bed.Lode().Infos.size() == 5; }));
  LodeData& lode = bed.Lode();
  EXPECT_EQ(lode.FindSlot(2, 2)->infoList.size(), 1u);
  EXPECT_EQ(lode._StartTime, kLodeNow - 3600);
  EXPECT_EQ(lode.FindSlot(3, 1)->infoList.size(), 4u);
  // Three of four is more than half: 6 > 4.
  ASSERT_NE(lode.SlotClanInfo(3, 1), nullptr) << "three of four pits are clan c-9's";
  EXPECT_EQ(lode.ourUpHeroUIDs.uids, (std::vector<std::string>{"h1"}));
  // The script's answer is joined by rewards and a gift count, so that the checks after the reset
  // have something to find gone.
  bed.Push("ItemShowNotify", R"({"showType": "ItemShowMining", "infoList": [{"ItemID": 1001, "Num": 24}]})");
  bed.Push("PlayerGiftNotify", R"({"isInit": true, "infoList": [{"ID": 9, "Num": 1}]})");

  // The reference taken before the reset is used after it: the node is emptied in place, not
  // replaced by a new one.
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(lode.IsInited());
  EXPECT_TRUE(lode.Infos.empty() && lode.PlayInfos.empty() && lode.SlotClanInfos.empty());
  // The previous pass has to go as well, or the next login's heroes would be compared with those
  // of the old account.
  EXPECT_TRUE(lode.ourUpHeroUIDs.uids.empty() && lode.ourUpHeroUIDs.olds.empty());
  EXPECT_EQ(lode._StartTime, 0);
  EXPECT_EQ(lode._EndTime, 0);
  EXPECT_TRUE(lode.giftData.empty() && lode.regionInfos.empty() && lode._ServerList.empty());
  EXPECT_TRUE(lode.TakeRewards().empty());
}

}  // namespace
}  // namespace contest
