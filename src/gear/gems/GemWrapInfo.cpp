/*
 * Gives a gem one read interface, whether it comes from a record, an item row or a bare id. The
 * constructors fix the id, uid and owner; the display getters go through Config(), which keeps the
 * table row once found, and turn a missing row into zero, nullopt or null.
 */
#include "gear/gems/GemWrapInfo.h"

#include "config/GemstoneTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/Log.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"

namespace gear {

namespace {

// Info() returns a reference, so its fallback has to outlive the call; one static message serves
// the wraps without a record.
const pbproto::GemstoneInfo& Blank() {
  static const pbproto::GemstoneInfo blank;
  return blank;
}

}  // namespace

// A given ownerUID wins over the record's Owner, even when it is an empty string; only nullopt
// falls back to the record.
GemWrapInfo::GemWrapInfo(const pbproto::GemstoneInfo* info, std::optional<std::string> ownerUID)
    : record_(info ? std::make_shared<const pbproto::GemstoneInfo>(*info) : nullptr) {
  if (info) {
    gemId = info->GemstoneID;
    gemUId = info->StoneUid;
  }
  gemOwnerUID = ownerUID ? std::move(*ownerUID) : (info ? info->Owner : std::string());
}

GemWrapInfo::GemWrapInfo(const item::ItemWrapInfo& item) {
  const config::Item* row = item.ItemConfig();
  gemId = row ? row->Value1 : 0;
}

GemWrapInfo::GemWrapInfo(std::int32_t id) : gemId(id) {}

const pbproto::GemstoneInfo& GemWrapInfo::Info() const { return record_ ? *record_ : Blank(); }

const config::Gemstone* GemWrapInfo::Config() const {
  // A row set through SetConfig() is returned as is, without checking it against gemId.
  if (!gemConfig) {
    gemConfig = config::GemstoneTable::Instance().Get(gemId);
    if (!gemConfig) core::Log::Error("[GemWrapInfo] Not found GemStoneTable Config :" + std::to_string(gemId) + " ");
  }
  return gemConfig;
}

std::int32_t GemWrapInfo::Quality() const {
  const config::Gemstone* row = Config();
  return row ? row->Quality : 0;
}

std::int32_t GemWrapInfo::Stage() const {
  const config::Gemstone* row = Config();
  return row ? row->Stage : 0;
}

std::optional<std::string> GemWrapInfo::Icon() const {
  const config::Gemstone* row = Config();
  return row ? std::optional<std::string>(row->Icon) : std::nullopt;
}

std::optional<std::string> GemWrapInfo::Name() const {
  const config::Gemstone* row = Config();
  return row ? std::optional<std::string>(row->Name) : std::nullopt;
}

std::optional<std::string> GemWrapInfo::Desc() const {
  const config::Gemstone* row = Config();
  return row ? std::optional<std::string>(row->Desc) : std::nullopt;
}

const std::vector<double>* GemWrapInfo::AttrList() const {
  const config::Gemstone* row = Config();
  return row ? &row->AttrList : nullptr;
}

std::string GemWrapInfo::GetAltarHeroIcon(core::GameAgentBase& agent) const {
  // A wrap built with nullopt takes its owner from the record, so the two match and no icon
  // results.
  if (!record_ || record_->Owner == gemOwnerUID) return {};
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, record_->Owner);
  if (!hero) return {};
  const config::Hero* row = config::HeroTable::Instance().Get(hero->HeroID);
  return row ? row->Icon : std::string();
}

}  // namespace gear
