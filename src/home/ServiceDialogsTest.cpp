/*
 * Runs the loading cover, the customer service dialog and the legal text dialog in a test bed and
 * checks what they show, when they close and what they let go. Each fixture owns its bed, and
 * frames pass through the bed's StepUntil and StepFrames, so an effect that takes frames is waited
 * for before it is read. The service tests download from a local asset host over a temporary
 * directory, while the text tests read a package published to disk. Several settings are static
 * members of other classes, so a value set in a test reaches beyond its fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/testing/LogCapture.h"
#include "data/params/Home.h"
#include "devserver/AssetHost.h"
#include "home/VIPServiceDialog.h"
#include "home/testing/SharedDialogsTestBed.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/net/NetService.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "ui/TextDialog.h"
#include "ui/TextDialogHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/LoadingDialog.h"

namespace home {
namespace {

namespace fs = std::filesystem;

// ---- The loading cover ----

class LoadingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed_.Home().LogInToHome(), nullptr);
    minFade_ = config::ClientParameterTable::LoadingMinFadeOutTime;
    // One second lies well above the 0.25 s and 0.3 s end times used below, so a test can tell the
    // minimum from the time left.
    config::ClientParameterTable::LoadingMinFadeOutTime = 1.0f;
  }
  void TearDown() override { config::ClientParameterTable::LoadingMinFadeOutTime = minFade_; }
  std::shared_ptr<widget::LoadingDialog> Cover() const { return bed_.Dialog<widget::LoadingDialog>("LoadingDialog"); }
  // Gone means that the bed finds no dialog of that name; a test may still hold its own pointer to
  // the object.
  bool WaitGone() {
    return bed_.StepUntil([&] { return !Cover(); });
  }
  // The parameter is static and outlives the fixture, so its earlier value is kept here for
  // TearDown.
  float minFade_ = 0;
  SharedDialogsTestBed bed_;
};

TEST_F(LoadingDialogTest, AnEndTimeKnownBeforeOpeningWaitsTheMinimumAfterOpening) {
  // The end lies 0.3 s ahead, less than the 1.0 s minimum, so the close is expected about 1.0 s
  // after opening and not after 0.3 s.
  widget::LoadingDialog::SetBattleEndTime(platform::Time::CurrentTime() + 0.3f);
  EXPECT_GT(widget::LoadingDialog::BattleLoadEndTime, 0);
  auto cover = bed_.Open<widget::LoadingDialog>("LoadingDialog");
  ASSERT_NE(cover, nullptr);
  const float openedAt = platform::Time::CurrentTime();
  ASSERT_TRUE(cover->_in && cover->_out && cover->_loop);
  EXPECT_TRUE(cover->_out->Playing());  // the fade-out started at once, its close waits
  ASSERT_TRUE(WaitGone());
  EXPECT_NEAR(platform::Time::CurrentTime() - openedAt, 1.0f, 0.1f);
  EXPECT_EQ(widget::LoadingDialog::BattleLoadEndTime, 0);

  // Closing cleared the end time: the next cover stays until it is told.
  cover = bed_.Open<widget::LoadingDialog>("LoadingDialog");
  ASSERT_NE(cover, nullptr);
  // No end time is pending now, so a long run of frames must leave the cover up.
  bed_.StepFrames(180);
  EXPECT_EQ(cover->state, ui::State::Visible);
  // Were the minimum applied to an open cover, it would go about 0.75 s after endAt, far outside
  // the 0.1 s tolerance.
  const float endAt = platform::Time::CurrentTime() + 0.25f;
  widget::LoadingDialog::SetBattleEndTime(endAt);  // open: the time left, no minimum
  ASSERT_TRUE(WaitGone());
  EXPECT_NEAR(platform::Time::CurrentTime(), endAt, 0.1f);
}

TEST_F(LoadingDialogTest, AnEndTimeAlreadyPastClosesAnOpenCoverAtOnceWithItsExit) {
  auto cover = bed_.Open<widget::LoadingDialog>("LoadingDialog");
  ASSERT_NE(cover, nullptr);
  const float at = platform::Time::CurrentTime();
  widget::LoadingDialog::SetBattleEndTime(at - 2.0f);
  // No frame is stepped before these two checks, so the call to SetBattleEndTime itself must start
  // the exit and stop the loop.
  EXPECT_TRUE(cover->_out->Playing());
  EXPECT_FALSE(cover->_loop->Playing());
  ASSERT_TRUE(WaitGone());
  EXPECT_LT(platform::Time::CurrentTime() - at, 0.1f);
}

TEST_F(LoadingDialogTest, AHiddenCoverClosesWithoutItsExit) {
  auto cover = bed_.Open<widget::LoadingDialog>("LoadingDialog");
  ASSERT_NE(cover, nullptr);
  cover->Hide();
  // The end lies 5 s ahead, but only the missing exit and the close itself are checked, not the
  // moment of the close.
  widget::LoadingDialog::SetBattleEndTime(platform::Time::CurrentTime() + 5.0f);
  EXPECT_FALSE(cover->_out->Playing());
  ASSERT_TRUE(WaitGone());
}

// ---- The customer service's QR image ----

class VIPServiceDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = platform::MakeTempDir("qrhost");
    fs::create_directories(fs::path(root_) / "qr" / "png");
    host_ = std::make_unique<devserver::AssetHost>(platform::NetService::Default(), root_);
    ASSERT_TRUE(host_->Listen());
    // The address is read once the host listens, and set before a dialog opens, because the
    // dialog's download address begins with it.
    VIPServiceDialog::QRServer = host_->Address();
    ASSERT_NE(bed_.Home().LogInToHome(), nullptr);
  }
  void TearDown() override {
    // The host serves files from root_, so it goes before the directory does. The error code
    // overload keeps a failed removal from throwing.
    host_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The stream is a temporary that closes at the end of the statement, so the whole file is on
  // disk before a dialog asks for it. Binary mode keeps the image bytes unchanged.
  void Serve(const std::string& bytes) { std::ofstream(fs::path(root_) / "qr" / "png" / "linux.png", std::ios::binary) << bytes; }
  static std::string Png() { return SharedDialogsTestBed::Fixture("qr.png"); }
  // The clock takes nanoseconds: 1750000000 s becomes 1.75e18, which still fits a signed 64-bit
  // integer (about 9.2e18).
  void SetClockSeconds(std::int64_t seconds) {
    bed_.Home().Login().Loop().Player().Clock().SetUnixTimeNs(seconds * 1000000000LL);
  }
  // A fatal assertion needs a void function, so the parts are checked with EXPECT and the caller
  // must test the result for null itself.
  std::shared_ptr<VIPServiceDialog> OpenService() {
    auto dialog = bed_.Open<VIPServiceDialog>("VIPServiceDialog");
    EXPECT_TRUE(dialog && dialog->_download && dialog->_dialogType && dialog->qrLoader);
    return dialog;
  }
  // The host's count runs on over its whole life, so count is the total for the test so far, not
  // the requests since the last opening. The path is given without the time query.
  bool Answered(int count) {
    return bed_.StepUntil([&] { return host_->RequestCount("/qr/png/linux.png") >= count; });
  }
  // An ASSERT that fails in here leaves only this helper; the calling test goes on.
  void CloseService(const std::shared_ptr<VIPServiceDialog>& dialog) {
    ASSERT_TRUE(ui::testkit::TapMask());
    ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<VIPServiceDialog>("VIPServiceDialog"); }));
  }
  std::string root_;
  std::unique_ptr<devserver::AssetHost> host_;
  SharedDialogsTestBed bed_;
};

TEST_F(VIPServiceDialogTest, TheImageOfThePlatformShowsAndItsTextureGoesWithTheDialog) {
  Serve(Png());
  // Taken before the dialog opens, so the later checks measure just the one texture that the
  // download adds.
  const int textures = platform::Texture2D::LiveCount();
  SetClockSeconds(1750000000);
  auto dialog = OpenService();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_url, host_->Address() + "/qr/png/linux.png?t=1750000000");
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_download->SelectedIndex() == 1; }));
  ASSERT_NE(dialog->qrLoader->Image(), nullptr);
  EXPECT_EQ(dialog->qrLoader->Image()->Width(), 4);
  EXPECT_EQ(platform::Texture2D::LiveCount(), textures + 1);
  CloseService(dialog);
  // The test's own pointer is dropped before counting, so that it cannot keep the dialog and its
  // image alive.
  dialog.reset();
  EXPECT_EQ(platform::Texture2D::LiveCount(), textures);

  // The same second asks the same address; a second later another one.
  SetClockSeconds(1750000000);
  dialog = OpenService();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_url, host_->Address() + "/qr/png/linux.png?t=1750000000");
  // The first opening made request one, so a total of two shows that this dialog asked the host
  // again although the address is the same.
  ASSERT_TRUE(Answered(2));
  CloseService(dialog);
  SetClockSeconds(1750000001);
  dialog = OpenService();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_url, host_->Address() + "/qr/png/linux.png?t=1750000001");
}

TEST_F(VIPServiceDialogTest, AnEmptyAnswerANonImageOrAMissingFileKeepTheDefault) {
  // logged is a piece of the expected message, accepted as an error or as a warning.
  struct Case {
    const char* name;
    bool serve;
    std::string bytes;
    const char* logged;
  };
  const std::vector<Case> cases = {{"empty 200", true, "", "the QR answer is empty"},
                                   {"not an image", true, "<html>busy</html>", "not an image"},
                                   {"missing", false, "", "404"}};
  // Counts across the cases because the host does too: the third case waits for a total of three.
  int requests = 0;
  for (const Case& c : cases) {
    std::error_code ec;
    // The file of the case before must go, or the missing case would be answered with the HTML
    // text instead of a 404.
    fs::remove(fs::path(root_) / "qr" / "png" / "linux.png", ec);
    if (c.serve) Serve(c.bytes);
    // A fresh capture for each case, so that a message from an earlier one cannot satisfy the wait
    // below.
    core::LogCapture log;
    auto dialog = OpenService();
    ASSERT_NE(dialog, nullptr) << c.name;
    ASSERT_TRUE(Answered(++requests)) << c.name;
    // The host's count tells only that the request arrived. The message tells that the dialog has
    // dealt with the answer, so the pages are read after it.
    ASSERT_TRUE(bed_.StepUntil([&] {
      return log.Contains(platform::LogType::Error, c.logged) || log.Contains(platform::LogType::Warning, c.logged);
    })) << c.name;
    EXPECT_EQ(dialog->_download->SelectedIndex(), 0) << c.name;
    EXPECT_EQ(dialog->_dialogType->SelectedIndex(), 1) << c.name;
    EXPECT_EQ(dialog->qrLoader->Image(), nullptr) << c.name;
    CloseService(dialog);
  }
}

TEST_F(VIPServiceDialogTest, AnAnswerAfterTheCloseIsDroppedAndAStalledDownloadTimesOut) {
  Serve(Png());
  VIPServiceDialog::TimeoutSeconds = 0.3;
  // The host holds the answer back, so the download can end only through the shortened time-out of
  // 0.3 s.
  host_->SetStall("/qr/png/linux.png", true);
  core::LogCapture log;
  const int textures = platform::Texture2D::LiveCount();
  auto dialog = OpenService();
  ASSERT_NE(dialog, nullptr);
  dialog->Close();  // before the (timed-out) answer has come
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<VIPServiceDialog>("VIPServiceDialog"); }));
  ASSERT_TRUE(bed_.StepUntil([&] { return log.Contains(platform::LogType::Log, "after the dialog closed is dropped"); }));
  // This also prepares the second half: the same capture serves both, so the error awaited there
  // can only come from the second dialog.
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "/qr/png/linux.png"));
  EXPECT_EQ(platform::Texture2D::LiveCount(), textures);

  // Open, the stalled download ends with its time-out: logged, the default stays.
  dialog = OpenService();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return log.Contains(platform::LogType::Error, "/qr/png/linux.png"); }));
  EXPECT_EQ(dialog->_download->SelectedIndex(), 0);
  EXPECT_EQ(dialog->qrLoader->Image(), nullptr);
}

// ---- The legal texts ----

class TextDialogTest : public ::testing::Test {
 protected:
  // Each entry gives an asset name, a file name and the text itself. Call this before a text is
  // asked for, since the package becomes the default one here.
  void Publish(std::vector<devserver::HostedFile> files) {
    root_ = platform::MakeTempDir("texts");
    devserver::AssetHost::PublishPackage(root_, "main", "2024-06-01-1", files);
    auto& system = platform::AssetPackageSystem::Current();
    // The package system is shared by the whole process, so a test after the first finds it
    // initialized already.
    if (!system.IsInitialized()) system.Initialize();
    auto package = system.CreatePackage("main");
    ASSERT_NE(package, nullptr);
    system.SetDefaultPackage(package);
    auto init = package->InitializeAsync(platform::OfflinePlayModeParameters{root_ + "/StreamingAssets"});
    // The operation is polled between frames until it is done; only then does its status mean
    // anything.
    ASSERT_TRUE(bed_.StepUntil([&] { return init->IsDone(); }));
    ASSERT_EQ(init->Status(), platform::EOperationStatus::Succeed) << init->Error();
  }
  void TearDown() override {
    // A test may have stored a lambda that refers to its local variables, which are gone by now.
    ui::TextDialogHelper::openPrivacyPages = nullptr;
    // The name has to be free again before the next test creates its own main package.
    platform::AssetPackageSystem::Current().DestroyPackage("main");
    std::error_code ec;
    // root_ stays empty when Publish has not run, and then there is no directory to remove.
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  std::shared_ptr<login::LoginDialog> LoginScreen() {
    auto screen = bed_.Home().Login().OpenLogin();
    EXPECT_TRUE(bed_.Home().Login().WaitForAnswer(screen));
    return screen;
  }
  std::shared_ptr<ui::TextDialog> Text() const { return bed_.Dialog<ui::TextDialog>("TextDialog"); }
  std::string root_;
  SharedDialogsTestBed bed_;
};

TEST_F(TextDialogTest, TheAgreementShowsTwoBlocksThePolicyOneAndBothCloseByBackOrMask) {
  Publish({{"userTip", "userTip.txt", "Terms, part one"},
           {"userTip1", "userTip1.txt", "Terms, part two"},
           {"privateTip", "privateTip.txt", "What we keep"}});
  auto screen = LoginScreen();
  ASSERT_TRUE(screen && screen->_user && screen->_pri);
  ASSERT_TRUE(login::LoginTestBed::Tap(screen->_user));
  ASSERT_TRUE(bed_.StepUntil([&] { return Text() && Text()->state == ui::State::Visible; }));
  auto text = Text();
  EXPECT_EQ(text->title(), player::UITextHelper::GetStr("UserProtocol"));
  EXPECT_EQ(text->_text->Text(), "Terms, part one");
  EXPECT_EQ(text->_text2->Text(), "Terms, part two");

  // The policy into the open box: one block, the second emptied.
  ASSERT_TRUE(login::LoginTestBed::Tap(screen->_pri));
  ASSERT_TRUE(bed_.StepUntil([&] { return text->_text->Text() == "What we keep"; }));
  EXPECT_EQ(text->title(), player::UITextHelper::GetStr("PrivateProtocol"));
  EXPECT_EQ(text->_text2->Text(), "");
  ASSERT_TRUE(login::LoginTestBed::Tap(text->_backBtn));
  ASSERT_TRUE(bed_.StepUntil([&] { return !Text(); }));

  ASSERT_TRUE(login::LoginTestBed::Tap(screen->_pri));
  ASSERT_TRUE(bed_.StepUntil([&] { return Text() && Text()->state == ui::State::Visible; }));
  bed_.StepFrames(1);
  EXPECT_TRUE(ui::testkit::TapMask());  // beside the box: its mask closes it
  ASSERT_TRUE(bed_.StepUntil([&] { return !Text(); }));

  // With the privacy pages of the platform, no dialog at all.
  int pages = 0;
  // Returning true tells the helper that the pages were shown. The count is at least one after the
  // increment, so the result is true on each call.
  ui::TextDialogHelper::openPrivacyPages = [&] { return ++pages > 0; };
  ASSERT_TRUE(login::LoginTestBed::Tap(screen->_user));
  // An absent dialog gives nothing to wait for, so a fixed number of frames leaves it time to
  // appear.
  bed_.StepFrames(20);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(Text(), nullptr);
}

TEST_F(TextDialogTest, AMissingTextOpensNoDialogAndSaysSo) {
  // Only the first of the agreement's two blocks is published; one missing block is enough to keep
  // the dialog shut.
  Publish({{"userTip", "userTip.txt", "Terms, part one"}});
  auto screen = LoginScreen();
  ASSERT_NE(screen, nullptr);
  core::LogCapture log;
  // The tips are static, so older ones are cleared to make the wait below end on the tip from this
  // tap.
  HomeTestBed::Tips().clear();
  ASSERT_TRUE(login::LoginTestBed::Tap(screen->_user));
  ASSERT_TRUE(bed_.StepUntil([] { return !HomeTestBed::Tips().empty(); }));
  EXPECT_EQ(HomeTestBed::Tips().back(), ui::TextDialogHelper::MissingText);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "userTip1"));
  bed_.StepFrames(10);
  EXPECT_EQ(Text(), nullptr);
}

}  // namespace
}  // namespace home
