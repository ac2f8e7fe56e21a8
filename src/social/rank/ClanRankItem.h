// The ranking row and top-three crown of the clan-style ranking screens (clan boss, mining
// contest, championship and adventure rankings). A row or crown shows any rank row (the shared
// IRankInfo view): rank, name, head, server text, the value and the second parameter, or for
// the championship's bet ranking the win rate and the bet counts. With `isChampData` a head tap
// opens the player's profile in the championship module; taps act only while the style is 0.
//
//   auto* row = dynamic_cast<social::ClanRankItem*>(cell);
//   row->Assign(&entry, pbproto::RankType::RankNone);
//   row->SetStyle(0);
#pragma once

#include <cstdint>
#include <string>

#include "net/messages/RankInfoExt.h"
#include "social/rank/RankWidgets.h"

namespace platform {
class GLoader;
}

namespace social {

// What rows and crowns share: the kept row, the head that opens the profile, the style page
// that decides whether taps act, and the degree icon.
class ClanRankEntry : public RankEntryWidget {
 public:
  void ConstructFromResource() override;
  void SetDegreeIcon(const std::string& url);
  // Opens the kept player's profile; nothing while the style is not 0 or without a row.
  void OnClickHead();

  bool isChampData = false;
  platform::Controller* _style = nullptr;
  platform::Controller* _state = nullptr;
  platform::GLoader* _degreeIcon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _value = nullptr;
  platform::GTextField* _value2 = nullptr;
  UnitHead* _head = nullptr;

 protected:
  void DescribeEntryFields(ui::BindFieldList& f);
  // Keeps a copy of the row (none for null) and shows name, head and server text.
  void KeepRow(const pbproto::IRankInfo* info, pbproto::RankType type);
  // The value and the second parameter: as power numbers for RankNone, else the value as the
  // ranking shows it.
  void ShowValues();
};

class ClanRankItem : public ClanRankEntry {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ClanRankItem"; }

  void Assign(const pbproto::IRankInfo* info, pbproto::RankType rankType);
  // The bet win-rate row: `Value` / 100 as "{0}%", and "MaxNum" with `Param2` and `Param1`.
  void AssignWithBetRate(const pbproto::IRankInfo* info);
  // The win-rate texts of a player without a row: "{0}%" with 0, "MaxNum" with 0 and 0.
  void SetBetRateNullInfo();
  void SetStyle(std::int32_t index);
  void SetStyle2(std::int32_t index);
  void SetState(std::int32_t index);

  platform::Controller* _style2 = nullptr;
  platform::GTextField* _rank = nullptr;

 private:
  void ShowRank();
  void ShowBetRate(double rate, std::int64_t wins, std::int32_t bets);
};

class ClanRankCrown : public ClanRankEntry {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ClanRankCrown"; }

  // Place `index` (0 first) of `_index`; none shows the empty page of `_isEmpty`.
  void Assign(const pbproto::IRankInfo* info, std::int32_t index, pbproto::RankType rankType);
  // The crown's style page.
  void SetState(std::int32_t index);

  platform::Controller* _index = nullptr;
  platform::Controller* _isEmpty = nullptr;
};

}  // namespace social
