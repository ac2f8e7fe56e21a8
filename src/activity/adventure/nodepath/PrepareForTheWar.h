// The node-path adventure's automatic node handling: the handler classes that the main screen
// builds from the war-preparation row of a node's type (IPrepareForTheWarData: a passed monster,
// a treasure tip, a buff given to the strongest or the weakest hero, a chest slot taken), found
// only in a fixed registry by their full class name, and the war preparation screen where the
// switches are shown, turned on and off, and the automation is bought.
//
//   std::unique_ptr<activity::IPrepareForTheWarData> h = activity::PrepareForTheWarRegistry::Create(row);
//   if (h && h->Execute(actParam)) return;   // handled: no event screen
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActParam.h"
#include "config/ActivityAQiuPrepareForTheWar.h"
#include "net/messages/saveaqiu.pb.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}
namespace platform {
class GButton;
class GComponent;
class GList;
class GObject;
class Controller;
}  // namespace platform

namespace activity {

using AQiuPrepareRow = config::ActivityAQiuPrepareForTheWar;

class IPrepareForTheWarData {
 public:
  virtual ~IPrepareForTheWarData() = default;
  // The preparation row the handler was built from.
  virtual const config::ActivityAQiuPrepareForTheWar& Config() const = 0;
  // True when the node is handled and no event screen is to be opened.
  virtual bool Execute(const ActParam& _actParam) = 0;
};

class PrepareForTheWarHandler : public IPrepareForTheWarData {
 public:
  explicit PrepareForTheWarHandler(const config::ActivityAQiuPrepareForTheWar& row) : _config(row) {}
  const config::ActivityAQiuPrepareForTheWar& Config() const override { return _config; }

 protected:
  config::ActivityAQiuPrepareForTheWar _config;
};

// A beaten stronghold monster is passed with a tip.
class AQiuMonster : public PrepareForTheWarHandler {
 public:
  using PrepareForTheWarHandler::PrepareForTheWarHandler;
  bool Execute(const ActParam& _actParam) override;
};

// A treasure node only shows a tip.
class AQiuBox : public PrepareForTheWarHandler {
 public:
  using PrepareForTheWarHandler::PrepareForTheWarHandler;
  bool Execute(const ActParam& _actParam) override;
};

// The pending buff goes to the strongest hero (an add buff) or the weakest (any other).
class AQiuBuff : public PrepareForTheWarHandler {
 public:
  using PrepareForTheWarHandler::PrepareForTheWarHandler;
  bool Execute(const ActParam& _actParam) override;
  // 0 when the candidate's hero is not reported; otherwise its force with buffs.
  static std::int64_t GetForce(const pbproto::AQiuBuffSelectInfo& info, const config::ActivitySeason* table);
};

// The lowest free rare-treasure slot is taken and the node left.
class AQiuChest : public PrepareForTheWarHandler {
 public:
  using PrepareForTheWarHandler::PrepareForTheWarHandler;
  bool Execute(const ActParam& _actParam) override;
};

// The handler classes by their full name ("Game.Home.UI." + the row's ClassName). A table names
// a class only as text: nothing outside this fixed list can be built from it.
class PrepareForTheWarRegistry {
 public:
  static constexpr std::string_view kPrefix = "Game.Home.UI.";
  // Null, with an error line, for a name that is not one of the four handlers.
  static std::unique_ptr<IPrepareForTheWarData> Create(const config::ActivityAQiuPrepareForTheWar& row);
  static std::vector<std::string> Names();
};

class PrepareForTheWarDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "PrepareForTheWarDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RenderRow(int index, platform::GObject* row);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _PayBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  ActParam _actParam;
  std::vector<AQiuPrepareRow> config;
  std::string goodId;
  bool IsVipUnlock = false;
};

// "￥" and the price in hundredths as money: 699 reads "6.99", 3000 reads "30".
std::string PrepareForTheWarPriceText(std::int32_t price);

}  // namespace activity
