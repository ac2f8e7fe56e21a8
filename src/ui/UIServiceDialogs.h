// What the dialog services of UIHelper hand to the boxes they open. The boxes
// themselves live with their features (a later library) and implement these
// views; UIHelper opens them by class name and talks to them through these.
//
//   class MsgDialog : public ui::UIDialog, public ui::IMsgDialog { ... };
//   auto box = co_await ui::UIHelper::ShowMsgDialog("Title", "Sure?", ok, {});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pbproto {
class SystemTipNotify;
class RegionInfo;
class ItemShowInfo;
}  // namespace pbproto

namespace ui {

// The rolling notice ("ReportDialog"): queues the message and scrolls it in turn.
class IReportDialog {
 public:
  virtual ~IReportDialog() = default;
  virtual void AddText(const pbproto::SystemTipNotify& message) = 0;
};

// The merged-server list box ("XFSDialog").
class IXFSDialog {
 public:
  virtual ~IXFSDialog() = default;
  virtual void Assgin(const std::vector<int>& serverList, const std::vector<pbproto::RegionInfo>& infoList) = 0;
};

// The VIP level-up dialog ("VIPLevelUpDialog") for the change from one level to another.
class IVIPLevelUpDialog {
 public:
  virtual ~IVIPLevelUpDialog() = default;
  virtual void Assgin(std::int32_t oldLevel, std::int32_t newLevel) = 0;
};

// The reward box ("GetRewardDialog"); onCloseClick runs when the player taps to close.
class IGetRewardDialog {
 public:
  virtual ~IGetRewardDialog() = default;
  virtual void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onCloseClick) = 0;
};

// What the artifact-contract tip needs of later subsystems (filled at start-up).
struct UIServiceHooks {
  // The artifact contract formation is open for the player.
  std::function<bool()> artifactContractOpen;
  // SystemJumpHelper.Jump with a SystemJump id.
  std::function<void(int jumpId)> jump;
  // The client parameter GetRewardDialogAllowMultiple.
  bool getRewardDialogAllowMultiple = true;

  static UIServiceHooks& Get();
};

// The short-tip list ("SystemTipDialog").
class ISystemTipDialog {
 public:
  virtual ~ISystemTipDialog() = default;
  virtual void SetText(const std::string& text) = 0;
};

// The confirm box ("MsgDialog"). titleBtnStyle is "title" or "title|ok|cancel".
class IMsgDialog {
 public:
  virtual ~IMsgDialog() = default;
  virtual void Setup(const std::string& titleBtnStyle, const std::string& content, std::function<void()> onOkAction,
                     std::function<void()> cancelAction) = 0;
  virtual void SetupWithHook(const std::string& titleBtnStyle, const std::string& content, const std::string& hookContent,
                             std::function<void()> onOkAction, std::function<void()> cancelAction,
                             std::function<void(bool)> hookAction) = 0;
  virtual void SetSilenceCountDown(std::int64_t seconds) = 0;
};

// The confirm box with an input field ("MsgWithInputDialog"); title is
// "title" or "title|left|right", the buttons call their events with the text.
class IMsgWithInputDialog {
 public:
  virtual ~IMsgWithInputDialog() = default;
  virtual void Assign(const std::string& title, const std::string& tips, const std::string& defaultText,
                      std::function<void(const std::string&)> leftEvent, std::function<void(const std::string&)> rightEvent) = 0;
};

// The notice box with an optional tick box ("NoticeDialog").
class INoticeDialog {
 public:
  virtual ~INoticeDialog() = default;
  virtual void Setup(const std::string& titleBtnStyle, const std::string& content, bool isSelect,
                     std::function<void()> onOkAction, std::function<void()> cancelAction,
                     std::function<void(bool)> selectAction) = 0;
};

// The help box ("TextDialog").
class ITextDialog {
 public:
  virtual ~ITextDialog() = default;
  virtual void Assign(const std::string& title, const std::string& content, const std::string& footer) = 0;
};

// The item rules the cost box needs (the items subsystem fills it at start-up).
class IUIItemRules {
 public:
  using NeedItems = std::vector<std::pair<int, std::int64_t>>;  // item id, count, in first-listed order
  virtual ~IUIItemRules() = default;
  // Sums the flat (item id, count) pairs per item; true when the player owns every amount.
  virtual bool CalCanUp(const std::vector<int>& cfgNeedItems, NeedItems& needItems) = 0;
  // Each item's icon, "x" and the count, separated by "、".
  virtual std::string CalCostItemRictText(const NeedItems& needItems) = 0;
  // The money or item count the player owns.
  virtual std::int64_t OwnedCount(int itemId) = 0;
  // The item-source box of an item (target 0: none).
  virtual void OpenItemSourceDialog(int itemId, std::int64_t target) = 0;

  static void Install(std::shared_ptr<IUIItemRules> rules);
  static IUIItemRules* Current();
};

// Texts of the SystemTip table, installed at start-up by the table layer (the
// framework sits below the tables): the row's Content, or null without a row.
class UITextSource {
 public:
  using Lookup = std::function<const std::string*(std::string_view key)>;
  static void SetLookup(Lookup lookup);
  static const std::string* Find(std::string_view key);
  // The row's Content, or the key itself when there is no row.
  static std::string GetStr(std::string_view key);
  static bool HasStr(std::string_view key) { return Find(key) != nullptr; }
  // A look-up is installed.
  static bool Installed();
};

}  // namespace ui
