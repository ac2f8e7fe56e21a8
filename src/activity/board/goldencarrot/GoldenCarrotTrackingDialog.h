// The golden-carrot search screen: a floor of nine closed cells, one of which hides the golden
// carrot. A tap opens one cell (one at a time): the screen sends the opening, waits at least the
// season's opening time and for the push that reports the cell, plays the cell's effect and shows
// what it held. The golden carrot's push also opens the floor's other cells; they are shown at
// once and the floor's reward dialog lists the golden carrot's award, theirs and any extra award;
// closing it asks for the next floor. From a configured number of finished cycles of nine floors
// an auto run opens the closed cells in random order until the golden carrot turns up.
//
//   ui::UIHelper::OpenDialog<activity::GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog",
//                                                                 std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/goldencarrot.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}
namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GList;
class Transition;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// The package of the search's screens and cells.
inline constexpr const char* kGoldenCarrotPackage = "Activity1023_GoldenCarrotTracking";

enum class GoldenCarrotGridType : std::int32_t { Hide = 0, Anim = 1, Open = 2 };

// One cell of the floor as the screen shows it.
struct GoldenCarrotGridInfo {
  GoldenCarrotGridType State = GoldenCarrotGridType::Hide;
  std::int32_t Index = -1;
  // The ActivityGoldenCarrot row; -1 while closed.
  std::int32_t Id = -1;
  std::int32_t SeasonId = 0;

  GoldenCarrotGridInfo() = default;
  // A closed cell.
  explicit GoldenCarrotGridInfo(std::int32_t index) : Index(index) {}
  // A cell from a pushed info (index and id -1 without one).
  GoldenCarrotGridInfo(const std::optional<pbproto::GoldenCarrotInfo>& info, std::int32_t seasonId, GoldenCarrotGridType state);

  // With an info: open with its cell and row; without: closed, cell and row -1.
  void Parse(const std::optional<pbproto::GoldenCarrotInfo>& info);
  void Reset();
};

// One cell: closed figure, the golden carrot's figure, the award and the gain line.
class GoldenCarrotGrid : public platform::GButton, public ui::IBindable {
 public:
  using GButton::GButton;
  static constexpr int kGoldenWaitMs = 1000;
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "GoldenCarrotGrid"; }
  std::string BindClassName() const override { return "GoldenCarrotGrid"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Shows the cell as `info` says; answers the milliseconds the caller waits afterwards (1000
  // after the golden carrot's gain, else 0).
  int Assign(const GoldenCarrotGridInfo& info);
  // The closed figure's opening strike.
  void PlayOpen();
  // Moves the effect loader over the cell's centre and plays it once for `duration` seconds;
  // `callback` runs at its end.
  void PlayVfx(float duration, platform::GLoader3D* vfx, std::function<void()> callback);

  GoldenCarrotGridInfo GridInfo;
  platform::Transition* _itemGain = nullptr;
  platform::GRichTextField* _content = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _isGolden = nullptr;
  item::UnitItem* _item = nullptr;
  platform::GLoader3D* _model = nullptr;
  platform::GLoader3D* _goldenModel = nullptr;
  // What the figures were told to play (nothing is drawn headless).
  std::vector<std::string> modelActions;
  std::vector<std::string> goldenActions;

 private:
  void PlayModel(platform::GLoader3D* loader, const std::string& action, bool loop);
};

// The auto-mode toggle; its controller "button" shows on (page 1) or off (page 0).
class GoldenCarrotAutoBtn : public platform::GButton, public ui::IBindable {
 public:
  using GButton::GButton;
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "GoldenCarrotAutoBtn"; }
  std::string BindClassName() const override { return "GoldenCarrotAutoBtn"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("button", _button); }
  void Reset();

  platform::Controller* _button = nullptr;
};

class GoldenCarrotTrackingDialog : public ui::UIDialog {
 public:
  static constexpr float kDefaultVfxDur = 0.8f;

  std::string BindClassName() const override { return "GoldenCarrotTrackingDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnClose() override;

  void ForceRefresh();
  void ForceRefreshInfos();
  void RenderGoldCarrotGrid(int index, platform::GObject* grid);
  void RefreshText();
  void RefreshBtn();
  void RefreshTime();
  void ClickOnItem(int cell);
  void OnClickHelpBtn();
  void OnClickInfoBtn();
  void OnClickAutoBtn();
  platform::Task<> PreloadRewardDialog();

  // -1 refused or cancelled, 0 an ordinary award, 1 the golden carrot.
  platform::Task<int> OpenItem(std::int32_t cell, platform::CancellationToken token);
  // The floor's reward dialog; with `wait` once no opening runs (cancelled by hiding).
  void FindGoldenCarrotOper(bool wait);
  std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> FloorRewards() const;
  platform::Task<> AutoOper(platform::CancellationToken token);

  GoldenCarrotGrid* Grid(std::int32_t cell) const;
  std::int32_t SeasonId() const { return _actParam.seasonID; }

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  GoldenCarrotAutoBtn* _autoBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GLoader3D* _normalVfx = nullptr;
  platform::GLoader3D* _goldenCarrotVfx = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::GTextField* _content = nullptr;
  platform::Controller* _color = nullptr;
  platform::Controller* _showAuto = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;

  ActParam _actParam;
  const config::ActivitySeason* _table = nullptr;
  std::vector<GoldenCarrotGridInfo> _infos;
  bool _mutex = false;
  bool _auto = false;
  std::optional<platform::CancellationTokenSource> _cts;
  std::optional<platform::CancellationTokenSource> _autoCts;
  float _openVfxDur = kDefaultVfxDur;
  float _normalVfxDur = kDefaultVfxDur;
  float _goldenCarrotVfxDur = kDefaultVfxDur;
  // How often each effect was started (they leave no other trace headless).
  int _normalVfxPlays = 0;
  int _goldenCarrotVfxPlays = 0;

 private:
  platform::Task<> DelayToOpenGetRewardDialog(std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards,
                                              platform::CancellationToken token);
  void ShowOpened(const pbproto::GoldenCarrotInfo& info);
  int _autoBtnListener = 0;
};

class GoldenCarrotTrackingViewHelper {
 public:
  // Replaces an open reward dialog with one that shows each (reward, kind) pair in the search's
  // reward cells; `onCloseClick` runs when it is dismissed.
  static platform::Task<std::shared_ptr<ui::UIDialog>> OpenGetRewardDialog(
      std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards, std::function<void()> onCloseClick);
  static platform::Task<std::shared_ptr<ui::UIDialog>> OpenRewardPreviewDialog(ActParam actParam);
};

}  // namespace activity
