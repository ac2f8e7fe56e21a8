// The soldier lists: SlgSoldierListDialog shows one march team (the player's own, or a rally or
// reinforcement member's heroes with a given total), per hero the hero cell and its soldiers from the
// highest level down with zero counts hidden; SlgOtherSoldierListDialog shows several players, per
// player the name, the soldier total and every hero with every soldier group in the given order.
// Both become ready once the soldier level table is loaded; the mask closes them.
//
//   auto list = co_await ui::UIHelper::OpenDialog<mapscreens::SlgSoldierListDialog>("SlgSoldierListDialog");
//   list->Assign(*coach);                     // the own team
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/campcoach.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace hero {
class HeroWrapInfo;
}
namespace pbproto {
class ISlgSoldierListHeroInfo;
class ISlgSoldierListPlayerInfo;
}  // namespace pbproto
namespace worldmap {
class SlgCoachModel;
}

namespace mapscreens {

// Draws soldier cells (camp::BeastItem) in a list: level and count per cell.
void FillSoldierCell(platform::GObject* cell, std::int32_t level, std::int64_t count);

class SlgSoldierListDialog : public ui::UIDialog {
 public:
  // One hero row: the hero cell and its soldier cells.
  class SlgSoldierItem : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgSoldierListDialog.SlgSoldierItem"; }
    // The hero and the soldiers with a count above 0, from the highest level down.
    void Show(const hero::HeroWrapInfo& hero, std::vector<pbproto::CampCoachSoldier> soldiers);

    platform::GObject* _unitRole = nullptr;
    platform::GList* _list = nullptr;
    std::vector<pbproto::CampCoachSoldier> _soldiers;
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgSoldierListDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }

  // The player's own march team: its soldier count and its plan's heroes with their seats' soldiers.
  void Assign(const worldmap::SlgCoachModel& model);
  // A rally or reinforcement member's heroes and the total to show; a null list does nothing.
  void Assign(const std::vector<pbproto::SlgPlanHeroInfo>* heros, std::int64_t soldierAmount);

  platform::GTextField* _soldiersNum = nullptr;
  platform::GList* _list = nullptr;
  std::vector<pbproto::HeroInfo> _heroes;
  std::vector<pbproto::SlgPlanHeroInfo> _slgPlanHeroes;
  // The own team's seats as assigned, one soldier list per hero of _heroes (empty without a
  // seat): the team's model belongs to the world store, which a push may replace while the
  // list still draws rows.
  std::vector<std::vector<pbproto::CampCoachSoldier>> _seatSoldiers;

 private:
  void RenderOwnRow(int index, platform::GObject* row);
  void RenderMemberRow(int index, platform::GObject* row);
  SlgSoldierItem& RowOf(platform::GObject* row);

  std::map<platform::GObject*, std::shared_ptr<SlgSoldierItem>> rows_;
};

class SlgOtherSoldierListDialog : public ui::UIDialog {
 public:
  // One hero of a player row: the hero cell and every soldier group in order.
  class HeroItem : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgOtherSoldierListDialog.HeroItem"; }
    void Show(const pbproto::ISlgSoldierListHeroInfo& hero);

    platform::GObject* _unitRole = nullptr;
    platform::GList* _soldierList = nullptr;
    const pbproto::ISlgSoldierListHeroInfo* _soldiers = nullptr;
  };
  // One player: the name, the soldier total and the hero rows.
  class PlayerItem : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SlgOtherSoldierListDialog.PlayerItem"; }
    void InitComponent() override;
    void Show(const pbproto::ISlgSoldierListPlayerInfo& player);

    platform::GTextField* _playerName = nullptr;
    platform::GTextField* _num = nullptr;
    platform::GList* _heroList = nullptr;
    const pbproto::ISlgSoldierListPlayerInfo* _heroes = nullptr;
    std::map<platform::GObject*, std::shared_ptr<HeroItem>> heroRows_;
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgOtherSoldierListDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // The players: the caller's records, kept alive by `owner` (or by the caller) while the dialog
  // shows them.
  void Assign(std::vector<const pbproto::ISlgSoldierListPlayerInfo*> players, std::shared_ptr<const void> owner = nullptr);

  platform::GList* _playerList = nullptr;
  std::vector<const pbproto::ISlgSoldierListPlayerInfo*> _players;
  std::shared_ptr<const void> _owner;

 private:
  std::map<platform::GObject*, std::shared_ptr<PlayerItem>> playerRows_;
};

}  // namespace mapscreens
