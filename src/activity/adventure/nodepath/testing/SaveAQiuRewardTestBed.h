// The node-path test bed with the reward, rare-treasure and shop screens as the start-up
// registers them (their rows on the package "Activity1023_SaveAQiu", the real congratulations
// screen in place of the recording one), the item cells of the Common package, and the
// purchase answers of testdata/server/saveaqiu-nq4a.json on the local game server.
//
//   activity::SaveAQiuRewardTestBed bed;
//   auto shop = bed.Open<activity::SaveAQiuShopDialog>("SaveAQiuShopDialog");
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activity/adventure/nodepath/SaveAQiuCongratulationsDialog.h"
#include "activity/adventure/nodepath/SaveAQiuRewardModule.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "devserver/GameScript.h"
#include "item/UnitItem.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace activity {

class SaveAQiuRewardTestBed : public NodePathTestBed {
 public:
  explicit SaveAQiuRewardTestBed(std::vector<std::string> standIns = {})
      : NodePathTestBed(std::move(standIns), SaveAQiuRewardScreenTypes()) {
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SaveAQiuCongratulationsDialog>(SaveAQiuData::kCongratulationsDialog)});
    for (const ui::DialogType& t : SaveAQiuRewardScreenTypes()) {
      ui::UITemplateRow& row = Bed().Home().Row(t.name);
      row.Package = {"Activity1023_SaveAQiu"};
      row.Component = t.name;
    }
    RegisterSaveAQiuRewardScreens();
    platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json");
    item::UnitItem::Register("ui://Common/Unit_Item");
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4a.json", &error);
    EXPECT_TRUE(script) << error;
    if (script) Loop().Server().AddScript(*script);
  }
  ~SaveAQiuRewardTestBed() {
    for (const ui::DialogType& t : SaveAQiuRewardScreenTypes()) ui::UIHelper::CloseDialog(t.name, true);
    Loop().StepFrames(2);
    platform::UIPackage::RemovePackage("Common");
  }
};

}  // namespace activity
