// The world screen: the heads-up display over the world map while the player is on it. It shows
// the camera's tile position (and takes a typed one to jump to), the castle district under the
// camera, the camp summary with its buffs, the currency bar, three rows of feature buttons, the
// chat line, the chapter panel, the march-team bar, two arrows to the own camp and temporary camp
// when they are off screen, the faction ranking when zoomed far out, a banner per fight result,
// and the warning, peace and mark indicators. It holds no world state: it reads SlgData, the
// world and a few player nodes every frame, and SlgWorldPresenter calls OnWorldUpdate in the late
// step of a frame whose world tick changed the view. Its widget hides while a dialog tagged "SlgOperation" or
// "SlgMovableOperation" is visible. Opened by its row name "SlgWorldDialog".
//
//   co_await worldmap::SlgWorldHelper::GoToWorld();   // jump 94 opens this screen
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObservableBinder.h"
#include "net/messages/rank.pb.h"
#include "net/messages/slgbuff.pb.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "worldmap/world/TilePosHelper.h"

namespace camp {
class SlgBLevelData;
class SlgPlayerWidget;
}  // namespace camp
namespace clan {
class ClanFlag;
}
namespace core {
class IObservable;
}
namespace pbproto {
class ISlgCampInfo;
class SlgCombatResultNotify;
}  // namespace pbproto
namespace player {
class PlayerValueData;
}
namespace widget {
class MoneyResWidget;
class SystemFuncList;
class TimeFieldCountDown;
}  // namespace widget
namespace worldmap {
class ISlgWorld;
class SlgCastleModel;
class SlgData;
class SlgWarningData;
class SlgWorldDriver;
struct SlgCombatResultEvent;
}  // namespace worldmap

namespace mapscreens {

// The castle banner under the camera: the castle's label, level and icon, or the ground label.
class SlgWorldLocation : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgWorldLocation"; }
  void Refresh(const worldmap::SlgCastleModel* castle);

  platform::GObject* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _name2 = nullptr;
  platform::GLoader* _unitIcon = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Controller* _c1 = nullptr;
};

// One row of the faction ranking.
class UnitRankItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitRankItem"; }
  void Assign(const pbproto::RankInfo& info);

  platform::GTextField* _rank = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  std::shared_ptr<clan::ClanFlag> _flag;
};

// The faction ranking (RankSlgFaction) shown when the camera is zoomed far out.
class UnitRankComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr std::int32_t RankType = 46;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitRankComp"; }
  void InitComponent() override;
  // Collapses, empties the list and asks for the ranking anew.
  void Assign();
  // Takes the ranking when it changed in this frame.
  void Update() override;
  void OnRender(int index, platform::GObject* item);
  const std::vector<pbproto::RankInfo>& RankList() const { return _rankList; }

  platform::GButton* _clanRankBtn = nullptr;
  platform::GList* _clanRankList = nullptr;
  platform::Controller* _showAll = nullptr;

 private:
  bool _assigned = false;
  std::vector<pbproto::RankInfo> _rankList;
  std::map<platform::GObject*, std::shared_ptr<UnitRankItem>> _cells;
};

// One buff of the camp: name, description, icon and a countdown to its end.
class BuffListItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BuffListItem"; }
  void Assign(const pbproto::SlgBuffInfo& info);
  void Update() override;

  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtDesc = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  platform::GLoader* _icon = nullptr;
};

// The list of the camp's buffs.
class UnitBuffDetail : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBuffDetail"; }
  void InitComponent() override;
  void Assign(std::vector<pbproto::SlgBuffInfo> buffList);
  void Update() override;

  platform::GList* _list = nullptr;

 private:
  std::vector<pbproto::SlgBuffInfo> _buffList;
  std::map<platform::GObject*, std::shared_ptr<BuffListItem>> _cells;
};

class SlgWorldDialog : public ui::UIDialog {
 public:
  // An arrow on the screen's edge toward an own camp that is off screen, with its distance.
  class UnitIndicator : public ui::UIObjectWrap<platform::GButton> {
   public:
    ~UnitIndicator() override;
    // Stops the camp's refreshes before the screen's controls go: a camp push after the screen
    // closed reached a freed arrow.
    void Dispose() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgWorldDialog.UnitIndicator"; }
    void InitComponent() override;
    // `info` reads the camp's tile (an own camp's live data); every change of it refreshes.
    template <class LiveData>
    void Assign(worldmap::ISlgWorld* world, LiveData& info) {
      AssignSource(world, &info, [&info]() -> const pbproto::ISlgCampInfo* { return info.Value().get(); });
    }
    void Refresh();
    // The world's view changed (the camera moved or zoomed, the area bounds changed): refreshes,
    // or hides without camera or area.
    void OnWorldUpdate();
    void OnClickSelf();
    std::int32_t LastDistance() const { return _lastUpdateDistance; }

    platform::GObject* _unitIcon = nullptr;
    platform::GTextField* _txtDistance = nullptr;

