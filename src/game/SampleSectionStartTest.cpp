// The start data of the sample battle: the battle data node, given the demo account's login
// heroes and the section start push of the local server's scripts, makes the start data that
// the battle's sample-data kit (battle::testkit::SampleSectionStartData, which the battle's
// sample test and benchmark play) builds from the same scripts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/core/Attribute.h"
#include "battle/core/BattleInitData.h"
#include "battle/testing/SampleBattle.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "game/testing/SourceTree.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "net/messages/Descriptor.h"

namespace game {
namespace {

// The fields of the first push of `message` in the demo login's script whose fields hold `key`: `value`.
nlohmann::json ScriptFields(const devserver::GameScript& script, const std::string& message, const std::string& key,
                            const nlohmann::json& value) {
  for (const devserver::ScriptAnswer& answer : script.answers) {
    for (const devserver::ScriptPush& push : answer.pushes) {
      if (push.message && push.message->name == message && push.fields.value(key, nlohmann::json()) == value) {
        return push.fields;
      }
    }
  }
  return nullptr;
}

class SampleSectionStartTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SampleSectionStartTest, TheBattleDataNodeMakesTheSampleStartData) {
  const std::int32_t mapId = GetParam();
  battle::testkit::SampleData data;  // the packed tables and parameters, DefaultPlayerHPMax among them
  ASSERT_TRUE(data.error().empty()) << data.error();
  std::string error;
  auto script = devserver::GameScript::LoadFile(testing::SourceDir() + "/testdata/server/session.json", &error);
  ASSERT_TRUE(script) << error;
  const nlohmann::json heroes = ScriptFields(*script, "HeroNotify", "isInit", true);
  const nlohmann::json start = ScriptFields(*script, "BattleStartNotify", "param1", mapId);
  ASSERT_FALSE(heroes.is_null());
  ASSERT_FALSE(start.is_null()) << "the scripts start no section battle on map " << mapId;

  hero::HeroTestBed bed;
  bed.LogIn();
  // The node exists before the pushes, as the game agent preloads it.
  modes::BattleData& node = bed.Agent().Get<modes::BattleData>();
  int scenes = 0;
  modes::ModeServices::Get().enterBattleScene = [&scenes] { ++scenes; };
  bed.PushHeroes(heroes.dump());
  bed.Push("BattleStartNotify", start.dump());
  modes::ModeServices::Get().enterBattleScene = nullptr;
  ASSERT_EQ(scenes, 1);
  const std::shared_ptr<const battle::BattleInitData> made = node.initData;
  ASSERT_NE(made, nullptr);

  const battle::BattleInitData kit = battle::testkit::SampleSectionStartData(testing::SourceDir(), mapId);
  EXPECT_EQ(made->battleType, kit.battleType);
  EXPECT_EQ(made->param1, kit.param1);
  EXPECT_EQ(made->battleUid, kit.battleUid);
  EXPECT_EQ(made->dropRandSeed, kit.dropRandSeed);
  EXPECT_EQ(made->skillList, kit.skillList);
  EXPECT_EQ(made->msgBuffList, kit.msgBuffList);
  EXPECT_DOUBLE_EQ(made->playerHPMax, kit.playerHPMax);
  EXPECT_GT(made->playerHPMax, 0);
  ASSERT_EQ(made->heroList.size(), kit.heroList.size());
  ASSERT_EQ(made->heroList.size(), 2u);
  EXPECT_NE(made->heroList[0].heroId, made->heroList[1].heroId) << "two different heroes";
  for (std::size_t i = 0; i < kit.heroList.size(); ++i) {
    SCOPED_TRACE("seat " + std::to_string(i + 1));
    const battle::BattleHeroInfo& a = made->heroList[i];
    const battle::BattleHeroInfo& b = kit.heroList[i];
    EXPECT_EQ(a.heroId, b.heroId);
    EXPECT_EQ(a.uid, b.uid);
    EXPECT_EQ(a.star, b.star);
    EXPECT_EQ(a.level, b.level);
    ASSERT_TRUE(a.attribute && b.attribute);
    EXPECT_EQ(a.attribute->values, b.attribute->values);
    EXPECT_GT((*a.attribute)[battle::AttributeType::Attack], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(WonAndLostMaps, SampleSectionStartTest, ::testing::Values(101, 104));

}  // namespace
}  // namespace game
