// The replay providers of the modes: single fights whose result dialog follows
// the fight (arena, mining contest, world-map mail, developer tests,
// championship matches), the championship's rounds replayed from frames at
// hand, and rounds fetched one by one by combat uid (the babel tower). Result
// dialogs open by their UITemplate row name and are told what to show through
// small views; one that fails to open is logged and the replay is left.
//
//   std::make_shared<replay::BabelTowerCombatProvider>(uids)->Enter().Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/combat.pb.h"
#include "replay/CombatProvider.h"

namespace platform {
class GObject;
}

namespace replay {

// What the result dialogs are told.
class IPvpResultView {
 public:
  virtual ~IPvpResultView() = default;
  virtual void Assign(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) = 0;
};
class IChampGameOverView {
 public:
  virtual ~IChampGameOverView() = default;
  virtual void Assign(std::int32_t type, const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record,
                      bool isRecord) = 0;
};
class ICombatRoundStartView {
 public:
  virtual ~ICombatRoundStartView() = default;
  virtual void Assign(std::int32_t round, const pbproto::CombatFrameInfo& frame, const pbproto::CombatRecordInfo& record) = 0;
};
class IChampRoundsGameOverView {
 public:
  virtual ~IChampRoundsGameOverView() = default;
  virtual void Assign(const std::vector<pbproto::CombatFrameInfo>& frames, const std::vector<pbproto::CombatRecordInfo>& records,
                      bool isRecord) = 0;
};
class IBabelTowerGameOverView {
 public:
  virtual ~IBabelTowerGameOverView() = default;
  virtual void Assign(const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& infos,
                      const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& records, std::int32_t stateId) = 0;
  // Called with a jump id when the player leaves the dialog.
  virtual void SetCloseCallback(std::function<void(std::int32_t jumpId)> onClose) = 0;
};

// What the providers ask of features built later. Empty: nothing happens.
struct ReplayServices {
  // RankHelper.ReqSelfRank(rankType): the player's own rank of that type.
  std::function<void(std::int32_t rankType)> reqSelfRank;
  // ChatViewHelper.InitChatBtn(button, simulate): sets the replay screen's chat button up as the
  // chat entry (shown with the chat feature, a tap opens the chat on the lobby channel).
  std::function<void(platform::GObject* button, bool simulate)> initChatBtn;
  static ReplayServices& Get();
  static void Reset() { Get() = ReplayServices{}; }
};

// One fight, the same frame every round; its result dialog shows it and leaving it leaves the replay.
class PvpCombatProvider : public CombatProvider {
 public:
  PvpCombatProvider(pbproto::CombatFrameInfo info, pbproto::CombatRecordInfo record);
  platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() override;
  void GameOver(NextRound nextRound) override;
  const pbproto::CombatRecordInfo* GetDisplayedPlayerInfo() override { return Record.get(); }

  std::shared_ptr<const pbproto::CombatFrameInfo> Info;
  std::shared_ptr<const pbproto::CombatRecordInfo> Record;

 protected:
  // The result dialog's row name.
  virtual std::string ResultDialog() const = 0;
};

class ArenaCombatProvider final : public PvpCombatProvider {
 public:
  using PvpCombatProvider::PvpCombatProvider;
  std::string Name() const override { return "replay::ArenaCombatProvider"; }

 protected:
  std::string ResultDialog() const override { return "ArenaGameOverDialog"; }
};

class LodeCombatProvider final : public PvpCombatProvider {
 public:
  using PvpCombatProvider::PvpCombatProvider;
  std::string Name() const override { return "replay::LodeCombatProvider"; }

 protected:
  std::string ResultDialog() const override { return "LodeGameOverDialog"; }
};

class SlgCombatProvider final : public PvpCombatProvider {
 public:
  using PvpCombatProvider::PvpCombatProvider;
  std::string Name() const override { return "replay::SlgCombatProvider"; }

 protected:
  std::string ResultDialog() const override { return "PvpCombatStatDialog"; }
};

class TestPvpCombatProvider final : public PvpCombatProvider {
 public:
  using PvpCombatProvider::PvpCombatProvider;
  std::string Name() const override { return "replay::TestPvpCombatProvider"; }

 protected:
  std::string ResultDialog() const override { return "PvpCombatStatDialog"; }
};

class ChampProvider final : public PvpCombatProvider {
 public:
  ChampProvider(pbproto::CombatFrameInfo info, pbproto::CombatRecordInfo record, bool isRecord);
  void GameOver(NextRound nextRound) override;
  float GetSkipTime() override;
  std::string Name() const override { return "replay::ChampProvider"; }
  // Leaves the replay, then asks for the player's championship score rank.
  void BackToChampBattle();
  void BackToMainScene() { BackToChampBattle(); }

 protected:
  std::string ResultDialog() const override { return "ChampGameOverDialog"; }

 private:
  bool _isRecord;
};

// A championship match replayed round by round from the frames at hand.
class ChampRoundsProvider final : public CombatProvider {
 public:
  ChampRoundsProvider(std::vector<pbproto::CombatFrameInfo> frameList, std::vector<pbproto::CombatRecordInfo> recordList);
  platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() override;
  void Beginning(std::function<void()> callBack) override;
  void GameOver(NextRound nextRound) override;
  const pbproto::CombatRecordInfo* GetDisplayedPlayerInfo() override;
  std::string Name() const override { return "replay::ChampRoundsProvider"; }
  std::int32_t RoundIndex() const { return _round; }

 private:
  platform::Task<> ShowRoundStart(std::function<void()> callBack);
  platform::Task<> ShowResult();
  std::vector<pbproto::CombatFrameInfo> _frameList;
  std::vector<pbproto::CombatRecordInfo> _recordList;
  std::int32_t _round = 0;
};

// Rounds fetched one at a time from the server by combat uid.
class LazyRoundsCombatProvider : public CombatProvider {
 public:
  LazyRoundsCombatProvider(pbproto::CombatType type, std::vector<std::string> uidList);
  // The round's frame from the server; none once the uids are used up (or for no uids).
  platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() override;
  void GameOver(NextRound nextRound) override;
  virtual void OnRoundOver(NextRound nextRound) = 0;
  virtual void GameOver() = 0;

  std::int32_t Round = 0;
  std::shared_ptr<const pbproto::CombatFrameInfo> GetFrameInfo(std::int32_t round) const;
  std::shared_ptr<const pbproto::CombatRecordInfo> GetRecordInfo(std::int32_t round) const;
  const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& GetFrameInfoList() const { return _infoList; }
  const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& GetRecordInfoList() const { return _recordList; }

 protected:
  pbproto::CombatType _type;
  std::vector<std::string> _uidList;
  std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>> _infoList;
  std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>> _recordList;
};

class BabelTowerCombatProvider final : public LazyRoundsCombatProvider {
 public:
  explicit BabelTowerCombatProvider(std::vector<std::string> uidList);
  void Beginning(std::function<void()> callBack) override;
  void OnRoundOver(NextRound nextRound) override { nextRound(); }
  using LazyRoundsCombatProvider::GameOver;
  void GameOver() override;
  std::string Name() const override { return "replay::BabelTowerCombatProvider"; }
  // The page of the tower's result dialog: 1 lost; 2 won with no next challenge at hand; 0 won.
  static std::int32_t StateId();
  void BackToMainScene(std::int32_t jumpId);

 private:
  platform::Task<> ShowResult();
};

}  // namespace replay
