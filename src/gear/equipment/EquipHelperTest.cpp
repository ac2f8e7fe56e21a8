/*
 * Exercises the equipment helpers and EquipWrapInfo against a logged-in test agent whose config
 * tables hold a handful of rows. The fixture loads those rows as CSV text, sets the cost
 * multipliers and routes money lookups to a map. Tests then push heroes and pieces as server JSON
 * and check what the static helpers return for the resulting node. The expected numbers are worked
 * out from the fixture's rows, so a changed row or multiplier shifts results in several tests.
 * Tests that need other columns swap a table for their own.
 */
#include "gear/equipment/EquipHelper.h"

#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "config/rules/Gear2.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "core/testing/LogCapture.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/equip.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace {

using HT = hero::HeroTestBed;

// One piece as push JSON.
std::string Piece(std::string_view uid, std::int32_t id, std::string_view owner, std::string_view extra = {}) {
  // The text is joined without escaping, so uid and owner must hold no quotes or backslashes. The
  // extra members come last and need no leading comma. A test may name "Exp" again there: the
  // forge test relies on that later value replacing the 0 written here.
  std::string s = "{\"EquipUid\": \"" + std::string(uid) + "\", \"EquipID\": " + std::to_string(id) +
                  ", \"Num\": 1, \"Owner\": \"" + std::string(owner) + "\", \"Exp\": 0, \"Word\": 0, \"IsNew\": false";
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

// Tables and parameters are process-wide while the fixture object is new for each test, so SetUp
// writes the shared values again every time and a test may overwrite them freely.
class EquipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<EquipData>();
    bed_.LogIn();
    // Attack counts once per point; AllAttack and AllHp have their own factors.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\n"
                        "Attack,0,1\nHPMax,1,0\nAllAttack,48,10\nAllHp,49,100\n");
    // ID,Type,Quality,Star,Attack,EatExp,ForgeNeedExp,ForgeNeedItems,AwakeExp
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Attack,EatExp,ForgeNeedExp,ForgeNeedItems,AwakeExp,Icon\n"
                        "int32,int32,int32,int32,double,int32,int32,list<int32>,int32,string\n"
                        "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "1,1,7,15,1000,10,100,,5,w1\n"
                        "2,1,5,3,5,40,100,,30,w2\n"
                        "3,1,5,4,2000,40,0,\"9,2,9,1\",0,w3\n"
                        "4,1,6,1,1500,40,100,,0,w4\n"
                        "5,1,4,9,1200,40,100,,30,w5\n"
                        "6,2,7,1,800,10,50,,0,c6\n");
    // Word rows: 1 fire (race 2) +10 %, 2 neutral +5 %, 3 fire of another addition kind.
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n"
                        "1,2,1,0.1\n2,6,1,0.05\n3,2,2,0.5\n4,3,1,0.2\n");
    // Rows are found by step, level and type, and the list cells hold index,value pairs. InitAttr
    // "0,10" is 10 Attack; in AllAttr, index 0 ends up as AllAttack and index 7 as AllHp. The last
    // row is a key point that asks for three of item 9 and adds no AllAttr.
    player::LoadCsvText(config::EquipAwakeTable::Instance(),
                        "Step,Level,Type,NeedExp,InitAttr,IsKeyPoint,BreakNeedItems,AllAttr\n"
                        "int32,int32,int32,int32,list<double>,int32,list<int32>,list<double>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "0,0,1,60,\"0,10\",0,,\"0,1\"\n"
                        "0,1,1,60,\"0,20\",0,,\"7,1\"\n"
                        "1,0,1,60,\"0,40\",1,\"9,3\",\n");
    // Hero 101 is of race 2, so the fire words count for pieces it wears; hero 102 is of race 1.
    hero::HeroTestBed::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,1,0,1,5,0,,Bob,bob_icon,,\n");
    // With these factors a forge need of 100 costs 200 gold and 100 iron, and an awakening need of
    // 60 costs 60 gold.
    config::ParameterTable::EquipStarUpNeedGoldMul = 2;
    config::ParameterTable::EquipStarUpNeedIronMul = 1;
    config::ParameterTable::EquipAwakeUpNeedGoldMul = 1;
    // A step has levels 0 and 1 only, so the level after step 0 level 1 is step 1 level 0.
    config::ClientParameterTable::EquipAwakeMaxLevel = 1;
    config::ClientParameterTable::EquipAwakenMaxStep = 3;
    // The map is read at the moment of the check, so a test can change an amount between two
    // calls. An id that was never set reads as 0.
    hero::HeroServices::Get().moneyNum = [this](std::int32_t id) { return money_[id]; };
  }
  // The tables are singletons, so rows left loaded would leak into the next test. ItemTable is
  // unloaded too, though only the awakening food test fills it.
  void TearDown() override {
    config::AttributeTextTable::Instance().Unload();
    config::EquipTable::Instance().Unload();
    config::EquipWordTable::Instance().Unload();
    config::EquipAwakeTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  void Push(const std::string& json) { bed_.Push("EquipNotify", json); }
  // Sends a full list, so each call discards the earlier pieces instead of adding to them.
  void Pieces(const std::string& list) { Push("{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  void Heroes(const std::string& list) { bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }
  EquipData& Node() { return A().Get<EquipData>(); }

  hero::HeroTestBed bed_;
  // Amounts by id: 2 is gold, 23 is iron, and item 9 is counted here as well. Awakening items go
  // through SetItems on the bed instead.
  std::map<std::int32_t, std::int64_t> money_;
};

// Keeps the node's order, so the comparisons check positions as well as membership.
std::vector<std::string> Uids(const EquipData& node) {
  std::vector<std::string> out;
  for (const auto& info : node.infolist) out.push_back(info.EquipUid);
  return out;
}

// Covers a full list, then a partial push, then an empty full list, each applied to the state the
// one before it left.
TEST_F(EquipTest, PushesMergeByUidRemoveDeletedAndInitReplaces) {
  Pieces(Piece("a", 1, "") + "," + Piece("b", 2, "") + "," + Piece("c", 2, ""));
  EXPECT_EQ(Uids(Node()), (std::vector<std::string>{"a", "b", "c"}));
  // One partial push mixes every case. Uid b is both deleted and sent again, and the deletion
  // wins; the unknown uid "nobody" is ignored; c is updated in its place; d is new and goes to the
  // end.
  Push("{\"isInit\": false, \"delList\": [\"b\", \"nobody\"], \"infoList\": [" + Piece("b", 3, "") + "," + Piece("c", 4, "h") +
       "," + Piece("d", 5, "") + "]}");
  EXPECT_EQ(Uids(Node()), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(Node().infolist[1].EquipID, 4);
  EXPECT_EQ(Node().infolist[1].Owner, "h");
  EXPECT_NE(Node().state, core::GameDataNode::State::None);
  // A full push without infoList means that no pieces are left, so the list must become empty
  // rather than stay as it was.
  Push(R"({"isInit": true})");
  EXPECT_TRUE(Node().infolist.empty());
}

TEST_F(EquipTest, RequestsReachTheServerWithTheirFields) {
  EquipHelper::EquipPutOn(A(), "h1", "e1");
  EquipHelper::EquipTakeOff(A(), "h2", "e2");
  EquipHelper::RequestEquipLock(A(), {"e1", "e3"}, true);
  EquipHelper::RequestEquipAwakening(A(), "e4", 2, pbproto::EquipAwakeType::EquipAwakeRefine);
  pbproto::ToEatEquipInfo eat;
  eat.EquipUid = "e5";
  eat.Num = 3;
  pbproto::ToEatItemInfo item;
  item.ItemId = 9;
  item.Num = 4;
  EquipHelper::RequestEquipAwakeEat(A(), "e6", {eat}, {item});
  // Waits for the request sent last; the four sent before it are read without a wait of their own.
  bed_.WaitRequests("EquipAwakeEatRequest", 1);
  auto on = bed_.Requests<pbproto::EquipPutOnRequest>("EquipPutOnRequest");
  // ASSERT leaves the test on failure, so the index 0 reads below never touch an empty list.
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(on[0].HeroUid, "h1");
  // The single uid given to EquipPutOn travels as a list of one.
  EXPECT_EQ(on[0].EquipUidList, std::vector<std::string>{"e1"});
  auto off = bed_.Requests<pbproto::EquipTakeOffRequest>("EquipTakeOffRequest");
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0].HeroUid, "h2");
  auto lock = bed_.Requests<pbproto::EquipSetLockRequest>("EquipSetLockRequest");
  ASSERT_EQ(lock.size(), 1u);
  EXPECT_EQ(lock[0].EquipUidList, (std::vector<std::string>{"e1", "e3"}));
  EXPECT_TRUE(lock[0].Lock);
  auto awake = bed_.Requests<pbproto::EquipAwakeRequest>("EquipAwakeRequest");
  ASSERT_EQ(awake.size(), 1u);
  EXPECT_EQ(awake[0].Step, 2);
  EXPECT_EQ(awake[0].Type, pbproto::EquipAwakeType::EquipAwakeRefine);
  auto eats = bed_.Requests<pbproto::EquipAwakeEatRequest>("EquipAwakeEatRequest");
  ASSERT_EQ(eats.size(), 1u);
  ASSERT_EQ(eats[0].EquipUidList.size(), 1u);
  EXPECT_EQ(eats[0].EquipUidList[0].Num, 3);
  ASSERT_EQ(eats[0].ItemList.size(), 1u);
  EXPECT_EQ(eats[0].ItemList[0].ItemId, 9);
}

TEST_F(EquipTest, WordsComeInSlotOrderWithoutEmptySlots) {
  // The words arrive as slots 2, 3 and 1, and slot 3 holds word 0, which means empty. Sorted by
  // Index with the empty slot dropped, they become words 1 and 2.
  Pieces(Piece("a", 1, "", R"("WordList": [{"Word": 2, "Index": 2}, {"Word": 0, "Index": 3}, {"Word": 1, "Index": 1}])") + "," +
         Piece("b", 1, ""));
  const auto* a = EquipHelper::GetInfo(A(), "a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(EquipHelper::GetWordIds(a), (std::vector<std::int32_t>{1, 2}));
  // Races follow the order of the ids: word 1 has race 2 and word 2 has race 6.
  EXPECT_EQ(EquipHelper::GetWordRaces(a), (std::vector<std::int32_t>{2, 6}));
  auto words = EquipHelper::GetWordList(a);
  ASSERT_TRUE(words);
  ASSERT_EQ(words->size(), 2u);
  EXPECT_EQ((*words)[0]->ID, 1);
  // A record without words: no word list, empty id and race lists.
  EquipWrapInfo bare(EquipHelper::GetInfo(A(), "b"), std::nullopt);
  EXPECT_FALSE(bare.WordList());
  // The optional is set but holds an empty vector, unlike the configured piece below, where it is
  // not set at all.
  EXPECT_EQ(bare.WordIds(), std::vector<std::int32_t>{});
  // A configured piece without a list reports none for all three.
  EquipWrapInfo configured(1, 2, std::nullopt);
  EXPECT_FALSE(configured.WordList());
  EXPECT_FALSE(configured.WordIds());
  EXPECT_FALSE(configured.WordRaces());
  // Both the empty slot 0 and an id without a row give -1, which no word row here uses as its
  // race.
  EXPECT_EQ(EquipHelper::GetWordRace(0), -1);
  EXPECT_EQ(EquipHelper::GetWordRace(77), -1);
}

// A wrap is a snapshot: it copies the record when built, so a later push neither changes what it
// reports nor leaves it pointing at freed memory.
TEST_F(EquipTest, AWrapKeepsItsRecordWhenAPushReplacesTheNodesList) {
  Pieces(Piece("a", 1, "x", R"("WordList": [{"Word": 2, "Index": 2}, {"Word": 1, "Index": 1}])"));
  const EquipWrapInfo wrap(EquipHelper::GetInfo(A(), "a"), std::nullopt);
  // A new full list of many pieces: the node's records, "a" among them, are freed and made again.
  std::string list = Piece("a", 1, "y");
  for (int i = 0; i < 40; ++i) list += "," + Piece("n" + std::to_string(i), 1, "");
  Pieces(list);
  ASSERT_NE(wrap.Info(), nullptr);
  EXPECT_EQ(wrap.Info()->EquipUid, "a");
  EXPECT_EQ(wrap.Info()->Owner, "x");
  EXPECT_EQ(wrap.OwnerUID(), "x");
  // Words are read from the kept copy on each call, so they too come from the first push, although
  // the new record for a has none.
  EXPECT_EQ(wrap.WordIds(), (std::vector<std::int32_t>{1, 2}));
  // Made again, the value reads the new record.
  EXPECT_EQ(EquipWrapInfo(EquipHelper::GetInfo(A(), "a"), std::nullopt).Info()->Owner, "y");
}

TEST_F(EquipTest, WrapOfAMissingRowLogsAndReadsZero) {
  core::LogCapture log;
  // Id 999 has no row. Building the wrap does not look it up; the first getter does, and that is
  // when the error is logged.
  EquipWrapInfo wrap(999, 1, std::nullopt);
  EXPECT_EQ(wrap.Star(), 0);
  EXPECT_EQ(wrap.Quality(), 0);
  EXPECT_FALSE(wrap.Icon());
  EXPECT_TRUE(log.Contains("[EquipWrapInfo] Not found EquipTable Config :999 "));
  EXPECT_EQ(EquipHelper::GetForce(999), 0);
  // No hero has been pushed in this test, so nobody stands in altar cell 5.
  EXPECT_EQ(EquipHelper::GetAltarEquip(A(), 5), nullptr);
}

// Checks which words raise a piece's power and how the result is rounded. A word counts if its
// race is the wearer's or the neutral race 6, and only with AdditionType 1.
TEST_F(EquipTest, PowerWithWordsForTheWearersRace) {
  struct Case {
    std::int32_t equip;
    std::vector<std::int32_t> words;
    std::int32_t race;
    std::int64_t force;
  };
  // The fixture's rows go first, so that piece 2 with its odd Attack of 5 and the missing piece 9
  // come from the table loaded next.
  config::EquipTable::Instance().Unload();
  player::LoadCsvText(config::EquipTable::Instance(), "ID,Type,Attack\nint32,int32,double\na,b,c\n,,\n1,1,1000\n2,1,5\n");
  player::LoadCsvText(config::EquipWordTable::Instance(),
                      "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n"
                      "1,2,1,0.1\n2,6,1,0.05\n3,2,2,0.5\n5,6,1,0.5\n");
  // Matching words multiply: 1000 * 1.1 * 1.05 = 1155, where adding the rates would give 1150. For
  // race 1 only the neutral word counts, giving 1050. Word 3 has AdditionType 2 and changes
  // nothing. 5 * 1.5 = 7.5 is cut to 7, and piece 9 without a row gives 0.
  for (const Case& c : std::vector<Case>{
           {1, {1, 2}, 2, 1155}, {1, {1, 2}, 1, 1050}, {1, {3}, 2, 1000}, {1, {}, 2, 1000}, {2, {5}, 2, 7}, {9, {1}, 2, 0}}) {
    std::vector<std::int32_t> ids = c.words;
    EXPECT_EQ(EquipHelper::GetForce(c.equip, EquipHelper::GetWords(&ids), c.race), c.force) << c.equip << " race " << c.race;
  }
}

// Awakening bonuses are cumulative: a piece has the bonus of its own row plus those of all rows
// before it.
TEST_F(EquipTest, AwakeningSumsEveryEarlierLevelAndMapsTeamAttributes) {
  // Step 1 level 0 with a max level of 1: step 0 levels 0 and 1, then step 1 level 0.
  EXPECT_EQ(EquipHelper::GetEquipAwakeInitAttrList(1, 0, 1), (std::vector<double>{0, 70}));
  // The pair 7,1 comes from step 0 level 1 and 0,1 from step 0 level 0; the step 1 row adds none.
  // The comparison fixes the order of the pairs too.
  EXPECT_EQ(EquipHelper::GetEquipAwakeAllAttrList(1, 0, 1), (std::vector<double>{7, 1, 0, 1}));
  EXPECT_EQ(EquipHelper::GetEquipAwakeInitAttrList(0, 0, 1), (std::vector<double>{0, 10}));
  // A step of -1 stands before the first row, so there is nothing to sum.
  EXPECT_TRUE(EquipHelper::GetEquipAwakeInitAttrList(-1, 0, 1).empty());
  // A step and level at the int's end sum the rows there are, at once.
  EXPECT_EQ(EquipHelper::GetEquipAwakeInitAttrList(INT32_MAX, INT32_MAX, 1),
            EquipHelper::GetEquipAwakeInitAttrList(1, config::ClientParameterTable::EquipAwakeMaxLevel, 1));
  // Here only the level is out of range: it has to act like the highest level of its step.
  EXPECT_EQ(EquipHelper::GetEquipAwakeAllAttrList(1, INT32_MAX, 1),
            EquipHelper::GetEquipAwakeAllAttrList(1, config::ClientParameterTable::EquipAwakeMaxLevel, 1));
  Pieces(Piece("a", 1, "", R"("Step": 1, "Level": 0)") + "," + Piece("b", 1, "", R"("Step": 0, "Level": 0)"));
  // 70 attack, one AllAttack (10) and one AllHp (100).
  EXPECT_EQ(EquipHelper::GetAwakeForce(EquipWrapInfo(EquipHelper::GetInfo(A(), "a"), std::nullopt), std::nullopt, 2), 180);
  // Step 0 level 0: the row of key type alone, 10 attack and one AllAttack.
  EXPECT_EQ(EquipHelper::GetAwakeForce(EquipWrapInfo(EquipHelper::GetInfo(A(), "b"), std::nullopt), std::nullopt, 2), 20);
  // A configured piece has no server record, hence no step or level, and awakening adds nothing.
  EXPECT_EQ(EquipHelper::GetAwakeForce(EquipWrapInfo(1, 1, std::nullopt), std::nullopt, 2), 0);
}

TEST_F(EquipTest, AttributeCellsAddTheAwakeningAndPreviewTheNextLevel) {
  // Swaps in a table with AllAttack and AllHp columns, so that base values and awakening bonuses
  // meet on the same attributes.
  config::EquipTable::Instance().Unload();
  player::LoadCsvText(config::EquipTable::Instance(),
                      "ID,Type,Attack,AllAttack,AllHp\nint32,int32,double,double,double\na,b,c,d,e\n,,,,\n7,1,100,1,1\n");
  Pieces(Piece("a", 7, "", R"("Step": 0, "Level": 0)") + "," + Piece("top", 7, "", R"("Step": 0, "Level": 1)"));
  // Finds a cell by name and returns its before or after value. The -1 for an absent cell keeps it
  // apart from a cell that holds 0.
  const auto value = [](const std::vector<player::AttrCell>& cells, std::string_view name, bool before) {
    for (const auto& c : cells) {
      if (c.name == name) return before ? c.before.value : c.after.value;
    }
    return -1.0;
  };
  const auto all = EquipHelper::GetEquipAllAttrCell(EquipWrapInfo(EquipHelper::GetInfo(A(), "a"), std::nullopt));
  // Base 100 plus 10 from step 0 level 0. That row also lifts AllAttack from 1 to 2, while AllHp
  // stays at its base 1.
  EXPECT_EQ(value(all, "Attack", true), 110);
  EXPECT_EQ(value(all, "AllAttack", true), 2);
  EXPECT_EQ(value(all, "AllHp", true), 1);
  const auto cur = EquipHelper::GetEquipCurAttrCell(EquipWrapInfo(EquipHelper::GetInfo(A(), "a"), std::nullopt));
  // The after side is the next level: 100 + 10 + 20 = 130, and the AllHp point of step 0 level 1
  // makes 2.
  EXPECT_EQ(value(cur, "Attack", false), 130);
  EXPECT_EQ(value(cur, "AllHp", false), 2);
  // At the step's last level the preview is the next step's level 0.
  const auto top = EquipHelper::GetEquipCurAttrCell(EquipWrapInfo(EquipHelper::GetInfo(A(), "top"), std::nullopt));
  EXPECT_EQ(value(top, "Attack", true), 130);
  // The next step's row adds its 40 to the 130 already reached.
  EXPECT_EQ(value(top, "Attack", false), 170);
  // A configured piece: the base lines alone; a missing row: none.
  EXPECT_EQ(value(EquipHelper::GetEquipCurAttrCell(EquipWrapInfo(7, 1, std::nullopt)), "Attack", true), 100);
  // The result is an unset optional, not an empty list of cells.
  EXPECT_FALSE(EquipHelper::GetEquipAttrCell(99, true));
}

// ---- Upgrade checks ----

TEST_F(EquipTest, ForgeChecksPayOnTheFullNeedAndWalkTheFood) {
  // The wearer must exist as a hero, and h is the owner of the pieces checked for upgrading below.
  Heroes(HT::Hero("h", 101, 5));
  // Piece 4 (quality 6, star 1, need 100) fully fed already.
  Pieces(Piece("full", 4, "h", R"("Exp": 100)") + "," + Piece("hungry", 4, "h", R"("Exp": 20)") + "," +
         Piece("locked", 2, "", R"("Lock": true)") + "," + Piece("worn", 2, "x") + "," + Piece("higher", 1, "") + "," +
         Piece("lowq", 5, "") + "," + Piece("overfed", 4, "h", R"("Exp": -9223372036854775808)"));
  struct Case {
    std::int64_t gold, iron;
    const char* uid;
    bool can;
  };
  // Food is judged on what is still missing, but gold and iron on the whole need. The piece called
  // full lacks nothing and still costs 200 gold and 100 iron, so one unit less of either blocks
  // it. For overfed, 100 minus the lowest int64 does not fit in an int64, and a wrapped result
  // must not pass for a small need.
  for (const Case& c : std::vector<Case>{
           {200, 100, "full", true},  // cost on the full 100
           {199, 100, "full", false},
           {200, 99, "full", false},      // gold without iron
           {200, 100, "hungry", false},   // 80 needed, lowq gives 40
           {200, 100, "overfed", false},  // a need no int64 holds: held, never fed
       }) {
    money_[2] = c.gold;
    money_[23] = c.iron;
    EXPECT_EQ(EquipHelper::CheckCanUpEquip(A(), EquipHelper::GetInfo(A(), c.uid)), c.can) << c.uid << c.gold;
  }
  // Lower quality with a higher star counts; locked, worn, higher quality never do.
  EXPECT_TRUE(EquipHelper::CheckHasEnoughExp(A(), 40, 1, 6, 1, "hungry"));
  // The piece lowq, worth 40, is the only food left after the filter, so 41 is one point too many.
  EXPECT_FALSE(EquipHelper::CheckHasEnoughExp(A(), 41, 1, 6, 1, "hungry"));
  // Equal quality: only a star not above counts.
  EXPECT_FALSE(EquipHelper::CheckHasEnoughExp(A(), 1, 1, 4, 8, ""));
  // Piece lowq has quality 4 and star 9: a limit of star 8 shuts it out, and star 9 lets it in.
  EXPECT_TRUE(EquipHelper::CheckHasEnoughExp(A(), 1, 1, 4, 9, ""));
  // Quality-up forge (ForgeNeedExp 0): items 9 twice and once, summed to 3.
  std::map<std::int32_t, std::int64_t> need;
  // The row lists "9,2,9,1", so the two entries for item 9 have to be added before they are
  // compared with the stock. Testing each alone would accept 2.
  money_[9] = 2;
  EXPECT_EQ(EquipHelper::CalCanQualityUpCount(A(), *config::EquipTable::Instance().Get(3), need), 0);
  // The map is filled even when the count is 0, so a caller can still show what is needed.
  EXPECT_EQ(need[9], 3);
  money_[9] = 3;
  EXPECT_EQ(EquipHelper::CalCanQualityUpCount(A(), *config::EquipTable::Instance().Get(3), need), 1);
  // Piece 1 has a ForgeNeedExp of 100, so it is forged by feeding and has no quality-up count.
  EXPECT_EQ(EquipHelper::CalCanQualityUpCount(A(), *config::EquipTable::Instance().Get(1), need), 0);
}

// Costs come from a float factor, so they can exceed integer ranges. They must be compared before
// any narrowing, because a wrapped cost could look affordable.
TEST_F(EquipTest, AnInfiniteOrHugeCostIsComparedAtItsOwnSize) {
  config::ParameterTable::EquipStarUpNeedGoldMul = std::numeric_limits<float>::infinity();
  // Even the largest possible stock must not cover an infinite cost.
  money_[2] = std::numeric_limits<std::int64_t>::max();
  money_[23] = std::numeric_limits<std::int64_t>::max();
  EXPECT_FALSE(EquipHelper::CheckCosumeItems(1));
  config::ParameterTable::EquipStarUpNeedGoldMul = 1e6f;
  // Cut to 32 bits, 5e9 would become 705,032,704 and pass with this gold. The 3000 case costs
  // exactly 3e9, so an equal amount is enough.
  money_[2] = 3'000'000'000;
  EXPECT_FALSE(EquipHelper::CheckCosumeItems(5000));  // 5e9 needed, beyond 32 bits
  EXPECT_TRUE(EquipHelper::CheckCosumeItems(3000));
}

TEST_F(EquipTest, AwakeningFoodIsUnawakenedPiecesThenAwakeningItems) {
  // Item 50, of SubType 8001, is awakening food worth 10 a unit. Item 51 has a larger Value1 but
  // another SubType, so it must add nothing.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,SubType,Value1\nint32,int32,int32\na,b,c\n,,\n50,8001,10\n51,1,99\n");
  Heroes(HT::Hero("h", 101, 5));
  // Only food may be eaten: awoken has the same id but already has a level, and the other pieces
  // are worn by h. Piece 2 has an AwakeExp of 30.
  Pieces(Piece("top", 1, "h", R"("AwakeExp": 0)") + "," + Piece("food", 2, "") + "," +
         Piece("awoken", 2, "", R"("Step": 0, "Level": 1)") + "," + Piece("maxed", 1, "h", R"("Step": 3)") + "," +
         Piece("keyed", 1, "h", R"("Step": 1, "Level": 0)"));
  money_[2] = 1000;
  EXPECT_TRUE(EquipHelper::CheckHasEnoughAwakeExp(A(), 30, 1, 7, 15, "top"));
  EXPECT_FALSE(EquipHelper::CheckHasEnoughAwakeExp(A(), 31, 1, 7, 15, "top"));
  // Two units of item 50 add 20 to the 30 of the piece, which makes 50.
  bed_.SetItems({{"i1", 50, 2, false}, {"i2", 51, 5, false}});
  EXPECT_TRUE(EquipHelper::CheckHasEnoughAwakeExp(A(), 50, 1, 7, 15, "top"));
  EXPECT_FALSE(EquipHelper::CheckHasEnoughAwakeExp(A(), 51, 1, 7, 15, "top"));
  // 60 needed, 50 there; with a third item unit it passes.
  EXPECT_FALSE(EquipHelper::CheckCurEquipCanAwakeUpgrade(A(), EquipHelper::GetInfo(A(), "top")));
  bed_.SetItems({{"i1", 50, 3, false}, {"i2", 51, 5, false}});
  EXPECT_TRUE(EquipHelper::CheckCurEquipCanAwakeUpgrade(A(), EquipHelper::GetInfo(A(), "top")));
  // 60 exp at a gold factor of 1 costs 60 gold, so this is one short while the food is enough.
  money_[2] = 59;
  EXPECT_FALSE(EquipHelper::CheckCurEquipCanAwakeUpgrade(A(), EquipHelper::GetInfo(A(), "top")));
  EXPECT_FALSE(EquipHelper::CheckCurEquipCanAwakeUpgrade(A(), EquipHelper::GetInfo(A(), "maxed")));
  // A break pays its items.
  money_[9] = 2;
  EXPECT_FALSE(EquipHelper::CheckCurEquipCanAwakeUpgrade(A(), EquipHelper::GetInfo(A(), "keyed")));
  // The key point row asks for three of item 9. The check passes with gold still at 59, so a break
  // is paid in items and not in gold.
  money_[9] = 3;
  EXPECT_TRUE(EquipHelper::CheckCurEquipCanAwakeUpgrade(A(), EquipHelper::GetInfo(A(), "keyed")));
  // Star 3 never awakens.
  EXPECT_FALSE(EquipHelper::CheckCurEquipCanAwake(A(), EquipHelper::GetInfo(A(), "food")));
}

// The last argument picks the search: false stops at the first bag piece stronger than the worn
// one, true goes through all of them for the strongest.
TEST_F(EquipTest, StrongerBagPieceFirstOrStrongestAndNoMarksInTheAltar) {
  // The second hero sits in an altar cell, so it must get no mark although it wears nothing and
  // the bag has pieces.
  Heroes(HT::Hero("h", 101, 5) + "," + HT::Hero("alt", 101, 5, 0, 0, "\"AltarCellID\": 2"));
  // Worn: 1500 (piece 4). Bag: 1200 (5), 2000 (3), 1000 with a fire word (1) = 1100.
  Pieces(Piece("worn", 4, "h") + "," + Piece("b1", 5, "") + "," + Piece("b2", 3, "") + "," +
         Piece("b3", 1, "", R"("WordList": [{"Word": 1, "Index": 1}])"));
  const pbproto::EquipInfo* found = nullptr;
  EXPECT_TRUE(EquipHelper::CheckHasHighEquip(A(), "h", 1, found, false));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->EquipUid, "b2");
  // Below 1500 the walk goes on: the first piece above it.
  Pieces(Piece("worn", 2, "h") + "," + Piece("b1", 5, "") + "," + Piece("b2", 3, ""));
  EXPECT_TRUE(EquipHelper::CheckHasHighEquip(A(), "h", 1, found, false));
  EXPECT_EQ(found->EquipUid, "b1");
  EXPECT_TRUE(EquipHelper::CheckHasHighEquip(A(), "h", 1, found, true));
  EXPECT_EQ(found->EquipUid, "b2");
  // The bag holds no piece of type 2, so there is nothing to suggest even for an empty slot.
  EXPECT_FALSE(EquipHelper::CheckHasHighEquip(A(), "h", 2, found, true));
  // Without a type the check covers the hero as a whole; the altar hero and an unknown uid both
  // give false.
  EXPECT_TRUE(EquipHelper::CheckHasHighEquip(A(), "h"));
  EXPECT_FALSE(EquipHelper::CheckHasHighEquip(A(), "alt"));
  EXPECT_FALSE(EquipHelper::CheckHasHighEquip(A(), "nobody"));
  EXPECT_FALSE(EquipHelper::CheckBagRedPoint(A()));
}

// The forge's warning: a chosen piece outdoes the piece of that type a seated hero wears (power
// with the words for the wearer's race); unseated heroes, missing pieces and weaker ones do not count.
TEST_F(EquipTest, AChosenPieceStrongerThanASeatedHerosOwnOfTheTypeIsFound) {
  // The 1 after the level seats hero s; hero off is left without a seat.
  Heroes(HT::Hero("s", 101, 5, 1) + "," + HT::Hero("off", 102, 5));
  // Seated Ann wears 1500 (piece 4); the unseated hero wears 5 (piece 2). Spares: 1200 (5),
  // 2000 (3), the type-2 piece of 800 (6), and 1000 with a fire word (1): 1100 for Ann's race.
  Pieces(Piece("worn", 4, "s") + "," + Piece("weak", 2, "off") + "," + Piece("b5", 5, "") + "," + Piece("b3", 3, "") + "," +
         Piece("c6", 6, "") + "," + Piece("b1", 1, "", R"("WordList": [{"Word": 1, "Index": 1}])"));
  struct Case {
    std::vector<std::string> chosen;
    std::int32_t type;
    bool want;
  };
  // The first case tells seated and unseated apart: 1200 beats the 5 worn by the unseated hero but
  // not the 1500 worn by the seated one, so true would mean that the wrong hero was counted.
  const Case cases[] = {
      {{"b5"}, 1, false},          // weaker than the seated hero's, stronger than the unseated one's
      {{"b1"}, 1, false},          // 1100 with its word
      {{"nope", "b5"}, 1, false},  // a missing piece counts as none
      {{"b5", "b3"}, 1, true},     // any chosen piece may be the stronger one
      {{"c6"}, 2, true},           // the seated hero wears no piece of type 2
      {{}, 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EquipHelper::CheckHaveSeatHeroEquip(A(), c.chosen, c.type), c.want) << c.chosen.size() << " type " << c.type;
  }
}

// The enchantment mark feeds the hero's forge mark. With no money or food here, it is the only
// thing that can set it.
TEST_F(EquipTest, HeroForgeMarkAndTheEnchantmentMark) {
  Heroes(HT::Hero("h", 101, 5) + "," + HT::Hero("alt", 101, 5, 0, 0, "\"AltarCellID\": 1"));
  // Piece 6: quality 7 star 1 takes words; nothing to forge with.
  Pieces(Piece("c", 6, "h") + "," + Piece("d", 6, "alt") + "," + Piece("bag", 6, ""));
  EXPECT_TRUE(EquipHelper::CheckEnchantmentRedNum(A(), EquipHelper::GetInfo(A(), "c")));
  // The same piece without a wearer gets no mark.
  EXPECT_FALSE(EquipHelper::CheckEnchantmentRedNum(A(), EquipHelper::GetInfo(A(), "bag")));
  EXPECT_TRUE(EquipHelper::CheckCanUpHeroEquips(A(), "h"));
  EXPECT_FALSE(EquipHelper::CheckCanUpHeroEquips(A(), "alt"));
  EXPECT_FALSE(EquipHelper::CheckCanUpHeroEquips(A(), "nobody"));
  // A stored 1 turns the mark off, and the hero's mark goes with it.
  player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 1, core::DataValidityType::Permanent);
  EXPECT_FALSE(EquipHelper::CheckEnchantmentRedNum(A(), EquipHelper::GetInfo(A(), "c")));
  EXPECT_FALSE(EquipHelper::CheckCanUpHeroEquips(A(), "h"));
  // The value is stored permanently, so it is set back to 0 to keep it from hiding the mark in
  // later tests.
  player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 0, core::DataValidityType::Permanent);
}

}  // namespace
}  // namespace gear
