// The line-up screen: the player seats up to five heroes for one battle type
// (the base edits the main line-up), sees the line-up's force, total level and
// race bonuses and starts (or skips) the fight. While it is open it takes over
// the idle scene behind the home screen: the camera moves down, the drops hide
// and five draggable seat slots (GroupOperateArea) lie over the hero models.
// The mode screens derive from it and replace the edit data, the hero source
// and the fight through its virtual steps.
//
//   auto group = co_await ui::UIHelper::OpenDialog<modes::GroupDialog>();
//   if (group) group->Assign(pbproto::BattleType::BattleSection);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/lineup/LineUpViews.h"
#include "platform/engine/Vector.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace pbproto {
enum class BattleType : std::int32_t;
}

namespace modes {

// The five seat slots of the line-up screen over the idle scene's hero models.
class GroupOperateArea {
 public:
  // Seat of slot index 0 to 4.
  static constexpr std::array<std::int32_t, 5> SEAT_MAP = {4, 2, 1, 3, 5};
  static constexpr int kDragSortOrder = 32767;

  void BindComponent(platform::GComponent* component);
  // The dialog content that holds the "bounds" rectangle.
  void BindBounds(platform::GComponent* content);
  void Init(IGroupOperateData* data);
  void Refresh();
  void Update();
  void FlushToBattle();
  GroupUnitCell* GetCell(int index);
  GroupRole* GetRole(int index) const;

  void OnClicked(int index);
  void OnDragStart(int index);
  void OnDragMove(int index);
  void OnDragEnd(int index);

  static platform::Vector2 CenterPos(const platform::GObject& obj);
  static platform::Vector2 Extend(const platform::GObject& obj);
  static bool Contains(const platform::GObject& obj, platform::Vector2 pos);
  // The point clamped into the rectangle of obj (edges included).
  static platform::Vector2 ConstraintPos(const platform::GObject& obj, platform::Vector2 pos);
  platform::Vector2 WorldToLocal(const platform::Vector3& world) const;
  platform::Vector3 LocalToWorld(platform::Vector2 local) const;
  // The other slot containing pos whose centre is nearest (the lower index on a tie), or -1.
  int TestCollide(int index, platform::Vector2 pos) const;
  void SwitchTwoSeats(const HeroRef& fromInfo, std::int32_t targetSeatID);

  bool Inited() const { return _inited; }
  int hitIndex = -1;
  std::function<void(const std::string& heroUid, std::int32_t seatId)> OnClickHero;
  platform::GObject* _bounds = nullptr;
  platform::GComponent* view = nullptr;

 private:
  void InitRole(int index);
  void LoadModel(GroupUnitCell& cell);
  void ResetModelPos(GroupUnitCell& cell);
  void SetRole(int index);

  std::array<std::shared_ptr<GroupRole>, 5> _roles{};
  std::array<GroupUnitCell, 5> _cells{};
  IGroupOperateData* _data = nullptr;
  bool _inited = false;
};

class GroupDialog : public ui::UIDialog, public IGroupDialogView {
 public:
  static constexpr float CameraY = -15.75f;
  static constexpr double kCameraMoveSeconds = 0.375;

  GroupDialog();
  ~GroupDialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GroupDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClose() override;
  void OnUpdate() override;

  void Assign(pbproto::BattleType battleType);
  // The feature buttons open the screen by its row name and name the battle kind through the view.
  void Assign(std::int32_t battleType) override { Assign(static_cast<pbproto::BattleType>(battleType)); }
  IGroupOperateData* GetGroupOperateData();

  virtual void Help();
  virtual void InitView() {}
  virtual std::unique_ptr<IGroupOperateData> GenOperateData();
  virtual void OnFightClicked();
  virtual void Refresh();
  virtual std::vector<hero::HeroWrapInfo> GetWrapInfosWhenRefresh(std::int32_t raceType);

  void StartArea();
  void EndArea();
  void SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) const;
  void ShowAttrColor();
  void SetContractUids();
  void UpOnClickHero(const std::string& heroUID, std::int32_t seatID);
  void ClickOpenAttr();
  // A tap on the hero list's row: the seat rules.
  void OnClickListHero(int index);

  const std::vector<hero::HeroWrapInfo>& WrapInfos() const { return _wrapInfos; }
  const std::vector<HeroRef>& HeroSeat() const { return _heroSeat; }
  GroupOperateArea& Area() { return _area; }
  bool IsInit() const { return init; }
  pbproto::BattleType GetBattleType() const { return _battleType; }

  platform::GButton* _help = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GTextField* _totalLevel = nullptr;
  platform::GButton* _recommendBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _page = nullptr;
  platform::GButton* _fightBtn = nullptr;
  platform::GButton* _btnGroupAttr = nullptr;
  platform::Controller* _showTip = nullptr;
  platform::Transition* _tipFlash = nullptr;
  platform::Transition* _up = nullptr;
  std::array<platform::GComponent*, 5> _adds{};
  std::array<std::shared_ptr<RaceAttrColor>, 5> _attrColors{};
  platform::Vector3 bakCameraPos;

 protected:
  // The seated heroes' wrap that carries `uid`, or none.
  const hero::HeroWrapInfo* FindWrap(const std::string& uid) const;
  static HeroRef RecordOf(const hero::HeroWrapInfo& wrap);
  // The fight's refusal for an empty seat: true (and the GroupLack tip) when one is empty.
  bool RefuseEmptySeat();

  GroupOperateArea _area;
  std::unique_ptr<IGroupOperateData> _data;
  pbproto::BattleType _battleType{};
  bool init = false;
  bool _hasCamera = false;
  std::vector<HeroRef> _heroSeat;
  std::vector<hero::HeroWrapInfo> _wrapInfos;
  std::vector<std::string> _contractUids;
  std::vector<std::int32_t> _bondsHeroIds;
  std::vector<std::int32_t> _mutexHeroIds;

 private:
  template <class D>
  friend void EnterGroupArea(D& dialog, std::function<void()> done);
  void OnRenderItem(int index, platform::GObject* cell);
  void StartAreaCompleted();

  std::shared_ptr<platform::GTweener> _cameraTween;
  std::shared_ptr<platform::GTweener> _tipDelay;
};

}  // namespace modes
