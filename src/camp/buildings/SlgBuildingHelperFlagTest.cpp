/*
 * Exercises the flag rules of SlgBuildingHelper end to end: small CSV tables supply the costs and
 * attributes, JSON server messages fill the bag and the flag slots, and the static helper calls
 * are then compared with values worked out by hand. The helpers read the logged-in agent's state,
 * so each test pushes its messages before it asks a question. The config tables and the universal
 * item parameter are global to the process, which is why the fixture restores them after every
 * test. The last test also covers work that finishes later on the loop and a request going out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampFlagStarTable.h"
#include "config/ItemTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/campflag.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// Flags 301 (quality 2) and 302 (quality 3) and 303 (quality 3) are also their items; 900 is
// the universal flag item, 1 the gold currency; 700 and 701 are flag items announcing 302 and 303.
class FlagRulesTest : public ::testing::Test {
 protected:
  // Logs in first, because the later pushes and helper calls need an agent. In the item table
  // Value2 of a flag is the number of universal items that replace one piece, and Value1 of 700
  // and 701 names the flag they announce.
  void SetUp() override {
    bed_.LogIn("t-ann");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Quality,Value1,Value2\nint32,ItemType,ItemSubType,int32,int32,int32\n"
                        "a,b,c,d,e,f\n,,,,,\n1,100,0,0,0,0\n301,1,0,2,0,2\n302,1,0,3,0,2\n303,1,0,3,0,2\n900,1,0,1,0,0\n"
                        "700,1,7057,3,302,0\n701,1,7057,3,303,0\n");
    // A row's NeedItems is the price of reaching that star, as id and count pairs: star 0 is
    // activation, and "301,10,1,500" on star 1 means 10 pieces and 500 gold. The empty list of 303
    // makes its activation free.
    player::LoadCsvText(config::CampFlagStarTable::Instance(),
                        "ID,Star,AttrList,NeedItems,SlgSkill\nint32,int32,list<double>,list<int32>,int32\na,b,c,d,e\n,,,,\n"
                        "301,0,\"7,1,3,2\",\"301,1\",11\n301,1,\"7,2,5,1\",\"301,10,1,500\",12\n"
                        "302,0,\"3,4\",\"302,1\",21\n303,0,\"7,1\",,31\n");
    // Kept before the overwrite so that TearDown can put the real value back for tests that run
    // later in the same process.
    saved_ = config::ParameterTable::CampFlagUniversalItem;
    config::ParameterTable::CampFlagUniversalItem = 900;
  }
  // Unloads both tables, since rows left behind would be seen by other tests.
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    config::CampFlagStarTable::Instance().Unload();
    config::ParameterTable::CampFlagUniversalItem = saved_;
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // Sends items and gold together as initial lists. Leaving out the gold argument pushes an amount
  // of 0, so gold from an earlier call does not carry over.
  void Bag(const std::string& items, std::int64_t gold = 0) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + items + "]}");
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 1, \"Amount\": " + std::to_string(gold) + "}]}");
  }
  // The uid is derived from the id (301 gives "i301"), so two entries with the same id in one bag
  // would share a uid.
  static std::string Item(std::int32_t id, std::int64_t num) {
    return "{\"ItemUid\": \"i" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
           ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  void Flags(const std::string& flags, const std::string& slots) {
    bed_.Push("CampFlagNotify", "{\"isInit\": true, \"flagList\": [" + flags + "], \"slotList\": [" + slots + "]}");
  }
  // Reduces flags to their ids in list order, so one comparison checks both the content and the
  // sorting.
  static std::vector<std::int32_t> Ids(const std::vector<pbproto::CampFlagInfo>& flags) {
    std::vector<std::int32_t> ids;
    for (const auto& f : flags) ids.push_back(f.Id);
    return ids;
  }

  CampTestBed bed_;
  std::int32_t saved_ = 0;
};

TEST_F(FlagRulesTest, UniversalItemsStandInForMissingPiecesOnly) {
  pbproto::CampFlagInfo flag;
  flag.Id = 301;
  flag.Star = 0;
  flag.Active = true;
  // Star 1 costs 10 pieces and 500 gold; 6 pieces owned, each missing piece costs 2 universal items.
  struct Case {
    std::int64_t universal;
    std::int64_t gold;
    bool can;
  };
  // With 6 of 10 pieces held, 4 are missing and cost 4 * 2 = 8 universal items. The cases sit on
  // either side of both limits: 7 items is one short, and 499 gold is one short.
  for (const Case& c : {Case{8, 500, true}, Case{7, 500, false}, Case{8, 499, false}, Case{0, 0, false}}) {
    Bag(Item(301, 6) + "," + Item(900, c.universal), c.gold);
    EXPECT_EQ(H::CanUpgradeFlag(flag), c.can) << c.universal << " " << c.gold;
    EXPECT_EQ(H::CanActiveOrUpgradeFlag(flag), c.can) << c.universal << " " << c.gold;
  }
  // The table has no row for 301 at star 2, so there is no price to pay and the upgrade is refused
  // whatever the bag holds.
  flag.Star = 1;  // the top star
  EXPECT_FALSE(H::CanUpgradeFlag(flag));
  EXPECT_FALSE(H::CanActiveOrUpgradeFlag(flag));
  // Activation takes its own cost only.
  pbproto::CampFlagInfo idle;
  idle.Id = 302;
  // 99 universal items would cover the single missing piece many times over; the refusal shows
  // that they do not count towards activation.
  Bag(Item(900, 99));
  EXPECT_FALSE(H::CanActiveFlag(idle));
  Bag(Item(302, 1));
  EXPECT_TRUE(H::CanActiveFlag(idle));
  idle.Id = 303;  // no activation cost
  EXPECT_TRUE(H::CanActiveFlag(idle));
  idle.Id = 399;  // no row: nothing to activate
  EXPECT_FALSE(H::CanActiveFlag(idle));
}

// A star at the int maximum has no next star; a count of pieces at the int64 minimum leaves more
// missing than any count of universal items covers.
TEST_F(FlagRulesTest, AStarOrCountAtTheEndOfTheRangeOffersNoUpgrade) {
  pbproto::CampFlagInfo flag;
  flag.Id = 301;
  flag.Active = true;
  flag.Star = std::numeric_limits<std::int32_t>::max();
  // Pieces, universal items and gold are all plentiful here, so only the star value can cause the
  // refusal.
  Bag(Item(301, 99) + "," + Item(900, 99), 9999);
  EXPECT_FALSE(H::CanUpgradeFlag(flag));
  EXPECT_FALSE(H::CanActiveOrUpgradeFlag(flag));
  flag.Star = 0;
  // Needed minus held, 10 minus the int64 minimum, does not fit in an int64. A wrapped result
  // could look like nothing missing and let the upgrade through.
  Bag(Item(301, std::numeric_limits<std::int64_t>::min()) + "," + Item(900, 1'000'000), 9999);
  EXPECT_FALSE(H::CanUpgradeFlag(flag));
  EXPECT_FALSE(H::CanActiveOrUpgradeFlag(flag));
}

TEST_F(FlagRulesTest, PlantingNeedsAnEmptyOpenSlotAndAnUnplantedActiveFlag) {
  EXPECT_FALSE(H::CanPlantFlag(A()));  // no slots
  // Slots 2 and 3 are open and empty, and 302 is active but unplanted, so both conditions hold.
  Flags(
      R"({"Id": 301, "Star": 0, "Active": true}, {"Id": 302, "Star": 0, "Active": true})",
      R"({"Id": 3, "FlagId": 0, "Unlock": true}, {"Id": 1, "FlagId": 301, "Unlock": false}, {"Id": 2, "FlagId": 0, "Unlock": true})");
  EXPECT_TRUE(H::CanPlantFlag(A()));  // one of two active flags planted
  // Flags 302 and 303 are free to plant, but the only empty slot is locked.
  Flags(
      R"({"Id": 301, "Star": 0, "Active": true}, {"Id": 302, "Star": 0, "Active": true}, {"Id": 303, "Star": 0, "Active": true})",
      R"({"Id": 1, "FlagId": 301, "Unlock": true}, {"Id": 2, "FlagId": 0, "Unlock": false})");
  EXPECT_FALSE(H::CanPlantFlag(A()));  // every open slot full
  // The slots arrive as 3, 1, 2 to show that the helper orders them by id.
  Flags(
      R"({"Id": 301, "Star": 1, "Active": true}, {"Id": 302, "Star": 0, "Active": true})",
      R"({"Id": 3, "FlagId": 302, "Unlock": true}, {"Id": 1, "FlagId": 301, "Unlock": true}, {"Id": 2, "FlagId": 303, "Unlock": false})");
  const auto& slots = H::GetFlagSlots(A());
  EXPECT_EQ(slots.front().Id, 1);
  EXPECT_EQ(H::GetPlantFlags(A()).size(), 2u);
  EXPECT_TRUE(H::IsPlantFlag(A(), 303));  // planted, though its slot is locked
  // Attributes of planted flags in open slots: 301 at star 1 (7: 2, 5: 1) and 302 at star 0 (3: 4).
  const auto attrs = H::GetFlagsAttrAddList(A(), true);
  ASSERT_EQ(attrs.size(), 3u);
  EXPECT_EQ(attrs[0].AttrId, 3);
  EXPECT_EQ(attrs[1].AttrId, 5);
  EXPECT_EQ(attrs[2].AttrId, 7);
  // Exactly 2: the star 1 row replaces the star 0 row instead of adding to it, and the 7 that flag
  // 303 would give from its locked slot is left out.
  EXPECT_DOUBLE_EQ(attrs[2].Value, 2);
  // 12 is the skill of 301 at star 1 and 21 that of 302 at star 0; 303 in the locked slot gives no
  // skill.
  EXPECT_EQ(H::GetPlantFlagSkill(A()), (std::vector<std::int32_t>{12, 21}));
}

TEST_F(FlagRulesTest, HeldFlagItemsJoinTheListsAsInactivePlaceholders) {
  Flags(R"({"Id": 301, "Star": 0, "Active": true})", R"({"Id": 1, "FlagId": 301, "Unlock": true})");
  Bag(Item(302, 1) + "," + Item(303, 1));
  EXPECT_EQ(Ids(H::GetFlags(0, 0, true)), (std::vector<std::int32_t>{301, 302, 303}));  // planted first, then quality, id
  // The first argument keeps one quality, with 0 meaning no filter, and the second leaves out one
  // flag id: of the two quality 3 flags only 303 remains.
  EXPECT_EQ(Ids(H::GetFlags(3, 302, true)), (std::vector<std::int32_t>{303}));
  const auto placeholder = H::GetFlag(A(), 302);
  EXPECT_FALSE(placeholder.Active);
  // 303 can be activated for free, 302 with its piece; 301 at star 0 cannot gain a star without pieces.
  Bag(Item(303, 1));
  // 302 is still listed although this push no longer contains its item; it sorts last because it
  // can be neither activated nor upgraded.
  EXPECT_EQ(Ids(H::GetActiveOrUpgradeFlags(0, true)), (std::vector<std::int32_t>{303, 301, 302}));
  // The planted flag 301 still counts as plantable, while the inactive placeholders do not.
  EXPECT_EQ(Ids(H::GetPlantableFlags(0, 0)), (std::vector<std::int32_t>{301}));
  EXPECT_TRUE(H::IsFlagRedDot(A()));
}

TEST_F(FlagRulesTest, ANewFlagItemAnnouncesTheLaterFlagAfterAMoment) {
  // The bag holds exactly the rewarded counts, 1 and 2, so none of these items was owned before
  // the reward.
  Bag(Item(700, 1) + "," + Item(701, 2));
  const std::vector<item::ItemWrapInfo> rewards{item::ItemWrapInfo(700, 1), item::ItemWrapInfo(1, 50),
                                                item::ItemWrapInfo(701, 2)};
  H::TryOpenNewFlagDialog(rewards);
  // Still 0 right after the call, because the announcement is made later from the loop.
  EXPECT_EQ(A().Get<SlgBTownGateData>().newFlagId, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return A().Get<SlgBTownGateData>().newFlagId != 0; }));
  EXPECT_EQ(A().Get<SlgBTownGateData>().newFlagId, 303);
  // Items the player held already announce nothing.
  A().Get<SlgBTownGateData>().newFlagId = 0;
  // Holding 5 after a reward of 1 means 4 were there before, so the item is not new.
  Bag(Item(700, 5));
  H::TryOpenNewFlagDialog({item::ItemWrapInfo(700, 1)});
  // Gives a delayed announcement time to arrive; checking at once would pass even if one were
  // pending.
  bed_.Loop().Settle(std::chrono::milliseconds(400));
  EXPECT_EQ(A().Get<SlgBTownGateData>().newFlagId, 0);
  // The arguments are flag id, then slot id. Both are plain integers, so swapping them would still
  // compile; the checks below catch that.
  H::SendFlagRequest(pbproto::CampFlagRequestType::CampFlagReqSetFlag, 301, 2);
  ASSERT_TRUE(bed_.WaitFor("CampFlagRequest", 1));
  const auto sent = bed_.Sent<pbproto::CampFlagRequest>("CampFlagRequest");
  EXPECT_EQ(sent[0].SlotId, 2);
  EXPECT_EQ(sent[0].FlagId, 301);
}

}  // namespace
}  // namespace camp
