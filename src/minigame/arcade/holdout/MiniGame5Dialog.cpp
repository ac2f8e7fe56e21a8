/*
 * Runs mini-game 5: a level row sets the prices, pictures, income and length, and the player can
 * only spend money until a timer wins the level. WaitReady loads the tables that Assign reads,
 * InitComponent wires the list, and Assign fills the arrays and starts the win timer. OnUpdate
 * adds money by server time while Buy takes it away; both show allMoney through RefreshMoney. Once
 * Win sets isWin, the income stops.
 */
#include "minigame/arcade/holdout/MiniGame5Dialog.h"

#include "config/MiniGame5LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "data/TableHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameResult.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace minigame {

void MiniGame5Choose::ConstructFromResource() {
  _money = dynamic_cast<platform::GTextField*>(GetChild("money"));
  _image = dynamic_cast<platform::GLoader*>(GetChild("image"));
  // A missing child or one of another type gives null here, so Assign and RenderTool test each
  // pointer before use.
  _upBtn = dynamic_cast<platform::GButton*>(GetChild("upBtn"));
}

void MiniGame5Choose::Assign(std::int32_t money, const std::string& resUrl) {
  if (_money) _money->SetText(std::to_string(money));
  if (_image) _image->SetUrl(resUrl);
}

platform::Task<bool> MiniGame5Dialog::WaitReady() {
  // Tables already in memory are not loaded again. The result is true however the loads went; a
  // level without a row is caught later, in Assign.
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame5LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame5LevelTable>();
  co_return true;
}

void MiniGame5Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_level", _level, "GTextField");
  f.Control("_money", _money, "GTextField");
  f.Control("_listChoose", _listChoose, "GList");
  f.Control("_bottom", _bottom, "GLoader");
  f.Control("_middle", _middle, "GLoader");
  f.Control("_top", _top, "GLoader");
  f.Control("_Pig", _Pig, "GLoader3D");
  f.Control("_Bullet1", _Bullet1, "GLoader3D");
  f.Control("_Bullet2", _Bullet2, "GLoader3D");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame5Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  _t1 = _widget ? _widget->GetTransition("t1") : nullptr;
  // The playfield may hold its own back button; it gets a close handler only when it is a
  // different button from _btnBack.
  if (auto* back = ChildAs<platform::GButton>(_widget, "btnBack"); back && back != _btnBack)
    back->OnClick().Add([this](platform::EventContext&) { Close(); });
  curTime = net::ServerTimeHelper::unixTime();
  if (_listChoose) _listChoose->SetItemRenderer([this](int i, platform::GObject* cell) { RenderTool(i, cell); });
}

void MiniGame5Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level);
  // Levels count from 0 but table IDs from 1, so level 0 reads row 1.
  const auto rows = config::MiniGame5LevelTable::Instance().Get(level + 1);
  if (rows.empty() || !rows.front()) return LevelRowMissing("MiniGame5Level");
  const config::MiniGame5Level& row = *rows.front();
  const std::string game = "MiniGame5";
  const std::string top = row.TopResPath.empty() ? std::string() : LoadedItemUrl(row.TopResPath, game);
  const std::string middle = row.MiddleResPath.empty() ? std::string() : LoadedItemUrl(row.MiddleResPath, game);
  const std::string bottom = row.BottomResPath.empty() ? std::string() : LoadedItemUrl(row.BottomResPath, game);
  // Tool 0 pairs ToolCost1 with the bottom picture and tool 2 pairs ToolCost3 with the top one.
  // RenderTool reads this array and moneyArray, so both are filled before the list gets its cells.
  resArray = {bottom, middle, top};
  if (_top) _top->SetUrl(top);
  if (_middle) _middle->SetUrl(middle);
  if (_bottom) _bottom->SetUrl(bottom);
  moneyArray = {row.ToolCost1, row.ToolCost2, row.ToolCost3};
  gameOverTime = row.GameOverTime;
  oneSecondGetMoney = row.AddTimeMoney;
  RefreshMoney();
  // A later Assign replaces the pending win; closing cancels it with the dialog's scope.
  const std::uint64_t play = ++play_;
  // The table gives milliseconds and the timer takes seconds: 3000 becomes 3.0.
  Later(static_cast<double>(gameOverTime) / 1000.0, [this, play] {
    if (play == play_) Win();
  });
  if (_listChoose) _listChoose->SetNumItems(3);
  AssignLevel(gameId, level, _level);
}

void MiniGame5Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (isWin) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // At most one step is paid per frame, and curTime then jumps to now: after a gap of 4 seconds
  // with an income of 5, the player gets 5, not 20. If the server clock goes back, the difference
  // is negative and no money comes until the clock has passed curTime again.
  if (now - curTime < oneSecond) return;
  curTime = now;
  allMoney += oneSecondGetMoney;
  RefreshMoney();
}

void MiniGame5Dialog::RefreshMoney() {
  if (_money) _money->SetText(std::to_string(allMoney));
}

void MiniGame5Dialog::RenderTool(int index, platform::GObject* cell) {
  auto* tool = dynamic_cast<MiniGame5Choose*>(cell);
  if (!tool || index < 0 || index >= 3) return;
  if (tool->_upBtn) {
    // A cell can be rendered again, so the old handler goes first; otherwise one tap would buy
    // twice.
    tool->_upBtn->OnClick().Clear();
    tool->_upBtn->OnClick().Add([this, index](platform::EventContext&) { Buy(index); });
  }
  tool->Assign(moneyArray[static_cast<std::size_t>(index)], resArray[static_cast<std::size_t>(index)]);
}

void MiniGame5Dialog::Buy(int index) {
  // The index is not checked here; RenderTool passes only 0 to 2.
  const std::int32_t price = moneyArray[static_cast<std::size_t>(index)];
  // Having exactly the price is enough. With 15, a tool for 30 is refused and nothing is taken,
  // while one for 10 leaves 5.
  if (allMoney < price) {
    ui::UIHelper::ShowTipWithKey("MiniGame5MoneyTip");
    return;
  }
  allMoney -= price;
  RefreshMoney();
  ui::UIHelper::ShowTipWithKey("MiniGame5AttrackTip");
}

void MiniGame5Dialog::Win() {
  if (IsClosed()) return;
  isWin = true;
  MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward(), curLevel());
  if (_t1) _t1->Stop();
  for (platform::GObject* figure : {static_cast<platform::GObject*>(_Pig), static_cast<platform::GObject*>(_Bullet1),
                                    static_cast<platform::GObject*>(_Bullet2)})
    if (figure) figure->SetVisible(false);
  if (_resultPanel) _resultPanel->Show(true);
}

void RegisterMiniGame5Items() {
  // This must run before the list makes its cells, because RenderTool skips a cell that is not a
  // MiniGame5Choose.
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame5Choose::kUrl, [] { return std::make_shared<MiniGame5Choose>(); });
}

}  // namespace minigame
