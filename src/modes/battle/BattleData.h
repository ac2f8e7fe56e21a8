// The battle the server opened: BattleStartNotify becomes the battle's start
// data (the seated heroes of the battle type with their race bonuses, the
// wall's HP, skills and buffs), the mode's setting prepares it, the line-up
// goes to analytics and the battle scene starts from it. A refused revive
// lets the wall die.
//
//   const auto& battle = agent.Get<modes::BattleData>();
//   if (battle.initData) manager.Configure({.initData = [&] { return battle.initData; }});
#pragma once

#include <memory>

#include "battle/core/BattleInitData.h"
#include "core/GameDataNode.h"

namespace config {
class Hero;
}

namespace pbproto {
class BattleStartNotify;
class BattleRevivalNotify;
class HeroInfo;
}  // namespace pbproto

namespace modes {

class BattleData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The start data of the current or last started battle; none after a reset.
  std::shared_ptr<const battle::BattleInitData> initData;
  // The server refused a revive: the wall dies without an HP lock or a revive offer.
  bool neadDead = false;

  void HandleEvent(const pbproto::BattleStartNotify& msg);
  void HandleReviveNotify(const pbproto::BattleRevivalNotify& msg);
  void OnReset() override;

  // A battle runs from its start push until it has a result or its scene goes; start pushes
  // meanwhile are ignored, so that the end request and the scene keep to one battle. From the
  // result until the scene goes, a start push is taken only as the answer of a start the client
  // asked for (the result screen's next battle): an unasked one would end the scene under the
  // result screen, whose way out is the only way back home.
  bool InBattle() const { return _inBattle; }
  bool ShowsResult() const { return _showsResult; }
  void OnBattleResult() {
    _inBattle = false;
    _showsResult = true;
    _startAsked = false;
  }
  void OnBattleSceneExit() {
    _inBattle = false;
    _showsResult = false;
  }
  // A start request went out (BattleHelper::ReqStartBattle): until a battle starts, a start push
  // of another battle type is not its answer and is ignored.
  void OnStartRequested(pbproto::BattleType battleType) {
    _startAsked = true;
    _askedType = battleType;
  }

  // A battle the client starts by itself (a test battle, the grid room's fight) with its start
  // data, under the same guard as a start push: refused (false, logged) while a battle runs or its
  // result shows; otherwise the data is taken and the battle counts as running until its result or
  // its scene goes, so that a stray start push cannot replace it. The caller then enters the scene.
  bool StartLocalBattle(std::shared_ptr<const battle::BattleInitData> init);

  // Addition types 301 to 305 match the hero's race + 300, 306 to 309 its career + 305.
  static bool CheckAdditionMatch(const config::Hero& config, std::int32_t addType);
  // Adds the player's matching race and career additions to the hero's attributes.
  static void ApplyAdditionAttr(const config::Hero& config, battle::Attribute& heroAttr);
  // A start-data hero entry of an owned hero, before bonuses (attribute types outside 0 to 63
  // are skipped).
  static battle::BattleHeroInfo MakeHeroEntry(const pbproto::HeroInfo& hero);
  // Adds the attribute sets of the active GroupAddition rows (race bonuses) to a hero's attributes.
  static void AddGroupAttributes(const std::vector<std::int32_t>& active, battle::Attribute& attribute);

 private:
  void Start(const pbproto::BattleStartNotify& msg);
  bool _inBattle = false;
  bool _showsResult = false;
  bool _startAsked = false;
  pbproto::BattleType _askedType{};
};

}  // namespace modes
