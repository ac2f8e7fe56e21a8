// The node-path adventure's harvest screen ("harvest at the stronghold"): three pages, the chest
// store (every chest kind of the season with the number owned, the price and an open button),
// the adventure heroes (power and buff percentage, filtered by race) and the elite monsters met
// (SaveAQiuMonsterScreens.h). Opening chests goes to the server; only its box push changes what
// the store shows.
//
//   ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuHarvestAtStrongholdDialog"), std::any(actParam));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class IdNumItemList;
}  // namespace widget

namespace activity {

class SaveAQiuHarvestAtStrongholdMonsterPage;

// A row of the chest store: one chest kind.
class SaveAQiuHarvestAtStrongholdBoxItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_TreasureBox";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuHarvestAtStrongholdBoxItem"; }
  const char* TypeName() const override { return "SaveAQiuHarvestAtStrongholdBoxItem"; }

  void Assign(std::int32_t seasonId, std::int32_t boxId, std::int32_t index, std::function<void(std::int32_t)> onClickOpen);

  platform::GTextField* txtBoxName = nullptr;
  std::shared_ptr<widget::IdNumItemList> rewardList;
  platform::GTextField* txtBoxNum = nullptr;
  platform::GTextField* txtCostNum = nullptr;
  platform::GLoader* loaderCostIcon = nullptr;
  platform::GButton* btnOpen = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* box = nullptr;
  std::int32_t _index = -1;
  std::function<void(std::int32_t)> _onClickOpen;
};

class SaveAQiuHarvestAtStrongholdBoxPage : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Help";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuHarvestAtStrongholdBoxPage"; }
  const char* TypeName() const override { return "SaveAQiuHarvestAtStrongholdBoxPage"; }

  void Assign(std::int32_t seasonId, std::int32_t extraId);
  // Row i's open button: one chest at once, the several-chests screen, or why none opens.
  void OnClickOpen(std::int32_t index);

  platform::GList* list = nullptr;
  std::vector<std::int32_t> _boxIds;
  ActParam _actParam;

 private:
  std::int32_t SeasonId() const;
};

class SaveAQiuHarvestAtStrongholdHeroPage : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Hero";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuHarvestAtStrongholdHeroPage"; }
  const char* TypeName() const override { return "SaveAQiuHarvestAtStrongholdHeroPage"; }

  void Assign(std::int32_t seasonId, std::int32_t extraId);
  void RefreshList();
  // The buff percentage as shown: "+0%", "+20%", "-12.5%".
  static std::string BuffText(double fraction);

  platform::GList* heroList = nullptr;
  platform::GList* tabList = nullptr;
  std::int32_t _selectType = 0;
  std::vector<pbproto::SaveAQiuHeroInfo> _infos;
  // The page's season; its row is looked up on each use (Table()), so a reload of the season
  // table between the drawing and the next render reads the new load's nested tables.
  std::int32_t _seasonId = 0;
  const config::ActivitySeason* Table() const;

 private:
  void RenderHero(int index, platform::GObject* cell);
};

class SaveAQiuHarvestAtStrongholdDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SaveAQiuHarvestAtStrongholdDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // Fills the page the controller shows, then both red dots.
  void Refresh();

  ActParam _actParam;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTab0;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTab1;
  std::shared_ptr<widget::ButtonWithRedDot> _btnTab2;
  platform::GButton* _backBtn = nullptr;
  SaveAQiuHarvestAtStrongholdBoxPage* _boxPage = nullptr;
  SaveAQiuHarvestAtStrongholdHeroPage* _heroPage = nullptr;
  SaveAQiuHarvestAtStrongholdMonsterPage* _monsterPage = nullptr;

 private:
  std::int32_t SeasonId() const;
  void ShowMonsterTab();
  void SetRedDots();
};

}  // namespace activity
