// The bytes that the feature requests and pushes of the item, mail, payment,
// quest, social, student, travel, wall and adventure files put on the wire:
// what a builder that sets only its operation's parameters sends, which
// optional fields stay off the wire, and what absent fields read as.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/herolist.pb.h"
#include "net/messages/housekeeper.pb.h"
#include "net/messages/infoflow.pb.h"
#include "net/messages/invite.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/jewelry.pb.h"
#include "net/messages/levelfund.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/master.pb.h"
#include "net/messages/millionaire.pb.h"
#include "net/messages/mining.pb.h"
#include "net/messages/monthcard.pb.h"
#include "net/messages/msgboard.pb.h"
#include "net/messages/pay.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/plan.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/quest.pb.h"
#include "net/messages/rank.pb.h"
#include "net/messages/relation.pb.h"
#include "net/messages/relic.pb.h"
#include "net/messages/saveaqiu.pb.h"
#include "net/messages/saveaqiucast.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/signin.pb.h"
#include "net/messages/slgwarning.pb.h"
#include "net/messages/student.pb.h"
#include "net/messages/teamadvcast.pb.h"
#include "net/messages/temple.pb.h"
#include "net/messages/testing/WireHex.h"
#include "net/messages/travel.pb.h"
#include "net/messages/wall.pb.h"
#include "net/messages/zonequest.pb.h"

