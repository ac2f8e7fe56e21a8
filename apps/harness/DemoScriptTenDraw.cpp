// The tour's ten draw: the summoning screen, opened from the main screen's summoning button, draws
// ten on its standard side (summon.json answers with the ten results); while the results screen
// still reveals them one by one, its skip button shows them all at once, and a second tap closes
// it, which plays the summoning screen's wish effect.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

platform::Task<bool> DemoScript::SkipTenDrawReveal() {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  if (!Click(detail_DemoScript::MainScreenButton(config::SystemUnlockID::Draw), "the main screen's summoning button"))
    co_return false;
  std::shared_ptr<commerce::GachaCombineDialog> gacha;
  const auto shown = [&] {
    gacha = Visible<commerce::GachaCombineDialog>("GachaCombineDialog");
    return gacha && gacha->_gacha && gacha->_gacha->_tenBtn && gacha->_gacha->Content() && gacha->_gacha->Content()->Visible();
  };
  if (!co_await WaitUntil(shown, "the summoning screen's standard side")) co_return false;
  if (!Click(gacha->_gacha->_tenBtn->Content(), "the standard side's ten draw button")) co_return false;
  std::shared_ptr<commerce::TenGoodsDialog> results;
  const auto revealing = [&] {
    results = Visible<commerce::TenGoodsDialog>("TenGoodsDialog");
    return results && results->_showNum == 10 && results->_showIndex >= 1 && results->_showIndex < results->_showNum - 1;
  };
  if (!co_await WaitUntil(revealing, "the ten draw's results being revealed")) co_return false;
  const std::int32_t at = results->_showIndex;
  if (!Click(results->_skipBtn, "the ten draw results' skip button")) co_return false;
  if (results->_showIndex != results->_showNum - 1) {
    core::Log::Error("[Demo] the ten draw results' skip button left the reveal at " + std::to_string(results->_showIndex));
    co_return false;
  }
  if (!Click(results->_skipBtn, "the ten draw results' skip button again")) co_return false;
  results.reset();
  const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("TenGoodsDialog"); };
  if (!co_await WaitUntil(closed, "the ten draw results closed")) co_return false;
  core::Log::Info("[Demo] reach: the ten draw's reveal skipped from its results screen: at result " + std::to_string(at + 1) +
                  " of 10 all shown at once, closed by a second tap");
  if (!gacha->_backBtn || !Click(gacha->_backBtn, "the summoning screen's back button")) gacha->Close();
  gacha.reset();
  auto home = detail_DemoScript::WaitHome({"GachaCombineDialog", "TenGoodsDialog"}, "the ten draw", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
