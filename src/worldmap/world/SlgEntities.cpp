/*
 * Builds the world's shared matchers as function-local statics on the first call and returns the
 * same object by reference from then on; the predicates read an entity's components and keep no
 * state of their own.
 */
#include "worldmap/world/SlgEntities.h"

#include "net/messages/slgaoi.pb.h"

namespace worldmap {

const std::shared_ptr<const replay::Matcher<AoiUnitEntity>>& AoiUnitMatcher::Camp() {
  static const auto matcher = replay::Matcher<AoiUnitEntity>::Make([](const AoiUnitEntity& e) {
    // Unit() has no const overload, hence the const_cast. A null Info matches nothing, since
    // dynamic_cast of a null pointer gives null.
    return dynamic_cast<const pbproto::SlgAoiCampUnitInfoNotify*>(const_cast<AoiUnitEntity&>(e).Unit().Info.get()) != nullptr;
  });
  return matcher;
}

const std::shared_ptr<const replay::Matcher<AoiUnitEntity>>& AoiUnitMatcher::TempCamp() {
  static const auto matcher = replay::Matcher<AoiUnitEntity>::Make([](const AoiUnitEntity& e) {
    return dynamic_cast<const pbproto::SlgAoiTempCampUnitInfoNotify*>(const_cast<AoiUnitEntity&>(e).Unit().Info.get()) != nullptr;
  });
  return matcher;
}

const std::shared_ptr<const replay::Matcher<TileEntity>>& TileMatcher::Empty() {
  static const auto matcher = replay::Matcher<TileEntity>::Make([](const TileEntity& t) { return t.Units().List.empty(); });
  return matcher;
}

}  // namespace worldmap
