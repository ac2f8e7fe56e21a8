// A test bed for the node-path adventure over the activity test bed: the local game server on
// the activity and node-path scripts (testdata/server/saveaqiu.json), season 23 of activity 1023
// whose test day 2025-06-16 lies inside the season, the daily play window 10:00 to 22:00, the
// season's nested tables (nodes, buffs, boxes, monsters, stamina costs, war preparation), the
// tips and message boxes recorded, a congratulations screen that records what it was given, and
// stand-ins under the names of the screens a test only expects to open.
//
//   activity::NodePathTestBed bed;
//   bed.SetNow(activity::NodePathTestBed::kNoon);
//   bed.Path(R"({"Step": 0, ...})");
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

// A screen under another screen's name: records that it opened.
class NodePathStandIn : public ui::UIDialog {};

// The congratulations screen: keeps what it was assigned.
class NodePathCongratulations : public ui::UIDialog, public ISaveAQiuCongratulations {
 public:
  void Assign(std::vector<pbproto::ItemShowInfo> rewards, pbproto::ItemShowType showType, std::int32_t monsterId,
              std::int64_t damage) override;
  struct Shown {
    std::size_t rewards = 0;
    pbproto::ItemShowType showType{};
    std::int32_t monsterId = 0;
    std::int64_t damage = 0;
  };
  static inline std::vector<Shown> shown;
};

// The supervalue gift screen: keeps the gift ids it was given.
class NodePathSupervalueGift : public ui::UIDialog, public ISaveAQiuSupervalueGift {
 public:
  void Assign(const ActParam&, const std::string& giftId) override { ids.push_back(giftId); }
  static inline std::vector<std::string> ids;
};

// The message box: keeps each box's title and content, its answers and its check-box action.
class NodePathMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& title, const std::string& content, std::function<void()> ok,
             std::function<void()> cancel) override;
  void SetupWithHook(const std::string& title, const std::string& content, const std::string& hookContent,
                     std::function<void()> ok, std::function<void()> cancel, std::function<void(bool)> hook) override;
  void SetSilenceCountDown(std::int64_t) override {}
  static inline std::vector<std::string> titles;
  static inline std::vector<std::string> contents;
  static inline std::vector<std::string> hooks;
  static inline std::function<void()> ok;
  static inline std::function<void()> cancel;
  static inline std::function<void(bool)> hook;
};

class NodePathTestBed {
 public:
  // 2025-06-16 00:00 in the server's zone of the test bed (UTC).
  static constexpr std::int64_t kMidnight = 1750032000;
  static constexpr std::int64_t kStart = kMidnight - 100000;
  static constexpr std::int64_t kEnd = kMidnight + 5 * 86400;
  static constexpr std::int64_t kClose = kEnd + 86400;
  static constexpr std::int64_t kNoon = kMidnight + 12 * 3600;
  static constexpr std::int32_t kSeason = 23;

  // `standIns` are the names opened as NodePathStandIn; `screens` the screen classes by name
  // (the node-path adventure's own when empty).
  explicit NodePathTestBed(std::vector<std::string> standIns = {}, std::vector<ui::DialogType> screens = {});
  ~NodePathTestBed();

  ActivityTestBed& Bed() { return bed_; }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  SaveAQiuData& Data() { return bed_.Agent().Get<SaveAQiuData>(); }
  SaveAQiuRareTreasureData& Chests() { return bed_.Agent().Get<SaveAQiuRareTreasureData>(); }
  SaveAQiuShopData& Shop() { return bed_.Agent().Get<SaveAQiuShopData>(); }
  const config::ActivitySeason* Season() { return &bed_.Season(kSeason); }
  // Loads the ActivitySeason table again through the table manager, as a new bundle does: the
  // season's row is replaced by a new one whose nested tables are empty until the test loads them.
  void ReloadSeasons();
  void SetNow(std::int64_t seconds) { bed_.SetNow(seconds); }
  bool Deliver(std::string_view message, std::string_view fieldsJson) { return bed_.Deliver(message, fieldsJson); }
  // Ends the frame: the flags of the pushes so far are cleared.
  void NextFrame() { Loop().StepFrames(1); }

  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(kSeason)));
    Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static bool IsOpen(const std::string& name) { return ui::UIDialogManager::Instance().IsOpeningOrOpend(name); }
  // The tips shown so far (frames stepped for them to open).
  std::vector<std::string>& Tips();
  static void Tap(platform::GObject* target);

  template <class T>
  std::vector<T> Sent(std::string_view name) {
    Loop().Settle();
    return bed_.Sent<T>(name);
  }

  // A NodeNotify: position, finished mark, init mark and the nodes as JSON objects.
  void Path(std::int32_t step, std::int32_t col, std::int32_t totalDistance, bool finished, bool init, const std::string& nodes,
            std::int32_t beforeStep = 0);
  static std::string Node(std::int32_t step, std::int32_t col, std::int32_t tplId, std::int32_t param = 0);
  // The activity push: bought automation and the switches that are on.
  void Activity(bool vip, const std::vector<pbproto::AQiuSwitchType>& on, bool report = true);
  // The boss push: its distance, the nearest player (none with an empty name), the stage (its
  // end an hour after noon).
  void Boss(std::int32_t totalDistance, const std::string& nearPid = "", const std::string& nearName = "",
            std::int32_t nearDistance = 0, std::int32_t stage = 1);
  // The bag holds `num` of the item (uid "bag-<id>").
  void SetBag(std::int32_t itemId, std::int64_t num);

 private:
  ActivityTestBed bed_;
  std::vector<std::int32_t> savedPlayTime_;
};

}  // namespace activity
