// The world-map messages: their requests on the wire, the unit views that the
// world systems read (detail panels, area units, marches, own camps), the
// equality that drops unchanged area units, and the computed values of
// positions, build times, challenges and defence.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/DataExtensions.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/SlgUnitRules.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmark.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgscout.pb.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgunion.pb.h"
#include "net/messages/slgwarning.pb.h"
#include "net/messages/slgworld.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

// A world with the player "me" in clan "c1", a few rows and tips, a fixed clock.
class SlgViewsRules final : public pbproto::SlgUnitRules {
 public:
  // The lookup order of a unit row is name, icon, model, power: row 9 answers "Wolf", "icon_wolf",
  // "wolf" and 4200. Ids and tip keys left out here matter as well, because several tests expect
  // the answer for a missing row, such as monster 8, skin 5 or the tip "SlgCampDetailPanelTitle".
  // Adding one of them changes those results.
  SlgViewsRules() {
    params.SlgCampUnitSize = {3, 2};
    params.SlgStrongholdUnitSize = {2};  // one element: y reads 1
    params.SlgMonsterOneTeamChallengeTimes = 5;
    params.SlgWorldCenter = {100.0f, 50.0f};
    resources[7] = std::make_shared<pbproto::SlgUnitRow>(pbproto::SlgUnitRow{"Gold", "icon_gold", "gold_mine", 0});
    monsters[9] = std::make_shared<pbproto::SlgUnitRow>(pbproto::SlgUnitRow{"Wolf", "icon_wolf", "wolf", 4200});
    skins[1] = std::make_shared<pbproto::SlgSkinRow>(pbproto::SlgSkinRow{"camp_skin_1"});
    skins[7] = std::make_shared<pbproto::SlgSkinRow>(pbproto::SlgSkinRow{"camp_skin_7"});
    tips["SlgStrongholdDetailPanelTitle"] = "Stronghold of {0}";
    tips["SlgEmptyDetailPanelTitle"] = "Empty {0}";
    // {0} takes the shortened clan name and {1} the player name, so "Knights" and "Ann" give
    // "[Kn]Ann".
    tips["CampUnitLabel"] = "[{0}]{1}";
  }

  const pbproto::SlgUnitParameters& Parameters() const override { return params; }
  std::string GetSelfPlayerUid() const override { return "me"; }
  std::string GetOwnGroupUid() const override { return "c1"; }
  std::int32_t PreviewCampSkinId() const override { return preview; }
  // A tag without an entry answers -1, which the attack cost treats like 0 rallies left: both end
  // in the exhausted cost type.
  std::int32_t GetAssembleMonsterDailyChallengeRemindTimesByTag(std::int32_t tag) const override {
    auto it = rallyLeft.find(tag);
    return it == rallyLeft.end() ? -1 : it->second;
  }
  std::string GetCastleFullName(std::int32_t castleId) const override { return "Castle " + std::to_string(castleId); }
  std::shared_ptr<const pbproto::SlgUnitRow> FindResourceUnit(std::int32_t id) const override { return Find(resources, id); }
  std::shared_ptr<const pbproto::SlgUnitRow> FindMonsterUnit(std::int32_t id) const override { return Find(monsters, id); }
  std::shared_ptr<const pbproto::SlgSkinRow> FindSkin(std::int32_t id) const override { return Find(skins, id); }
  // An absent key must come back as nullopt and not as an empty string, since the base class then
  // shows the key itself as the text.
  std::optional<std::string> FindTip(std::string_view key) const override {
    auto it = tips.find(std::string(key));
    if (it == tips.end()) return std::nullopt;
    return it->second;
  }
  std::int64_t UnixTimeSeconds() const override { return now; }

  // Row is deduced from the map, and the result shares ownership of the stored row while making it
  // read-only for the caller. An unknown id gives null. The map is read on each call, so a row
  // that a test adds later is found by the next lookup.
  template <class Row>
  static std::shared_ptr<const Row> Find(const std::map<std::int32_t, std::shared_ptr<Row>>& rows, std::int32_t id) {
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : it->second;
  }

  // The members are public so that a test can change the world between two reads of the same unit,
  // for example the clock, the previewed skin or the rallies left.
  pbproto::SlgUnitParameters params;
  std::map<std::int32_t, std::shared_ptr<pbproto::SlgUnitRow>> resources, monsters;
  std::map<std::int32_t, std::shared_ptr<pbproto::SlgSkinRow>> skins;
  std::map<std::string, std::string> tips;
  std::map<std::int32_t, std::int32_t> rallyLeft;
  std::int32_t preview = 0;
  // Unix seconds. The defence test subtracts up to 900'000 from this value and stores the result
  // unsigned, so it must stay larger than that.
  std::int64_t now = 1'000'000;
};

// Installs the test world before each test body and removes it afterwards. The installed pointer
// refers to a member of the fixture, so it has to be cleared before the fixture is destroyed.
// SlgUnitRulesTest, which may run later in the same process, also counts on finding the neutral
// rules again.
class SlgUnitViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { pbproto::SetSlgUnitRules(&rules_); }
  void TearDown() override { pbproto::SetSlgUnitRules(nullptr); }
  SlgViewsRules rules_;
};

// Packs a tile index with the column in the high 16 bits and the row in the low 16: column 1, row
// 2 gives 0x00010002, or 65538. The mask is needed for negative rows, whose sign bits would
// otherwise overwrite the column. The shift is done unsigned so that a negative column keeps its
// bit pattern.
std::int32_t SlgTile(std::int32_t column, std::int32_t row) {
  const std::uint32_t packed = (static_cast<std::uint32_t>(column) << 16) | (static_cast<std::uint32_t>(row) & 0xFFFF);
  return static_cast<std::int32_t>(packed);
}

