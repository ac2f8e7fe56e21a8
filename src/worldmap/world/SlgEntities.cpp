#include "worldmap/world/SlgEntities.h"

#include "core/ThrowHelper.h"
#include "net/messages/slgaoi.pb.h"
#include "worldmap/model/SlgCastleModel.h"

namespace worldmap {

std::int32_t CastleEntity::CastleId() const {
  const auto* castle = dynamic_cast<const SlgCastleModel*>(_unit.Info.get());
  if (!castle) {
    core::ThrowHelper::Throw("CastleEntity holds a unit that is not a castle model");
    return 0;
  }
  return castle->CastleId;
}

const std::shared_ptr<const replay::Matcher<AoiUnitEntity>>& AoiUnitMatcher::Camp() {
  static const auto matcher = replay::Matcher<AoiUnitEntity>::Make([](const AoiUnitEntity& e) {
    return dynamic_cast<const pbproto::SlgAoiCampUnitInfoNotify*>(const_cast<AoiUnitEntity&>(e).Unit().Info.get()) !=
           nullptr;
  });
  return matcher;
}

const std::shared_ptr<const replay::Matcher<AoiUnitEntity>>& AoiUnitMatcher::TempCamp() {
  static const auto matcher = replay::Matcher<AoiUnitEntity>::Make([](const AoiUnitEntity& e) {
    return dynamic_cast<const pbproto::SlgAoiTempCampUnitInfoNotify*>(
               const_cast<AoiUnitEntity&>(e).Unit().Info.get()) != nullptr;
  });
  return matcher;
}

const std::shared_ptr<const replay::Matcher<TileEntity>>& TileMatcher::Empty() {
  static const auto matcher =
      replay::Matcher<TileEntity>::Make([](const TileEntity& t) { return t.Units().List.empty(); });
  return matcher;
}

}  // namespace worldmap
