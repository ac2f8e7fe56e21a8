/*
 * Answers from the default agent's buff node on each call and caches nothing. An id is looked up
 * directly, while a sub-type needs a walk through the node joined with SlgBuffTable. Without an
 * agent no buff counts as active and the expiry is 0.
 */
#include "camp/base/SLBBuffHelper.h"

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/SlgBBuffData.h"
#include "config/SlgBuffTable.h"
#include "core/GameAgentBase.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/slgbuff.pb.h"

namespace camp {

namespace {

const std::map<std::int32_t, pbproto::SlgBuffInfo>* Buffs() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgBBuffData>().Buffs() : nullptr;
}

// The first active buff whose row has the sub-type, in the node's order.
const pbproto::SlgBuffInfo* FirstOfType(pbproto::ItemSubType targetType) {
  const auto* buffs = Buffs();
  if (!buffs) return nullptr;
  // The map runs in ascending key order, so of two matching buffs the lower key wins, not the
  // longer lasting one. Buffs without a table row are skipped.
  for (const auto& [id, buff] : *buffs) {
    const config::SlgBuff* row = config::SlgBuffTable::Instance().Get(buff.BuffId);
    if (row && row->ItemBuffType == targetType) return &buff;
  }
  return nullptr;
}

std::string SpanText(std::int64_t expireTime) {
  // An expiry of 1600 at server time 1000 leaves 600 seconds. Expiry 0 makes this negative.
  const std::int64_t seconds = expireTime - net::ServerTimeHelper::unixTime();
  return TimeViewHelper::GetTimeTextSec(seconds * TimeViewHelper::TicksPerSecond);
}

}  // namespace

bool SLBBuffHelper::IsEffect(std::int32_t buffId) {
  const auto* buffs = Buffs();
  // Presence in the node decides; the expiry time is not compared.
  return buffs && buffs->count(buffId) > 0;
}

bool SLBBuffHelper::IsEffect(pbproto::ItemSubType targetType) { return FirstOfType(targetType) != nullptr; }

std::int64_t SLBBuffHelper::GetExpireTime(std::int32_t buffId) {
  const auto* buffs = Buffs();
  if (!buffs) return 0;
  auto it = buffs->find(buffId);
  return it == buffs->end() ? 0 : static_cast<std::int64_t>(it->second.ExpireTime);
}

std::string SLBBuffHelper::GetExpireTimeWithFormat(std::int32_t buffId) { return SpanText(GetExpireTime(buffId)); }

std::string SLBBuffHelper::GetExpireTimeWithFormat(pbproto::ItemSubType targetType) {
  const pbproto::SlgBuffInfo* buff = FirstOfType(targetType);
  return SpanText(buff ? static_cast<std::int64_t>(buff->ExpireTime) : 0);
}

}  // namespace camp