// Uses no fixture, since encoding and decoding need no installed rules. The expected bytes fix
// field numbers, field order and presence together, so a field that starts or stops being written
// at its default value shows up here.
TEST(SlgUnitWireTest, OrdersOnTheWire) {
  using namespace pbproto;
  // The empty area report still carries its four floats.
  EXPECT_EQ(pbproto::testing::ToHex(Encode(SlgReportAOIRequest())),
            "0D 00 00 00 00 15 00 00 00 00 1D 00 00 00 00 25 00 00 00 00");
  // A zero that is written, in contrast to the cost request below, which encodes to nothing until
  // a setter is called.
  EXPECT_EQ(pbproto::testing::ToHex(Encode(SlgWorldEnterRequest())), "08 00");
  SlgCastlePlanShowInfoRequest plan;
  plan.TileIndex = 5;
  EXPECT_EQ(pbproto::testing::ToHex(Encode(plan)), "18 05");

  SlgCoachBehaviorCostRequest cost;  // reads its declared default, writes nothing
  EXPECT_EQ(cost.Behavior(), CoachBehaviorCostType::CoachBehaviorCostAttackRhino);
  EXPECT_EQ(pbproto::testing::ToHex(Encode(cost)), "");
  // The setters make a field present, whatever its value. Tile 0 is therefore written as "10 00"
  // once it has been set, although the same request wrote nothing before.
  cost.SetBehavior(CoachBehaviorCostType::CoachBehaviorCostAttackCamp);
  cost.SetCombatTileIndex(0);
  EXPECT_EQ(pbproto::testing::ToHex(Encode(cost)), "08 0C 10 00");
  cost.SetBehavior(static_cast<CoachBehaviorCostType>(0));  // no behaviour: the tile alone counts
  cost.SetCombatTileIndex(SlgTile(1, 2));
  // The tile is 65538, which a varint splits into groups of seven bits, lowest first: 2, 0 and 4.
  // The first two carry the continuation bit, giving 82 80 04.
  EXPECT_EQ(pbproto::testing::ToHex(Encode(cost)), "08 00 10 82 80 04");
  SlgCoachBehaviorCostNotify costPush;
  // The push carries field 1 alone, so Stamina is absent and must read as 0.
  ASSERT_TRUE(Decode(std::vector<std::uint8_t>{0x08, 0x05}, costPush));
  EXPECT_EQ(costPush.Stamina(), 0);

  SlgTerritoryRequest dayBox;
  dayBox.OperationType = SLGTerritorialOperationType::SLGTerritorialOperationType_DayBox;
  EXPECT_EQ(pbproto::testing::ToHex(Encode(dayBox)), "08 04");
  SlgUnionTerritoryRequest decoration;
  decoration.SetOperationType(SlgUnionOperationType::SlgUnionOperationType_PermissionDecoration);
  // The list is written unpacked: the tag 10 is repeated before each element. The closing 0 is an
  // element like the others and must not be dropped as a default.
  decoration.IntParamList = {3, 4, 0};
  EXPECT_EQ(pbproto::testing::ToHex(Encode(decoration)), "08 0D 10 03 10 04 10 00");
  SlgUnionTerritoryRequest chests;
  chests.SetOperationType(SlgUnionOperationType::SlgUnionOperationType_SnakeBox);
  chests.StringParamList = {"a", "b"};
  EXPECT_EQ(pbproto::testing::ToHex(Encode(chests)), "08 07 1A 01 61 1A 01 62");

  // A new edit request pins; a new skin request wears on the city.
  EXPECT_EQ(pbproto::testing::ToHex(Encode(EditSlgMarkRequest())), "08 00 10 01 18 00 38 00");
  // Only Skin is assigned below; the two leading fields, both 1 on the wire, come from the
  // defaults of the message.
  SlgSkinRequest skin;
  skin.Skin = 9;
  EXPECT_EQ(pbproto::testing::ToHex(Encode(skin)), "08 01 10 01 18 09");
}

TEST(SlgUnitWireTest, AbsentFieldsOfTheWorldPushes) {
  using namespace pbproto;
  // The bytes 12 00 are field 2 with length zero: an empty message that is nevertheless present.
  // The attacker side must therefore exist after decoding, while the defender side, not mentioned
  // at all, stays null.
  SlgCastlePlanShowInfoNotify lineups;
  ASSERT_TRUE(Decode(std::vector<std::uint8_t>{0x08, 0x05, 0x12, 0x00}, lineups));
  EXPECT_TRUE(lineups.AttackerPlanShowInfo);
  EXPECT_FALSE(lineups.DefenderPlanShowInfo);  // no defender side at all

  // Field 1 is filled so that the message is not empty; the mode is absent and has to read as its
  // declared default.
  SlgInfoNotify info;
  ASSERT_TRUE(Decode(std::vector<std::uint8_t>{0x08, 0x03}, info));
  EXPECT_EQ(info.GameModeType(), SlgGameModeType::SlgGameModeNormal);

  SlgMailScoutNotify scout;
  ASSERT_TRUE(Decode(std::vector<std::uint8_t>{0x10, 0x05}, scout));
  EXPECT_EQ(scout.CastleId(), 0);  // a player target
  EXPECT_EQ(scout.TileIndex, 5);

  SlgUnionMemberInfo member;
  ASSERT_TRUE(Decode(std::vector<std::uint8_t>{0x38, 0x04}, member));
  EXPECT_EQ(member.Title(), UnionTitleType::UnionTitleMember);

  // These messages are never decoded: their values come straight from construction, so the checks
  // pin the member defaults themselves.
  SlgWarningInfo warning;
  EXPECT_EQ(warning.Type, SlgWarningType::SlgWarning);
  EXPECT_EQ(static_cast<int>(warning.UnitType), 0);
  EXPECT_EQ(SlgMobilizeInfo().State, SlgMobilizeState::Waiting);
  EXPECT_EQ(SlgMobilizeDefender().Type, SlgMobilizeDefenderType::Camp);

  SlgMarkNotify marks;
  ASSERT_TRUE(Decode(std::vector<std::uint8_t>{0x18, 0x01}, marks));
  EXPECT_TRUE(marks.isInit);
  EXPECT_TRUE(marks.infoList.empty() && marks.delList.empty());

  SlgCoachInfoNotify coach;
  EXPECT_EQ(coach.CoachType, SlgCoachType::SlgCoachNormal);
  EXPECT_EQ(coach.TaskType, SlgCoachTaskType::CoachTaskTypeMigrateCamp);
  EXPECT_EQ(static_cast<int>(SlgCombatResultNotify().CombatType), 0);
}

