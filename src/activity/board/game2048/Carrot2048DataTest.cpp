// The 2048 board's state on the activity test bed against the local game server: the board and
// score pushes a player's requests bring, the requests' fields, the evening cut-off, a board of an
// unknown cost, and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/testing/ActivityTestBed.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/TimeHelper.h"
#include "net/messages/game2048.pb.h"
#include "net/messages/player.pb.h"

namespace activity {
namespace carrot2048_data_test {

constexpr std::int32_t kSeason = 27;

class Carrot2048DataTest : public ::testing::Test {
 protected:
  Carrot2048DataTest() : bed_({"testdata/server/activity.json", "testdata/server/game2048.json"}) {}
  void SetUp() override {
    ASSERT_TRUE(bed_.LogIn());
    Data();  // made as the start-up makes it, so that its handlers are attached
  }
  Carrot2048Data& Data() { return bed_.Agent().Get<Carrot2048Data>(); }
  // A board push of one or more boards ("input, Score, GameOver, IsNew, tiles" objects).
  void Boards(int inputId, const std::string& boards) {
    ASSERT_TRUE(bed_.Deliver("Game2048Notify", R"({"IsInit": false, "Info": {"CostStamina": 1, "InputID": )" +
                                                   std::to_string(inputId) + R"(, "board": [)" + boards + "]}}"));
  }
  static std::string Board(int cost, int score, bool over, bool isNew, const std::string& tiles) {
    return R"({"input": )" + std::to_string(cost) + R"(, "Score": )" + std::to_string(score) +
           R"(, "MaxScore": 90, "TotalScore": 7, "GameOver": )" + (over ? "true" : "false") + R"(, "IsNew": )" +
           (isNew ? "true" : "false") + R"(, "TileInfo": [)" + tiles + "]}";
  }
  template <class T>
  std::vector<T> WaitSent(const std::string& name, std::size_t count) {
    bed_.Loop().StepUntil([&] { return bed_.Sent<T>(name).size() >= count; });
    return bed_.Sent<T>(name);
  }

  ActivityTestBed bed_;
};

// A new game asked for as the screen does on show: the server's boards and rounds arrive, the
// tile at row 2, column 3 is cell 11 with its box, and erasing it sends row 2, column 3.
TEST_F(Carrot2048DataTest, ANewGameBringsBothBoardsAndTheRounds) {
  Carrot2048Helper::SendNewGame(kSeason);
  const auto sent = WaitSent<pbproto::Game2048OperationRequest>("Game2048OperationRequest", 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Operation, pbproto::Game2048Operation::Game2048OperationNewGame);
  EXPECT_EQ(sent[0].TplId, kSeason);
  EXPECT_EQ(sent[0].Int32List, (std::vector<std::int32_t>{1}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().Scores().size() == 3; }));
  EXPECT_EQ(Data().carrot2048ClientState, Carrot2048ClientState::Going);
  EXPECT_EQ(Data().carrot2048DataType, Carrot2048DataType::NeedCheck);
  EXPECT_EQ(Data().GetCarrot2048Infos(1), (std::vector<Carrot2048Info>{{0, 1, false}, {2, 1, false}, {11, 2, true}}));
  EXPECT_TRUE(Data().isOccupied(11, 1));
  EXPECT_EQ(Data().GetCarrot2048Infos(11, 1), Carrot2048Info(11, 2, true));
  EXPECT_EQ(Data().GetCarrot2048Infos(4), (std::vector<Carrot2048Info>{{5, 3, false}}));
  EXPECT_EQ(Data().Score.at(1), 12);
  EXPECT_EQ(Data().HistoryMaxScore.at(4), 64);
  EXPECT_EQ(Data().AccumulateScore.at(1), 100);
  EXPECT_TRUE(Data().GameOver.at(4));
  EXPECT_FALSE(Data().HaveNewGame());

  Carrot2048Helper::SendErase(11, 2, kSeason);
  EXPECT_EQ(Data().carrot2048ClientState, Carrot2048ClientState::Waiting);
  const auto erase = WaitSent<pbproto::Game2048OperationRequest>("Game2048OperationRequest", 2);
  ASSERT_EQ(erase.size(), 2u);
  EXPECT_EQ(erase[1].Operation, pbproto::Game2048Operation::Game2048OperationRemoveTile);
  EXPECT_EQ(erase[1].Int32List, (std::vector<std::int32_t>{1, 2, 3, 2}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Data().isOccupied(11, 1); }));
  EXPECT_EQ(Data().carrot2048ClientState, Carrot2048ClientState::Going);
}

