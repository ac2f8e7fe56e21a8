/*
 * Defaults the special members here, where battle.pb.h completes BattleDropRule; the header only
 * forward-declares it, yet copying or destroying its vectors needs the full type.
 */
#include "battle/core/BattleInitData.h"

#include "net/messages/battle.pb.h"

namespace battle {

BattleInitData::BattleInitData() = default;
BattleInitData::BattleInitData(const BattleInitData&) = default;
BattleInitData::BattleInitData(BattleInitData&&) noexcept = default;
BattleInitData& BattleInitData::operator=(const BattleInitData&) = default;
BattleInitData& BattleInitData::operator=(BattleInitData&&) noexcept = default;
BattleInitData::~BattleInitData() = default;

}  // namespace battle