// Reads seven kinds of tile detail through the one interface that the panels use. The tile and
// centre numbers differ between the messages, so an answer taken from the wrong field or object
// cannot pass by chance.
TEST_F(SlgUnitViewsTest, DetailPanelsNameTheirTargets) {
  using namespace pbproto;
  SlgCampDetailNotify camp;
  camp.TileIndex = 11;
  camp.CenterTitleIndex = 12;
  camp.PlayerName = "Ann";
  SlgResourceDetailNotify resource;
  resource.TileIndex = 21;
  resource.UnitId = 7;
  SlgMonsterDetailNotify monster;
  monster.TileIndex = 31;
  monster.UnitId = 8;  // no row
  SlgStrongholdDetailNotify stronghold;
  stronghold.TileIndex = 41;
  stronghold.PlayerName = "Bo";
  SlgCastleUnitDetailNotify castle;
  castle.TileIndex = 51;
  castle.CenterTitleIndex = 52;
  castle.CastleId = 3;
  SlgTempCampDetailNotify tempCamp;
  tempCamp.TileIndex = 61;
  tempCamp.CenterTitleIndex = 62;
  tempCamp.BuildEndTime = 77;
  SlgDetailInvalidNotify nothing;
  nothing.TileIndex = 71;

  // Holds plain pointers to the messages above, which stay owned by the test body and outlive the
  // table. A name of nullopt means that the unit has no name, which differs from an empty name.
  struct DetailCase {
    const ISlgUnitDetailInfo* detail;
    std::int32_t tile, center, destination;
    const char* panel;
    std::optional<std::string> name;
  };
  const DetailCase cases[] = {
      {&camp, 11, 12, 12, "TileDetailCampUnitPanel", "SlgCampDetailPanelTitle"},  // no tip row: the key
      {&resource, 21, 21, 21, "TileDetailResUnitPanel", "Gold"},
      {&monster, 31, 31, 31, "TileDetailMonsterUnitPanel", std::nullopt},
      {&stronghold, 41, 41, 41, "TileDetailStrongholdUnitPanel", "Stronghold of Bo"},
      {&castle, 51, 52, 52, "TileDetailCastlePanel", "Castle 3"},
      {&tempCamp, 61, 62, 62, "TileDetailTempCampUnitPanel", "SlgTempCampDetailPanelTitle"},
      {&nothing, 71, 71, 71, "TileDetailEmptyPanel", "Empty {0}"},  // unformatted
  };
  for (const DetailCase& c : cases) {
    EXPECT_EQ(c.detail->TileIndex(), c.tile) << c.panel;
    EXPECT_EQ(c.detail->CenterTitleIndex(), c.center) << c.panel;
    // The destination follows the centre and not the tile that was asked about. This shows in the
    // camp, castle and temporary camp rows, where the two differ: the camp on tile 11 sends a
    // march to 12. For the others the centre is the tile itself.
    EXPECT_EQ(c.detail->DestinationTileIndex(), c.destination) << c.panel;
    EXPECT_EQ(c.detail->GetDetailPanelName(), c.panel);
    // A missing monster row and a missing tip end differently: monster 8 has no name at all, while
    // the camp shows its tip key.
    EXPECT_EQ(c.detail->GetFullName(), c.name) << c.panel;
  }
  // BuildEndTime is a data member of the message and also a method of the interface. The cast to
  // the interface selects the method.
  EXPECT_EQ(static_cast<const ISlgTempCampInfo&>(tempCamp).BuildEndTime(), 77u);
  EXPECT_EQ(monster.GetPower(), 0);
  // The same object is asked again after its id changes from 8 to 9. The failed lookup before must
  // not stick, so power goes from 0 to 4200 and the name appears.
  monster.UnitId = 9;
  EXPECT_EQ(monster.GetPower(), 4200);
  EXPECT_EQ(monster.GetFullName(), "Wolf");

  SlgOwnerCampTinyInfoNotify marker;
  marker.TileIndex = 5;
  const IOverviewUnitInfo& overview = marker;
  EXPECT_EQ(overview.TileIndex(), 5);
  EXPECT_FALSE(overview.GetModelRes());
  EXPECT_EQ(overview.GetIconRes(), "ui://SlgHud/icon_camp_ally");
  EXPECT_EQ(overview.GetHudProcess(), SlgHudProcess::OwnerCampUnit);
}

// With an empty PlayerUid the group passed in is ignored and the occupying clan is compared with
// the own group "c1". With a player present it is compared with the group passed in. An empty
// occupying clan means not occupied in both cases, even when the group asked about is empty too.
TEST_F(SlgUnitViewsTest, ResourceOccupation) {
  pbproto::SlgResourceDetailNotify resource;
  struct OccupyCase {
    const char* playerUid;
    const char* occupyClan;
    const char* asked;
    bool occupied;
  };
  const OccupyCase cases[] = {
      {"", "c1", "other", true},                       // no player: the player's own group is asked about
      {"", "c2", "c2", false},   {"", "", "", false},  // nobody holds it
      {"p9", "c2", "c2", true},  {"p9", "c2", "c1", false}, {"p9", "", "", false},
  };
  for (const OccupyCase& c : cases) {
    // One message serves all rows, so both fields are overwritten on each pass and nothing carries
    // over.
    resource.PlayerUid = c.playerUid;
    resource.OccupyClanUid = c.occupyClan;
    EXPECT_EQ(resource.IsOccupied(c.asked), c.occupied) << c.playerUid << "/" << c.occupyClan << "/" << c.asked;
  }
}