// What each request carries: the direction as the wire's decoration, the selected board first,
// and whether the client waits for the answer.
TEST_F(Carrot2048DataTest, TheRequestsCarryTheSelectedBoard) {
  Data().SelectCost = 4;
  Data().carrot2048ClientState = Carrot2048ClientState::Going;
  pbproto::AsyncGame2048Tile tile;
  tile.Value = 4;
  Carrot2048Helper::SendMovement(Dir::Right, {tile}, kSeason);
  EXPECT_EQ(Data().carrot2048ClientState, Carrot2048ClientState::Waiting);
  const auto moves = WaitSent<pbproto::Game2048DecorationRequest>("Game2048DecorationRequest", 1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Decoration, pbproto::Game2048Decoration::Game2048DecorationRight);
  EXPECT_EQ(moves[0].InputId, 4);
  EXPECT_EQ(moves[0].TplId, kSeason);
  ASSERT_EQ(moves[0].TileList.size(), 1u);
  EXPECT_EQ(moves[0].TileList[0].Value, 4);

  struct Row {
    void (*send)(std::int32_t);
    pbproto::Game2048Operation op;
    bool waits;
  };
  const Row rows[] = {{&Carrot2048Helper::SendGameRestart, pbproto::Game2048Operation::Game2048OperationResetGame, true},
                      {&Carrot2048Helper::SendReorder, pbproto::Game2048Operation::Game2048OperationResetTile, true},
                      {&Carrot2048Helper::SendCurCost, pbproto::Game2048Operation::Game2048OperationLoadInput, false}};
  std::size_t n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.op));
    Data().carrot2048ClientState = Carrot2048ClientState::Going;
    row.send(kSeason);
    EXPECT_EQ(Data().carrot2048ClientState, row.waits ? Carrot2048ClientState::Waiting : Carrot2048ClientState::Going);
    const auto sent = WaitSent<pbproto::Game2048OperationRequest>("Game2048OperationRequest", ++n);
    ASSERT_EQ(sent.size(), n);
    EXPECT_EQ(sent.back().Operation, row.op);
    EXPECT_EQ(sent.back().TplId, kSeason);
    EXPECT_EQ(sent.back().Int32List, (std::vector<std::int32_t>{4}));
  }
}

