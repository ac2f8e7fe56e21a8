#include "config/AttributeHelper.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/EnumTraits.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "net/messages/hero.pb.h"

namespace config {

namespace detail_AttributeHelper {

using Pool = core::ObjectPool<std::shared_ptr<Attribute>>;

// Enough for every unit of a large battle; vectors given back to a full pool are freed.
constexpr int kMaxPooled = 4096;

// Made on first use and never destroyed: the pool registers with the pool manager, whose own
// state may be gone by the time statics are torn down.
struct PoolHolder {
  PoolHolder() {
    new (&pool) Pool(
        "AttributeHelper", [] { return std::make_shared<Attribute>(); },
        [](std::shared_ptr<Attribute>& a) { AttributeHelper::Reset(a.get()); });
    pool.SetCapacity(kMaxPooled);
  }
  ~PoolHolder() {}
  union {
    Pool pool;
  };
};

Pool& ThePool() {
  static PoolHolder holder;
  return holder.pool;
}

// The slots from..to of a range call; false (logged) when a bound has no slot.
bool RangeOf(Attribute::Type startIndex, Attribute::Type endIndex, const char* call, std::size_t& from, std::size_t& to) {
  const auto s = static_cast<std::int32_t>(startIndex);
  const auto e = static_cast<std::int32_t>(endIndex);
  if (!Attribute::HasSlot(s) || !Attribute::HasSlot(e)) {
    core::Log::Error(std::string("[AttributeHelper] ") + call + ": the range " + std::to_string(s) + " to " + std::to_string(e) +
                     " lies outside the slots 0 to 63; nothing done");
    return false;
  }
  from = static_cast<std::size_t>(s);
  to = static_cast<std::size_t>(e);
  return true;
}

}  // namespace detail_AttributeHelper

std::shared_ptr<Attribute> AttributeHelper::Alloc() { return detail_AttributeHelper::ThePool().Get(); }

void AttributeHelper::Release(std::shared_ptr<Attribute>& a) {
  if (a == nullptr) return;
  // Only the last holder gives a vector back to the pool: a copy held elsewhere would see
  // its values cleared and then reused by another unit.
  if (a.use_count() == 1) detail_AttributeHelper::ThePool().Release(std::move(a));
  a.reset();
}

std::size_t AttributeHelper::PooledCount() { return static_cast<std::size_t>(detail_AttributeHelper::ThePool().Count()); }

std::shared_ptr<Attribute> AttributeHelper::Clone(const Attribute* src) {
  auto a = std::make_shared<Attribute>();
  CopyFrom(a.get(), src);
  return a;
}

void AttributeHelper::Reset(Attribute* dest) {
  if (dest == nullptr) return;
  std::ranges::fill(dest->GetRawBuffer(), 0.0);
  dest->SrcSkillID = 0;
  dest->SrcCasterUID = 0;
  dest->MidCasterUID = 0;
  dest->WaveID = 0;
}

void AttributeHelper::CopyFrom(Attribute* dest, const Attribute* src) {
  if (dest == nullptr || src == nullptr) return;
  std::ranges::copy(src->GetRawBuffer(), dest->GetRawBuffer().begin());
}

void AttributeHelper::CopyFrom(Attribute* dest, const Attribute* src, Attribute::Type startIndex, Attribute::Type endIndex) {
  std::size_t from = 0;
  std::size_t to = 0;
  if (!detail_AttributeHelper::RangeOf(startIndex, endIndex, "CopyFrom", from, to)) return;
  if (dest == nullptr || src == nullptr || to < from) return;
  auto s = src->GetRawBuffer();
  std::copy(s.begin() + from, s.begin() + to + 1, dest->GetRawBuffer().begin() + from);
}

void AttributeHelper::AddFrom(Attribute* dest, const Attribute* src) {
  if (dest == nullptr || src == nullptr) return;
  auto d = dest->GetRawBuffer();
  auto s = src->GetRawBuffer();
  for (std::size_t i = 0; i < d.size(); ++i) d[i] += s[i];
}

void AttributeHelper::AddFrom(Attribute* dest, const Attribute* src, Attribute::Type startIndex, Attribute::Type endIndex) {
  std::size_t from = 0;
  std::size_t to = 0;
  if (!detail_AttributeHelper::RangeOf(startIndex, endIndex, "AddFrom", from, to)) return;
  if (dest == nullptr || src == nullptr) return;
  auto d = dest->GetRawBuffer();
  auto s = src->GetRawBuffer();
  for (std::size_t i = from; i <= to; ++i) d[i] += s[i];
}

void AttributeHelper::SubstractFrom(Attribute& dest, const Attribute& src) {
  auto d = dest.GetRawBuffer();
  auto s = src.GetRawBuffer();
  for (std::size_t i = 0; i < d.size(); ++i) d[i] -= s[i];
}

void AttributeHelper::CopySrcID(Attribute& dest, const Attribute& src, std::int32_t casterUID, std::int32_t skillID) {
  if (skillID == 0 || src.SrcSkillID != 0) {
    dest.SrcSkillID = src.SrcSkillID;
    dest.SrcCasterUID = src.SrcCasterUID;
  } else {
    dest.SrcSkillID = skillID;
    dest.SrcCasterUID = casterUID;
  }
  dest.WaveID = src.WaveID;
}

void AttributeHelper::CopyFrom(Attribute* dest, const std::vector<pbproto::AttributeInfo>* src) {
  if (dest == nullptr || src == nullptr) return;
  // The list-only types (declared, numbered outside 0 to 63) have no slot and are passed over
  // quietly; a number that is no attribute type at all is bad input.
  std::size_t unknown = 0;
  std::int32_t firstUnknown = 0;
  for (const pbproto::AttributeInfo& info : *src) {
    if (Attribute::HasSlot(info.Type)) {
      dest->GetRawBuffer()[static_cast<std::size_t>(info.Type)] = info.Value;
    } else if (!core::IsEnumDefined(static_cast<Attribute::Type>(info.Type))) {
      if (unknown++ == 0) firstUnknown = info.Type;
    }
  }
  if (unknown > 0) {
    core::Log::Error("[AttributeHelper] CopyFrom: " + std::to_string(unknown) +
                     " attribute entries of no attribute type (the first " + std::to_string(firstUnknown) + "); dropped");
  }
}

void AttributeHelper::CopyTo(const Attribute& src, std::vector<pbproto::AttributeInfo>& list) {
  list.clear();
  list.reserve(Attribute::FieldCount);
  for (std::int32_t i = 0; i < Attribute::FieldCount; ++i) {
    pbproto::AttributeInfo& info = list.emplace_back();
    info.Type = i;
    info.Value = src.GetValue(i);
  }
}

std::vector<double> AttributeHelper::GetBuffer(const Attribute& src, std::int32_t count) {
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, Attribute::FieldCount));
  auto s = src.GetRawBuffer();
  return std::vector<double>(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

double AttributeHelper::GetValue(const std::vector<pbproto::AttributeInfo>* list, Attribute::Type type) {
  if (list == nullptr) return 0.0;
  for (const pbproto::AttributeInfo& info : *list) {
    if (info.Type == static_cast<std::int32_t>(type)) return info.Value;
  }
  return 0.0;
}

}  // namespace config
