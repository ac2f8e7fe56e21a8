// The small skin screens: HeroSkinDetailDialog (a skin item's detail: the skin's full-star gains,
// its hero and how many of the item the player holds), SkinPreviewDialog (a skin full screen, tap to interact), NewSkinDialog
// (the announcement of a newly obtained skin; closing one hands the rest of the list on, so
// several announce one after another) and SkinForgDialog (a full-star skin's surplus items
// turned into its exchange goods).
//
//   OpenDialogAs<hero::IIdAssignDialog>("SkinPreviewDialog", [id](auto& d) { d.Assign(id); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "hero/data/HeroServices.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AttriAdd.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class Hero;
class Item;
class Skin;
class SkinStar;
}  // namespace config
namespace item {
class UnitItem;
}

namespace hero {

class HeroSkinLoader;
class UnitStarQuality;

// A gain row of the skin detail: the attribute's name and value.
class Unit_SkinInfoCell : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Unit_SkinInfoCell"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Unit_SkinInfoCell"; }
  void Assign(const std::string& attrName, const std::string& num);

  platform::GTextField* _attr = nullptr;
  platform::GTextField* _num = nullptr;
};

// What the player has of a skin: its star when activated, else whether the item is held.
class Unit_MySkin : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Unit_MySkin"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Unit_MySkin"; }
  void Assign(std::int32_t itemId);

  platform::Controller* myState = nullptr;
  item::UnitItem* myItem = nullptr;
  UnitStarQuality* myStar = nullptr;
  platform::GTextField* myTxtCount = nullptr;
  std::string countText_;
};

class HeroSkinDetailDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroSkinDetailDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  void Assign(std::int32_t itemId);
  void InitData();
  void RefreshSkin();
  void RefreshBg();
  void RefreshList();
  void RenderAttr(int index, platform::GObject* cell);
  void OnClickSwitch();

  const config::Item* _itemTable = nullptr;
  // The shown skin's id and the star whose row lists its attributes; the skin and star rows are
  // looked up on each use (a tap, a list draw), so a reload between the drawing and the use is
  // read afresh.
  std::int32_t _skinId = 0;
  std::int32_t _skinStar = 0;
  const config::Hero* _heroTable = nullptr;
  // The skin's row and its star row as the tables hold them now; none when gone.
  const config::Skin* Skin() const;
  const config::SkinStar* SkinStar() const;
  std::vector<player::AttriAdd> _attrDataList;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GLoader* _bg = nullptr;
  platform::GLoader* _qBg = nullptr;
  platform::GTextField* _skinName = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _limitDay = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GButton* _switch = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::Controller* _limit = nullptr;
  platform::GComponent* _heroInfo = nullptr;
  platform::Controller* _skinTypeInner = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GComponent* _rank = nullptr;
  platform::GComponent* _skinRank = nullptr;
  UnitStarQuality* _stars = nullptr;
  Unit_MySkin* _mySkin = nullptr;
  platform::GComponent* _widget = nullptr;
};

// Registers the skin detail's cells.
void RegisterSkinDetailCells();
// Opens the skin item's detail (the item tip of a skin item).
void OpenHeroSkinDetail(std::int32_t itemId);

class SkinPreviewDialog : public ui::UIDialog, public IIdAssignDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkinPreviewDialog"; }
  void InitComponent() override;
  void OnClose() override;

  void Assign(std::int32_t skinId) override;
  void OnClickModel();

  platform::GButton* _backBtn = nullptr;
  platform::GLoader* _bg = nullptr;
  platform::Controller* _skinType = nullptr;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GComponent* _widget = nullptr;
};

class NewSkinDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NewSkinDialog"; }
  void InitComponent() override;
  void OnClickMask() override { DoClose(); }
  void OnClose() override;

  void Assign(const NewSkinPair& skinInfo, std::function<void(std::vector<NewSkinPair>)> onFinish, std::vector<NewSkinPair> ids);
  void Refresh();
  // Hands the rest of the list on (once), then closes.
  void DoClose();
  // Whole days of a limited skin item's duration (the remainder dropped).
  static std::int32_t LimitDays(std::int32_t seconds) { return seconds / 86400; }

  std::int32_t _skinID = 0;
  std::int32_t _itemId = 0;
  bool _isLimit = false;
  std::vector<NewSkinPair> _ids;
  std::function<void(std::vector<NewSkinPair>)> OnFinish;
  platform::GTextField* _skinName = nullptr;
  platform::GTextField* _limitDay = nullptr;
  platform::GComponent* _skinRank = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _switch = nullptr;
  platform::GButton* _globalView = nullptr;
  platform::GLoader* _bg = nullptr;
  platform::Controller* _skinType = nullptr;
  platform::Controller* _limit = nullptr;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GComponent* _widget = nullptr;
};

class SkinForgDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkinForgDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t skinId);

  std::int32_t _skinId = 0;
  std::int64_t produceCount = 0;
  platform::GButton* _getBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  item::UnitItem* _itemAdd = nullptr;
  item::UnitItem* _itemProduce = nullptr;
  platform::GComponent* _widget = nullptr;
};

// Opens the announcement of one new skin (the skin rules' pop-up chain calls it).
void OpenNewSkinDialog(const NewSkinPair& skin, std::function<void(std::vector<NewSkinPair>)> onFinish,
                       std::vector<NewSkinPair> rest);
// Opens the transform of a full-star skin's surplus items.
void OpenSkinForgDialog(std::int32_t skinId);

}  // namespace hero
