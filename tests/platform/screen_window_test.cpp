// The screen window stand-in: its client size, the invalidated and repainted rectangles, the
// exit request, the fixed system colours, the beep, and the page-break hook that a console
// page eject reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/engine_state.hpp"
#include "frame/line_io.hpp"
#include "platform/screen.hpp"
#include "test_support.hpp"

namespace durno {
namespace {

using platform::Colour;
using platform::Rect;
using platform::ScreenWindow;
using platform::SystemColour;

TEST(ScreenWindowTest, RepaintsWhatWasInvalidatedAtOnce) {
  ScreenWindow w;
  EXPECT_EQ(w.clientRect(), (Rect{0, 0, 960, 600}));
  int painted = 0;
  std::optional<Rect> clipWhilePainting;
  const auto paint = [&] {
    ++painted;
    clipWhilePainting = w.surface().clip();
  };
  w.repaintInvalid(paint);  // nothing invalid: nothing painted
  EXPECT_EQ(painted, 0);
  w.invalidate({10, 20, 30, 44});
  w.invalidate({0, 30, 12, 60});
  w.invalidate({5, 5, 5, 9});  // empty: not recorded
  w.repaintInvalid(paint);
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(w.invalidated(), (std::vector<Rect>{{10, 20, 30, 44}, {0, 30, 12, 60}}));
  EXPECT_EQ(w.repainted(), (std::vector<Rect>{{0, 20, 30, 60}}));
  EXPECT_EQ(clipWhilePainting, std::optional<Rect>(Rect{0, 20, 30, 60}));
  EXPECT_EQ(w.surface().clip(), std::nullopt);
  w.repaintInvalid(paint);  // done: nothing is left invalid
  EXPECT_EQ(painted, 1);

  EXPECT_FALSE(w.exitRequested());
  w.requestExit();
  EXPECT_TRUE(w.exitRequested());
  w.clearRecord();
  EXPECT_FALSE(w.exitRequested());
  EXPECT_TRUE(w.repainted().empty());
}

TEST(ScreenWindowTest, InstalledWindowAndSystemColours) {
  EXPECT_EQ(platform::screenWindow(), nullptr);
  ScreenWindow w({0, 0, 800, 500});
  platform::installScreenWindow(&w);
  EXPECT_EQ(platform::screenWindow(), &w);
  EXPECT_EQ(platform::screenWindow()->clientRect(), (Rect{0, 0, 800, 500}));
  platform::installScreenWindow(nullptr);
  EXPECT_EQ(platform::screenWindow(), nullptr);

  const std::pair<SystemColour, Colour> table[] = {
      {SystemColour::ActiveCaption, {0, 0, 125}},        {SystemColour::ActiveCaptionText, {255, 255, 255}},
      {SystemColour::InactiveCaption, {128, 128, 128}},  {SystemColour::InactiveCaptionText, {192, 192, 192}},
      {SystemColour::Highlight, {0, 0, 128}},            {SystemColour::HighlightText, {255, 255, 255}},
  };
  for (const auto& [which, colour] : table) EXPECT_EQ(platform::systemColour(which), colour);
}

TEST(ScreenWindowTest, BeepIsATraceLine) {
  ScopedEngineState scoped;
  platform::defaultBeep();
  const auto& trace = scoped.state().traceLog;
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& l) { return l.find("beep") != std::string::npos; }));
}

TEST(ScreenWindowTest, AConsolePageEjectReachesThePageBreakHook) {
  test::QuietHost quiet;
  ScopedEngineState scoped;
  EngineState& e = scoped.state();
  for (I64 k = 1; k <= 50; ++k) e.unitno.cell(k) = 50 + k;
  e.unitno.filled = 1;
  e.unitno.consoleOnly = 1;
  int hooked = 0;
  platform::setScreenPageBreakFixture([&] { ++hooked; });
  std::string line = "PAGE TWO";
  line.resize(80, ' ');
  I64 length = -1;
  LINEIO(56, kLineIoWriteCarriage, length, line, ' ');
  EXPECT_EQ(hooked, 0);
  LINEIO(56, kLineIoWriteCarriage, length, line, '1');
  EXPECT_EQ(hooked, 1);
  platform::setScreenPageBreakFixture(nullptr);
  platform::ScreenPageBreak();  // without the fixture it does nothing
  EXPECT_EQ(hooked, 1);
  EXPECT_FALSE(quiet.host.consoleLines.empty());
}

}  // namespace
}  // namespace durno
