// A test bed for the item rules and dialogs: the player test bed on the items
// script (testdata/server/items.json: a login with a bag of three stacks), the
// bag node, the item fixture tables (testdata/items/Item.csv and the drop,
// time-gift, resource, jump and recharge tables of testdata/tables), a UI package for the item
// dialogs, and recording tip and message boxes, so that pushes from the local
// game server reach the bag and the requests the client sends can be read back.
//
//   item::ItemTestBed bed;
//   bed.LogIn("t-ann");
//   bed.Push("ItemNotify", R"({"isInit": false, "delList": ["A"]})");
//   auto uses = bed.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/GameServer.h"
#include "item/ItemUIHelper.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace item {

// The text of testdata/<file>.
std::string ReadFixture(std::string_view file);
// Reads testdata/<file> into the table.
template <class Table>
void LoadFixtureTable(Table& table, std::string_view file) {
  player::LoadCsvText(table, ReadFixture(file));
}
// Loads the item fixture tables; UnloadFixtureTables drops them.
void LoadFixtureTables();
void UnloadFixtureTables();

// The tip and message boxes, recording what they are given.
class RecordingTipDialog : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override;
  static std::vector<std::string>& Texts();
};
class RecordingMsgDialog : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& title, const std::string& content, std::function<void()>, std::function<void()>) override;
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()>,
                     std::function<void()>, std::function<void(bool)>) override;
  void SetSilenceCountDown(std::int64_t) override {}
  static std::vector<std::string>& Contents();
  // The OK and cancel actions of the last box, for the test to press.
  static std::function<void()>& LastOk();
  static std::function<void()>& LastCancel();
};

// The redeem box's row: what it was assigned, for the test to call back.
class RecordingRedeemDialog : public ui::UIDialog, public IRedeemDialog {
 public:
  void Assign(std::int32_t id, std::int32_t num, const std::string& title, std::function<void(std::int32_t)> onOkAction,
              std::int32_t MaxTimes) override;
  std::int32_t id = 0, num = 0, maxTimes = 0;
  std::string title;
  std::function<void(std::int32_t)> onOk;
};

class ItemTestBed {
 public:
  ItemTestBed();
  ~ItemTestBed();

  player::PlayerTestBed& Player() { return bed_; }
  core::GameAgent& Agent() { return bed_.Agent(); }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  devserver::GameServer& Game() { return bed_.Loop().Server(); }
  void LogIn(const std::string& token) { bed_.LogIn(token); }
  void Push(std::string_view message, std::string_view fieldsJson) { bed_.Push(message, fieldsJson); }
  // Adds a UITemplate row for a dialog class on the empty component of the package.
  void AddRow(const std::string& name, const std::string& component = "Box");
  // Registers dialog classes with the dialog manager.
  void AddDialogTypes(const std::vector<ui::DialogType>& types);

  // Opens T and steps until it is open; null when it did not open.
  template <class T>
  std::shared_ptr<T> Open();

  // The requests of one class the server received, decoded, in order.
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return net::SentOf<M>(Game(), requestName);
  }
  // Steps until the server holds `count` requests of the class.
  bool WaitSent(std::string_view requestName, std::size_t count);

 private:
  player::PlayerTestBed bed_;
};

template <class T>
std::shared_ptr<T> ItemTestBed::Open() {
  auto task = ui::UIHelper::OpenDialog<T>();
  if (!Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
  return task.Result();
}

}  // namespace item
