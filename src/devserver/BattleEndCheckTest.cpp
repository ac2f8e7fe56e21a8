#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/BattleEndCheck.h"
#include "devserver/GameScript.h"

namespace devserver {
namespace {

// The worked example of the check code's layout (docs/devserver.md, "Decisions").
const nlohmann::json kEnd = {{"battleType", "BattleSection"},
                             {"battleUid", "b-77"},
                             {"param3", 2500},
                             {"passed", true},
                             {"time", 95},
                             {"dropList", {{{"itemID", 101}, {"itemNum", 7}}, {{"itemID", 305}, {"itemNum", 2}}}}};

TEST(BattleEndCheckTest, TheCodeCoversUidDamageResultTimeDropsAndCreationTime) {
  EXPECT_EQ(BattleEndCheck::Expected(kEnd, 1700001234), "0c2e3f457dae565112fe92acad73adde");
  nlohmann::json end = kEnd;
  end["checkCode"] = "0c2e3f457dae565112fe92acad73adde";
  EXPECT_TRUE(BattleEndCheck::Holds(end, 1700001234));
  EXPECT_FALSE(BattleEndCheck::Holds(end, 1700001235));
  end["time"] = 96;
  EXPECT_FALSE(BattleEndCheck::Holds(end, 1700001234));
  // Without param3 the damage counts as 0; without drops the list part is empty.
  nlohmann::json bare = {{"battleUid", "u"}, {"passed", false}, {"time", 0}};
  EXPECT_EQ(BattleEndCheck::Expected(bare, 0),
            BattleEndCheck::Expected({{"battleUid", "u"}, {"param3", 0}, {"passed", false}, {"time", 0}}, 0));
  bare["checkCode"] = "";
  EXPECT_FALSE(BattleEndCheck::Holds(bare, 0));
  EXPECT_FALSE(BattleEndCheck::Holds({{"battleUid", 5}, {"passed", true}, {"time", 1}}, 0));
}

TEST(BattleEndCheckTest, ScriptsTurnTheCheckOnAndGivePlayersTheirCreationTime) {
  std::string error;
  auto script =
      GameScript::Parse(R"({"checkBattleEnd": true, "players": [{"token": "t", "uid": "1", "createTime": 1700001234}]})", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(script->checkBattleEnd);
  EXPECT_EQ(script->players.at(0).createTime, 1700001234u);
  EXPECT_FALSE(GameScript::Parse(R"({"checkBattleEnd": 1})", &error));
  EXPECT_FALSE(GameScript::Parse(R"({"players": [{"token": "t", "uid": "1", "createTime": -4}]})", &error));
}

}  // namespace
}  // namespace devserver
