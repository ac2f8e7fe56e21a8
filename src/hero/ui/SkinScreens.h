// The small skin screens: SkinPreviewDialog (a skin full screen, tap to interact), NewSkinDialog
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
#include "ui/UIDialog.h"

namespace item {
class UnitItem;
}

namespace hero {

class HeroSkinLoader;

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

  void Assign(const NewSkinPair& skinInfo, std::function<void(std::vector<NewSkinPair>)> onFinish,
              std::vector<NewSkinPair> ids);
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