namespace {

// One row of the table below. The hex text is the complete expected encoding and serves twice: the
// encoder's output is compared with it, and the decoder is fed from it.
struct FeatureWireCase {
  const char* what;
  // Returns the base class so that rows of unrelated message classes fit in one array; the
  // concrete class is known only inside the stored function.
  std::function<std::unique_ptr<pbproto::Message>()> build;
  const char* hex;
};

// T is named by the row and F is deduced, so a fill lambda can take auto& and still receive the
// concrete class with its own members and setters. The lambda is copied into the returned function
// and runs on a new T at each build call, so no state passes from one row to another.
template <class T, class F>
std::function<std::unique_ptr<pbproto::Message>()> FeatureBuild(F fill) {
  return [fill] {
    auto m = std::make_unique<T>();
    fill(*m);
    // The conversion to the base pointer is spelled out so that the lambda's deduced return type
    // is already the one the function type promises.
    return std::unique_ptr<pbproto::Message>(std::move(m));
  };
}

// Builds the message exactly as its constructor leaves it. Such a row shows which fields are
// written when nobody assigns them, and with what start values: the sign-in row expects 08 01 10
// 01, so both of its fields start at 1.
template <class T>
std::function<std::unique_ptr<pbproto::Message>()> FeatureNew() {
  return [] { return std::unique_ptr<pbproto::Message>(std::make_unique<T>()); };
}

// Pins the exact bytes, so an extra optional field, a missing required one or a changed tag fails
// the row. Three groups matter: required fields appear even at zero or empty, optional ones appear
// once their setter has run, whatever the value, and repeated ones appear once per element, so an
// empty list leaves no trace.
TEST(FeatureWireTest, RequestsCarryOnlyTheirOperationsFields) {
  using namespace pbproto;
  // To read the hex: a key is the field number times 8 plus the wire type, 0 for a varint, 2 for
  // length-prefixed data and 5 for four fixed bytes. So 08 is field 1 as a varint, 1A is field 3
  // with a length (3 * 8 + 2 = 26), and 0D is field 1 as a float.
  const FeatureWireCase cases[] = {
      {"new housekeeper request runs the missions", FeatureNew<HousekeeperRequest>(), "08 01"},
      {"housekeeper mission without options",
       FeatureBuild<HousekeeperInput>([](auto& m) { m.missionType = HousekeeperMissionType::HousekeeperMissionShop; }), "08 03"},
      {"shop input, first option: no item ids", FeatureBuild<HousekeeperInputShop>([](auto& m) {
         // As a float, 0.5 has the bits 3F000000; the wire is little-endian, hence 00 00 00 3F
         // after the key 0D.
         m.discount = 0.5f;
         m.needRefresh = true;
       }),
       "0D 00 00 00 3F 18 01"},
      {"shop input, custom option: discount 0 still written", FeatureBuild<HousekeeperInputShop>([](auto& m) {
         // Only the list is assigned. The ids 11 and 12 go out as 10 0B 10 0C, each with its own
         // key, while the untouched discount and needRefresh still appear as zeros around them.
         m.shopItemIds = {11, 12};
       }),
       "0D 00 00 00 00 10 0B 10 0C 18 00"},
      {"invitation request writes its dummy", FeatureNew<WxInviteRequest>(), "08 00"},
      {"new item use request", FeatureNew<ItemUseRequest>(), "08 00"},
      {"item show with Param1 0 set", FeatureBuild<ItemShowInfo>([](auto& m) {
         m.ItemID = 5;
         m.Num = 2;
         // Calling the setter is what marks the field present, so 18 00 is written although 0 is
         // also what an absent number reads as.
         m.SetParam1(0);
       }),
       "08 05 10 02 18 00"},
      {"new level fund request", FeatureNew<LevelFundRequest>(), "08 01 10 00 18 00"},
      {"take all mails", FeatureBuild<MailRequest>([](auto& m) { m.reqType = MailRequestType::MailReqTakeAll; }), "08 05"},
      {"delete all world-map mails", FeatureBuild<SlgMailRequest>([](auto& m) { m.reqType = MailRequestType::MailReqDeleteAll; }),
       "08 06"},
      {"read one mail: tags 1 and 3", FeatureBuild<MailRequest>([](auto& m) {
         m.reqType = MailRequestType::MailReqRead;
         // The string is field 3: key 1A, length 2, then 6D 31 for "m1". Field 2 is never set and
         // leaves a gap in the tags.
         m.Setparam2("m1");
       }),
       "08 02 1A 02 6D 31"},
      {"report request without a record uid", FeatureNew<SlgMailCombatRequest>(), ""},
      {"plain roll", FeatureNew<MillionaireRequest>(), "08 01"},
      {"ignore roll without points",
       FeatureBuild<MillionaireRequest>([](auto& m) { m.channel = MillionaireRequestType::MillionaireRequestIgnore; }), "08 02"},
      {"select roll", FeatureBuild<MillionaireRequest>([](auto& m) {
         m.channel = MillionaireRequestType::MillionaireRequestSelect;
         // Adds 10 04. The plain and ignore rows above never call this setter, so their messages
         // end after the first field.
         m.SetselectPoint(4);
       }),
       "08 03 10 04"},
      {"mining state request", FeatureNew<MiningRequest>(), "08 01"},
      {"mining collect: PlanID 0 written", FeatureBuild<MiningRequest>([](auto& m) {
         m.reqType = MiningReqType::MiningReqDraw;
         m.SetId(1);
         m.SetSlot(2);
         m.SetIndex(3);
         // Plan 0 must still reach the wire as 28 00, so the setter is called even for zero. The
         // renew row below skips the call and field 5 disappears.
         m.SetPlanID(0);
       }),
       "08 04 10 01 18 02 20 03 28 00"},
      {"mining renew: no PlanID", FeatureBuild<MiningRequest>([](auto& m) {
         m.reqType = MiningReqType::MiningReqRenew;
         m.SetId(1);
         m.SetSlot(2);
         m.SetIndex(3);
         // Param is field 6, key 30, and follows Index directly because field 5 was not set.
         m.SetParam(5);
       }),
       "08 07 10 01 18 02 20 03 30 05"},
      {"month card claim of one card", FeatureBuild<MonthCardRequest>([](auto& m) { m.ID = {7}; }), "08 07"},
      {"month card claim of none", FeatureNew<MonthCardRequest>(), ""},
      {"board like: tags 1 and 4", FeatureBuild<MsgBoardRequest>([](auto& m) {
         m.reqType = MsgBoardRequestType::MsgBoardLike;
         // Key 22 is field 4 with a length (4 * 8 + 2 = 34), so fields 2 and 3 are skipped.
         m.SetTargetPlayerUid("p");
       }),
       "08 04 22 01 70"},
      {"board setting false is written", FeatureBuild<MsgBoardRequest>([](auto& m) {
         m.reqType = MsgBoardRequestType::MsgBoardSaveSetting;
         // A false that was set differs from one never set: here it costs the two bytes 28 00, in
         // the like row above it costs none.
         m.SetboolParam(false);
       }),
       "08 05 28 00"},
      {"purchase with an empty notifyExt", FeatureBuild<PayStartRequest>([](auto& m) {
         // The third field is not assigned here, yet the expected bytes end in 1A 00, an empty
         // string of length 0.
         m.goodsID = "g";
         m.payType = PayType::PayDefault;
       }),
       "0A 01 67 10 01 1A 00"},
      {"pop gift open, param1 0", FeatureBuild<PopGiftOpenRequest>([](auto& m) { m.giftType = PopGiftType::PopGiftHeroRare; }),
       "08 07 10 00"},
      {"pop gift open, param1 2^40", FeatureBuild<PopGiftOpenRequest>([](auto& m) {
         m.giftType = PopGiftType::PopGiftHeroRare;
         // The shift needs the 64-bit operand, since shifting a 32-bit int by 40 is undefined. A
         // varint carries 7 bits per byte, low bits first: 40 = 5 * 7 + 5, so five bytes 80 come
         // before the last one, 2^5 = 20 hex.
         m.param1 = std::int64_t{1} << 40;
       }),
       "08 07 10 80 80 80 80 80 20"},
      {"take a hero's pet off", FeatureBuild<PetEquipRequest>([](auto& m) { m.HeroID = "h"; }), "0A 01 68 12 00"},
      {"new pet training trains at the base cost", FeatureNew<PetTrainRequest>(), "0A 00 10 00 18 01"},
      {"plan without wall skills", FeatureBuild<PlanSaveRequest>([](auto& m) {
         m.PlanID = 6;
         // One hero gives one entry, 12 01 61; the wall skill list stays empty and so adds no
         // bytes.
         m.HeroUidList = {"a"};
       }),
       "08 06 12 01 61"},
      {"quest claim: ids in the list, never questID", FeatureBuild<QuestRequest>([](auto& m) {
         m.reqType = QuestRequestType::QuestRequestAward;
         // The ids use key 18, field 3, one key per id. No key 10 appears, so field 2 stays off
         // the wire.
         m.questIDList = {5, 6};
       }),
       "08 01 18 05 18 06"},
      {"quest claim without ids", FeatureBuild<QuestRequest>([](auto& m) { m.reqType = QuestRequestType::QuestRequestAward; }),
       "08 01"},
      {"accept every friend request",
       FeatureBuild<RelationRequest>([](auto& m) { m.reqType = RelationRequestType::RelationRequestAcceptOneKey; }), "08 05"},
      {"friendship points to every friend",
       FeatureBuild<RelationRequest>([](auto& m) { m.reqType = RelationRequestType::RelationRequestPointOneKey; }), "08 0C"},
      {"suggested players", FeatureBuild<RelationSearchRequest>([](auto& m) { m.searchType = SearchType::SearchNormal; }),
       "08 01 18 00"},
      {"relic star-up with its empty param1", FeatureBuild<RelicRequest>([](auto& m) {
         m.relicID = 7;
         // An empty string that was set is still present and gives 1A 00. The request type is not
         // assigned, and its start value supplies the leading 08 01.
         m.Setparam1("");
       }),
       "08 01 10 07 1A 00"},
      {"relic level-up with its item list", FeatureBuild<RelicRequest>([](auto& m) {
         m.reqType = RelicRequestType::RelicReqLevelUp;
         m.relicID = 7;
         // The text has 13 characters, hence the length byte 0D before them.
         m.Setparam1("1001;5|1002;3");
       }),
       "08 02 10 07 1A 0D 31 30 30 31 3B 35 7C 31 30 30 32 3B 33"},
      {"shop purchase: no isFree", FeatureBuild<ShopRequest>([](auto& m) {
         m.reqType = ShopRequestType::ShopRequestBuy;
         m.shopId = 2;
         m.index = 3;
         // The last assignment of this row; isFree is left unset, so the bytes stop at field 4.
         m.buyNum = 1;
       }),
       "08 01 10 02 18 03 20 01"},
      {"free shop refresh", FeatureBuild<ShopRequest>([](auto& m) {
         m.reqType = ShopRequestType::ShopRequestRefresh;
         m.shopId = 2;
         // The index and the count were not assigned but are written as 18 00 20 00, ahead of the
         // flag in field 5.
         m.SetisFree(true);
       }),
       "08 02 10 02 18 00 20 00 28 01"},
      {"new sign-in request", FeatureNew<SignInRequest>(), "08 01 10 01"},
      {"warnings back from the ignore page", FeatureBuild<SlgWarningIgnoreRequest>([](auto& m) {
         // Each string is an entry of its own, 12 01 61 and 12 01 62, and the unassigned first
         // field comes before them as 08 00.
         m.IdList = {"a", "b"};
       }),
       "08 00 12 01 61 12 01 62"},
      {"refuse every marriage ask", FeatureBuild<StudentMarryRefuseRequest>([](auto& m) {
         // The empty Uid is set on purpose so that 0A 00 is sent along with the flag. The single
         // refusal below names its target and leaves the flag false, which is written as 10 00.
         m.SetUid("");
         m.IsOneKey = true;
       }),
       "0A 00 10 01"},
      {"refuse one marriage ask", FeatureBuild<StudentMarryRefuseRequest>([](auto& m) { m.SetUid("u"); }), "0A 01 75 10 00"},
      {"clan marriage ask: empty Pid present", FeatureBuild<StudentMarrySetRequest>([](auto& m) {
         m.Uid = "s";
         m.AskType = StudentMarryAskType::StudentMarryAskClan;
         // Presence again without content: this call alone produces the closing 1A 00.
         m.SetPid("");
       }),
       "0A 01 73 10 01 1A 00"},
      {"marriage ask with a least score", FeatureBuild<StudentMarrySetRequest>([](auto& m) {
         m.Uid = "s";
         m.AskType = StudentMarryAskType::StudentMarryAskRegion;
         m.SetPid("");
         // 100 is 64 hex, under key 20 for field 4. The clan row above does not call this setter
         // and has no field 4.
         m.SetMinScore(100);
       }),
       "0A 01 73 10 02 1A 00 20 64"},
      {"new learning request", FeatureNew<StudentLearningRequest>(), "08 00 10 00 1A 00"},
      {"travel walk", FeatureNew<TravelRequest>(), "08 01"},
      {"travel choice, unpacked", FeatureBuild<TravelRequest>([](auto& m) {
         m.reqType = TravelRequestType::TravelReqChoice;
         // The second element is 0 and still gets its pair 10 00; dropping zeros inside a list
         // would change its length and shift later elements.
         m.intParam = {1, 0};
       }),
       "08 02 10 01 10 00"},
      {"new temple sweep: race 0", FeatureNew<TempleSweepRequest>(), "08 00"},
      {"player value of 2^64 - 1", FeatureBuild<PlayerValueSetRequest>([](auto& m) {
         m.type = PlayerValueType::PlayerValueGuide;
         m.subType = 2;
         // The widest varint: 64 bits are nine groups of 7 and one bit left over, so nine bytes FF
         // and a final 01.
         m.value = std::numeric_limits<std::uint64_t>::max();
       }),
       "08 01 10 02 18 FF FF FF FF FF FF FF FF FF 01"},
      {"empty wall skill slot 2", FeatureBuild<WallRequest>([](auto& m) {
         m.reqType = WallRequestType::WallReqSelectSkill;
         // Only the slot is sent. The next row also sets the second parameter, which adds 20 07,
         // so its absence is what tells the two requests apart.
         m.Setparam1(2);
       }),
       "08 04 18 02"},
      {"wall skin 7 into slot 2", FeatureBuild<WallRequest>([](auto& m) {
         m.reqType = WallRequestType::WallReqSelectSkill;
         m.Setparam1(2);
         m.Setparam2(7);
       }),
       "08 04 18 02 20 07"},
      {"wear wall skin 7", FeatureBuild<WallRequest>([](auto& m) {
         m.reqType = WallRequestType::WallReqSetWallSkin;
         // The skin goes into field 2 here, key 10, whereas the slot request above carries its
         // skin in field 4.
         m.SetwallID(7);
       }),
       "08 05 10 07"},
      {"zone quest award of one quest", FeatureBuild<SlgStageQuestAwardReceiveRequest>([](auto& m) { m.QuestId = {9}; }),
       "08 09"},
      {"team adventure attack without a mark", FeatureBuild<TeamAdvAttackCast>([](auto& m) { m.TplID = 1; }),
       "08 01 12 00 18 00"},
      {"node-path push wrapping only a node push", FeatureBuild<SaveAQiuNotifySendWith>([](auto& m) {
         m.PktType = 5;
         // Creating the nested message is enough to send it: key 1A, length 0E for 14 bytes, then
         // seven of its fields as zero pairs. Key 30, its field 6, does not appear.
         m.NodeNotify.emplace();
       }),
       "08 05 1A 0E 08 00 10 00 18 00 20 00 28 00 38 00 40 00"},
      {"the same with its template id", FeatureBuild<SaveAQiuNotifySendWith>([](auto& m) {
         m.PktType = 5;
         // Adds 10 03 between the type and the nested message, because fields are written in tag
         // order; the nested bytes stay the same as in the row above.
         m.SetTplID(3);
         m.NodeNotify.emplace();
       }),
       "08 05 10 03 1A 0E 08 00 10 00 18 00 20 00 28 00 38 00 40 00"},
  };
  for (const FeatureWireCase& c : cases) {
    const auto message = c.build();
    // A mismatch is recorded but the row goes on, so one run can report an encoder and a decoder
    // failure together.
    EXPECT_EQ(pbproto::testing::ToHex(pbproto::Encode(*message)), c.hex) << c.what;
    // What was written reads back as the same message.
    const auto again = message->GetDescriptor().create();
    // Decodes the expected text, not the bytes just encoded, so an error made alike by encoder and
    // decoder cannot cancel itself out. A failure here leaves the test at once, and the remaining
    // rows do not run.
    ASSERT_TRUE(pbproto::Decode(pbproto::testing::FromHex(c.hex), *again)) << c.what;
    EXPECT_TRUE(pbproto::Equals(*message, *again)) << c.what;
  }
}

// Each block decodes a short message that lacks some fields, then checks the values read for them.
// Decoding has to succeed even where required fields are missing. Several blocks also encode again
// or ask for presence, which shows that reading a default does not turn the field into a set one.
TEST(FeatureWireTest, AbsentFieldsReadTheirDefaultsAndStayOffTheWire) {
  using namespace pbproto;
  {
    HousekeeperOutput out;  // missionType alone
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 0B"), out));
    EXPECT_FALSE(out.isSuccess());
    EXPECT_EQ(out.FailReason(), "");
    EXPECT_TRUE(out.intParams.empty());
    // Encoding after the getters ran gives the same two bytes, so neither a getter nor the empty
    // list added a field.
    EXPECT_EQ(pbproto::testing::ToHex(Encode(out)), "08 0B");
  }
  {
    // Key 18 is field 3, so the flag arrives while the optional one before it stays unset and
    // reads false.
    HeroNotify push;  // isInit only: not a property-only change
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("18 01"), push));
    EXPECT_FALSE(push.IsPropertyChange());
    EXPECT_TRUE(push.isInit);
  }
  {
    // 12 00 is a field that is present with length 0, unlike the absent fields of the other
    // blocks, though both read as an empty string.
    HeroBondNotify bond;  // an empty bond partner: no bond any more
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("0A 01 68 12 00"), bond));
    EXPECT_EQ(bond.HeroUID, "h");
    EXPECT_EQ(bond.BondHeroUID, "");
  }
  {
    ItemReqInfo req;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("0A 01 75 10 02"), req));
    EXPECT_EQ(req.Param1(), 0);
    // Param1 was read as 0 just above and still does not appear. Only its setter could make it
    // present.
    EXPECT_EQ(pbproto::testing::ToHex(Encode(req)), "0A 01 75 10 02");
  }
  {
    JewelryInfo jewel;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("0A 01 6A 10 05"), jewel));
    EXPECT_TRUE(jewel.SkillIdList.empty());
    EXPECT_TRUE(jewel.RemakingSkillIdList.empty());
    // 28 01 30 00 are fields 5 and 6. None of the bytes belongs to the three level lists, so they
    // have to come out empty, not fail the decoding.
    LevelFundInfo fund;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 01 28 01 30 00"), fund));
    EXPECT_TRUE(fund.DrawLevel1.empty() && fund.DrawLevel2.empty() && fund.DrawLevel3.empty());
    EXPECT_TRUE(fund.Level2Unlock);
  }
  {
    JewelryNotify push;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("18 00"), push));
    EXPECT_FALSE(push.isSpecialRemake());
  }
  {
    // The bytes go from field 1 straight to fields 8, 9 and 10 (keys 42, 4A and 50), and the final
    // 50 03 is the region.
    SlgMailCombatRecordInfo side;  // none of the six counts
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("0A 01 70 42 01 6E 4A 00 50 03"), side));
    const std::int32_t counts[] = {side.Soldier(), side.Beat(), side.Dead(), side.SeriousInjury(), side.Injury(), side.Left()};
    for (std::int32_t count : counts) EXPECT_EQ(count, 0);
    EXPECT_EQ(side.RegionID, 3);
    EXPECT_EQ(static_cast<int>(SlgMailCombatLogRoundInfo().CombatType), 0);
  }
  {
    MessageInfo notice;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 04 10 01 18 00 20 01"), notice));
    EXPECT_EQ(notice.MessageType, MessageType::MessageBuildingEnd);
    EXPECT_EQ(notice.State, MessageStateType::MessageStateRead);
    EXPECT_TRUE(notice.ParamList.empty());
  }
  {
    // Only fields 1 and 2 arrive. Encoding again adds the missing required ones, so the output is
    // longer than the input. The last key needs two bytes: field 16 gives 16 * 8 + 2 = 130, which
    // as a varint is 82 01, followed by length 00.
    MiningPlayerInfo occupant;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 01 12 01 70"), occupant));
    EXPECT_EQ(occupant.ProtectTime(), 0u);
    EXPECT_EQ(occupant.ExtraAddRate(), 0);
    EXPECT_EQ(occupant.TotalNum(), 0);
    EXPECT_EQ(occupant.ItemId(), 0);
    EXPECT_EQ(occupant.RenewTimes(), 0);
    EXPECT_FALSE(occupant.battlePlan);
    // The required strings travel back empty; nothing optional is written.
    EXPECT_EQ(pbproto::testing::ToHex(Encode(occupant)), "08 01 12 01 70 1A 00 20 00 2A 00 32 00 7A 00 82 01 00");
    // The optional numbers of the season push are not sent and read 0.
    MiningNotify season;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 02"), season));
    EXPECT_EQ(season.Turn(), 0);
    EXPECT_EQ(season.RankAwardSeason(), 0);
  }
  {
    RankTopInfo top;  // a ranking without entries: the top row is absent, not empty
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 05"), top));
    EXPECT_FALSE(top.Top);
  }
  {
    // A default other than zero comes from the field's description, not from cleared memory. The
    // value reads as set to None, yet the presence check stays false, so it would not be written.
    ActivityBossNotify boss;  // the declared default 1, not 0
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 0A"), boss));
    EXPECT_EQ(boss.BossStatus(), BossStatusType::BossStatusNone);
    EXPECT_FALSE(boss.ShouldSerializeBossStatus());
  }
  {
    TeamAdvAttackCast attack;
    ASSERT_TRUE(Decode(pbproto::testing::FromHex("08 01"), attack));
    EXPECT_EQ(attack.MarkId(), "");
    // The getter cannot tell an absent mark from one set to an empty string; this check can.
    EXPECT_FALSE(attack.ShouldSerializeMarkId());
  }
  {
    // Start values of the records that begin at their enumeration's first value.
    EXPECT_EQ(ZoneQuestInfo().State, ZoneQuestState::QuestUnFinished);
    EXPECT_EQ(MasterInfo().Type, MasterType::MasterHeroLevel);
    EXPECT_EQ(MillionaireRollNotify().reqType, MillionaireRequestType::MillionaireRequestNormal);
    // Compared as a number, so the check holds on the wire value 0 whatever the enumeration calls
    // it.
    EXPECT_EQ(static_cast<int>(TempleRace().Race), 0);
    EXPECT_EQ(static_cast<int>(SaveAQiuEliteMonsterCast().Action), 0);
  }
}

}  // namespace
