// The building board's cells and the wealth god's walk over them. A ChoiSanDauGrid shows one cell:
// the building on it with its construction state and income badge, the drop highlight, the piece
// of the god's route that crosses it and the side where the god comes in. ChoiSanDauWalk is what
// the main and the replay screen share: their sixteen cells, the route drawn on them and the god
// walking it, collecting every finished building on the way with a floating income tip.
//
//   walk.BuildGrids(widget);                       // "cell1".."cell16"
//   walk.grids[i]->Assign(actParam, ChoiSanDauHelper::IndexToPosId(i), data.GetBuildInfo(pos), false);
//   walk.SetGoals(*data.GetComeInfo(today));       // then walk.UpdateHeroMove() every frame
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "net/messages/wealth.pb.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class MillionaireHero;

// What can be dragged on the main screen: a board cell or a shop card.
class IDragItem {
 public:
  virtual ~IDragItem() = default;
  virtual void SetDragStart() = 0;
  // The position id dragged from; -1 for a shop card.
  virtual std::int32_t GetButIndex() = 0;
  virtual const config::ActivityWealthBuilding* GetTable() = 0;
  virtual bool CheckCanDrag(bool haveFree) = 0;
  // Param1 of a purchase (the offer's Index), or the position id.
  virtual std::int32_t GetIndex() = 0;
};

// What the building details and quick build screens take from the cell or shop card that opens
// them (by row name, "ActChoiSanDetailsDialog" / "ActChoiSanQuickBuildDialog").
class IChoiSanDauInfoView {
 public:
  virtual ~IChoiSanDauInfoView() = default;
  virtual void ShowBuildingInfo(const pbproto::WealthBuildingInfo& data, const config::ActivityWealthBuilding* table) = 0;
  virtual void ShowShopInfo(const pbproto::WealthBuildingBuyInfo& data, const config::ActivityWealthBuilding* table) {
    (void)data;
    (void)table;
  }
};

// Opens the named screen with the page argument and hands it the building (nothing when the row
// or the class is missing: logged).
void OpenChoiSanDauInfo(const std::string& dialog, const ActParam& actParam, std::function<void(IChoiSanDauInfoView&)> show);

// Where `obj`'s centre lies in `ancestor`'s coordinates, and an object's own centre (half its
// size, or relative to its pivot when the pivot is its anchor).
platform::Vector2 CentreIn(const platform::GObject& obj, const platform::GObject* ancestor);
platform::Vector2 LocalCentre(const platform::GObject& obj);

class ChoiSanDauGrid : public platform::GComponent, public ui::IBindable, public IDragItem {
 public:
  static constexpr const char* kUrl = "ui://Activity1017_ChoiSanDau/Unit_Floor";
  static constexpr double kEffectTime = 1.0;

