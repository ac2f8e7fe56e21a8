#include "battle/core/Attribute.h"

#include <vector>

#include "battle/core/StateDigest.h"

namespace battle {

namespace detail_Attribute {
// Enough for every unit of a large battle; more are simply freed.
constexpr std::size_t kMaxPooled = 4096;

std::vector<std::shared_ptr<Attribute>>& Pool() {
  static std::vector<std::shared_ptr<Attribute>> pool;
  return pool;
}
}  // namespace detail_Attribute

void Digest(StateDigest& digest, const Attribute& attribute) {
  digest.Add(attribute.SrcSkillID).Add(attribute.SrcCasterUID).Add(attribute.MidCasterUID).Add(attribute.WaveID);
  // The slots in order, by their bytes: one copy of the array.
  digest.AddBytes(attribute.values.data(), sizeof attribute.values);
}

std::shared_ptr<Attribute> AttributeHelper::Alloc() {
  auto& pool = detail_Attribute::Pool();
  if (pool.empty()) return std::make_shared<Attribute>();
  std::shared_ptr<Attribute> a = std::move(pool.back());
  pool.pop_back();
  return a;
}

void AttributeHelper::Release(std::shared_ptr<Attribute>& attribute) {
  if (!attribute) return;
  auto& pool = detail_Attribute::Pool();
  if (attribute.use_count() == 1 && pool.size() < detail_Attribute::kMaxPooled) {
    attribute->Clear();
    pool.push_back(std::move(attribute));
  }
  attribute.reset();
}

std::size_t AttributeHelper::PooledCount() { return detail_Attribute::Pool().size(); }

}  // namespace battle
