// The glacier expedition's main screen: a tall board of staggered cells (GlacierCellsPanel with
// one GlacierCellItem per shown cell), the walker (GlacierRole) on the last finished cell, the
// season number and countdown, the shop, line-up, info, help, sweep and card buttons and the
// glacier pop-up gift's countdown (GlacierGiftLabel). A cell's tap goes to the tap rule
// (GlacierEventHandler::TryHandle); the handlers' effects are drawn on the board.
//
//   ui::UIHelper::OpenDialog<contest::GlacierDialog>(contest::GlacierDialog::DialogName).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contest/glacier/GlacierData.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace contest {

class GlacierCellItem : public platform::GComponent {
 public:
  static constexpr const char* Package = "Glacier";
  static constexpr const char* Component = "Unit_Cell";
  static void Register();
  void ConstructFromResource() override;
  // The cell's look: accessible page, arrow, icon and name above the finished row.
  void Assign(GlacierData& glacierData, GlacierCellRef cellInfo);
  const GlacierCellRef& Cell() const { return cellInfo; }

  platform::Controller* _state = nullptr;
  platform::GObject* _arrow = nullptr;
  platform::GLoader* _block = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GObject* _nameBg = nullptr;
  GlacierCellRef cellInfo;
};

class GlacierRole : public platform::GComponent {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  // The leading glacier hero's show model, loaded once per hero.
  void LoadHero();
  void SetState(bool finished);

  platform::GLoader3D* _modelLoader = nullptr;
  platform::Controller* _state = nullptr;
  std::string loadedUid;
};

class GlacierGiftLabel : public platform::GComponent {
 public:
  static void Register(const std::string& url);
  ~GlacierGiftLabel() override;
  void ConstructFromResource() override;
  void Refresh();
  // Called by the board screen each frame.
  void Step();

  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class GlacierCellsPanel : public platform::GComponent {
 public:
  struct WarpEffect {
    float EndTime = 0;
    std::shared_ptr<platform::GLoader3D> Effect;
  };

  static void Register(const std::string& url);
  ~GlacierCellsPanel() override;
  void ConstructFromResource() override;
  void Dispose() override;

  void InitCells(GlacierData& glacierData);
  // Called by the board screen each frame.
  void Step();
  void PlayEffect(const std::string& effectName, pbproto::GlacierCellPos cellPos, float duration, bool lowerLayer);
  void UpdateCells();
  void RemoveCell(std::int32_t index);
  void Layout();
  void UpdateRole();
  void MoveToCurrentCell(bool first);

  platform::GComponent* _bg = nullptr;
  platform::GObject* _bgImage = nullptr;
  platform::GComponent* _content = nullptr;
  GlacierRole* _role = nullptr;
  std::map<std::int32_t, GlacierCellItem*> cellItems;
  std::map<std::int32_t, std::int32_t> rows;
  GlacierData* data = nullptr;
  std::int32_t panelHeight = 0;
  std::set<std::int32_t> removeScratch;
  std::vector<WarpEffect> playingEffects;
  std::int32_t currentLocation = 0;
  bool refreshPending = false;
  // The board has no vertical scroll pane headless: the last scroll target and whether it was
  // animated are kept here.
  float scrollY = 0;
  bool scrollAnimated = false;

 private:
  void LeaveEffects();
  std::int32_t effectSubscription_ = 0;
};

class GlacierDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierDialog";
  std::string BindClassName() const override { return "GlacierDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void CheckMopUpState();
  void SetFormationButton();
  void RefreshSeason();
  void OnFormation();

  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnShop = nullptr;
  platform::GButton* _btnFormation = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnMopUp = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnCard;
  platform::GTextField* _txtSeason = nullptr;
  GlacierCellsPanel* _cellsPanel = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  GlacierGiftLabel* _giftLabel = nullptr;
  platform::Controller* _mopup = nullptr;
  platform::Controller* _showCard = nullptr;
  GlacierData* data = nullptr;
};

}  // namespace contest
