// The cooking season's main page: a board of 15 side-dish slots filled by stamina cuts, the row
// of dishes that unlock with finished dishes, the stamina meter and its countdown, the season
// countdown, the one-key toggle and the cook figure. The server decides every cut and every
// finished dish; the page sends the cooking requests and plays the pushes of CuisineData: new
// side dishes fly onto their slots, and a finished dish lays out the board as it stood before,
// gathers it, sorts it by level and merges it on screen before the result dialogs open.
//
//   ui::UIHelper::OpenDialog<activity::CuisineMainDialog>("CuisineMainDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/cooking.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityDish;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GTweener;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class BtnItem;
class CuisineData;

// The package of the cooking screens and the floating side-dish cell.
inline constexpr const char* kCuisinePackage = "Activity1021_XiaoDangJiaStadium";
inline constexpr const char* kCuisineSideDishCell = "Unit_ItemFoodSynthesis";

// One dish row of the season: its icon, how many the player holds, locked or not, its bonus.
class CuisineMainDishItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "CuisineMainDishItem"; }
  std::string BindClassName() const override { return "CuisineMainDishItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const config::ActivityDish* info, std::int32_t num, bool isUnlock, const config::ActivitySeason* table);
  // A locked row tells how many finished dishes unlock it.
  void ShowTip();

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _levelTex = nullptr;
  platform::GTextField* _rate = nullptr;
  platform::Controller* _level = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _addition = nullptr;
  // The dish row's id and its season; the rows are looked up on each use, so a tap after a reload
  // of the season's tables reads the new load.
  std::int32_t _dishId = 0;
  std::int32_t _seasonId = 0;
  bool _isUnlock = false;
  // The cell's dish row as its season's table holds it now; none when gone.
  const config::ActivityDish* Info() const;
};

// A board slot, or a floating copy that flies, sorts and merges. Each cell keeps its own copy of
// the side dish it shows, so that the on-screen merge never writes into the data node's lists.
class CuisineMainSideDishItem : public platform::GComponent, public ui::IBindable {
 public:
  ~CuisineMainSideDishItem() override;
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "CuisineMainSideDishItem"; }
  std::string BindClassName() const override { return "CuisineMainSideDishItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // With an entry: its icon, level and score; without: the empty look.
  void Assign(const std::optional<pbproto::SideDishInfo>& info, const config::ActivitySeason* table);
  void Refresh();
  // The merge's running score: (tempScore + score) times 1.1 for 3 to 5 cells, 1.3 for 6 to 15,
  // else 1.0, in single precision, truncated.
  void AddScore(std::int32_t score, std::int32_t count);
  void ShowEffect();
  void SetCreateState(bool create) { isCreate = create; }

  // Moves (and, with a scale, scales) the cell over `seconds` after `delay`, linear; `arrived`
  // runs once at the end. StopTweens ends every running move without its arrival.
  void MoveTo(platform::Vector2 to, double seconds, double delay, std::function<void()> arrived,
              std::optional<std::pair<float, float>> scale = std::nullopt);
  void StopTweens();

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _levelTex = nullptr;
  platform::GTextField* _scoreTex = nullptr;
  platform::GLoader3D* _effect = nullptr;
  platform::Controller* _level = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _addition = nullptr;

  std::optional<pbproto::SideDishInfo> _info;
  bool isCreate = false;
  // The season whose side-dish icons the cell shows; its row is looked up on each drawing.
  std::int32_t _seasonId = 0;
  std::int32_t tempScore = 0;
  // How often the highlight was restarted (the effect leaves no other trace headless).
  int _effectPlays = 0;

 private:
  std::vector<std::shared_ptr<platform::GTweener>> _tweens;
};

class CuisineMainDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t kLimitCount = 15;
  // One-key cutting needs this many finished dishes.
  static constexpr std::int32_t kOneQuickFinishNum = 8;
  // The cook figure's model.
  static constexpr const char* kCookRes = "SP:faguangliaoli_qiecai*1";

  std::string BindClassName() const override { return "CuisineMainDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

  void Refresh();
  void RefreshList();
  void RefreshTime();
  void RefreshOneQuick();
  void RefreshSettlementTime();
  void RefreshStamina();
  void SetCollectionBtn();
  void ShowSpine();

  void OnClickCut();
  void OnClickOneQuick();
  void OnClickStamina();
  void OnClickHelp();

  void CheckCut();
  void CheckFinish();
  void CheckCutCount();
  // A free floating cell: the first hidden one of the pool, else a new one (the pool only grows).
  CuisineMainSideDishItem* CreateSideDishItem();
  // Flies the entries of `info` whose slots are still empty onto them; `callback` runs once,
  // when the last flying cell has landed.
  void CreateSideDishItem(const std::vector<pbproto::SideDishInfo>& info, std::function<void()> callback, bool cutBatch);
  void SetSideDishItem(std::int32_t index, const pbproto::SideDishInfo& info, std::function<void()> callback);
  void SortSideDishItems();
  void OnSynthesis();
  platform::Task<> DishFinish();
  platform::Task<> OpenResultDialog();
  void FinishState();

  // Position of slot `index` in the widget's coordinates.
  platform::Vector2 SlotPos(std::int32_t index) const;
  CuisineMainSideDishItem* Slot(std::int32_t index) const;
  std::int32_t VisiblePoolCount() const;
  std::string SeasonKey() const;

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::TimeFieldCountDown> _pstime;
  platform::GTextField* _staminanum = nullptr;
  platform::GButton* _staminaBtn = nullptr;
  platform::GButton* _cut = nullptr;
  platform::GButton* _oneQuick = nullptr;
  platform::GButton* _help = nullptr;
  BtnItem* _collection = nullptr;
  platform::GList* _dishList = nullptr;
  platform::GList* _sideDishList = nullptr;
  platform::GLoader3D* _npcspine = nullptr;
  platform::GObject* _itemCreatePos = nullptr;
  platform::GObject* _listCenterPos = nullptr;
  platform::Controller* _showtime = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _cutRedDot = nullptr;

  CuisineData* _cuisineData = nullptr;
  // The season's row as the season table holds it now, looked up on each use so a reload between
  // the drawing and a tap or a list render reads the new load's nested tables.
  const config::ActivitySeason* Table() const;
  // The node's current board while shown; none after the page hides.
  const std::vector<pbproto::SideDishInfo>* _sideDishInfo = nullptr;
  const std::vector<pbproto::DishInfo>* _dishInfo = nullptr;
  // The board being merged: a copy of the node's board before the finished dish.
  std::vector<pbproto::SideDishInfo> _sideDishMatchInfo;
  std::vector<CuisineMainSideDishItem*> _sideDishItems;
  std::vector<std::shared_ptr<CuisineMainSideDishItem>> _sideDishItemPool;
  ActParam _actParam;
  std::int32_t _seasonId = 0;
  std::int32_t _subId = 0;
  bool _isFinish = false;
  bool _isCutFinish = false;
  // A finish batch still has cells in flight; a cut batch landing last starts the sort then.
  bool _finishFlying = false;
  std::int32_t _cutCount = 0;
  std::int32_t _limitCount = kLimitCount;
  bool _isLimitTime = false;
  std::int32_t _dishLevel = 1;
  // The stamina countdown's moment: set again to the same moment, it does not ask twice.
  std::int64_t _powerRefreshAt = -1;
  // How often the finish sequence ran to FinishState (tests read the sequence's end).
  int _finishCount = 0;

 private:
  void EndMerge();
};

}  // namespace activity
