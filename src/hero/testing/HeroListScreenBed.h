// A test bed for the hero list, detail, level, equipment and break screens: the local game
// server on loopback with the player and hero-list scripts (testdata/server/herolist.json), the
// hero and bag nodes with the agent's hero system, the real dialog framework over the screens'
// package (testdata/ui/HeroList.json) and their UITemplate rows, recording tip and message boxes,
// and recording stand-ins for the cells of later features (hero, equipment slot, small cells).
//
//   hero::HeroListScreenBed bed;
//   bed.LogIn();
//   bed.PushHeroes("{\"isInit\": true, \"infoList\": [" + bed.Hero("h1", 101, 3, 1) + "]}");
//   auto list = bed.Open<hero::HeroDialog>();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "devserver/GameServer.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemCells.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/GObject.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace hero {

// The hero cell as later features build it, recording what it was told.
class RecordingRole : public platform::GComponent, public IUnitRole {
 public:
  void SetInfo(const HeroWrapInfo& hero) override { uid = hero.UID(); }
  void SetHasName(bool value) override { hasName = value; }
  void SetNameText(const std::string& text) override { nameText = text; }
  void SetRedPoint(bool value) override { red = value; }
  void SetGemCanUpgrade(bool value) override { gemUp = value; }
  std::string uid, nameText;
  bool hasName = false, red = false, gemUp = false;
};

// The equipment slot, recording what it shows.
class RecordingEquipSlot : public platform::GComponent, public IUnitEquipSlot {
 public:
  void SetSlotType(std::int32_t t) override { type = t; }
  void SetHasEquip(bool value) override { hasEquip = value; }
  void ShowEquip(const std::string& equipUid, const std::string&) override { shown = equipUid; }
  void SetRedPoint(bool value) override { red = value; }
  std::int32_t type = 0;
  bool hasEquip = false, red = false;
  std::string shown;
};

// Every small cell at once: each call is kept as one text line.
class RecordingCell : public platform::GComponent,
                      public IHeroStats2,
                      public IHeroSkinLoader,
                      public IUnitStarQuality,
                      public IUnitQualityLabel,
                      public IJewelrySlot,
                      public IUnitLevelTips,
                      public IUnitSkill,
                      public item::IItemCell {
 public:
  void Assign(const HeroWrapInfo& hero, bool preview) override;
  void Assign(std::int32_t skinId, std::int32_t style, std::int32_t heroId, std::int32_t useScene) override;
  void Clear() override { calls.push_back("clear"); }
  void SetStar(std::int32_t star, std::int32_t, std::int32_t spc, std::int32_t sub, std::int32_t awake) override;
  void SetStar(std::int32_t star, bool isRare) override;
  void Assign(const std::string& jewelryUid, std::int32_t itemId, std::int32_t slot) override;
  void IsLock(bool value) override { calls.push_back(std::string("lock ") + (value ? "1" : "0")); }
  void CheckRedPoint(const HeroWrapInfo&) override {}
  void Refresh() override { calls.push_back("refresh"); }
  void Assign(std::int32_t skillId, std::int32_t level, const std::string& heroUid) override;
  void ShowAsUnlock() override { calls.push_back("unlock"); }
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Item; }
  void SetInfo(const item::ItemWrapInfo& info) override;
  void SetHasNum(bool) override {}
  void SetClickDefault(bool) override {}
  // The last call, or "".
  std::string Last() const { return calls.empty() ? std::string() : calls.back(); }
  std::vector<std::string> calls;
};

class HeroListScreenBed {
 public:
  HeroListScreenBed();
  ~HeroListScreenBed();

  player::PlayerTestBed& Player() { return bed_; }
  core::GameAgent& Agent() { return bed_.Agent(); }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  devserver::GameServer& Game() { return bed_.Loop().Server(); }
  void LogIn() { bed_.LogIn("t-ann"); }
  void Push(std::string_view message, std::string_view fieldsJson) { bed_.Push(message, fieldsJson); }
  void PushHeroes(std::string_view fieldsJson) { Push("HeroNotify", fieldsJson); }
  void SetMoney(std::int32_t id, std::int64_t amount);
  // One hero record as push JSON (HeroTestBed::Hero) with a grade and level.
  static std::string Hero(std::string_view uid, std::int32_t id, std::int32_t star, std::int32_t seat, std::int32_t grade = 0,
                          std::int32_t level = 1, std::string_view extra = {});

  template <class T>
  std::shared_ptr<T> Open() {
    auto task = ui::UIHelper::OpenDialog<T>();
    if (!Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // Adds the star-up, bag and bond screens (their package and UITemplate rows) that the list and
  // detail screens open.
  void AddCollectionScreens();

  // Steps until the dialog class is open (a UITemplate row's name) and answers it.
  std::shared_ptr<ui::UIDialog> WaitOpen(std::string_view name);

  template <class M>
  std::vector<M> Sent(std::string_view name) {
    return net::SentOf<M>(Game(), name);
  }
  bool WaitSent(std::string_view name, std::size_t count);
  // Taps a control as a player would.
  static void Tap(platform::GObject* obj);

  // Key tips shown (HeroServices::ShowTip) and texts shown in the tip list.
  std::vector<std::string> tips;
  static std::vector<std::string>& TipTexts();

  // Grades 0 to 2 (caps 10, 20, 30; grade n + 1 costs n + 1 of item 7) and levels 2 to 30 at
  // 10 of money 1 each; level 12 needs a seated level sum of 500. Heroes 101 (race 1), 102
  // (race 2, rare), 103 (race 1).
  static void LoadLevelTables();

 private:
  player::PlayerTestBed bed_;
  core::AgentModule module_{"HeroListScreenBed"};
  std::int32_t savedLevelMax_ = 0;
  bool collection_ = false;
  // The packages the bed made for the shared cells it stands in for, removed again at the end.
  std::vector<std::string> madePackages_;
};

}  // namespace hero
