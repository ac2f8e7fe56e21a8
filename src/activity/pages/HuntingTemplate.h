// The hunting season's pages: the main page HuntingTemplate (one row per droppable item with
// what the player has collected against its daily limit, a rule button and a go button that
// closes the season's pages and jumps to the season's jump target), and the hunting forms of the
// season shop and gift pages with the hunting rules. A mask tap on any of them closes every page
// of the season and the tab host.
//
//   ui::UIHelper::OpenDialog<activity::HuntingTemplate>("HuntingTemplate", std::any(ActParam(seasonId))).Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/TemplateDialog.h"
#include "activity/pages/MoneyGiftTemple.h"
#include "activity/pages/ShopTemplate.h"
#include "net/messages/item.pb.h"

namespace config {
class ActivityDrops;
class ActivitySeason;
}  // namespace config
namespace platform {
class GButton;
class GList;
}  // namespace platform

namespace activity {

class HuntingTemplate : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "HuntingTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void OnClickMask() override;
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;

  void Refresh();
  void RenderItem(int index, platform::GObject* cell);
  void ClickGo();

  platform::GList* _list = nullptr;
  platform::GButton* _goBtn = nullptr;
  const config::ActivitySeason* table = nullptr;
  // The ids of the season's drop rows in table order; the list looks each row up when it draws it,
  // so a render after a reload of the drop table shows the new load's.
  std::vector<std::int32_t> drops;
  std::vector<pbproto::ItemShowInfo> Infos;
  std::int32_t jumpId = 0;
  ActParam _actParam{0, 0, 0};
};

class HuntingShopTemplate : public ShopTemplate {
 public:
  std::string BindClassName() const override { return "HuntingShopTemplate"; }
  void OnCreate(const Args& args) override;
  void OnClickMask() override;
  void OnOpen() override;

  ActParam _actParam{0, 0, 0};
};

class HuntingGiftTemplate : public MoneyGiftTemple {
 public:
  std::string BindClassName() const override { return "HuntingGiftTemplate"; }
  void OnCreate(const Args& args) override;
  void OnClickMask() override;
  void OnOpen() override;

  ActParam _actParam{0, 0, 0};
};

}  // namespace activity
