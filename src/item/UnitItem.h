// The item cell: icon, quality frame and effect, count, stars, race icon, style marks, red dots
// and selection of one item, with a default tap that shows the item's tip and an optional long
// press. The toolkit builds it for the package items it is registered for; its fields bind to
// the same-named controls, and every setter skips a control the item does not have. The hero
// cell and the other item cells derive from it; UnitItemHelper picks the cell of an item.
//
//   item::UnitItem::Register("ui://Common/Unit_Item");
//   cell->SetInfo(item::ItemWrapInfo(1001, 5));
//   cell->SetClickDefault(true);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/IItemCell.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Timers.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace config {
class Item;
enum class ItemStyle : std::int32_t;
}  // namespace config

namespace item {

// The press handed to long-press handlers: pressed (isPress true), then released (false).
struct PressEvent {
  platform::EventContext* eventContext = nullptr;
  float posX = 0, posY = 0;
  platform::GObject* sender = nullptr;
  bool isPress = false;
};

class UnitItem : public platform::GComponent, public ui::IBindable, public IItemCell {
 public:
  using ClickAction = std::function<void(UnitItem&)>;
  using PressAction = std::function<void(UnitItem&, PressEvent&)>;

  static void Register(const std::string& url);
  // The loaders' item cells: UnitItem behind every cell kind (the hero cell for Style 4).
  static void InstallItemCells();

  void ConstructFromResource() override { ConstructFromXML(); }
  const char* TypeName() const override { return "UnitItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitItem"; }

  // IItemCell.
  ItemCellKind Kind() const override { return ItemCellKind::Item; }
  void SetInfo(const ItemWrapInfo& info) override;
  void SetClickDefault(bool enabled) override;

  void SetInfo(std::int32_t itemId, std::int64_t num);
  virtual void ConstructFromXML();
  virtual void OnSetInfo(const ItemWrapInfo& info) {}
  void SetHasNum(bool value) override;
  virtual void SetNum(const std::string& text);
  virtual void SetNum(std::int32_t value, std::int32_t max);
  virtual void SetIcon(const std::string& url);
  virtual void SetRank(std::int32_t rank);
  virtual void SetSelected(std::int32_t value);
  void SetBlank(bool value);
  void SetRedPoint(std::int32_t value);
  void SetSpcRedPoint(std::int32_t value);
  void SetGemCanUpgrade(std::int32_t value);
  void SetLimit();
  void SetStyle();
  // Styles the cell by this row (the shown value's own row).
  void SetStyle(const config::Item& row);
  void SetStarAndRace(const config::Item& row);
  static void SetGemStageNum(platform::GTextField* text, std::int32_t stage);
  void SetClickEnable(bool enabled, ClickAction click);
  void SetPressEnable(bool enabled, PressAction onPress);

  platform::GLoader* bg = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* _txtRank = nullptr;
  platform::Controller* select = nullptr;
  platform::Controller* rank = nullptr;
  platform::Controller* redDot = nullptr;
  platform::Controller* spcredDot = nullptr;
  platform::Controller* hasNum = nullptr;
  platform::Controller* style = nullptr;
  platform::Controller* blank = nullptr;
  platform::Controller* limit = nullptr;
  platform::Controller* upgrade = nullptr;
  platform::Controller* _prop = nullptr;
  platform::GLoader* race = nullptr;
  platform::GComponent* star = nullptr;
  platform::GLoader3D* vfx = nullptr;
  platform::GTextField* _equipNum = nullptr;
  platform::GComponent* _quality = nullptr;
  ClickAction _customClickAction;
  PressAction _customPressAction;
  std::shared_ptr<PressEvent> _pressEvent;
  bool _touchBegan = false;
  std::int32_t itemId = 0;
  std::string uid;

 protected:
  // What SetStyle does differently in a subclass's cell.
  virtual bool IsRoleCell() const { return false; }
  virtual bool IsPieceCell() const { return false; }
  virtual bool IsEquipCell() const { return false; }
  virtual bool IsGemStoneCell() const { return false; }
  void SetStars(std::int32_t stars);
  void SetRaceIcon(std::int32_t raceValue, bool visible);

 private:
  void EndPress();

  int clickListener_ = 0;
  int touchBeginListener_ = 0;
  int touchEndListener_ = 0;
  std::shared_ptr<platform::TimerHandle> pressTimer_;
};

// The cell resource of an item by its row's Style, and the list provider built on it.
class UnitItemHelper {
 public:
  // None for an id without an Item row.
  static std::string GetItemComponentUrl(std::int32_t itemId);
  // The parameter is named for the item type but takes a style, as its callers pass it.
  static std::string GetItemComponentUrl(config::ItemStyle itemType);
  static void SetItemProvider(platform::GList& list, std::shared_ptr<const std::vector<ItemWrapInfo>> items);
};

}  // namespace item

template <>
struct ui::ComponentUrlOf<item::UnitItem> {
  static constexpr const char* value = "ui://Common/Unit_Item";
};
