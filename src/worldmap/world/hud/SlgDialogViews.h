// The world-map screens as the map's commands open and fill them. The screens
// themselves are built over the map; each implements the view of its row, and
// SlgViewHelper opens the row by name and calls the view when the dialog opened.
//
//   class SlgRepairDialog : public ui::UIDialog, public worldmap::ISlgRepairDialogView { ... };
#pragma once

#include <cstdint>
#include <memory>

namespace pbproto {
class ISlgCoachOperationInfo;
class ISlgUnitDetailInfo;
class SlgCastleUnitDetailNotify;
class SlgMobilizeInfo;
struct CoachCostParam;
}  // namespace pbproto

namespace ui {
class UIDialog;
}

namespace worldmap {

class ISlgWorld;

// What a march order sheet is opened for.
enum class SlgCoachOperationType : std::int32_t {
  Conquer = 0,
  Sweep = 1,
  Collect = 2,
  Stationed = 3,
  Attack = 4,
  Assemble = 5,
  JoinAssemble = 6,
  Assistant = 7,
};

// "SlgAssembleTimeDialog": the set-up of a rally on a target.
class ISlgAssembleTimeView {
 public:
  virtual ~ISlgAssembleTimeView() = default;
  virtual void Assign(const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& data, ISlgWorld& world) = 0;
};

// "SlgAssembleTeamDetailDialog": one rally and its members.
class ISlgAssembleTeamDetailView {
 public:
  virtual ~ISlgAssembleTeamDetailView() = default;
  virtual void Assign(const pbproto::SlgMobilizeInfo& info, bool isIgnore) = 0;
};

// "SlgAssitantDialog": the reinforcement of a camp or castle.
class ISlgAssitantView {
 public:
  virtual ~ISlgAssitantView() = default;
  virtual void Assign(ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) = 0;
};

// "SlgMigrateListDialog": the ways to move the camp.
class ISlgMigrateListView {
 public:
  virtual ~ISlgMigrateListView() = default;
  virtual void Assign(ISlgWorld& world) = 0;
};

// "SlgCoachOperationDialog": the order sheet of a march.
class ISlgCoachOperationView {
 public:
  virtual ~ISlgCoachOperationView() = default;
  // The target: a unit's detail, or a rally start or join (SlgAssembleInfo, SlgJoinAssembleInfo).
  virtual void Assign(ISlgWorld& world, SlgCoachOperationType type,
                      const std::shared_ptr<const pbproto::ISlgCoachOperationInfo>& info,
                      const pbproto::CoachCostParam& costParam) = 0;
};

// "SlgRepairDialog": the repair of a castle.
class ISlgRepairDialogView {
 public:
  virtual ~ISlgRepairDialogView() = default;
  virtual void Assign(const std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify>& castleInfo) = 0;
};

// A panel of the tile detail dialog: the dialog that owns it (none when it has gone).
class ISlgTileDetailPanel {
 public:
  virtual ~ISlgTileDetailPanel() = default;
  virtual std::shared_ptr<ui::UIDialog> Dialog() const = 0;
};

}  // namespace worldmap
