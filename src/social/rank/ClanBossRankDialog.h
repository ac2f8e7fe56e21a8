// The clan-style ranking screens that take their pages from the caller. ClanBossRankDialog shows
// one ranking per page (RankPageSetting): the first three places on crowns, the others as rows,
// and the player's own row; each tab change asks the page's ranking again. Screens with their
// own look of a page (the championship's rankings) derive from it and redraw through the
// virtual steps. ClanRankRewardListDialog shows the reward rows of one ranking per page
// (RankRewardPageSetting) with the time left until the ranking closes.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<social::ClanBossRankDialog>("ClanBossRankDialog");
//   dialog->Assign(pages, 0);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clan/RankPageSetting.h"
#include "clan/RankRewardPageSetting.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/rank/RankData.h"
#include "ui/UIDialog.h"
#include "widget/TimeFields.h"

namespace platform {
class Controller;
}

namespace social {

class ClanRankItem;
class ClanRankCrown;

// The rows and crowns of the clan-style ranking packages.
void RegisterClanRankWidgets();

class ClanBossRankDialog : public ui::UIDialog, public clan::IRankPagesDialog {
 public:
  std::string BindClassName() const override { return "ClanBossRankDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::vector<clan::RankPageSetting>& pages, int index) override;
  // Draws the selected page's frame and asks its ranking; the answer calls OnGetRankData.
  void Refresh();
  void OnBtnItemClick(int index);
  void RenderBtnItem(int index, platform::GObject* item);
  virtual void RenderRankItem(int index, platform::GObject* item);
  void OnGetRankData();
  void ShowRankCrown();
  const clan::RankPageSetting* CurrPage() const { return _pages.empty() ? nullptr : &currPage; }

  platform::GComponent* _widget = nullptr;
  ClanRankCrown* _player1 = nullptr;
  ClanRankCrown* _player2 = nullptr;
  ClanRankCrown* _player3 = nullptr;
  std::array<ClanRankCrown*, 3> playerInfos{};
  ClanRankItem* _self = nullptr;
  platform::Controller* _isShow = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::GTextField* _tribevalue = nullptr;
  platform::GList* _btnList = nullptr;
  platform::GList* _rankList = nullptr;

  RankListPtr<pbproto::RankInfo> list;
  std::shared_ptr<const pbproto::RankInfo> myInfo;
  int topCount = 3;
  std::vector<clan::RankPageSetting> _pages;
  clan::RankPageSetting currPage;

 protected:
  // The own row before the answer (after its style is set).
  virtual void OnRefreshSelf() {}
  // Draws the answer: crowns, the rows after them and the own row.
  virtual void ShowRanking();
  // What a crown or row adds to the row it shows (a degree icon).
  virtual void DecorateEntry(ClanRankCrown* crown, ClanRankItem* row, const pbproto::RankInfo& entry) {}
  void ShowList(int count);
  void ShowMyRank();
};

class ClanRankRewardListDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ClanRankRewardListDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnUpdate() override;

  // Keeps the pages and shows page `index`.
  void Assign(std::vector<clan::RankRewardPageSetting> pages, int index);
  // The selected page: its reward rows (the ranking's rows of the page's season, of the page's
  // reward period unless that is 0) and the count-down to the page's end time.
  void Refresh();
  void OnBtnItemClick(int index);

  platform::GComponent* _widget = nullptr;
  platform::GList* _btnList = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _type = nullptr;
  platform::GButton* _btnBack = nullptr;

  std::vector<clan::RankRewardPageSetting> _pages;
  // The ids of the RankAward rows of the page on show (its ranking, season and reward period) and
  // that ranking; the list looks each row up when it draws it, so a reload of the table is read
  // afresh.
  std::vector<std::int32_t> _rows;
  pbproto::RankType _rowsType{};
};

}  // namespace social
