// The treasure-digging season page: a square board of hidden cells, one floor after another. The
// player chooses the floor's grand treasure, digs cells by tap (each dig costs one price of the
// floor's item) and, once the chosen treasure turns up, is offered the next floor; from a
// configured floor on an auto-dig mode digs random cells one per reward push and gathers their
// rewards into one reward dialog. The server decides every cell; the page sends the requests and
// shows DigTreasureData's pushes.
//
//   ui::UIHelper::OpenDialog<activity::DigTreasureTemplate>("DigTreasureTemplate").Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/activity.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
class ActivityTreasure;
class ActivityTreasureItem;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GTweener;
}  // namespace platform

namespace activity {

class DigTreasureData;

// The package of the treasure-digging screens.
inline constexpr const char* kDigTreasurePackage = "Activity_DigTreasure";

// One board cell: hidden (page 0) or dug (page 3, showing its find; marked when the find is the
// chosen grand treasure).
class DigTreasureItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "DigTreasureItem"; }
  std::string BindClassName() const override { return "DigTreasureItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // `id` is the ActivityTreasureItem found in the cell, -1 while it is not dug.
  void Assign(std::int32_t index, std::int32_t id);
  bool IsItemCanDig() const;

  platform::Controller* _state = nullptr;
  platform::Controller* _isTreasure = nullptr;
  platform::GLoader* _item = nullptr;
  std::int32_t _id = -1;
  std::int32_t _index = -1;
};

class DigTreasureTemplate : public ui::UIDialog {
 public:
  // How long an auto-dig step waits for its dig's reward push before it gives the step up.
  static constexpr double kAutoDigRewardTimeout = 10.0;

  std::string BindClassName() const override { return "DigTreasureTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  // Shown again (after being hidden): rebuilt from the node's state.
  void OnShow() override;
  void OnClose() override;
  void OnUpdate() override;

  void Show();
  // False when the page can be filled; true (nothing to show) without the season's floor row.
  bool InitAutoDigVal();
  void RenderItem(int index, platform::GObject* cell);

  void RefreshAutoState();
  void RefreshState();
  void RefreshList();
  void RefreshCostItem();
  void RefreshContent();
  void RefreshItem();
  void RefreshBtnGet();

  void ClickChoose();
  void ClickNext();
  void ClickInfo();
  void ClickInfo2();
  void OnClickServerList();
  platform::Task<> ClickDigItem(int cell);
  // The chosen treasure was dug: once the dig's reward dialog is closed, offers the next floor.
  platform::Task<> ShowNotify();

  void ClickAutoDigBtn();
  bool CheckCostEnough();
  bool CheckAutoDigFinish();
  bool CheckEveryDigOver();
  void StartAutoDig();
  void NextAutoDig();
  std::int32_t GetNextAutoId() const;
  platform::Task<> AutoDigOpera(std::int32_t cell);
  void FinishAutoDig(bool force);
  void ShowAutoDigResult();

  // The season row, its floor row of the current floor and the find rows (null when missing).
  const config::ActivitySeason* Season() const;
  const config::ActivityTreasure* Floor() const;
  const config::ActivityTreasureItem* TreasureItem(std::int32_t id) const;
  // Some dug cell of the floor holds one of its grand treasures.
  bool GreatTreasureDug() const;
  std::int32_t DugCount() const;

  platform::GList* _list = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _iconNum = nullptr;
  platform::GTextField* _content = nullptr;
  platform::GLoader* _item = nullptr;
  platform::GButton* _btnTreasure = nullptr;
  platform::GButton* _btnGet = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _serverbtn = nullptr;
  platform::GButton* _autoDigBtn = nullptr;
  platform::GObject* _lock = nullptr;
  platform::GLoader3D* _digItem = nullptr;

  // The node's TreasureInfos list itself.
  const std::vector<pbproto::TreasureInfo>* _treasureInfos = nullptr;
  bool _autoDig = false;
  // Auto-dig ended and its gathered reward dialog is still to open: the next-floor question waits.
  bool _autoDigResultPending = false;
  bool _lockClickDig = false;
  bool _inAnim = false;
  bool _isGreatFirstTime = true;
  // How often the dig effect was played (headless, the effect leaves no other trace).
  int _digPlays = 0;

 private:
  DigTreasureData* Data() const;
  // Shows the dig effect over the cell for DigPlayTime seconds.
  void PlayDigEffect(int cell);
  void PlayDiging(bool on);
  // Ends the awaited reward of a running auto-dig step (its step then gives up).
  void ReleaseAutoDigWait();

  // The reward wait of the running auto-dig step (shared with the node's ItemRewardTcs).
  platform::CompletionSource<std::vector<pbproto::ItemShowInfo>> _stepWait;
  // Lives from the page's opening to its closing: the waits of its steps end with it.
  std::unique_ptr<platform::CancellationTokenSource> _life;
  bool _justOpened = false;
  // Hides the dig effect once it has played.
  std::shared_ptr<platform::GTweener> _digHide;
};

}  // namespace activity