// Board pushes: a push replaces exactly the boards it lists, an empty tile list still carries
// the board's values and tile flag, an unchanged score raises no score flag, the selected board
// follows every push, and a board of another cost is logged and ignored.
TEST_F(Carrot2048DataTest, ABoardPushReplacesTheBoardsItLists) {
  Boards(1, Board(1, 10, false, false, R"({"ID": 1, "Row": 0, "Col": 0, "Value": 2})") + "," +
                Board(4, 20, false, false, R"({"ID": 2, "Row": 3, "Col": 3, "Value": 4})"));
  EXPECT_TRUE(Data().IsDirty(Carrot2048flag::scoreX1));
  bed_.Loop().StepFrames(1);  // the marks of that frame are cleared
  ASSERT_FALSE(Data().IsDirty());
  // The player switched boards locally; the server's saved choice wins at the next push.
  Data().SelectCost = 4;
  Boards(1, Board(4, 20, true, true, ""));
  EXPECT_EQ(Data().SelectCost, 1);
  EXPECT_TRUE(Data().GetCarrot2048Infos(4).empty());
  EXPECT_TRUE(Data().GameOver.at(4));
  EXPECT_TRUE(Data().IsNewGame.at(4));
  EXPECT_TRUE(Data().HaveNewGame());
  EXPECT_TRUE(Data().IsDirty(Carrot2048flag::playX4));
  EXPECT_FALSE(Data().IsDirty(Carrot2048flag::scoreX4));
  EXPECT_FALSE(Data().IsDirty(Carrot2048flag::playX1));
  EXPECT_EQ(Data().GetCarrot2048Infos(1), (std::vector<Carrot2048Info>{{0, 1, false}}));
  // Tiles off the board (a row or column past its edge, or as far as an int goes) are refused.
  Boards(1, Board(1, 10, false, false,
                  R"({"ID": 1, "Row": 4, "Col": 0, "Value": 2}, {"ID": 2, "Row": 0, "Col": -1, "Value": 2},
                     {"ID": 3, "Row": 2147483647, "Col": 2147483647, "Value": 2}, {"ID": 4, "Row": 1, "Col": 2, "Value": 2})"));
  EXPECT_EQ(Data().GetCarrot2048Infos(1), (std::vector<Carrot2048Info>{{6, 4, false}}));

  core::LogCapture log;
  Boards(16, Board(16, 99, true, true, R"({"ID": 1, "Row": 0, "Col": 0, "Value": 2})"));
  EXPECT_TRUE(log.Count(core::LogLevel::Error, "[2048] Board 16") > 0);
  EXPECT_EQ(Data().SelectCost, 1);
  EXPECT_TRUE(Data().GetCarrot2048Infos(16).empty());
  EXPECT_EQ(Data().Score.count(16), 0u);
  EXPECT_EQ(Data().Score.at(4), 20);
  // A tile the board does not hold: an error and an empty tile.
  EXPECT_EQ(Data().GetCarrot2048Infos(9, 1), Carrot2048Info());
  EXPECT_TRUE(log.Count(core::LogLevel::Error, "Carrot2048Info not found for index: 9") > 0);
}

// The screen's own rebuild of a board from its carrots: in order, empty carrots left out.
TEST_F(Carrot2048DataTest, ABoardRebuiltFromCarrotsKeepsTheirOrder) {
  Data().Parse({{5, 2, true}, {-1, -1, false}, {0, 1, false}}, 4);
  EXPECT_EQ(Data().GetCarrot2048Infos(4), (std::vector<Carrot2048Info>{{5, 2, true}, {0, 1, false}}));
  Data().Parse({{1, 1, false}}, 16);
  EXPECT_TRUE(Data().GetCarrot2048Infos(16).empty());
  EXPECT_TRUE(Data().GetCarrot2048Infos(1).empty());
}

TEST_F(Carrot2048DataTest, TheScoreHistoryIsReplacedOrAppended) {
  ASSERT_TRUE(bed_.Deliver("Game2048LogNotify", R"({"IsInit": true, "LogList": [{"Index": 1, "Score": 3, "input": 1}]})"));
  ASSERT_TRUE(bed_.Deliver("Game2048LogNotify", R"({"IsInit": false, "LogList": [{"Index": 2, "Score": 5, "input": 4}]})"));
  EXPECT_EQ(Data().Scores().size(), 2u);
  EXPECT_TRUE(Data().IsDirty(Carrot2048flag::log));
  ASSERT_TRUE(bed_.Deliver("Game2048LogNotify", R"({"IsInit": true, "LogList": []})"));
  EXPECT_TRUE(Data().Scores().empty());
}

// New games can be asked for until 22:00 of the server zone's day.
TEST_F(Carrot2048DataTest, NewGamesEndAt22InTheServerZone) {
  bed_.SetNow(1798509600);
  const std::int64_t ten = net::TimeHelper::BJTimeHour(22);
  bed_.SetNow(ten - 1);
  EXPECT_TRUE(Carrot2048Helper::CanHaveNewGame());
  bed_.SetNow(ten);
  EXPECT_FALSE(Carrot2048Helper::CanHaveNewGame());
}

// The login reset empties both boards' tiles and sets the client waiting; the scores, flags,
// rounds, board choice, reorder choice and erase count stay. A silent relogin (a game login
// without the reset) keeps the tiles too.
TEST_F(Carrot2048DataTest, TheLoginResetEmptiesTheTilesAndKeepsTheScoresAndChoices) {
  Boards(4, Board(4, 20, true, true, R"({"ID": 2, "Row": 3, "Col": 3, "Value": 4})"));
  ASSERT_TRUE(bed_.Deliver("Game2048LogNotify", R"({"IsInit": true, "LogList": [{"Index": 1, "Score": 3, "input": 1}]})"));
  Data().ReorderConfirmShow = false;
  Data().EraseCount = 2;

  auto& net = bed_.Agent().Get<net::NetClientNode>();
  net.mainConn.Close();
  bed_.Loop().Settle();
  auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, bed_.Loop().Server().Address("t-ann"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  net::NetProtoBridge::Send(net.mainConn, pbproto::GameLoginRequest());
  bed_.Loop().Settle(std::chrono::milliseconds(60));
  EXPECT_EQ(Data().GetCarrot2048Infos(4).size(), 1u);
  EXPECT_EQ(Data().Scores().size(), 1u);
  EXPECT_EQ(Data().SelectCost, 4);

  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Data().GetCarrot2048Infos(4).empty());
  EXPECT_TRUE(Data().GetCarrot2048Infos(1).empty());
  EXPECT_EQ(Data().carrot2048ClientState, Carrot2048ClientState::Waiting);
  EXPECT_EQ(Data().Scores().size(), 1u);
  EXPECT_EQ(Data().Score.at(4), 20);
  EXPECT_EQ(Data().HistoryMaxScore.at(4), 90);
  EXPECT_EQ(Data().AccumulateScore.at(4), 7);
  EXPECT_TRUE(Data().GameOver.at(4));
  EXPECT_TRUE(Data().HaveNewGame());
  EXPECT_EQ(Data().SelectCost, 4);
  EXPECT_FALSE(Data().ReorderConfirmShow);
  EXPECT_EQ(Data().EraseCount, 2);
}

}  // namespace carrot2048_data_test
}  // namespace activity
