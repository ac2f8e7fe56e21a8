// The gem page of the hero detail screen: the hero selected in the hero node, its four gem slots
// and, for the chosen slot, the wearing, strengthening or stage-up panel. The arrows step through
// the owned heroes; a level rise of the chosen gem queues the success notice and a gem-return
// push queues the material return dialog behind it, each opened when the one before has gone.
//
//   hero::OpenDialogByName("GemDialog", {}).Forget();   // the hero detail tab bar's gem page
//   if (auto gems = ui::UIHelper::GetDialog<gear::GemDialog>()) gems->ResetWearGemWrapInfo(true);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace hero {
class RoleCamp;
class UnitQualityLabel;
class UnitStarQuality;
}  // namespace hero
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
}  // namespace widget

namespace gear {

class UnitGemPutOn;
class UnitGemSlot;
class UnitGemStage;
class UnitGemStrong;

class GemDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t kSlotCount = 4;
  enum class AniType : std::int32_t { ANI1 = 0, ANI2 = 1 };
  struct Cell {
    AniType type = AniType::ANI1;
    bool isPlaying = false;
  };

  GemDialog();
  ~GemDialog() override;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void OnLeftClick();
  void OnRightClick();
  void DoClose();
  // Forgets the chosen gem when asked and turns the screen to its wearing page.
  void ResetWearGemWrapInfo(bool resetWearInfo);
  void OpenGemMaterialReturnDialog(std::function<void()> callback);
  void OnSlotClicked(std::int32_t slot);

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnRule = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GTextField* level = nullptr;
  hero::UnitStarQuality* _stars = nullptr;
  hero::UnitQualityLabel* _rank = nullptr;
  platform::GLoader* raceIcon = nullptr;
  std::shared_ptr<hero::RoleCamp> _role1;
  std::shared_ptr<widget::ButtonWithRedDot> _srtageBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _strongBtn;
  platform::Controller* _page = nullptr;
  platform::Controller* _page2 = nullptr;
  UnitGemPutOn* _gemPutOn = nullptr;
  UnitGemStrong* _gemStrong = nullptr;
  UnitGemStage* _gemStage = nullptr;

  std::array<UnitGemSlot*, kSlotCount> unitGemSlots{};
  std::array<std::string, kSlotCount> recordGemUid{};
  bool isAltar = false;
  bool isSeat = false;
  bool isMoreThanSeason2 = false;
  hero::HeroWrapInfo _heroWrapInfo;
  std::string heroUID;
  GemWrapInfo wearGemWrapInfo;
  GemWrapInfo lastWearGemWrapInfo;
  std::int32_t chooseSlotIndex = 0;
  std::vector<Cell> _aniQueue;

 private:
  // The panel tabs: the strengthening tab (page 1) once the chosen slot shows a gem, the stage
  // tab (page 2) once it shows a gradable gem (the pages `_page2` offers).
  void OnTabClicked(int page);
  // Shows the panel of the current `_page` and hides the two others.
  void ShowPanelOfPage();
  void Refresh();
  void RefreshHero();
  void RefreshSlots();
  void RefreshButtonMarks();
  void AssignPanel(int page);
  void OnPageChanged();
  void SetWear(const pbproto::GemstoneInfo* record);
  void SetPage2For(const GemWrapInfo& gem);
  void OpenGemAddDialog(const GemWrapInfo& gemWrapInfo, std::int32_t slotIndex, bool isOn);
  void CheckLevelUp();
  void StartAniQueue(bool start);
  platform::GComponent* SlotRoot() const;
  // Lets the queue's callbacks, run when a result dialog goes, see whether this screen is gone.
  std::shared_ptr<bool> alive_;
};

}  // namespace gear
