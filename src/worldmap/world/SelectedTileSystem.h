// The tile selection. A new selection (a tap, a search result, SlgWorldHelper::Select)
// asks the server for the tile's detail when a castle owns the tile, or opens
// the plain-ground detail at once; the detail that arrives for the selected
// tile opens or refreshes the tile detail dialog (by its UITemplate row
// "SlgTileDetailDialog", through ISlgTileDetailView) and puts the marker on
// the tile's occupant. A late detail for an earlier selection is dropped; one
// saying the unit is gone removes it from the store and the map and puts the
// marker on the selected tile at the empty-tile scale. A clan change asks for
// the selected tile's detail again; removing the selection closes the dialog.
//
//   SlgSystems::Place(SlgSystemOrder::SelectedTileSystem, ...);   // done by PlaceWorldSystems
#pragma once

#include <memory>

#include "platform/tasks/Task.h"
#include "replay/core/Collector.h"
#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace pbproto {
class ISlgUnitDetailInfo;
}

namespace ui {
class UIDialog;
}

namespace worldmap {

class ISlgWorld;
class SelectedTileEntity;
class ClanEntity;
struct SlgUnitDetailNotifyEvent;
struct SlgSearchedUnitNotifyEvent;

// The tile detail dialog as the world map fills it.
class ISlgTileDetailView {
 public:
  virtual ~ISlgTileDetailView() = default;
  virtual void Assign(ISlgWorld& world, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) = 0;
  // Plain ground: no unit detail.
  virtual void Assign(ISlgWorld& world) = 0;
};

class SelectedTileSystem final : public replay::IUpdateSystem, public IEnterWorldSystem, public IExitWorldSystem {
 public:
  explicit SelectedTileSystem(ISlgWorld& world);
  ~SelectedTileSystem() override;
  void Update(float deltaTime) override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;

  // Places the marker on the tile's occupant, or on the tile at the empty-tile scale.
  static void PlaceMarker(ISlgWorld& world, SelectedTileEntity& entity, std::int32_t tileIndex);

 private:
  void OnUnitDetailNotify(const SlgUnitDetailNotifyEvent& e);
  void OnSearchedNotify(const SlgSearchedUnitNotifyEvent& e);
  platform::Task<void> OnUnitGround(std::int32_t tileIndex);
  platform::Task<void> OpenOrUpdateDialog(std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info);
  bool NeedRefreshDetailPanel();
  void CloseDialog();

  ISlgWorld& _world;
  replay::Group<ClanEntity>& _clanGroup;
  replay::Group<SelectedTileEntity>& _selectedTileGroup;
  std::unique_ptr<replay::Collector<SelectedTileEntity>> _selectedTileAdded;
  std::unique_ptr<replay::Collector<SelectedTileEntity>> _selectedTileRemoved;
  std::shared_ptr<ui::UIDialog> _dialog;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _subscribed = false;
};

}  // namespace worldmap