TEST_F(SlgUnitViewsTest, MonsterAttackCostByTagAndRallies) {
  using pbproto::CoachBehaviorCostType;
  // 20001 has one rally left and 20002 has none. 10003 also has none, which lets its row show that
  // the snake tag is decided before the limit is looked at; 10001 has no entry and still gets its
  // own type.
  rules_.rallyLeft = {{20001, 1}, {20002, 0}, {10003, 0}};
  struct CostCase {
    std::optional<std::int32_t> tag;
    CoachBehaviorCostType type;
  };
  const CostCase cases[] = {
      {10003, CoachBehaviorCostType::CoachBehaviorCostAttackSnake},  // the snake wins over any limit
      {10001, CoachBehaviorCostType::CoachBehaviorCostAttackRhino},
      {20001, CoachBehaviorCostType::CoachBehaviorCostMobilizeMonster},
      {20002, CoachBehaviorCostType::CoachBehaviorCostMobilizeMonsterExhausted},
      {30000, CoachBehaviorCostType::CoachBehaviorCostMobilizeMonsterExhausted},  // no limit entry: -1
      {std::nullopt, CoachBehaviorCostType::CoachBehaviorCostMobilizeMonsterExhausted},
  };
  for (const CostCase& c : cases) {
    pbproto::SlgMonsterDetailNotify monster;
    // Without a tag the setter is not called at all, because an absent tag is the case under test
    // and not a tag that was set to 0.
    if (c.tag) monster.SetUnitMonsterTag(*c.tag);
    const pbproto::CoachCostParam param = monster.GetCostParam();
    EXPECT_EQ(param.Type, c.type) << c.tag.value_or(0);
    // No tile was assigned to the monster, so the parameter carries the default 0.
    EXPECT_EQ(param.DestTileIndex, 0);
  }
}

TEST_F(SlgUnitViewsTest, AreaUnitsDrawByRowsOwnerAndPreview) {
  using namespace pbproto;
  // A monster without a row still answers with a model string, an empty one. Camps with an unknown
  // skin answer with no model instead, as the checks further down show, so a caller has to handle
  // both.
  SlgAoiMonsterUnitInfoNotify monster;
  monster.UnitId = 404;  // no row in the current version
  EXPECT_EQ(monster.GetModelRes(), std::optional<std::string>(""));
  EXPECT_EQ(monster.GetIconRes(), "");
  EXPECT_EQ(monster.GetHudProcess(), SlgHudProcess::MonsterUnit);
  rules_.monsters[404] = std::make_shared<SlgUnitRow>(SlgUnitRow{"M", "icon_m", "model_m", 1});
  EXPECT_EQ(monster.GetModelRes(), std::optional<std::string>("model_m"));  // looked up again once missing
  EXPECT_EQ(monster.Size(), (SlgTileSize{1, 1}));

  SlgAoiResourceUnitInfoNotify resource;
  resource.UnitId = 7;
  EXPECT_EQ(resource.GetIconRes(), "icon_gold");
  EXPECT_EQ(resource.Config()->Name, "Gold");

  SlgAoiCampUnitInfoNotify own;
  own.PlayerUid = "me";
  own.SkinId = 1;
  // The copy takes over skin 1, so the two camps differ in owner alone. Clan "c1" is the player's
  // own group, which makes the other camp an ally.
  SlgAoiCampUnitInfoNotify other = own;
  other.PlayerUid = "p2";
  other.ClanUid = "c1";
  EXPECT_EQ(own.GetModelRes(), std::optional<std::string>("camp_skin_1"));
  rules_.preview = 7;  // the player previews skin 7: only the own camp shows it
  EXPECT_EQ(own.GetModelRes(), std::optional<std::string>("camp_skin_7"));
  EXPECT_EQ(other.GetModelRes(), std::optional<std::string>("camp_skin_1"));
  rules_.preview = 99;  // a preview without a row: no model
  EXPECT_FALSE(own.GetModelRes());
  // 0 stands for no preview. The own camp then goes back to its stored SkinId.
  rules_.preview = 0;
  other.SkinId = 5;  // no such skin
  EXPECT_FALSE(other.GetModelRes());

  SlgAoiCampUnitInfoNotify neutral;  // no uid and no clan
  SlgAoiCampUnitInfoNotify enemy;
  enemy.PlayerUid = "p3";
  enemy.ClanUid = "c9";
  EXPECT_EQ(own.GetIconRes(), "ui://SlgHud/icon_camp_self");
  EXPECT_EQ(other.GetIconRes(), "ui://SlgHud/icon_camp_ally");
  EXPECT_EQ(enemy.GetIconRes(), "ui://SlgHud/icon_camp_other");
  // Enemy and neutral camps share one icon, so the alignment cannot be told back from the icon.
  EXPECT_EQ(neutral.GetIconRes(), "ui://SlgHud/icon_camp_other");
  EXPECT_EQ(own.Size(), (SlgTileSize{3, 2}));

  // The stronghold has a fixed model name and needs no row. Its size rule lists one number, {2},
  // which fills x and leaves y at 1.
  SlgAoiStrongholdUnitInfoNotify stronghold;
  stronghold.PlayerUid = "me";
  stronghold.ClanName = "Knights";
  stronghold.PlayerName = "Ann";
  EXPECT_EQ(stronghold.GetModelRes(), std::optional<std::string>("slgstronghold"));
  EXPECT_EQ(stronghold.GetIconRes(), "ui://SlgHud/icon_temp_camp_self");
  EXPECT_EQ(stronghold.Size(), (SlgTileSize{2, 1}));
  // "Knights" is cut to its first two characters before it goes into the label. An empty clan name
  // skips the tip altogether, so no empty brackets remain.
  EXPECT_EQ(stronghold.Label(), "[Kn]Ann");
  stronghold.ClanName = "";
  EXPECT_EQ(stronghold.Label(), "Ann");  // made anew from the changed names

  SlgAoiTempCampUnitInfoNotify tempCamp;
  tempCamp.PlayerUid = "p2";
  tempCamp.ClanName = "Ab";  // two characters: kept whole
  tempCamp.PlayerName = "Bo";
  EXPECT_EQ(tempCamp.GetModelRes(), std::optional<std::string>("slgtempcamp#pivot:(0,-0.1,0)"));
  // The clan name does not count for the alignment. ClanUid is unset here and the player is not
  // "me", so the camp is drawn as another's.
  EXPECT_EQ(tempCamp.GetIconRes(), "ui://SlgHud/icon_temp_camp_other");
  EXPECT_EQ(tempCamp.Size(), (SlgTileSize{1, 1}));  // no rule: one tile
  EXPECT_EQ(tempCamp.Label(), "[Ab]Bo");
}

