// The hand-written halves of the units that move over the world map: a march
// team (coach) and a scout. Each draws by its owner's alignment (model, icon)
// and moves between two tiles during a time span (SlgInfoExtension.h gives
// its position now). Rows, labels and world facts come from the installed
// world-map rules (SlgUnitRules.h). None of this travels on the wire.
//
//   pbproto::ISlgMovableUnitInfo& march = coach;
//   march.SetTargetTileIndex(tile);        // the skin preview moves its own march team
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/messages/SlgAoiUnitExt.h"
#include "net/messages/SlgUnitViews.h"

namespace pbproto {

class SlgCoachInfoNotify;
class SlgScoutInfoNotify;

namespace detail_SlgMovableUnitExt {

// The owner and move fields that both movable records carry under the same names, read and
// written on the record (`Record` derives from its Ext half, which derives from this).
// Made for the two records in the .cpp only.
template <class Record>
class MovableRecordFields : public ISlgMovableUnitInfo {
 public:
  const std::string& PlayerUid() const override;
  const std::string& PlayerName() const override;
  const std::string& ClanUid() const override;
  const std::string& ClanName() const override;

  const std::string& Id() const override;
  std::int32_t StartTileIndex() const override;
  void SetStartTileIndex(std::int32_t tileIndex) override;
  std::int32_t TargetTileIndex() const override;
  void SetTargetTileIndex(std::int32_t tileIndex) override;
  std::uint32_t MoveStartTime() const override;
  void SetMoveStartTime(std::uint32_t time) override;
  std::uint32_t MoveEndTime() const override;
  void SetMoveEndTime(std::uint32_t time) override;

 protected:
  MovableRecordFields() = default;
  MovableRecordFields(const MovableRecordFields&) = default;
  MovableRecordFields& operator=(const MovableRecordFields&) = default;
  ~MovableRecordFields() = default;

 private:
  const Record& Fields() const;
  Record& MutableFields();
};

extern template class MovableRecordFields<SlgCoachInfoNotify>;
extern template class MovableRecordFields<SlgScoutInfoNotify>;

}  // namespace detail_SlgMovableUnitExt

// The id of the march team that the march-team skin preview makes itself; it
// is drawn but gets no HUD.
inline constexpr const char* kCoachPreviewSkinId = "CoachPreviewSkin";

// A base of SlgCoachInfoNotify only.
class SlgCoachInfoNotifyExt : public detail_SlgMovableUnitExt::MovableRecordFields<SlgCoachInfoNotify> {
 public:
  // The Model of its skin row; none without one.
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override;

  // The SlgSkin row of SkinId; null without one.
  const SlgSkinRow* SkinConfig() const;
  // The title from ClanName and PlayerName.
  const std::string& TitleName() const;

 private:
  friend class SlgCoachInfoNotify;
  SlgCoachInfoNotifyExt() = default;
  SlgCoachInfoNotifyExt(const SlgCoachInfoNotifyExt&) = default;
  SlgCoachInfoNotifyExt& operator=(const SlgCoachInfoNotifyExt&) = default;
  ~SlgCoachInfoNotifyExt() = default;

  const SlgCoachInfoNotify& Record() const;
  SlgCoachInfoNotify& MutableRecord();

  detail_SlgAoiUnitExt::RowCache<SlgSkinRow> skin_;
  detail_SlgAoiUnitExt::LabelCache title_;
};

// A base of SlgScoutInfoNotify only.
class SlgScoutInfoNotifyExt : public detail_SlgMovableUnitExt::MovableRecordFields<SlgScoutInfoNotify> {
 public:
  // The ally scout model for the player's own and allied scouts, else the enemy one.
  std::optional<std::string> GetModelRes() const override;
  std::string GetIconRes() const override;
  SlgHudProcess GetHudProcess() const override { return SlgHudProcess::ScoutUnit; }

 private:
  friend class SlgScoutInfoNotify;
  SlgScoutInfoNotifyExt() = default;
  SlgScoutInfoNotifyExt(const SlgScoutInfoNotifyExt&) = default;
  SlgScoutInfoNotifyExt& operator=(const SlgScoutInfoNotifyExt&) = default;
  ~SlgScoutInfoNotifyExt() = default;

  const SlgScoutInfoNotify& Record() const;
  SlgScoutInfoNotify& MutableRecord();
};

}  // namespace pbproto
