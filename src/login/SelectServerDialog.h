// The server selection screen: the front server's "/svrlist?" answer, fetched anew
// at every opening, in tabs (the user's servers, the recommended new servers, then
// one tab per hundred ids from the highest down); picking a server returns to the
// boot scene when needed and asks the front server for it again.
//
//   co_await ui::UIHelper::OpenDialog<login::SelectServerDialog>("SelectServerDialog");
//   dialog->ItemAt(0)->OnClicked();   // the player picks the first server shown
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/LoginNode.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace login {

class SelectServerDialog : public ui::UIDialog {
 public:
  static constexpr int TAB_MY_SERVERS = 0;
  static constexpr int TAB_RECOMMEND_SERVERS = 1;
  static constexpr int RANGE = 100;
  // The highest server id a range tab covers (1000 range tabs).
  static constexpr int MAX_RANGED_ID = 1000 * RANGE;

  // One server of the list.
  class Item : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SelectServerDialog.Item"; }
    void InitComponent() override;
    void Assign(const net::LoginNode::ServerLine& serverline, const net::LoginNode::ServerPlayer* player);
    // Picks the server.
    void OnClicked();

    platform::GTextField* _serverName = nullptr;
    platform::GTextField* _altName = nullptr;
    platform::Controller* _state = nullptr;
    platform::Controller* _hasAccount = nullptr;
    platform::GTextField* _playername = nullptr;
    platform::GTextField* _force = nullptr;
    platform::GLoader* _head = nullptr;
    net::LoginNode::ServerLine _serverLine;
    std::optional<net::LoginNode::ServerPlayer> _serverPlayer;
  };

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SelectServerDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { DoClose(); }
  void OnClose() override;

  platform::Task<> ReqServerList();
  void Refresh();
  void SetServerLists(int tabIndex);
  // The display order: state ascending, then id descending.
  static bool SortSevers(const net::LoginNode::ServerLine& x, const net::LoginNode::ServerLine& y);
  void OnRenderRegions(int index, platform::GObject* btn);
  void OnTabClicked(int index);
  void OnRenderItems(int index, platform::GObject* item);
  void DoClose();

  // The title of a tab, as its button shows it.
  std::string TabTitle(int index) const;
  // The rendered item of the list's row `index`; null when not rendered.
  Item* ItemAt(int index) const;
  int SelectTab() const { return _selectTab; }
  int TabMax() const { return _tabMax; }
  const std::optional<net::LoginNode::ServerData>& ServerData() const { return _serverData; }
  const std::vector<net::LoginNode::ServerLine>& ServerList() const { return _serverList; }

  platform::GButton* _backBtn = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GList* _list = nullptr;

 private:
  // The lowest id of range tab i (i >= 2).
  int RangeStart(int tabIndex) const { return (_tabMax - tabIndex + 2) * RANGE + 1; }

  int _selectTab = TAB_RECOMMEND_SERVERS;
  int _tabMax = 0;
  std::optional<net::LoginNode::ServerData> _serverData;
  std::vector<net::LoginNode::ServerLine> _serverList;
  std::map<platform::GObject*, std::shared_ptr<Item>> items_;
  std::map<platform::GObject*, int> tabIndexes_;
};

}  // namespace login
