// Find the bad items: a list shows every row of the item table; each item is of category 1 or
// 2 (the bad ones). The player picks a category on the selector and taps items: the right
// category reveals an item, the wrong one loses at once; the level is won when every
// category-2 item is found. The level number only labels the screen and is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace config {
class MiniGame47Level;
}

namespace platform {
class Controller;
class GList;
class GLoader;
class GTextField;
}  // namespace platform

namespace minigame {

// An item of "ui://MiniGame47/Item".
class MiniGame47Item : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame47/Item";
  void ConstructFromResource() override;
  void Show(const config::MiniGame47Level& config);
  // Tags the item with a category: shown as found (its own) or as wrong (another).
  void Choose(int chooseType);
  bool IsChosen() const { return _choose; }
  // The item's row as the level table holds it now; none before the first Show or when a reload
  // took it away.
  const config::MiniGame47Level* Config() const;

  platform::Controller* _type = nullptr;
  platform::Controller* _chooseType = nullptr;
  platform::Controller* _descState = nullptr;
  platform::Controller* _chooseState = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _pos = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _name = nullptr;

 private:
  bool _choose = false;
  // The item's row id; the row is looked up on each use, so a reload of the table is read afresh.
  std::optional<std::int32_t> _id;
};

class MiniGame47Dialog : public MiniGameTemplateDialog {
 public:
  static void RegisterItems();

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame47Dialog"; }

  void Refresh();
  void RenderItem(int index, platform::GObject* item);
  void OnClickItem(int index, MiniGame47Item* item);

  platform::GComponent* widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GTextField* _badNum = nullptr;
  platform::GList* _List = nullptr;
  platform::GList* _chooseList = nullptr;
  std::int32_t curLevel = 0;
  int chooseBadNum = 0;
  // The items' row ids in table order; the list looks each row up when it draws it and a tap when
  // it judges it, so a reload of the table between the drawing and a tap is read afresh.
  std::vector<std::int32_t> Cfgs;
  // A result was shown: further taps change nothing (a pass after a loss would be reported).
  bool isGameOver = false;
};

}  // namespace minigame
