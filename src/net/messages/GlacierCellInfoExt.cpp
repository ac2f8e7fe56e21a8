/*
 * Splits a cell's packed index into column and row, turns those into panel coordinates, and
 * fetches the cell's event row through one function pointer shared by the whole process.
 * GetViewPos builds on GetCellPos, and the methods reach the message's fields through Self(). The
 * pointer starts at a function that returns null, so cells can be asked for their row before a
 * lookup is installed.
 */
#include "net/messages/GlacierCellInfoExt.h"

#include <atomic>

#include "net/messages/glacier.pb.h"

namespace pbproto {

namespace detail_GlacierCellInfoExt {

constexpr std::int32_t kIndexRowStride = 10000;
constexpr float kCellWidth = 224;
constexpr float kCellHeight = 195;
constexpr float kLeftMargin = 219;
constexpr float kEvenRowShift = 112;
constexpr float kTopMargin = 500;

const config::GlacierEvent* NoGlacierEvent(std::int32_t) { return nullptr; }

std::atomic<GlacierEventLookup> glacierEventLookup{&NoGlacierEvent};

}  // namespace detail_GlacierCellInfoExt

void SetGlacierEventLookup(GlacierEventLookup lookup) {
  namespace d = detail_GlacierCellInfoExt;
  // Null is replaced by the default, so GetEventConfig can call the stored pointer without a
  // check.
  d::glacierEventLookup.store(lookup ? lookup : &d::NoGlacierEvent, std::memory_order_release);
}

bool GlacierEventLookupInstalled() {
  namespace d = detail_GlacierCellInfoExt;
  return d::glacierEventLookup.load(std::memory_order_acquire) != &d::NoGlacierEvent;
}

// The downcast is unchecked and holds only while the object really is a GlacierCellInfo, so no
// other type may derive from this class.
const GlacierCellInfo& GlacierCellInfoExt::Self() const { return static_cast<const GlacierCellInfo&>(*this); }
GlacierCellInfo& GlacierCellInfoExt::Self() { return static_cast<GlacierCellInfo&>(*this); }

GlacierCellPos GlacierCellInfoExt::GetCellPos() const {
  const std::int32_t index = Self().index;
  return {index % detail_GlacierCellInfoExt::kIndexRowStride, index / detail_GlacierCellInfoExt::kIndexRowStride};
}

GlacierViewPos GlacierCellInfoExt::GetViewPos(float panelHeight) const {
  namespace d = detail_GlacierCellInfoExt;
  const GlacierCellPos pos = GetCellPos();
  const auto x = static_cast<float>(pos.x);
  const auto y = static_cast<float>(pos.y);
  // Columns and rows count from 1. For index 30002 and height 1000, x is 448 − 224 + 219 = 443 and
  // y is 1000 − (585 − 195) − 500 = 110.
  float horizontal = (x * d::kCellWidth - d::kCellWidth) + d::kLeftMargin;
  if (pos.y % 2 == 0) horizontal += d::kEvenRowShift;
  const float vertical = panelHeight - (y * d::kCellHeight - d::kCellHeight) - d::kTopMargin;
  return {horizontal, vertical};
}

const config::GlacierEvent* GlacierCellInfoExt::GetEventConfig() const {
  return detail_GlacierCellInfoExt::glacierEventLookup.load(std::memory_order_acquire)(Self().EventID);
}

void GlacierCellInfoExt::Notify(const GlacierCellInfo& info) {
  GlacierCellInfo& self = Self();
  // The indexes are not compared, so the caller must pair records of the same cell.
  if (&info == &self) return;
  self.EventID = info.EventID;
  self.paramList = info.paramList;
}

}  // namespace pbproto
