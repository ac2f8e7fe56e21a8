// The trial tower's questions and requests for its screens, the trial line-up
// screen and the battle screens: floor states and windows, floor and daily
// awards, heart purchases, the start of the next floor (or the offer to skip
// it) and the auto-challenge loop (two losses in a row end it). It also
// answers the battle screens' auto-mode questions for both chapter tracks.
//
//   if (modes::TowerHelper::OnFightClicked()) ...   // the start (or skip offer) went out
//   auto window = modes::TowerHelper::GetLevelList();  // five floors, highest first
//   bool autoNext = modes::TowerHelper::IsInAutoMode(pbproto::BattleType::BattleTrial);
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace pbproto {
enum class BattleType : std::int32_t;
enum class TrialRequestType : std::int32_t;
}  // namespace pbproto

namespace modes {

class TowerData;
class TrialGroupOperateData;

class TowerHelper {
 public:
  static constexpr std::int32_t ConsumeId = 2001;

  static void ReqTrialByType(std::int32_t id, pbproto::TrialRequestType type);
  static void ReqTrialAward();
  static std::int32_t CurrentAwardId();
  static bool IsSuccess(std::int32_t id);
  static bool Unlock(std::int32_t id);
  // 3 the floor to challenge, 0 not reached, 1 cleared with its award due, 2 claimed.
  static std::int32_t TrailState(std::int32_t id);
  static std::int32_t GetHeartNum();
  static bool HasHeart();
  static bool CheckTowerChallenge() { return HasHeart(); }
  static std::int64_t GetStartTime();
  static bool CanBattle();
  static bool CanAward();
  static bool AutoBuy();
  // The five-floor windows of the tower screen, highest first.
  static std::vector<std::int32_t> GetLevelList();
  static std::vector<std::int32_t> GetPreLevelList();
  static std::vector<std::int32_t> GetChapterLevelList();
  static bool HasAward();
  // 0 not yet reached, 1 claimable, 2 claimed.
  static std::int32_t TowerRewardState(std::int32_t trialAwardId);
  static bool IsMaxBuy();
  static bool IsRealMaxBuy();
  static bool IsEnoughBuy(std::int32_t consumeId);
  // With needBuy the heart purchase goes out 0.3 s later (never cancelled).
  static bool CheckCanBuy(bool needBuy);
  static std::unique_ptr<TrialGroupOperateData> GetGroup();
  static bool IsGroupEmpty();
  static bool OnFightClicked();
  static bool AllMonthCardActive();
  static bool TrySetAutoChallenge(bool turnOn);
  static bool CheckAutoChallenge(bool needBuy);
  static void TurnOffAutoChallengeWhenFail();
  static void ResetTime();
  static std::chrono::milliseconds GetAutoChallengeTime();
  // Types 1 and 7: the chapters' flags; 2: the tower's; others: false / ignored / 0.
  static bool IsInAutoMode(pbproto::BattleType battleType);
  static void SetAuto(bool isAuto, pbproto::BattleType battleType);
  static std::int32_t FailTime(pbproto::BattleType battleType);
  static void ResetClickBattle() { isClickBattle = false; }

  static inline bool isClickBattle = false;

  static TowerData* Data();
};

}  // namespace modes
