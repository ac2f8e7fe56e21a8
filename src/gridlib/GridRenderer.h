// The renderer binding of a grid: keeps a view (the grid's map), the scheme
// and a ring iterator over the map in step with the map's changes, for a
// drawing layer. Nothing here draws; `mDirty` marks that the view changed.
//
//   renderer.Init(map, scheme);   // subscribes to map->OnChange
#pragma once

#include <functional>
#include <memory>

#include "gridlib/CellData.h"
#include "gridlib/CellIterators.h"
#include "gridlib/GridMap.h"
#include "platform/engine/Event.h"

namespace gridlib {

template <class T, class P>
class IRenderer {
 public:
  virtual ~IRenderer() { Unsubscribe(); }

  std::shared_ptr<GridMap> mMap;  // the viewed map (held so that unsubscribing stays valid)
  std::shared_ptr<Scheme<T, P>> mScheme;
  bool mDirty = false;
  std::unique_ptr<MapCells<T, P>> mMapEnumerator;

  // An absent scheme fails: a grid without a scheme cannot be bound.
  void Init(std::shared_ptr<GridMap> map, std::shared_ptr<Scheme<T, P>> scheme) {
    if (!scheme) throw std::runtime_error("[GridRenderer] Init without an addressing scheme");
    SetView(map);
    mScheme = std::move(scheme);
    mMapEnumerator = mScheme->GetMapEnumerator(map.get());
    mDirty = true;
  }

  void SetView(std::shared_ptr<GridMap> map) {
    if (map == mMap) return;
    Unsubscribe();
    mMap = std::move(map);
    if (mMap) mSubscription = mMap->OnChange.Add([this] { ViewChanged(); });
    mDirty = true;
  }

  virtual void ViewChanged() { mDirty = true; }

 private:
  void Unsubscribe() {
    if (mMap && mSubscription != 0) mMap->OnChange.Remove(mSubscription);
    mSubscription = 0;
  }

  int mSubscription = 0;
};

template <class T, class P>
class CellPaintRenderer : public IRenderer<T, P> {
 public:
  // Paint notifications for a drawing layer; nothing here fires them.
  platform::Event<const ICellPointer&, GridMap&> OnCellPaint;
  platform::Event<GridMap&> OnViewPaint;
};

class GridRenderer final : public CellPaintRenderer<EmptyData, Point> {};

}  // namespace gridlib
