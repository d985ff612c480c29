/*
 * Drives notifications and vibration through their static engine functions, then reads back what
 * the desktop services behind them recorded. Requests go in by the same route as game code would
 * use, while the fixture reaches the concrete desktop object for the lists and counts. The records
 * belong to the running engine, so a relaunch starts them empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Vibration.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::EngineTest;
using Request = engine::DesktopVibrator::Request;
using Kind = Request::Kind;

class DeviceRecordersTest : public EngineTest {
 protected:
  // The cast is to a reference, so if another kind of service is installed it throws std::bad_cast
  // and the test fails here instead of reading a wrong object.
  static engine::DesktopNotifications& notifications() {
    return dynamic_cast<engine::DesktopNotifications&>(engine::Notifications::service());
  }
  static engine::DesktopVibrator& vibrator() {
    return dynamic_cast<engine::DesktopVibrator&>(engine::Vibrator::service());
  }
  static engine::LocalNotification Reminder(const char* title, int days) {
    engine::LocalNotification n;
    n.title = title;
    n.text = std::string(title) + " text";
    n.delay = std::chrono::days(days);
    return n;
  }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const auto& n : notifications().pending()) titles.push_back(n.title);
    return titles;
  }
};

TEST_F(DeviceRecordersTest, NotificationsAreRecordedLoggedAndCancelledAll) {
  engine::Notifications::Schedule(Reminder("first", 1));
  engine::Notifications::Schedule(Reminder("second", 2));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"first", "second"}));
  // Two days reach the record as 2 * 86400 = 172800 seconds.
  EXPECT_EQ(notifications().pending()[1].delay, std::chrono::seconds(172800));
  EXPECT_TRUE(log_.Contains("Notification scheduled in 86400 s: \"first\" - \"first text\""));

  engine::Notifications::CancelAll();
  EXPECT_TRUE(notifications().pending().empty());
  EXPECT_EQ(notifications().cancelAllCount(), 1);
  EXPECT_TRUE(log_.Contains("Notifications cancelled: 2"));
  // Cancelling empties the list but does not close it: a later request is recorded alone.
  engine::Notifications::Schedule(Reminder("after", 4));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"after"}));
}

TEST_F(DeviceRecordersTest, TheVibratorRecordsRequestsInOrder) {
  engine::Vibrator::Vibrate(40);
  engine::Vibrator::Cancel();
  engine::Vibrator::Vibrate(80);
  // A cancel is recorded as a request of its own with a duration of 0, so its place between the
  // two vibrations can be checked.
  EXPECT_EQ(vibrator().requests(),
            (std::vector<Request>{{Kind::Vibrate, 40}, {Kind::Cancel, 0}, {Kind::Vibrate, 80}}));
  vibrator().Clear();
  EXPECT_TRUE(vibrator().requests().empty());
}

TEST_F(DeviceRecordersTest, EachEngineStartsAfreshAndANullServiceIsIgnored) {
  engine::Notifications::Schedule(Reminder("old", 1));
  engine::Vibrator::Vibrate(80);
  engine::Notifications::SetService(nullptr);
  engine::Vibrator::SetService(nullptr);
  // The request made before the null was passed is still there, so the null neither replaced nor
  // reset the service.
  EXPECT_EQ(notifications().pending().size(), 1u);
  EXPECT_EQ(vibrator().requests().size(), 1u);
  Relaunch();
  EXPECT_TRUE(notifications().pending().empty());
  EXPECT_EQ(notifications().cancelAllCount(), 0);
  EXPECT_TRUE(vibrator().requests().empty());
}

}  // namespace