  using GComponent::GComponent;
  static void Register(const std::string& url = kUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChoiSanDauGrid"; }
  const char* TypeName() const override { return "ChoiSanDauGrid"; }

  // Shows `data` (null: an empty cell) at posId.
  void Assign(const ActParam& actParam, std::int32_t posId, const pbproto::WealthBuildingInfo* data, bool isRoute);
  void Reset();
  // The building goes, the route piece stays drawn.
  void BuildDisappear();
  // The construction page; turning to built plays the completion effect once a day per state.
  void SetConstruct(std::int32_t state);
  void SetPriceNum();
  void SetBuildingTime();
  // The construction countdown's frame step.
  void UpdateTime();

  void SetPrice(std::int32_t state);
  void SetState(std::int32_t state);
  void SetRoute(std::int32_t state);
  void SetEntrance(std::int32_t state);

  void ShowDetail();
  void ClickQuick();

  // The reference point: the floor's centre in `ancestor`'s coordinates plus this cell's own centre.
  platform::Vector2 ReferencePoint(const platform::GObject* ancestor) const;
  // The drop diamond of the floor in `ancestor`'s coordinates.
  ChoiSanDauDropArea DropArea(const platform::GObject* ancestor) const;
  // The level row of a finished building on this cell (null: empty or under construction).
  const config::ActivityWealthBuilding* FinishedTable() const { return isFree || isBuilding ? nullptr : Table(); }

  void SetDragStart() override;
  std::int32_t GetButIndex() override { return PosId; }
  const config::ActivityWealthBuilding* GetTable() override { return Table(); }
  bool CheckCanDrag(bool haveFree) override;
  std::int32_t GetIndex() override { return PosId; }

  platform::GLoader* _floor = nullptr;
  platform::GLoader3D* _drag = nullptr;
  platform::GLoader3D* _build = nullptr;
  platform::GLoader3D* _jianzaowancheng = nullptr;
  platform::GLoader3D* _hechengwancheng = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _price = nullptr;
  platform::Controller* _construct = nullptr;
  platform::Controller* _route = nullptr;
  platform::Controller* _Entrance = nullptr;
  platform::Controller* _dragCtr = nullptr;
  platform::GButton* _quick = nullptr;
  platform::GTextField* _iconNum = nullptr;
  platform::GTextField* _NumAdd = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::vector<platform::GObject*> nes;

  std::int32_t PosId = 0;
  bool isMax = false;
  bool isFree = true;
  bool isBuilding = false;
  std::optional<pbproto::WealthBuildingInfo> _data;
  // The level row of the cell's building (its kind and level in _data) as the season's building
  // table holds it now; null on an empty cell or when a reload took the row away. Looked up on
  // each use, so a tap or a drop after a reload reads the new load's numbers.
  const config::ActivityWealthBuilding* Table() const;
  ActParam _actParam;
  std::int64_t priceCount = 0;
  bool _isRoute = false;
  // The main screen's redraw when a construction ends (empty on the replay screen).
  std::function<void()> OnConstructEnd;
  // How often each completion effect was started (the effects leave no other trace).
  int _jianzaowanchengPlays = 0;
  int _hechengwanchengPlays = 0;

 private:
  void ClearBuilding(bool keepRoute);
};

// The sixteen cells of a screen and the god's walk over them.
class ChoiSanDauWalk {
 public:
  static constexpr double kFinalEffectTime = 4.7;
  static constexpr std::size_t kMaxRoute = 16;

  // The cells "cell1".."cell16" of `root` that are cells, in that order; the tip slots become 16 zeros.
  void BuildGrids(platform::GComponent* root);
  // Cell of route step gridID; null when out of the route or no cell stands there.
  ChoiSanDauGrid* GetGrid(std::int32_t gridID) const;
  ChoiSanDauGrid* GridAt(std::int32_t posId) const;
  // A route of 2 to 16 positions on the board; anything else is logged.
  static bool IsWalkable(const std::vector<std::int32_t>& posList);
  void DrawLine(const pbproto::WealthComeInfo& come, bool showLine, bool DisppearBuild, bool showChoiSan);
  // Draws the route, marks today's walk as played and sends the god on it; false (nothing done)
  // for a route that cannot be walked.
  bool SetGoals(const pbproto::WealthComeInfo& come);
  void UpdateHeroMove(float deltaSeconds);
  void OnArrive(std::int32_t gridID, bool final);
  // The god stands at the entry image `side` (1..4) of the cell; GridID -1.
  void PlaceHero(const ChoiSanDauGrid& cell, std::int32_t side);
  std::vector<ChoiSanDauDropArea> DropAreas() const;
  // A finished building on a position of these cells (for the income's neighbours).
  const config::ActivityWealthBuilding* FinishedAt(std::int32_t posId) const;

  std::vector<ChoiSanDauGrid*> grids;
  platform::GComponent* root = nullptr;
  MillionaireHero* _hero = nullptr;
  platform::GLoader3D* _lipaozhuhe = nullptr;
  ActParam actParam;
  bool isRoute = false;
  // The god's round: the last round row of the day walked.
  const config::ActivityWealthRound* godRound = nullptr;
  std::vector<std::int32_t> PosIds;
  std::optional<pbproto::WealthComeInfo> comeData;
  std::int64_t ALLCount = 0;
  float FinalSpeed = 200;
  int _lipaozhuhePlays = 0;
};

}  // namespace activity
