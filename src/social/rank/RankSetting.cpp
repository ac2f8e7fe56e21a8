/*
 * Answers where a ranking is shown, whether it is open and whether a reward waits, by scanning one
 * fixed table. The list queries return rank types in table order. The award queries share a scan
 * that narrows by page or group, skips locked rows and then asks the questHasAward hook, stopping
 * at the first hit.
 */
#include "social/rank/RankSetting.h"

#include "core/CompositeFormat.h"
#include "core/Exceptions.h"
#include "net/messages/Message.h"
#include "unlock/SystemUnlockHelper.h"

namespace social {

namespace detail_RankSetting {

template <class Pred>
bool AnyAward(core::GameAgentBase* agent, Pred inScope) {
  for (const auto& s : RankSetting::Settings()) {
    if (!inScope(s) || !s.IsUnlocked(agent)) continue;
    // An empty std::function throws when called, so it is tested first; without a hook the scan
    // ends in false.
    if (RankSetting::questHasAward && RankSetting::questHasAward(s.Type)) return true;
  }
  return false;
}

template <class Pred>
std::vector<pbproto::RankType> TypesWhere(Pred pred) {
  std::vector<pbproto::RankType> out;
  for (const auto& s : RankSetting::Settings()) {
    if (pred(s)) out.push_back(s.Type);
  }
  return out;
}

}  // namespace detail_RankSetting

using namespace detail_RankSetting;

const std::vector<RankSetting>& RankSetting::Settings() {
  using T = pbproto::RankType;
  using P = RankPageType;
  using G = RankGroupType;
  using U = config::SystemUnlockID;
  // Built on the first call and kept until the program ends, so references and pointers to rows
  // stay valid. Row order is the order in which types are returned: the race page yields water,
  // fire, wood, light, dark, which is not the order of _raceMap. The five temples share index 6.
  static const std::vector<RankSetting> settings{
      {T::RankForce, P::ChallengeRank, G::Normal, 0, U::None},
      {T::RankSection, P::ChallengeRank, G::Normal, 1, U::None},
      {T::RankTrial, P::ChallengeRank, G::Normal, 2, U::None},
      {T::RankBabelTower, P::ChallengeRank, G::Normal, 4, U::BabelTower},
      {T::RankHardSection, P::ChallengeRank, G::Normal, 5, U::HardChapter},
      {T::RankStudent, P::ChallengeRank, G::Normal, 8, U::Student},
      {T::RankPet, P::ChallengeRank, G::Normal, 9, U::Pet},
      {T::RankTempleFire, P::ChallengeRank, G::Temple, 6, U::Temple},
      {T::RankTempleWater, P::ChallengeRank, G::Temple, 6, U::Temple},
      {T::RankTempleWood, P::ChallengeRank, G::Temple, 6, U::Temple},
      {T::RankTempleLight, P::ChallengeRank, G::Temple, 6, U::Temple},
      {T::RankTempleDark, P::ChallengeRank, G::Temple, 6, U::Temple},
      {T::RankRaceWater, P::RaceRank, G::Race, 0, U::None},
      {T::RankRaceFire, P::RaceRank, G::Race, 1, U::None},
      {T::RankRaceWood, P::RaceRank, G::Race, 2, U::None},
      {T::RankRaceLight, P::RaceRank, G::Race, 3, U::None},
      {T::RankRaceDark, P::RaceRank, G::Race, 4, U::None},
      {T::RankSlgUnionScore, P::Slg, G::Slg, 7, U::None},
  };
  return settings;
}

bool RankSetting::IsUnlocked(core::GameAgentBase* agent) const {
  // Rows without an unlock id return before the agent is used.
  if (SystemUnlockID == config::SystemUnlockID::None) return true;
  return unlock::SystemUnlockHelper::CheckUnlock(agent, SystemUnlockID, false);
}

bool RankSetting::TryGet(pbproto::RankType rankType, const RankSetting*& setting) {
  for (const auto& s : Settings()) {
    if (s.Type == rankType) {
      setting = &s;
      return true;
    }
  }
  // The output is written on a miss too, so a pointer left from an earlier lookup cannot survive
  // it.
  setting = nullptr;
  return false;
}

const RankSetting& RankSetting::Get(pbproto::RankType rankType) {
  const RankSetting* s = nullptr;
  if (!TryGet(rankType, s)) {
    // The message says that no setting exists for the given rank type. Callers that may hold a
    // type without a row, such as RankArenaScore, should use TryGet.
    throw core::InvalidOperationException(
        core::CompositeFormat::Format("找不到指定的排行榜类型设置: {0}", pbproto::EnumName(rankType)));
  }
  return *s;
}

// ChallengeRank returns twelve types: the seven normal ones and all five temples.
std::vector<pbproto::RankType> RankSetting::GetRankTypesByPage(RankPageType pageType) {
  return TypesWhere([&](const RankSetting& s) { return s.PageType == pageType; });
}

std::vector<pbproto::RankType> RankSetting::GetRankTypesByGroup(RankGroupType groupType) {
  return TypesWhere([&](const RankSetting& s) { return s.GroupType == groupType; });
}

bool RankSetting::HasAward(core::GameAgentBase* agent) {
  return AnyAward(agent, [](const RankSetting&) { return true; });
}

bool RankSetting::HasAwardInPage(core::GameAgentBase* agent, RankPageType pageType) {
  return AnyAward(agent, [&](const RankSetting& s) { return s.PageType == pageType; });
}

// Groups cut finer than pages: a temple reward counts for the Temple group and for the
// ChallengeRank page, but not for the Normal group.
bool RankSetting::HasAwardInGroup(core::GameAgentBase* agent, RankGroupType groupType) {
  return AnyAward(agent, [&](const RankSetting& s) { return s.GroupType == groupType; });
}

}  // namespace social
