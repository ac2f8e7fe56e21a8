// The championship's bet history: one row per settled bet, newest first (GuessRecordItem: won or
// lost, the amount, the two players with the winner marked, and a replay of the match's fights),
// each player a cell (GuessPlayerInfoItem) whose head opens the profile. The list comes from the
// server once per opening (ChampHelper::RequestGuessRecordHistory).
//
//   contest::RegisterChampGuessRecordComponents();      // the row and cell classes, at start-up
//   home::DialogByName::Open("ChampGuessRecordDialog").Forget();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/champ.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace social {
class UnitHead;
}

namespace contest {

// One player of a settled pairing: name, region, head and the winner or loser mark.
class GuessPlayerInfoItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://ChampGuess/Unit_GuessPlayerInfo";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GuessPlayerInfoItem"; }
  const char* TypeName() const override { return "GuessPlayerInfoItem"; }
  void Assign(const pbproto::ChampPlayerInfo& info, bool isWin);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _serviceName = nullptr;
  social::UnitHead* _head = nullptr;
  platform::GComponent* _result = nullptr;
  std::optional<pbproto::ChampPlayerInfo> _info;
};

// One settled bet of the history.
class GuessRecordItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://ChampGuess/Unit_GuessRecordItem";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GuessRecordItem"; }
  const char* TypeName() const override { return "GuessRecordItem"; }
  // A cell per player the entry has: a one-player entry fills only the left cell.
  void Assign(const pbproto::ChampBetHistoryInfo& info);
  // Asks for every fight of the match at once and replays them in order when all have come.
  void Replay();

  platform::GButton* _btnReplay = nullptr;
  platform::GLoader* _moneyIcon = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;
  GuessPlayerInfoItem* _left = nullptr;
  GuessPlayerInfoItem* _right = nullptr;
  std::optional<pbproto::ChampBetHistoryInfo> _info;
};

class ChampGuessRecordDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChampGuessRecordDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // Sorts the history newest first and redraws the list, or the empty page (1) without entries.
  void Refresh();

  platform::GList* _list = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<pbproto::ChampBetHistoryInfo> _champGuessHistoryInfos;
};

// Registers GuessRecordItem and GuessPlayerInfoItem for their component addresses.
void RegisterChampGuessRecordComponents();

}  // namespace contest
