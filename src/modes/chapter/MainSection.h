// The chapter entry of the main screen: the chosen track's chapter panel (its
// sections with their boxes, the chapter award button), the battle buttons,
// the auto-challenge toggle with the countdown that starts the next section,
// and the switch between the main-line and the hard track. A tap anywhere else
// on the stage while the main screen is on top breaks auto-challenge.
//
//   auto section = ui::UIObjectWrap<platform::GComponent>::Create<modes::MainSection>(control);
//   section->SetParent(&mainScreen);   // then Assign() when shown,
//   section->SectionUpdate();          // every frame, Close() when it closes
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/chapter/ChapterTrack.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader3D;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace ui {
class UIDialog;
}

namespace widget {
class ButtonWithCost;
}

namespace modes {

// One section of the chapter panel's list.
class SectionItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SectionItem"; }

  platform::Controller* state = nullptr;
  platform::GTextField* num = nullptr;
  platform::Transition* award = nullptr;
  std::int32_t sectionId = 0;
};

class RewardBtn : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RewardBtn"; }

  platform::Controller* state = nullptr;
  platform::Controller* tip = nullptr;
  platform::GTextField* title = nullptr;
};

class ChapterPanel : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChapterPanel"; }
  void InitComponent() override;
  // Without force it acts only in a frame in which the track or the player values changed.
  void Refresh(bool force);
  // The sections still to fight in the shown chapter, the current one included.
  std::int32_t RemainingSections() const;
  void OnClickSection(std::int32_t sectionId);
  void OnClickReward();

  platform::GTextField* _title = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<RewardBtn> _rewardBtn;
  std::vector<std::int32_t> _sections;

 protected:
  virtual ChapterTrack Track() const { return {false}; }
  virtual const char* ItemUrl() const { return "ui://Main/Unit_Part"; }
  virtual const char* EndItemUrl() const { return "ui://Main/Unit_Part2"; }
  virtual void OpenDetail();
  virtual void OpenAwards();

 private:
  void RenderItem(int index, platform::GObject* item);
};

class HardChapterPanel final : public ChapterPanel {
 public:
  std::string BindClassName() const override { return "HardChapterPanel"; }

 protected:
  ChapterTrack Track() const override { return {true}; }
  const char* ItemUrl() const override { return "ui://Main/Unit_Part3"; }
  const char* EndItemUrl() const override { return "ui://Main/Unit_Part4"; }
  void OpenDetail() override;
  void OpenAwards() override;
};

class MainSection : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr std::int32_t kMainTrack = 1;
  static constexpr std::int32_t kHardTrack = 7;

  ~MainSection() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MainSection"; }
  void InitComponent() override;

  // The main screen that hosts the widget.
  // The screen the section sits on, held weakly: the section can outlive it (the start-up keeps
  // one section across main screens), and a stage touch then finds no screen.
  void SetParent(ui::UIDialog* main) { _mainUI = main ? main->weak_from_this() : std::weak_ptr<ui::UIDialog>(); }
  void Assign();
  void SectionUpdate();
  void Close();

  void TryAutoChallenge();
  void OnAutoBattleClick();
  void SwitchNormalChapter();
  void SwitchHardChapter();
  void PlaySwitchEffect(const std::string& effect, std::int32_t track);

  platform::Controller* _tab = nullptr;
  platform::Controller* _automatic = nullptr;
  std::shared_ptr<widget::ButtonWithCost> _startBtn;
  std::shared_ptr<widget::ButtonWithCost> _btnBattle;
  std::shared_ptr<widget::ButtonWithCost> _btnBattleHard;
  platform::GButton* _btnNormal = nullptr;
  platform::GButton* _btnHard = nullptr;
  std::shared_ptr<ChapterPanel> _chapter;
  std::shared_ptr<HardChapterPanel> _hardChapter;
  platform::GComponent* _battleGroup = nullptr;
  platform::GButton* _autoBattleBtn = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::Transition* _main = nullptr;
  platform::Transition* _hard = nullptr;
  std::function<void()> _startSectionAction;
  std::function<void()> _startHardSectionAction;
  std::weak_ptr<ui::UIDialog> _mainUI;
  bool _isHardChapterSeasonOk = false;

 private:
  void RefreshBattleBtn();
  void RefreshAutoState();
  void BreakAutoBattle(platform::GObject* touched);
  void DropVfx();
  bool IsOwnButton(platform::GObject* touched) const;

  int _stageTouch = 0;
  std::vector<std::shared_ptr<platform::GTweener>> _delays;
};

}  // namespace modes
