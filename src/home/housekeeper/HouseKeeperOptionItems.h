// The mission rows with two options instead of one tick: the clan sign-in (normal or diamond),
// the month sign-in (free and paid) and the babel tower tickets (free and bought). The clan
// sign-in saves its option page; the two others save a JSON map of option number to tick.
//
//   home::HouseKeeperClanSignInItem::Register("ui://HouseKeeper/Unit_ClanSignIn");
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "home/housekeeper/HouseKeeperBaseItem.h"

namespace platform {
class Controller;
}

namespace home {

class HouseKeeperClanSignInItem : public HouseKeeperBaseItem {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperClanSignInItem"; }
  std::string BindClassName() const override { return "HouseKeeperClanSignInItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnInit() override;
  std::shared_ptr<IHousekeeperData> GetHKData() override;

  // Sign-ins left today.
  static std::int32_t SignInsLeft(core::GameAgentBase& agent);

  platform::GButton* selectBtn1 = nullptr;
  platform::GTextField* desc1 = nullptr;
  platform::Controller* page = nullptr;
  std::int32_t NorConsumeId = 3001;
  std::int32_t AdvConsumeId = 3002;
};

// The base of the rows that save their two ticks as a JSON map {1: free, 2: second option}.
class HouseKeeperTwoTickItem : public HouseKeeperBaseItem {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;

  // The map's JSON text and back; a text that is no such map gives none.
  static std::string ToJson(const std::map<std::int32_t, bool>& setting);
  static std::optional<std::map<std::int32_t, bool>> FromJson(const std::string& text);

  platform::GButton* selectBtn1 = nullptr;
  platform::GTextField* desc1 = nullptr;
  std::map<std::int32_t, bool> setting;

 protected:
  // Reads the stored map into `setting` and ticks the boxes, with these defaults for
  // entries the map does not hold.
  void ReadTicks(bool firstDefault, bool secondDefault);
  void Store(std::int32_t entry, bool value);
  virtual void OnFirstClick();
  virtual void OnSecondClick();
};

class HouseKeeperMonthCardItem : public HouseKeeperTwoTickItem {
 public:
  static void Register(const std::string& url);
  const char* TypeName() const override { return "HouseKeeperMonthCardItem"; }
  std::string BindClassName() const override { return "HouseKeeperMonthCardItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnInit() override;
  std::shared_ptr<IHousekeeperData> GetHKData() override;

  static bool OwnsGoods(core::GameAgentBase& agent, const std::string& goodsId);

  platform::GTextField* desc2 = nullptr;
  platform::Controller* _c1 = nullptr;
};

class HouseKeeperUnit_CompBabelTowerItem : public HouseKeeperTwoTickItem {
 public:
  static void Register(const std::string& url);
  const char* TypeName() const override { return "HouseKeeperUnit_CompBabelTowerItem"; }
  std::string BindClassName() const override { return "HouseKeeperUnit_CompBabelTowerItem"; }
  void OnInit() override;
  std::shared_ptr<IHousekeeperData> GetHKData() override;

  // Tickets left to buy today, and the price pair (item id, amount) of the next purchase
  // after `bought` purchases; an empty cost list prices 0.
  static std::int32_t TicketsLeft(core::GameAgentBase& agent);
  static std::pair<std::int32_t, std::int64_t> NextPrice(core::GameAgentBase& agent, std::int32_t bought);

 protected:
  void OnFirstClick() override;
  void OnSecondClick() override;
};

}  // namespace home
