// Data grids: one per cell type of a grid, a map from cell address to cell data.
// `DynamicDataGrid<T>` stores entries (no bounds; walks in first-stored order);
// `EndlessDataGrid<T>` stores nothing and holds every point (the grid's own
// addressing runs over one). Cell data objects are shared: a resized grid and
// its copy hold the same objects.
//
//   gridlib::DynamicDataGrid<gridlib::StaticBlockData> blocks;
//   blocks.SetData({2, 3}, std::make_shared<gridlib::StaticBlockData>());
//   if (blocks.IsInside({2, 3})) Use(blocks.GetData({2, 3}));
//   for (auto e = blocks.GetAllEnumerator(); e.MoveNext();) Visit(e.Current());
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "gridlib/CellData.h"
#include "gridlib/FlatPointMap.h"
#include "gridlib/GridValues.h"

namespace gridlib {

// A lazily produced sequence of points (MoveNext, then Current).
class PointEnumerator {
 public:
  explicit PointEnumerator(std::function<bool(Point&)> next) : next_(std::move(next)) {}
  bool MoveNext() { return next_(current_); }
  Point Current() const { return current_; }

 private:
  std::function<bool(Point&)> next_;
  Point current_ = Point::Empty();
};

class IDataGrid {
 public:
  virtual ~IDataGrid() = default;
  virtual std::shared_ptr<ICellData> GetDataObj(Point p) const = 0;
  virtual void SetDataObj(Point p, std::shared_ptr<ICellData> newVal) = 0;
  virtual std::type_index GetDataType() const = 0;
  virtual std::string_view GetDataTypeName() const = 0;
  // The cells that hold data.
  virtual PointEnumerator GetAllEnumerator() = 0;
  virtual void Reset(std::int32_t width, std::int32_t height) = 0;
  virtual std::shared_ptr<ICellData> GetDefaultData() = 0;
};

template <class T>
class DataGrid : public IDataGrid {
 public:
  std::shared_ptr<T> defaultData;

  // The data at p (an empty reference where the grid stores one).
  virtual std::shared_ptr<T> GetData(Point p) const = 0;
  virtual void SetData(Point p, std::shared_ptr<T> newVal) = 0;
  virtual bool IsInside(Point p) const = 0;
  virtual bool GetFirst(Point& result) = 0;
  virtual bool GetNext(Point& result) = 0;

  std::shared_ptr<ICellData> GetDataObj(Point p) const override { return GetData(p); }
  void SetDataObj(Point p, std::shared_ptr<ICellData> newVal) override {
    SetData(p, std::dynamic_pointer_cast<T>(std::move(newVal)));
  }
  std::type_index GetDataType() const override { return typeid(T); }
  std::string_view GetDataTypeName() const override { return T::ClassName; }

  std::shared_ptr<ICellData> GetDefaultData() override {
    if constexpr (!std::is_abstract_v<T>) {
      if (!defaultData) defaultData = std::make_shared<T>();
    }
    return defaultData;
  }

  // The GetFirst/GetNext walk, from Point.Empty.
  PointEnumerator GetAllEnumerator() override {
    return PointEnumerator([this, started = false, p = Point::Empty()](Point& out) mutable {
      const bool ok = started ? GetNext(p) : GetFirst(p);
      started = true;
      out = p;
      return ok;
    });
  }
};

template <class T>
class DynamicDataGrid : public DataGrid<T> {
 public:
  // Entries in first-stored order; an empty reference counts as an entry.
  const std::vector<std::pair<Point, std::shared_ptr<T>>>& Entries() const { return mData; }

  void Reset(std::int32_t, std::int32_t) override {
    mData.clear();
    mIndex.Clear();
    mEnum = 0;
  }

  // Asking for a point without an entry is an error (test IsInside first).
  std::shared_ptr<T> GetData(Point p) const override {
    const std::uint32_t* i = mIndex.Find(p);
    if (!i) throw std::out_of_range("DynamicDataGrid: no data at " + p.ToString());
    return mData[*i].second;
  }
  // The data at p, or null without an entry: the look-up of the hot paths.
  T* Find(Point p) const {
    const std::uint32_t* i = mIndex.Find(p);
    return i ? mData[*i].second.get() : nullptr;
  }

  void SetData(Point p, std::shared_ptr<T> newVal) override {
    if (std::uint32_t* i = mIndex.Find(p)) {
      mData[*i].second = std::move(newVal);
      return;
    }
    mIndex.Insert(p, static_cast<std::uint32_t>(mData.size()));
    mData.emplace_back(p, std::move(newVal));
  }
  bool IsInside(Point p) const override { return mIndex.Contains(p); }

  bool GetFirst(Point& result) override {
    mEnum = 0;
    return GetNext(result);
  }
  bool GetNext(Point& result) override {
    if (mEnum >= mData.size()) return false;
    result = mData[mEnum++].first;
    return true;
  }

  // The keys in first-stored order; each enumerator walks on its own.
  PointEnumerator GetAllEnumerator() override {
    return PointEnumerator([this, i = std::size_t{0}](Point& out) mutable {
      if (i >= mData.size()) return false;
      out = mData[i++].first;
      return true;
    });
  }

 private:
  std::vector<std::pair<Point, std::shared_ptr<T>>> mData;
  FlatPointMap<std::uint32_t> mIndex;
  std::size_t mEnum = 0;
};

template <class T>
class EndlessDataGrid : public DataGrid<T> {
 public:
  void Reset(std::int32_t, std::int32_t) override {}
  std::shared_ptr<T> GetData(Point) const override { return nullptr; }
  void SetData(Point, std::shared_ptr<T>) override {}
  bool IsInside(Point) const override { return true; }
  // Both succeed without moving, so a walk of an endless grid never ends.
  bool GetFirst(Point&) override { return true; }
  bool GetNext(Point&) override { return true; }
};

}  // namespace gridlib
