// A map drop's unit shows the item its config names and grants it at pick-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/loot/ItemCollectData.h"
#include "battle/loot/ItemProcesses.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/NpcHelper.h"
#include "config/Item.h"

namespace battle {
namespace {

// Creates a collection unit, gives it item data as a map drop would, then destroys it to trigger
// the grant. Style 0 shows the item's Model and style 2 its Model2. An id without an item row
// keeps the box's own model but is still granted; id 0 grants nothing.
TEST(MapDropModelTest, TheConfiguredItemsModelReplacesTheUnitsOwnAndIsGrantedAtPickUp) {
  struct Case {
    const char* name;
    std::int32_t itemID;
    std::int32_t style;
    const char* model;  // the item model made; empty: the unit keeps its own
    std::int32_t granted;
  };
  const Case cases[] = {
      {"plain drop", 5005, 0, "item_5005", 3},
      {"styled drop", 5005, 2, "item_5005_glow", 3},
      {"no item row", 6006, 0, "", 3},
      {"no item", 0, 0, "", 0},
  };
  testkit::BattleWorldBuilder builder;
  config::Npc box;
  box.ID = 100;
  box.TagList = {config::UnitTag::Collection};
  box.Canvas = "ItemCollect2Process";
  box.Model = "drop_box";
  config::Item item;
  item.ID = 5005;
  item.Model = "item_5005";
  item.Model2 = "item_5005_glow";
  builder.Tables().Add(box).Add(item);
  builder.Processes(ProcessRegistry::Installed());
  // Each case gets a fresh battle, so the display's list of created models and the player's items
  // start empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::BattleHarness h = builder.Build();
    BattleWorld& w = *h.world;
    const UID uid = NpcHelper::CreateCollection(w.collectionList, w, 100, {1, 2, 0});
    NpcEntity& unit = w.GetEntity<NpcEntity>(uid);
    ASSERT_EQ(h.display->created.size(), 1u) << "the unit's own model; its empty config shows nothing more";
    // The 3 is the count granted at pick-up, whatever the style.
    unit.process->SetConfig(unit, std::make_shared<ItemCollectData>(c.itemID, 3, c.style));
    if (*c.model) {
      ASSERT_EQ(h.display->created.size(), 2u);
      EXPECT_EQ(h.display->created[1]->Res(), c.model);
      EXPECT_EQ(unit.actor.model.obj, h.display->created[1]);
      EXPECT_EQ(h.display->LiveCount(), 1u) << "the unit's first model went back to the factory";
    } else {
      EXPECT_EQ(h.display->created.size(), 1u);
      EXPECT_EQ(unit.actor.model.obj, h.display->created[0]);
    }
    // Destroying the unit stands for the pick-up here, so the items may only be checked after it.
    unit.process->OnDestroy(unit);
    const auto& view = w.player().collectItems;
    // Where nothing should be granted, this compares the size of the whole map with 0, since at()
    // would throw for a missing id.
    EXPECT_EQ(c.granted ? view.at(c.itemID) : static_cast<std::int32_t>(view.size()), c.granted);
  }
}

}  // namespace
}  // namespace battle
