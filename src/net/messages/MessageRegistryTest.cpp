/*
 * Checks the compiled-in schema through the registry: first a few known classes, then the order,
 * uniqueness and factory of every class, and last the numbers and names of selected enumerations.
 * The expected values are written out by hand, so a change in the schema that moves one of them
 * fails here.
 */
#include "net/messages/MessageRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "net/messages/Codec.h"
#include "net/messages/enums.pb.h"
#include "net/messages/player.pb.h"

namespace {

TEST(MessageRegistryTest, FindsClassesByNameAndId) {
  const auto& schema = pbproto::MessageRegistry::Schema();
  const pbproto::MessageDescriptor* login = schema.FindByName("GameLoginRequest");
  // Compares addresses: the registry must hand out the class's own static descriptor, not an equal
  // one.
  ASSERT_EQ(login, &pbproto::GameLoginRequest::kDescriptor);
  EXPECT_EQ(login->id, 25042);
  EXPECT_EQ(login->role, pbproto::MessageRole::kRequest);
  EXPECT_STREQ(login->fullName, "pbproto.GameLoginRequest");
  EXPECT_EQ(schema.FindFrameMessage(25042), login);
  ASSERT_EQ(schema.FindById(25042).size(), 1u);

  EXPECT_EQ(schema.FindByName("PlayerInfo")->role, pbproto::MessageRole::kRecord);
  EXPECT_EQ(schema.FindByName("HeartbeatNotify")->role, pbproto::MessageRole::kNotify);
  EXPECT_EQ(schema.FindFrameMessage(schema.FindByName("PlayerInfo")->id), nullptr);  // records never travel alone
  EXPECT_EQ(schema.FindByName("NoSuchMessage"), nullptr);
  EXPECT_EQ(schema.Create("NoSuchMessage"), nullptr);

  auto created = schema.Create("GameLoginNotify");
  ASSERT_NE(created, nullptr);
  // The factory returns a base pointer, so the cast proves which class it made; the next check
  // proves that it starts in the default state.
  EXPECT_NE(dynamic_cast<pbproto::GameLoginNotify*>(created.get()), nullptr);
  EXPECT_TRUE(pbproto::Equals(*created, pbproto::GameLoginNotify()));

  // Ordered by name, every class once, each findable by its own id.
  std::set<std::string> names;
  // Starts empty, so the first name passes too. The strict comparison in the loop rejects a
  // repeated name as well as a wrong order.
  std::string last;
  for (const pbproto::MessageDescriptor* d : schema.Messages()) {
    EXPECT_LT(last, d->name);
    last = d->name;
    names.insert(d->name);
    // Ids may be shared, so the class is searched for in the whole group of its id instead of
    // being expected alone there.
    bool found = false;
    for (const pbproto::MessageDescriptor* same : schema.FindById(d->id)) found |= same == d;
    EXPECT_TRUE(found) << d->name;
    // Ties factory and descriptor together: the object that a descriptor creates must report that
    // same descriptor.
    EXPECT_EQ(&d->create()->GetDescriptor(), d);
  }
  EXPECT_EQ(names.size(), schema.Messages().size());
}

// One row checks the size of the whole enumeration and the name found for one number.
struct RegistryEnumCase {
  const char* name;
  std::uint32_t count;
  std::int32_t number;
  const char* valueName;  // "" for a gap
};

// HeroRequestType shows why numbers and positions must stay apart: it has 7 values, yet 8 is a
// valid number and 3 is a gap.
TEST(MessageRegistryTest, WireEnumerationsKeepTheirNumbers) {
  // Names by number come from the numbers, not from the positions in the list.
  const RegistryEnumCase cases[] = {
      {"AdditionType", 181, 0, "AdditionNone"},
      {"AdditionType", 181, 100, "AdditionBuildValue"},
      {"AdditionType", 181, 604, ""},
      {"AdditionType", 181, 607, "AdditionCampFactoryOutput"},
      {"AdditionType", 181, 725, "AdditionClanBossBattleInCreaseDamage"},
      {"RankType", 58, 22, "RankArenaScore"},
      {"RankType", 58, 23, ""},
      {"RankType", 58, 49, "RankSevenStudent"},
      {"RankType", 58, 50, "RankSevenBeauty"},
      {"RankType", 58, 51, "Rank2048DayGame"},
      {"QuestCheckType", 175, 1000, "QuestCheckKillMonster"},
      {"QuestCheckType", 175, 999, ""},
      {"QuestCheckType", 175, 10002, "QuestCheckPawnShopMaxMoney"},
      {"PlanDefine", 27, 6, "PlaneDefineBattle"},
      {"PlanDefine", 27, 26, "PlanDefineMax"},
      {"EquipType", 5, 5, "Max"},
      {"ItemSubType", 51, 8109, "ItemSubPawnShopStamina"},
      {"CampType", 11, 11, ""},
      {"CampType", 11, 12, "CampIcu"},
      {"SystemTipType", 6, 6, "SystemTipTeamAdvDefeat"},
      {"PayShowType", 7, 98, "PayShowCash"},
      {"DevicePlatformType", 5, 3, "DevicePlatformPC"},
      {"PlayerLoginKickType", 4, 2, "PlayerLoginKickBan"},
      {"BattleType", 12, 98, ""},
      {"BattleType", 12, 99, "BattleGuide"},
      {"HeroRequestType", 7, 3, ""},
      {"HeroRequestType", 7, 8, "HeroReqAltarUnset"},
      {"CombatEventType", 22, 22, "CombatEventBuffWork"},
      {"CombatCampType", 2, 2, "CombatCampDefense"},
      {"EquipAwakeType", 5, 5, "EquipWord"},
      {"AltarCellStateType", 4, 4, "AltarCellStateCoolDown"},
  };
  const auto& schema = pbproto::MessageRegistry::Schema();
  for (const RegistryEnumCase& c : cases) {
    const pbproto::EnumDescriptor* e = schema.FindEnum(c.name);
    ASSERT_NE(e, nullptr) << c.name;
    // The total also catches a value added or dropped at a number that no row looks up.
    EXPECT_EQ(e->valueCount, c.count) << c.name;
    EXPECT_EQ(e->NameOf(c.number), c.valueName) << c.name << " " << c.number;
  }
  // A lower bound, so that new enumerations do not break the test.
  EXPECT_GE(schema.Enums().size(), 75u);
  // The C++ enumerator must agree with the descriptor row for 50 above.
  EXPECT_EQ(static_cast<int>(pbproto::RankType::RankSevenBeauty), 50);
  EXPECT_EQ(pbproto::EnumName(pbproto::HeroRaceType::HeroRaceDark), "HeroRaceDark");
  // A value the list does not hold still fits the enumeration.
  const auto future = static_cast<pbproto::ItemType>(9999);
  EXPECT_EQ(pbproto::EnumName(future), "");
}

}  // namespace
