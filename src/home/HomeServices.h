// What the main screen, the home tab bar and the home tab handlers need of features
// that come later (the idle battle behind the main screen, chat, quests, the idle-reward
// chest, the world map, clans, buildings and research, the mining contest, the hero
// roster's red dots): slots filled at start-up by those libraries. An empty slot answers
// neutrally (nothing shown, nothing to do, false), so the screens run headless until
// their neighbours land.
//
//   home::HomeServices::Get().idle.setGamePause = [](bool pause, bool stopRender) { IdleHelper::SetGamePause(pause, stopRender); };
//   home::HomeServices::Get().clan.hadClan = [] { return ClanHelper::HadClan(); };
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class GObject;
}

namespace home {

class MainDialog;

struct HomeServices {
  // The idle battle behind the main screen (IdleHelper).
  struct Idle {
    std::function<void()> refresh;
    std::function<void(bool visible)> setGameVisible;
    std::function<void(bool pause, bool stopRender)> setGamePause;
  } idle;

  // The main screen's panels of other features; each gets its bound control.
  struct Panels {
    // PlayerWidget.Refresh(force) of the profile widget.
    std::function<void(platform::GObject& widget, bool force)> refreshPlayer;
    // ChatShowWarp.Show(ChatChannelLobby) of the chat ticker.
    std::function<void(platform::GObject& ticker)> showLobbyChat;
    // ChatHelper.SendSysMessage(content, true): a system chat line with a red dot.
    std::function<void(const std::string& content)> sendSysMessage;
    // MainTaskTip.Show() of the main quest tip.
    std::function<void(platform::GObject& tip)> showMainTask;
    // TrainingButton.Refresh(force) of the idle-reward chest.
    std::function<void(platform::GObject& chest, bool force)> refreshChest;
    // Opens TrainingDialog and assigns it the show type Battle.
    std::function<void()> openTraining;
    // MainSection.Assign() with the screen as its mainUI, SectionUpdate(), Close().
    std::function<void(platform::GObject& section, MainDialog& screen)> assignSection;
    std::function<void(platform::GObject& section)> updateSection;
    std::function<void(platform::GObject& section)> closeSection;
    // The region red packets the player can still draw; the entry shows the first and the count.
    std::function<int()> drawableRedPackets;
    std::function<void(platform::GObject& entry, int count)> showRedPacket;
    // The region red packet node changed this frame.
    std::function<bool()> redPacketsChanged;
    // SlgChapterPanel.Assign(chapterId).
    std::function<void(platform::GObject& panel, std::int32_t chapterId)> assignSlgChapter;
    // The quest node changed this frame.
    std::function<bool()> questsChanged;
    // TimeGiftHelper.CheckPopGift() and TrainingUpHelper.Checkup().
    std::function<void()> checkPopGift;
    std::function<void()> trainingCheckup;
  } panels;

  // The world map (SlgBuildingHelper, SlgDataHelper).
  struct WorldMap {
    // IsSlgOpend: the world map is open for the player.
    std::function<bool()> isSlgOpened;
    // IsSlgWorldOpened: the world is not closed for a while.
    std::function<bool()> isSlgWorldOpened;
    // SlgDataHelper.IsUnlock: the camp has reached the level of SlgWorldUnlockCamp.
    std::function<bool()> campUnlocked;
  } worldMap;

  // Home buildings, research and help (BuildingHelper, TalentHelper, HelpHelper).
  struct Buildings {
    // BuildingHelper.IsUnlock(agent, id): the building has a record.
    std::function<bool(std::int32_t buildingId)> hasRecord;
    // A free work slot, research to start or finish, a full product box or help waiting.
    std::function<bool()> redPoint;
    // HelpHelper.HadHelp or research waiting for help (TalentHelper.TechHelpInfos).
    std::function<bool()> canAskHelp;
    // The building, research or help nodes changed this frame.
    std::function<bool()> changed;
    // HelpHelper.ReqCampHelp.
    std::function<void()> reqCampHelp;
  } buildings;

  // The mining contest (LodeData, LodeHelper).
  struct Lode {
    // Unix seconds of the contest's start; 0 when unknown.
    std::function<std::int64_t()> startTime;
    // FreeGroupRedDot or NotConfigGroupRedDot.
    std::function<bool()> wanted;
    // The contest node or the hero node changed this frame.
    std::function<bool()> changed;
  } lode;

  // Clans (ClanHelper and its neighbours).
  struct Clan {
    // ClanHelper.HadClan; empty: the profile's clan uid is set.
    std::function<bool()> hadClan;
    // ClanHelper.CanJoinClan: the re-join wait has ended. Empty: true.
    std::function<bool()> canJoinClan;
    // Any of the clan's own red dots (join requests, sign-in, quests, tech, chests, ...).
    std::function<bool()> redPoint;
    // A clan node, the profile, the counters, money or quests changed this frame.
    std::function<bool()> changed;
    // SlgTableHelper.LoaTables(): the world-map tables the clan screens read.
    std::function<void()> loadSlgTables;
  } clan;

  // The hero roster's red dots (HomeHeroHelper, MasterHelper, RedDotHelper).
  struct Heroes {
    std::function<bool()> mainHeroRedPoint;
    std::function<bool()> masterCanUpgrade;
    std::function<bool()> seatHeroArtifact;
    // The hero (Red flag), equipment, master, mining or pet nodes changed this frame.
    std::function<bool()> changed;
  } heroes;

  static HomeServices& Get();
  // Every slot emptied (tests).
  static void Reset() { Get() = HomeServices{}; }
};

}  // namespace home
