// The monster stronghold of the node-path adventure: a monster (an elite monster of the path or
// the boss at its end) that many players attack together. It shows the monster with its life bar,
// a marker for each other player attacking it, the hero the player sends (picked by his choice
// rule unless he picked one on the hero change screen), the fight and move-on buttons, the damage
// ranking and, once the monster is dead, its killer. Every fight is the server's; the screen only
// sends the requests and shows the pushes. MonsterArea is the monster's panel,
// SaveAQiuOhterPlayerItem one attacker's marker.
//
//   SaveAQiuHelper::isBoss = row.ID == 0;
//   ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("MonsterStrongholdDialog"), std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "core/GUIPool.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ActivityAQiuMonster;
class ActivityAQiuMonsterTable;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GLoader;
class GLoader3D;
class GProgressBar;
class GTweener;
class Transition;
}  // namespace platform
namespace social {
class UnitHead;
}
namespace widget {
class MoneyResWidget;
}

namespace activity {

class MonsterArea : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MonsterArea"; }

  // The row's icon and name (kept when there is no row) and the life bar: set at once the first
  // time, then run from where it stands to the monster's life.
  void Assign(const config::ActivityAQiuMonster* row, const pbproto::MonsterNotify& monster);
  void Dispose() override;

  platform::GLoader* _loaderIcon = nullptr;
  platform::GTextField* _monsterName = nullptr;
  platform::GProgressBar* _hpBar = nullptr;
  platform::GTextField* _txtHp = nullptr;
  platform::GLoader* _hit = nullptr;
  platform::Transition* _BeHit = nullptr;

 private:
  std::shared_ptr<platform::GTweener> _hpTween;
};

class SaveAQiuOhterPlayerItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Player";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuOhterPlayerItem"; }
  const char* TypeName() const override { return "SaveAQiuOhterPlayerItem"; }

  void Assign(const pbproto::MonsterNodeAttackInfo& attacker);

  social::UnitHead* _player = nullptr;
  platform::GTextField* _name = nullptr;
  std::string pid;
};

class MonsterStrongholdDialog : public ui::UIDialog {
 public:
  static constexpr const char* kName = "MonsterStrongholdDialog";
  static constexpr const char* kPoolName = "SaveAQiuOtherPlayer";
  static constexpr const char* kPackage = "Activity1023_SaveAQiu";
  static constexpr const char* kMarkerComponent = "Unit_Player";
  // The marker positions' least distance and their pull towards the block.
  static constexpr float kMarkerSpacing = 100;
  static constexpr float kMarkerBias = 2;

  MonsterStrongholdDialog();
  ~MonsterStrongholdDialog() override;

  std::string BindClassName() const override { return "MonsterStrongholdDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;

  // Re-reads the tables and the monster, shows it, chooses the hero (`chooseHero` when given,
  // else by the player's rule), sets the state and shows the killer.
  void Refresh(const pbproto::SaveAQiuHeroInfo* chooseHero);
  // Markers for the attackers shown, released for those gone; nothing while a flight runs.
  void RenderOtherPlayer();
  // The hero the player's rule picks: the weakest admissible hero that finishes the monster,
  // else the weakest admissible one; none when no hero is admissible.
  std::optional<pbproto::SaveAQiuHeroInfo> AutoChooseHero() const;
  std::int32_t SeasonID() const;

  void OnFight();
  void OnNext();
  void OnDamageRank();
  void OnChangeHero();
  void OnKillerHead();
  // The hit on the monster that the data node reported this frame.
  void OnMonsterAttacked();

  ActParam _actParam;
  const config::ActivitySeason* table = nullptr;
  const config::ActivityAQiuMonsterTable* monsterTable = nullptr;
  std::optional<pbproto::MonsterNotify> monsterInfo;
  std::optional<pbproto::SaveAQiuHeroInfo> selectHero;
  std::unique_ptr<core::GUIPool> OtherPool;
  std::map<std::string, std::shared_ptr<platform::GObject>> otherPlayer;
  std::vector<SaveAQiuPoint> RandomPos;
  std::map<std::string, SaveAQiuPoint> UsePos;
  bool isAttack = false;

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _changeHero = nullptr;
  platform::GButton* _select = nullptr;
  platform::GButton* _damageRank = nullptr;
  platform::GButton* _fightBtn = nullptr;
  platform::GButton* _nextBtn = nullptr;
  platform::GLoader3D* _hero = nullptr;
  platform::GTextField* _heroName = nullptr;
  platform::GTextField* _force = nullptr;
  std::shared_ptr<MonsterArea> _monsterArea;
  platform::Controller* _state = nullptr;
  platform::Controller* _map = nullptr;
  platform::GComponent* _bloodCom = nullptr;
  platform::Transition* _blood = nullptr;
  social::UnitHead* _player = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _onceDamage = nullptr;
  platform::GComponent* _otherPlayer = nullptr;
  platform::GObject* _block = nullptr;
  platform::GLoader3D* _attvfx = nullptr;

 private:
  void SetData();
  void ShowMonster();
  void ChooseHero(const pbproto::SaveAQiuHeroInfo* chooseHero);
  void ShowHero();
  void SetState();
  void ShowKiller();
  void ComputeMarkerPositions();
  platform::Task<> FightWait(std::int32_t waitMs);
  void FlyMarker(platform::GObject* marker);

  std::string markerPackage_ = kPackage;
  std::shared_ptr<platform::GTweener> _flight;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace activity
