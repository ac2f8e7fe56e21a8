// The housekeeper skin rows the skin tests share: skin 1 the default, 2 with a mature style
// (voices "v1#v2", tap effect "eff2"), 3 cute only, 4 limited (a week); each non-default skin has
// the rows of stars 0 to 5 (star 0 activates with two of item 501, star s + 1 costs s + 2 of it,
// star 3 of skin 2 also one of 502). Items 501 and 502 are bag items; 7002 to 7004 the skin items
// of skins 2 to 4 (7004 lasting 604800 s, 7003 100000 s).
#pragma once

#include <initializer_list>
#include <string>

#include "config/HousekeeperSkinStarTable.h"
#include "config/HousekeeperSkinTable.h"
#include "config/ItemTable.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/testing/HomeStateTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace home::housekeeper_skin_testing {

inline void LoadSkinTables() {
  player::LoadCsvText(
      config::HousekeeperSkinTable::Instance(),
      "ID,Name,Quality,Icon,ExpiredSec,QModel1,ShowModel3Sound,QModel,SkinPrefab,AdultModel,SkinBG,ClickEff,QSkinBG,IsDefaut\n"
      "int32,string,int32,string,int32,string,string,string,string,string,string,string,string,bool\n"
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n\n,,,,,,,,,,,,,\n"
      "1,Plain,1,icon1,0,small1,,q1,,,,,,true\n"
      "2,Butler,3,icon2,0,small2,v1#v2,q2,ui://HouseKeeperSkin/Unit_Host,adult2,bg2,eff2,qbg2,false\n"
      "3,Maid,2,icon3,0,small3,,q3,,,,,,false\n"
      "4,Visitor,2,icon4,604800,small4,,q4,,adult4,bg4,,qbg4,false\n");
  std::string stars = "SkinID,Star,AdditionList,NeedItems\nint32,int32,list<double>,list<int32>\na,b,c,d\n,,,\n";
  for (int skin : {2, 3, 4}) {
    for (int star = 0; star <= 5; ++star) {
      const std::string add = skin == 2 && star >= 2 ? "\"6," + std::to_string(100 * star) + ",7,50\""
                                                     : "\"6," + std::to_string(10 * skin + star) + "\"";
      std::string cost = "\"501," + std::to_string(star == 0 ? 2 : star + 1);
      if (skin == 2 && star == 3) cost += ",502,1";
      stars += std::to_string(skin) + "," + std::to_string(star) + "," + add + "," + cost + "\"\n";
    }
  }
  player::LoadCsvText(config::HousekeeperSkinStarTable::Instance(), stars);
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,SubType,Value1,Value2\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                      "501,1,0,0,0\n502,1,0,0,0\n7002,1,7061,2,0\n7003,1,7061,3,100000\n7004,1,7061,4,604800\n");
}

// The skin screens' rows on the skin package (with "Skin" and "Common"), after the bed's
// UseDialogs (which drops every package); false when a package file does not load.
inline bool UseSkinPackages(HomeStateTestBed& bed, std::initializer_list<const char*> rows) {
  for (const char* name : rows) {
    ui::UITemplateRow& row = bed.Row(name);
    row.Package = {"HouseKeeperSkin", "Skin", "Common"};
    row.Component = name;
  }
  for (const char* file : {"testdata/ui/HouseKeeperSkin.json", "testdata/ui/Skin.json", "testdata/ui/Common.json"}) {
    if (!platform::UIPackage::AddPackageFromFile(file)) return false;
  }
  hero::UnitStarQuality::RegisterAll();
  return true;
}

inline void UnloadSkinTables() {
  config::HousekeeperSkinTable::Instance().Unload();
  config::HousekeeperSkinStarTable::Instance().Unload();
  config::ItemTable::Instance().Unload();
}

}  // namespace home::housekeeper_skin_testing
