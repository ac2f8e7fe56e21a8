// What the default battle settings ask of later subsystems: the player's
// heroes (hero data), a hero's artifact skills (artifacts), the home screen's
// tab and the switch to the home scene (screens and scenes), and hero
// requests to the server. Those subsystems install one implementation at
// start-up; until then neutral answers come back (no heroes, no skills,
// nothing sent or switched).
//
//   battle::BattleSettingServices::Install(std::make_shared<MyServices>());
//   auto heroes = battle::BattleSettingServices::Current().GetHeroList(agent);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pbproto {
class HeroInfo;
class HeroSeatSetRequest;
}  // namespace pbproto

namespace core {
class GameAgent;
}

namespace battle {

class BattleSettingServices {
 public:
  virtual ~BattleSettingServices() = default;
  // HeroData.heroList of the agent, in its order.
  virtual std::vector<const pbproto::HeroInfo*> GetHeroList(core::GameAgent* agent) { return {}; }
  virtual std::vector<std::int32_t> GetArtifactSkill(core::GameAgent* agent, const std::string& heroUid) { return {}; }
  virtual void SetHomeTab(std::int32_t systemUnlockId) {}
  // Starts the switch; does not wait for it.
  virtual void EnterHomeScene() {}
  // Through the default agent's hero data.
  virtual void SendHeroRequest(const pbproto::HeroSeatSetRequest& request) {}

  static BattleSettingServices& Current();
  // Null puts the neutral services back.
  static void Install(std::shared_ptr<BattleSettingServices> services);
};

}  // namespace battle