// Invincibility holds while the time is before the end, or without limit when the born flag is
// set. IsInvincibleAt takes the time as an argument, and IsInvincible uses the clock of the
// installed rules.
TEST_F(SlgUnitViewsTest, CampInvincibility) {
  pbproto::SlgAoiCampUnitInfoNotify camp;
  camp.SetInvincibleEndTime(1000);
  EXPECT_FALSE(camp.IsInvincibleAt(1000));  // the end second itself
  EXPECT_TRUE(camp.IsInvincibleAt(999));
  rules_.now = 999;
  EXPECT_TRUE(camp.IsInvincible());
  rules_.now = 5000;
  EXPECT_FALSE(camp.IsInvincible());
  camp.SetBornInvincible(true);
  EXPECT_TRUE(camp.IsInvincible());
  // With the end time removed, the born flag alone must carry the answer, up to the largest
  // possible time.
  camp.ResetInvincibleEndTime();
  EXPECT_TRUE(camp.IsInvincibleAt(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(SlgUnitViewsTest, AreaUnitEqualityComparesWhatViewsRead) {
  using namespace pbproto;
  SlgAoiCampUnitInfoNotify stored;
  stored.TileIndex = 3;
  stored.PlayerUid = "p";
  stored.SetDefenseValue(100);
  stored.SetLastDefenseDeltaTime(50);

  struct CampChange {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(SlgAoiCampUnitInfoNotify&);
    bool equal;
  };
  // Equality goes by the values that are read, not by presence: an optional field set to its
  // default equals an absent one. A difference reported for such a field would let an unchanged
  // unit through as a change.
  const CampChange changes[] = {
      {"nothing", [](SlgAoiCampUnitInfoNotify&) {}, true},
      {"the time of the last defence change", [](SlgAoiCampUnitInfoNotify& c) { c.SetLastDefenseDeltaTime(60); }, false},
      {"born invincibility", [](SlgAoiCampUnitInfoNotify& c) { c.SetBornInvincible(true); }, false},
      {"born invincibility present and false", [](SlgAoiCampUnitInfoNotify& c) { c.SetBornInvincible(false); }, true},
      {"decoration present and empty", [](SlgAoiCampUnitInfoNotify& c) { c.SetDecoration(""); }, true},
      {"decoration", [](SlgAoiCampUnitInfoNotify& c) { c.SetDecoration("d"); }, false},
      {"defence value", [](SlgAoiCampUnitInfoNotify& c) { c.SetDefenseValue(101); }, false},
      {"defence maximum 0 made present", [](SlgAoiCampUnitInfoNotify& c) { c.SetDefenseMax(0); }, true},
      {"invincibility end", [](SlgAoiCampUnitInfoNotify& c) { c.SetInvincibleEndTime(9); }, false},
      {"skin", [](SlgAoiCampUnitInfoNotify& c) { c.SkinId = 2; }, false},
      {"clan name", [](SlgAoiCampUnitInfoNotify& c) { c.ClanName = "x"; }, false},
  };
  for (const CampChange& c : changes) {
    // Starts from a fresh copy for each row, so that the changes do not add up.
    SlgAoiCampUnitInfoNotify incoming = stored;
    c.change(incoming);
    EXPECT_EQ(incoming.Equals(&stored), c.equal) << c.what;
    // There are two ways in, one for the same class and one through the interface. The cast forces
    // the second, and both must give the same answer.
    EXPECT_EQ(incoming.Equals(static_cast<const ISlgAoiUnitInfo*>(&stored)), c.equal) << c.what;
  }
  // Client-side members take no part.
  SlgAoiCampUnitInfoNotify labelled = stored;
  (void)labelled.Label();
  (void)labelled.SkinConfig();
  EXPECT_TRUE(labelled.Equals(&stored));
  // The cast on the null pointer names the overload, which a bare nullptr could not choose. A null
  // unit compares as unequal.
  EXPECT_FALSE(stored.Equals(static_cast<const SlgAoiCampUnitInfoNotify*>(nullptr)));

  SlgAoiTempCampUnitInfoNotify temp;
  temp.SetLastDefenseDeltaTime(1);
  SlgAoiTempCampUnitInfoNotify tempLater = temp;
  EXPECT_TRUE(tempLater.Equals(&temp));
  tempLater.SetLastDefenseDeltaTime(2);
  EXPECT_FALSE(tempLater.Equals(&temp));

  // Units of different classes on one tile are equal only to themselves.
  SlgAoiResourceUnitInfoNotify resource;
  resource.TileIndex = 3;
  SlgAoiMonsterUnitInfoNotify monster;
  monster.TileIndex = 3;
  // The calls go through interface pointers, as a store of mixed units would make them, so the
  // rule of the left-hand object decides. Both directions are checked since each class has its own
  // implementation.
  const ISlgAoiUnitInfo* r = &resource;
  const ISlgAoiUnitInfo* m = &monster;
  EXPECT_FALSE(r->Equals(m));
  EXPECT_FALSE(m->Equals(r));
  EXPECT_TRUE(r->Equals(r));
  // A copy is another object with the same values. It must be equal, which shows that identity is
  // the rule for different classes alone.
  SlgAoiResourceUnitInfoNotify sameResource = resource;
  EXPECT_TRUE(r->Equals(&sameResource));
  sameResource.IsCollecting = true;
  EXPECT_FALSE(r->Equals(&sameResource));
}

TEST_F(SlgUnitViewsTest, MarchesAndScoutsByAlignment) {
  using namespace pbproto;
  struct ScoutCase {
    const char* playerUid;
    const char* clanUid;
    const char* model;
    const char* icon;
  };
  // Own and allied scouts share a model and differ by icon. Enemy and neutral scouts, the latter
  // with neither uid nor clan, share both.
  const ScoutCase cases[] = {
      {"me", "", "sp:soldier0113", "ui://SlgHud/icon_scout_self"},
      {"p2", "c1", "sp:soldier0113", "ui://SlgHud/icon_scout_ally"},
      {"p3", "c9", "sp:soldier0114", "ui://SlgHud/icon_scout_other"},
      {"", "", "sp:soldier0114", "ui://SlgHud/icon_scout_other"},
  };
  for (const ScoutCase& c : cases) {
    SlgScoutInfoNotify scout;
    scout.PlayerUid = c.playerUid;
    scout.ClanUid = c.clanUid;
    EXPECT_EQ(scout.GetModelRes(), std::optional<std::string>(c.model)) << c.playerUid;
    EXPECT_EQ(scout.GetIconRes(), c.icon) << c.playerUid;
    EXPECT_EQ(scout.GetHudProcess(), SlgHudProcess::ScoutUnit);
  }

  SlgCoachInfoNotify coach;
  coach.PlayerUid = "p2";
  coach.ClanUid = "c1";
  // Marches take their model from the same skin table as camps. Skin 7 has a row and skin 3, tried
  // below, has none, which leaves the march without a model.
  coach.SkinId = 7;
  EXPECT_EQ(coach.GetModelRes(), std::optional<std::string>("camp_skin_7"));
  EXPECT_EQ(coach.GetIconRes(), "ui://SlgHud/icon_coach_ally");
  EXPECT_EQ(coach.GetHudProcess(), SlgHudProcess::CoachUnit);
  coach.Id = kCoachPreviewSkinId;  // drawn, without a HUD
  EXPECT_EQ(coach.GetHudProcess(), SlgHudProcess::None);
  coach.SkinId = 3;
  EXPECT_FALSE(coach.GetModelRes());

  // The interface setters write into the data members of the message, so the checks below read the
  // members directly and not through the interface.
  ISlgMovableUnitInfo& march = coach;
  march.SetStartTileIndex(1);
  march.SetTargetTileIndex(2);
  march.SetMoveStartTime(3);
  march.SetMoveEndTime(4);
  EXPECT_EQ(coach.StartTileIndex, 1);
  EXPECT_EQ(coach.TargetTileIndex, 2);
  EXPECT_EQ(coach.MoveStartTime, 3u);
  EXPECT_EQ(coach.MoveEndTime, 4u);
  EXPECT_EQ(static_cast<const ISlgPlayerUnitInfo&>(coach).ClanUid(), "c1");
}

TEST_F(SlgUnitViewsTest, OwnCamps) {
  pbproto::SlgSelfCampInfoNotify camp;  // no tag 1
  // Two unrelated interfaces each declare TileIndex. Both must read the one stored value, 0 while
  // it is absent and 8 after the single setter call.
  const pbproto::IOverviewUnitInfo& overview = camp;
  const pbproto::ISlgCampInfo& own = camp;
  EXPECT_EQ(overview.TileIndex(), 0);
  EXPECT_EQ(own.TileIndex(), 0);
  camp.SetTileIndex(8);
  EXPECT_EQ(overview.TileIndex(), 8);
  EXPECT_EQ(own.TileIndex(), 8);
  EXPECT_EQ(overview.GetIconRes(), "ui://SlgHud/icon_camp_self");
  EXPECT_FALSE(overview.GetModelRes());

  pbproto::SlgSelfTempCampInfoNotify temp;
  EXPECT_EQ(static_cast<const pbproto::ISlgTempCampInfo&>(temp).BuildEndTime(), 0u);
  temp.SetBuildEndTime(500);
  // Building lasts while the time is before the end: 499 still counts and 500 does not. The time
  // left is 500 - 400 = 100, and for 600 it stops at 0 and does not go to -100.
  EXPECT_TRUE(pbproto::SlgInfoExtension::IsBuilding(temp, 499));
  EXPECT_FALSE(pbproto::SlgInfoExtension::IsBuilding(temp, 500));
  EXPECT_EQ(pbproto::SlgInfoExtension::GetBuildLeftDuration(temp, 400), 100);
  EXPECT_EQ(pbproto::SlgInfoExtension::GetBuildLeftDuration(temp, 600), 0);
}

TEST_F(SlgUnitViewsTest, PositionsOfTilesAndMarches) {
  using pbproto::SlgInfoExtension;
  using pbproto::SlgWorldPos;
  // Column 3, row -1 around the centre (100, 50).
  EXPECT_EQ(SlgInfoExtension::TileToWorld(static_cast<std::int32_t>(0x0003FFFF)), (SlgWorldPos{105.25f, 52.625f}));
  // Both halves are signed 16-bit numbers. The index is 0xFFFE0005, whose high half has to be
  // sign-extended to -2 and not read as 65534.
  EXPECT_EQ(SlgInfoExtension::TileColumn(SlgTile(-2, 5)), -2);
  EXPECT_EQ(SlgInfoExtension::TileRow(SlgTile(-2, 5)), 5);

  pbproto::SlgCoachInfoNotify march;
  march.StartTileIndex = SlgTile(0, 0);
  march.TargetTileIndex = SlgTile(4, 0);
  march.MoveStartTime = 100;
  march.MoveEndTime = 110;
  const SlgWorldPos start = SlgInfoExtension::TileToWorld(march.StartTileIndex);
  const SlgWorldPos target = SlgInfoExtension::TileToWorld(march.TargetTileIndex);
  struct MarchCase {
    // Milliseconds, whereas the start and end of a march are in seconds; the calculation has to
    // bring them to one unit.
    std::int64_t nowMs;
    float time;
    SlgWorldPos pos;
  };
  // The march runs from second 100 to 110. At 105'000 ms the fraction is 5'000 / 10'000 = 0.5, at
  // 99'000 it is -0.1 and at 111'000 it is 1.1. GetTime returns the fraction unlimited, while the
  // position stays between start and target.
  const MarchCase cases[] = {
      {105'000, 0.5f, {(start.x + target.x) / 2, (start.y + target.y) / 2}},
      {99'000, -0.1f, start},
      {111'000, 1.1f, target},
      {110'000, 1.0f, target},
  };
  for (const MarchCase& c : cases) {
    EXPECT_FLOAT_EQ(SlgInfoExtension::GetTime(march, c.nowMs), c.time) << c.nowMs;
    // Filled by the call with the two end points of the march, which stay the same whatever the
    // time is.
    SlgWorldPos s, t;
    const SlgWorldPos pos = SlgInfoExtension::CalculatePos(march, c.nowMs, s, t);
    EXPECT_FLOAT_EQ(pos.x, c.pos.x) << c.nowMs;
    EXPECT_FLOAT_EQ(pos.y, c.pos.y) << c.nowMs;
    EXPECT_EQ(s, start);
    EXPECT_EQ(t, target);
  }
  march.MoveEndTime = 100;  // no time to move: at the target whenever
  EXPECT_EQ(SlgInfoExtension::GetTime(march, 0), 1.0f);
  SlgWorldPos pos;
  // A moving unit gets its position from its march. The monster below does not move and gets the
  // place of its tile, which is chosen equal to the target tile.
  ASSERT_TRUE(SlgInfoExtension::GetWorldPos(&march, 0, pos));
  EXPECT_EQ(pos, target);

  pbproto::SlgAoiMonsterUnitInfoNotify monster;
  monster.TileIndex = SlgTile(4, 0);
  ASSERT_TRUE(SlgInfoExtension::GetWorldPos(&monster, 0, pos));
  EXPECT_EQ(pos, target);
  pbproto::SlgOwnerCampTinyInfoNotify marker;  // neither moving nor on the grid
  // The position is first set to something other than zero, so the check shows that a failed call
  // writes (0, 0) and does not leave the old value.
  pos = {1, 1};
  EXPECT_FALSE(SlgInfoExtension::GetWorldPos(&marker, 0, pos));
  EXPECT_EQ(pos, (SlgWorldPos{0, 0}));
  pos = {1, 1};
  EXPECT_FALSE(SlgInfoExtension::GetWorldPos(nullptr, 0, pos));
  EXPECT_EQ(pos, (SlgWorldPos{0, 0}));
}

TEST_F(SlgUnitViewsTest, DefenceValueNow) {
  struct DefenseCase {
    const char* what;
    std::int64_t value, max, delta;
    std::uint32_t period;
    std::int64_t secondsAgo;  // since the last change; 0 means no change recorded
    std::int64_t expected;
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Whole periods alone count: 130 / 60 gives 2, so 100 + 2 * 10 = 120, and 59 seconds give
  // nothing. A gain of ten periods would reach 200 and is cut to 150; five losses of 40 would
  // reach -100 and stop at 0. In the overflow rows, such as 4 * 2^62, the product no longer fits
  // 64 bits and has to saturate before the limits apply.
  const DefenseCase cases[] = {
      {"two periods", 100, 150, 10, 60, 130, 120},
      {"clamped to the maximum", 100, 150, 10, 60, 600, 150},
      {"falls to 0, never below", 100, 150, -40, 60, 300, 0},
      {"no change recorded: stored, even above the maximum", 400, 150, 10, 60, 0, 400},
      {"no delta", 100, 150, 0, 60, 600, 100},
      {"no period length", 100, 150, 10, 0, 600, 100},
      {"not one whole period yet", 100, 150, 10, 60, 59, 100},
      {"a change in the future", 100, 150, 10, 60, -5, 100},
      {"an overflowing regeneration saturates, then clamps", 100, 150, std::int64_t{1} << 62, 1, 4, 150},
      {"a sum past the largest value saturates", kMax - 5, kMax, 10, 1, 900'000, kMax},
      {"an overflowing loss saturates to 0", 10, 150, std::numeric_limits<std::int64_t>::min() + 1, 1, 900'000, 0},
  };
  for (const DefenseCase& c : cases) {
    pbproto::SlgAoiCampUnitInfoNotify camp;
    camp.SetDefenseValue(c.value);
    camp.SetDefenseMax(c.max);
    camp.SetDefenseDeltaValue(c.delta);
    camp.SetDefenseCD(c.period);
    // The time is left absent for 0, which reads as no regeneration running. A negative value
    // gives a time after now: -5 becomes 1'000'005.
    if (c.secondsAgo != 0) camp.SetLastDefenseDeltaTime(static_cast<std::uint32_t>(rules_.now - c.secondsAgo));
    EXPECT_EQ(pbproto::SlgInfoExtension::GetCurrentDefenseValue(camp), c.expected) << c.what;
    EXPECT_EQ(camp.DefenseValue(), c.value) << c.what;  // the record is never changed
  }
}

TEST_F(SlgUnitViewsTest, ChallengesLeftAndAttributes) {
  pbproto::SlgMonsterDetailNotify monster;
  EXPECT_EQ(pbproto::SlgInfoExtension::GetLeftChallengeCount(monster), 5);  // absent: the whole rule
  monster.SetPassedTagTimes(3);
  EXPECT_EQ(pbproto::SlgInfoExtension::GetLeftChallengeCount(monster), 2);
  monster.SetPassedTagTimes(5);
  EXPECT_EQ(pbproto::SlgInfoExtension::GetLeftChallengeCount(monster), 0);
  // 5 minus the smallest 32-bit number is 2147483653, which does not fit the result, so the count
  // stops at 2147483647.
  monster.SetPassedTagTimes(std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(pbproto::SlgInfoExtension::GetLeftChallengeCount(monster), std::numeric_limits<std::int32_t>::max());

  std::vector<pbproto::AttributeInfo> attrs(3);
  attrs[0].Type = 1;
  attrs[1].Type = 2;
  attrs[1].Value = 10;
  attrs[2].Type = 2;
  attrs[2].Value = 20;
  // The result points into the caller's vector, so it is compared by address. Such a pointer lasts
  // only as long as the vector is not resized or destroyed.
  EXPECT_EQ(pbproto::DataExtensions::GetAttrByType(attrs, 2), &attrs[1]);  // the first of the type
  EXPECT_EQ(pbproto::DataExtensions::GetAttrByType(attrs, 9), nullptr);
  EXPECT_EQ(pbproto::DataExtensions::GetAttrByType({}, 1), nullptr);

  pbproto::SlgMailCombatLogRoundInfo round;
  // Creates the attacking side and leaves the defending one absent. The flag tells whether the
  // player attacked: with true this side is the player's own, with false it is the opponent's.
  round.P1Info.emplace().Pid = "attacker";
  EXPECT_EQ(pbproto::DataExtensions::GetSelfPlayerInfo(round, true)->Pid, "attacker");
  EXPECT_EQ(pbproto::DataExtensions::GetOpponentPlayerInfo(round, false)->Pid, "attacker");
  EXPECT_EQ(pbproto::DataExtensions::GetSelfPlayerInfo(round, false), nullptr);  // no defending side
}

// Runs without the fixture and so reads what is in force when nothing is installed. There are no
// tips, hence each text falls back to its key: the castle name and the clan label come out as key
// names, and the arguments passed along disappear.
TEST(SlgUnitRulesTest, NeutralRulesAndPlaceholders) {
  const pbproto::SlgUnitRules& rules = pbproto::GetSlgUnitRules();
  EXPECT_EQ(rules.GetAlignment("", ""), pbproto::SlgAlignment::Neutral);
  EXPECT_EQ(rules.GetAlignment("p", ""), pbproto::SlgAlignment::Enemy);  // no own uid: nothing is own
  EXPECT_EQ(rules.GetAlignment("", "c"), pbproto::SlgAlignment::Enemy);
  EXPECT_EQ(rules.GetTip("Key"), "Key");
  EXPECT_EQ(rules.FormatTip("Key", {"a"}), "Key");
  EXPECT_EQ(rules.GetCastleFullName(1), "SlgCastleDetailPanelTitle");
  EXPECT_EQ(rules.FormatClanNameAndPlayerName("", "Ann"), "Ann");
  EXPECT_EQ(rules.FormatClanNameAndPlayerName("Clan", "Ann"), "CampUnitLabel");
  EXPECT_EQ(rules.Parameters().MonsterTagSnowMonster, 10002);
  // The neutral rules read the real clock, so a lower bound is all that can be checked.
  EXPECT_GT(rules.UnixTimeSeconds(), 1'600'000'000);

  struct FillCase {
    const char* text;
    const char* filled;
  };
  // Placeholders may repeat and come in any order. What cannot be filled stays in the text as
  // written: an index past the arguments, a number too large to parse, a name that is not a
  // number, or a brace that is not closed.
  const FillCase cases[] = {
      {"{0} and {1}", "a and b"}, {"{1}{0}{1}", "bab"},
      {"{2} stays", "{2} stays"}, {"{99999999999999999999}", "{99999999999999999999}"},
      {"{x} {0", "{x} {0"},       {"", ""},
  };
  for (const FillCase& c : cases) EXPECT_EQ(pbproto::FillSlgPlaceholders(c.text, {"a", "b"}), c.filled) << c.text;

  // Clan names are cut by characters, not bytes.
  SlgViewsRules world;
  // Each character takes three bytes in UTF-8, so this name has nine bytes and the next is its
  // first six. A cut after two bytes would split the first character. The rules object is asked
  // directly here, so it need not be installed.
  const char* const threeCharacters = "\xE5\xA4\xA9\xE4\xB8\x8B\xE7\xAC\xAC";
  const char* const twoCharacters = "\xE5\xA4\xA9\xE4\xB8\x8B";
  EXPECT_EQ(world.FormatClanNameAndPlayerName(threeCharacters, "Bo"), std::string("[") + twoCharacters + "]Bo");
  EXPECT_EQ(world.FormatClanNameAndPlayerName(twoCharacters, "Bo"), std::string("[") + twoCharacters + "]Bo");
}

}  // namespace
