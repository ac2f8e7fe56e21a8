// The policy object of one kind of battle: everything that differs by game
// mode (start data, the fresh world, card offers, the advert reward, the
// automatic continuation, the way home, the mode's line-up) is asked of the
// BattleSetting of the battle's type. Settings are stateless and shared by
// every battle of their type for the whole run; GetSetting never fails (a
// type without a class of its own gets a DefBattleSetting).
//
//   battle::BattleSetting& s = battle::BattleSetting::GetSetting(world.battleType);
//   int cards = s.GetBuildSkillCardsCount(world);
//   s.OnExit(world);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pbproto {
enum class BattleType : std::int32_t;
class BattleEndRequest;
class HeroInfo;
}  // namespace pbproto

namespace core {
class GameAgent;
}

namespace battle {

class BattleWorld;
struct BattleInitData;

class BattleSetting {
 public:
  virtual ~BattleSetting() = default;

  virtual pbproto::BattleType GetBattleType() const = 0;
  virtual void InitData(BattleInitData& initData) {}
  virtual void BuildEndData(BattleWorld& world, pbproto::BattleEndRequest& data) {}
  virtual void InitWorld(BattleWorld& world, const BattleInitData& initData) {}
  // The map's initBuildCount, which world set-up never fills: 0.
  virtual std::int32_t GetBaseInitBuildCount(BattleWorld& world);
  virtual std::int32_t GetInitBuildCountAdd(BattleWorld& world) { return 0; }
  virtual bool IsChoose2From4(BattleWorld& world) { return false; }
  virtual bool IsUIShowExtraBuildCount(BattleWorld& world) { return false; }
  virtual std::int32_t GetChoose2From4BubbleState(BattleWorld& world) { return 0; }
  virtual std::int32_t GetBuildSkillCardsCount(BattleWorld& world) { return 3; }
  virtual bool HasAdReward(BattleWorld& world) = 0;
  // Selects the home screen's main tab and starts the switch to the home scene.
  virtual void OnExit(BattleWorld& world);
  virtual bool IsAutoNext(BattleWorld& world) { return false; }
  virtual void InterruptAutoNext(BattleWorld& world) {}
  // The player's heroes with a seat, as a new list sorted by seat.
  virtual std::vector<const pbproto::HeroInfo*> GetSeatedHeroes(core::GameAgent* agent, std::int32_t param);
  // The hero's unlocked artifact skills.
  virtual std::vector<std::int32_t> GetExtraSkillList(core::GameAgent* agent, const std::string& heroUid);
  // The first seated hero of that id, or none.
  virtual const pbproto::HeroInfo* GetSeatedHero(core::GameAgent* agent, std::int32_t heroId);
  // The first hero in that seat (seats count from 1), or none.
  virtual const pbproto::HeroInfo* GetHeroBySeatID(core::GameAgent* agent, std::int32_t seatID);
  // Sends the seat change (HeroSeatSetRequest, only the seat); heroUIDs is not used.
  virtual void SendReqSeat(const pbproto::HeroInfo& info, std::int32_t targetSeatID, const std::vector<std::string>& heroUIDs);

  // GetBaseInitBuildCount + GetInitBuildCountAdd.
  std::int32_t GetInitBuildCount(BattleWorld& world) { return GetBaseInitBuildCount(world) + GetInitBuildCountAdd(world); }

  // The setting of a type; made and kept on first request when none is registered.
  static BattleSetting& GetSetting(pbproto::BattleType type);
  // Fills the registry once with one instance of every mode class.
  static void InitLookUp();

 private:
  static std::map<std::int32_t, std::unique_ptr<BattleSetting>>*& Lookup();
};

// Every battle type without a class of its own (BattleIdle, BattleGuide, unknown values).
class DefBattleSetting final : public BattleSetting {
 public:
  explicit DefBattleSetting(pbproto::BattleType type) : _type(type) {}
  pbproto::BattleType GetBattleType() const override { return _type; }
  bool HasAdReward(BattleWorld& world) override { return false; }

 private:
  pbproto::BattleType _type;
};

// Adds the mode classes (one per battle type) to the registry; each part that
// builds a mode class adds it here. Called once by InitLookUp.
void RegisterBattleSettings(std::vector<std::unique_ptr<BattleSetting>>& settings);

}  // namespace battle
