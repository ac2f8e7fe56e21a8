/*
 * Checks the storage beneath the grid: entry order and look-up in dynamic grids, the endless grid
 * that stores nothing, cloning of cell data, and grouped extra data. GridPoints walks grids
 * through the IDataGrid interface, so both kinds of grid run through the same helper. Much of what
 * is checked is the difference between a missing entry and an entry holding null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gridlib/DataGrid.h"
#include "gridlib/ExtraData.h"

namespace {

using gridlib::Point;

std::vector<Point> GridPoints(gridlib::IDataGrid& grid, std::size_t limit = 100) {
  std::vector<Point> points;
  // The size is tested first, which is what stops the loop on an endless grid.
  for (auto e = grid.GetAllEnumerator(); points.size() < limit && e.MoveNext();) points.push_back(e.Current());
  return points;
}

TEST(DynamicDataGridTest, KeepsFirstStoredOrderAndHasNoBounds) {
  gridlib::DynamicDataGrid<gridlib::StaticBlockData> grid;
  EXPECT_FALSE(grid.IsInside({0, 0}));
  EXPECT_TRUE(GridPoints(grid).empty());

  auto a = std::make_shared<gridlib::StaticBlockData>();
  auto b = std::make_shared<gridlib::StaticBlockData>();
  grid.SetData({2, 3}, a);
  grid.SetData({0, 0}, nullptr);  // an empty reference is an entry
  grid.SetData({2, 3}, b);        // replaces, keeps its place
  // SetData overwrites a known point in its slot, so (2, 3) stays first although it was stored
  // again last.
  EXPECT_EQ(GridPoints(grid), (std::vector<Point>{{2, 3}, {0, 0}}));
  EXPECT_EQ(grid.GetData({2, 3}), b);
  EXPECT_TRUE(grid.IsInside({0, 0}));
  EXPECT_EQ(grid.GetData({0, 0}), nullptr);
  EXPECT_THROW(grid.GetData({1, 1}), std::out_of_range);

  // The GetFirst/GetNext walk agrees with the enumeration.
  Point p;
  // GetFirst and GetNext share one cursor inside the grid, so two such walks cannot overlap;
  // enumerators each keep their own index.
  ASSERT_TRUE(grid.GetFirst(p));
  EXPECT_EQ(p, Point(2, 3));
  ASSERT_TRUE(grid.GetNext(p));
  EXPECT_EQ(p, Point(0, 0));
  EXPECT_FALSE(grid.GetNext(p));

  // The dynamic grid ignores the size given to Reset, so (50, -4) is accepted afterwards.
  grid.Reset(10, 10);
  EXPECT_TRUE(GridPoints(grid).empty());
  grid.SetData({50, -4}, a);
  EXPECT_TRUE(grid.IsInside({50, -4}));
}

TEST(DynamicDataGridTest, ManyEntriesStayFindable) {
  gridlib::DynamicDataGrid<gridlib::TemplateGrid> grid;
  for (int i = 0; i < 3000; ++i) {
    auto t = std::make_shared<gridlib::TemplateGrid>();
    t->Id = i;
    // Each i gets its own point, with x from -30 to 30 and y from -20 to 29: i = 100 goes to (9,
    // -19). This covers negative coordinates as well as growth.
    grid.SetData({i % 61 - 30, i / 61 - 20}, t);
  }
  for (int i = 0; i < 3000; ++i) ASSERT_EQ(grid.GetData({i % 61 - 30, i / 61 - 20})->Id, i);
  EXPECT_FALSE(grid.IsInside({31, 0}));
  EXPECT_EQ(GridPoints(grid, 5000).size(), 3000u);
}

TEST(DynamicDataGridTest, DefaultDataAndGenericAccess) {
  gridlib::DynamicDataGrid<gridlib::StaticBlockData> blocks;
  const auto d = blocks.GetDefaultData();
  // The default is created on the first call and kept, so both calls return the same object.
  EXPECT_EQ(d, blocks.GetDefaultData());
  EXPECT_EQ(d->BakeType(), gridlib::CellBakeType::MANUAL);
  gridlib::DynamicDataGrid<gridlib::SquareFlowCell> flows;
  EXPECT_EQ(flows.GetDefaultData()->BakeType(), gridlib::CellBakeType::AUTO);
  EXPECT_EQ(blocks.GetDataType(), typeid(gridlib::StaticBlockData));
  EXPECT_EQ(blocks.GetDataTypeName(), "StaticBlockData");

  // Data of another class is taken as an empty reference.
  blocks.SetDataObj({1, 1}, std::make_shared<gridlib::SquareFlowCell>());
  // The failed cast yields null, which SetDataObj still stores; data already at the point would be
  // replaced by it.
  EXPECT_TRUE(blocks.IsInside({1, 1}));
  EXPECT_EQ(blocks.GetDataObj({1, 1}), nullptr);

  gridlib::DynamicDataGrid<gridlib::ICellData> general;
  // ICellData is abstract, so no default can be built and the reference stays null.
  EXPECT_EQ(general.GetDefaultData(), nullptr);
}

TEST(EndlessDataGridTest, HoldsEveryPointAndStoresNothing) {
  gridlib::EndlessDataGrid<gridlib::EmptyData> grid;
  EXPECT_TRUE(grid.IsInside(Point::Empty()));
  EXPECT_TRUE(grid.IsInside({-7, 123456}));
  grid.SetData({1, 1}, std::make_shared<gridlib::EmptyData>());
  EXPECT_EQ(grid.GetData({1, 1}), nullptr);
  // Its walk never ends: it yields Point.Empty for as long as asked.
  EXPECT_EQ(GridPoints(grid, 3), (std::vector<Point>(3, Point::Empty())));
}

TEST(CellDataTest, CloneCopiesWhatTheClassCarries) {
  gridlib::SquareFlowCell flow;
  flow.dir = {1, 0, 0};
  flow.rawDir = {0, -1, 0};
  flow.neighbourCount = 3;
  flow.packLevel = 4;
  const auto copy = std::dynamic_pointer_cast<gridlib::SquareFlowCell>(flow.Clone());
  ASSERT_TRUE(copy);
  // Clone leaves packLevel behind: the source has 4, the copy the initial 0.
  EXPECT_EQ(copy->packLevel, 0);
  EXPECT_EQ(copy->neighbourCount, 3);
  EXPECT_EQ(copy->dir, flow.dir);
  EXPECT_EQ(copy->rawDir, flow.rawDir);

  gridlib::TemplateGrid t;
  t.Id = 9;
  t.Name = "a";
  const auto tc = std::dynamic_pointer_cast<gridlib::TemplateGrid>(t.Clone());
  EXPECT_EQ(tc->Id, 9);
  EXPECT_EQ(tc->Name, "a");
  EXPECT_EQ(t.BakeType(), gridlib::CellBakeType::MANUAL);
  EXPECT_EQ(gridlib::EmptyData().BakeType(), gridlib::CellBakeType::AUTO);
}

TEST(ExtraDataContainerTest, GetAllListGoesByGroupOrderThenListOrder) {
  gridlib::ExtraDataContainer<gridlib::SceneObject> container;
  auto make = [](const char* res) {
    auto o = std::make_shared<gridlib::SceneObject>();
    o->res = res;
    return o;
  };
  // The reference from Group is used at once, because adding another key can reallocate the group
  // list and leave it dangling.
  container.Group(9).push_back(make("a"));
  container.Group(2).push_back(make("c"));
  container.Group(9).push_back(make("b"));
  std::vector<std::string> order;
  for (const auto& o : container.GetAllList()) order.push_back(o->res);
  // Group 9 was added before group 2, so its elements come first, and "b" precedes "c" although it
  // was added later.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(container.HasGroup(2));
  // HasGroup only looks, whereas Group would add the missing key.
  EXPECT_FALSE(container.HasGroup(3));
  EXPECT_EQ(container.GetElementTypeName(), "SceneObject");
  // The list is new; the elements are shared.
  auto list = container.GetAllList();
  list.clear();
  EXPECT_EQ(container.GetAllList().size(), 3u);
  // Comparing pointers shows that the list refers to the container's own object, here the first
  // element of group 9.
  EXPECT_EQ(container.GetAllList()[0], container.Groups()[0].second[0]);
}

}  // namespace