   private:
    void AssignSource(worldmap::ISlgWorld* world, core::IObservable* observable,
                      std::function<const pbproto::ISlgCampInfo*()> info);
    void SetDistance(std::int32_t distance);
    void SetVisibleSafe(bool visible);

    worldmap::ISlgWorld* _world = nullptr;
    std::function<const pbproto::ISlgCampInfo*()> _info;
    core::ObservableBinder _binder;
    platform::Vector2 _rectSize;
    platform::Vector2 _center;
    std::int32_t _lastUpdateDistance = -1;
  };

  // The banner of a fight result: victory or defeat and the opponent's name.
  class UnitCombatBanner : public ui::UIObjectWrap<platform::GComponent> {
   public:
    ~UnitCombatBanner() override;
    // Made from "ui://Slg/Unit_CombatBanner"; null when that is not built.
    static std::shared_ptr<UnitCombatBanner> Create();
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgWorldDialog.UnitCombatBanner"; }
    void Assign(const pbproto::SlgCombatResultNotify& notify);
    platform::GComponent* Root() const { return _root ? _root->AsCom() : nullptr; }

    platform::Controller* _state = nullptr;
    platform::GTextField* _content = nullptr;
    platform::Transition* _victory = nullptr;
    platform::Transition* _defeat = nullptr;

   private:
    std::shared_ptr<platform::GObject> _root;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  SlgWorldDialog();
  ~SlgWorldDialog() override;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgWorldDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void Update() override;
  void OnHide() override;
  void OnClose() override;

  // SlgWorldPresenter, in the late step of a frame whose world tick changed the view.
  void OnWorldUpdate();
  void OnCombatResultEvent(const worldmap::SlgCombatResultEvent& e);
  void OnCombatResult(const std::shared_ptr<const pbproto::SlgCombatResultNotify>& notify);

  // Accepts "x:y" (blanks and signs allowed around each number) inside MapBounds.
  static std::optional<worldmap::SlgTilePos> ParsePos(const std::string& text);
  // The camera's tile position as x:y, 0:0 without world or camera.
  std::string DefaultPosText() const;
  void OnConfirmPos(const std::string& text);
  void OnClickPosJump();
  void ToggleBuffDetail();
  UnitCombatBanner* CombatBanner() const { return _combatBanner.get(); }
  const std::optional<worldmap::SlgTilePos>& LastPosLabel() const { return _lastUpdatePosLabel; }

  // ---- Controls ----
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _currentPos = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnPos = nullptr;
  platform::GButton* _posJumpBtn = nullptr;
  platform::GButton* _btnPeace = nullptr;
  platform::GButton* _btnWarning = nullptr;
  std::shared_ptr<UnitIndicator> _btnCamp;
  std::shared_ptr<UnitIndicator> _btnTempCamp;
  std::shared_ptr<widget::SystemFuncList> _btnListTop;
  std::shared_ptr<widget::SystemFuncList> _btnListRight;
  std::shared_ptr<widget::SystemFuncList> _btnListBottom;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<camp::SlgPlayerWidget> _player;
  platform::GObject* _chatItem = nullptr;
  platform::GObject* _slgChapter = nullptr;
  platform::GList* _coachList = nullptr;
  std::shared_ptr<UnitBuffDetail> _buffDetail;
  platform::GObject* _clickClose = nullptr;
  std::shared_ptr<SlgWorldLocation> _location;
  platform::Transition* _transitionIn = nullptr;
  platform::Transition* _transitionOut = nullptr;
  std::shared_ptr<UnitRankComp> _rankComp;
  std::shared_ptr<UnitCombatBanner> _combatBanner;
  platform::Controller* _warningState = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _showRank = nullptr;
  platform::Controller* _c2 = nullptr;
  platform::Controller* _c3 = nullptr;

 private:
  void UpdatePosLabel();
  void UpdateOperationState();
  void UpdateRank();
  void UpdateLocation();
  void RefreshChapter();
  void RefreshWarning();
  void RefreshPeace();
  void RefreshMarkRedDot();
  void OnCoachItemRender(int index, platform::GObject* item);
  std::optional<worldmap::SlgTilePos> CameraTilePos() const;

  worldmap::ISlgWorld* _world = nullptr;
  worldmap::SlgWorldDriver* _slgWorldDriver = nullptr;
  worldmap::SlgData* _slgData = nullptr;
  player::PlayerValueData* _playerData = nullptr;
  worldmap::SlgWarningData* _warningData = nullptr;
  camp::SlgBLevelData* _slbLevelData = nullptr;
  const worldmap::SlgCastleModel* _locationCastleModel = nullptr;
  std::shared_ptr<const worldmap::SlgCastleModel> _locationCastleHold;
  std::int32_t _lastLocationIndex = -1;
  std::optional<worldmap::SlgTilePos> _lastUpdatePosLabel;
  bool _subscribed = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mapscreens
