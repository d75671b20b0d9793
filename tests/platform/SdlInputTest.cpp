/*
 * Feeds hand-built SDL events to platform::SdlInput and checks what the runtime then reports:
 * touches, device keys, focus, quit and screen size. Small builders fill in the events, feed()
 * hands them to input.handle() in order, and frame() steps the runtime, after which the tests read
 * touches and keys through rt.input(). Quit and screen size are read straight after the event,
 * with no step between. The fixture's mapping is shared with the input object through a callback,
 * so a test that resizes the window assigns mapping before it sends the event.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// Keeps every focus call in order, so a test can check how many arrived as well as their values.
struct FocusRecorder : eng::Component {
  ENG_COMPONENT(FocusRecorder, eng::Component)
 public:
  std::vector<bool> calls;
  void onApplicationFocus(bool focused) override { calls.push_back(focused); }
};
ENG_REGISTER_COMPONENT(FocusRecorder)

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
  // Zeroed first, so fields not set here hold no stray values. x and y are fractions of the window
  // from its top-left, and the default touch device differs from SDL_MOUSE_TOUCHID, which marks
  // touches SDL makes from the mouse.
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// x and y are window points from the top-left. A `which` of SDL_TOUCH_MOUSEID would mark the event
// as made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Only the scancode is filled in; the keycode stays 0, so a key has to be recognised by its
// scancode.
SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// For a size change, data1 is the new width and data2 the new height.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

// A 1920x1080 screen shown in a window of `window` points (and as many pixels unless given).
platform::ScreenMapping shownIn(glm::ivec2 window, glm::ivec2 pixels = {0, 0}) {
  // Zero pixels means "not given": one pixel per point.
  if (pixels == glm::ivec2(0)) pixels = window;
  return {glm::vec2(window), glm::vec2(pixels), platform::SdlWindow::letterbox({1920, 1080}, pixels)};
}

class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() { rt.createScene("Main"); }

  // No step happens between the events, so all those in one call fall into the same frame.
  void feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) input.handle(e, rt);
  }
  void frame() { rt.step(1.0f / 60.0f); }
  // A missing touch fails the test but returns a blank one, so the remaining checks still run
  // instead of dereferencing null.
  const eng::Touch& touch(int id) {
    const eng::Touch* t = rt.input().findTouch(id);
    EXPECT_TRUE(t) << "no touch " << id;
    static const eng::Touch none{};
    return t ? *t : none;
  }

  eng::Runtime rt{{}};
  // Half the screen's size, so a window point doubles and y flips: (240, 405) becomes (480, 1080 -
  // 810) = (480, 270).
  platform::ScreenMapping mapping = shownIn({960, 540});
  // Reads the member at each call, so a mapping assigned later takes effect.
  platform::SdlInput input{[this] { return mapping; }};
};

}  // namespace

TEST(ScreenMapping, WindowPointsLandOnTheScreenOriginBottomLeft) {
  struct Case {
    const char* name;
    platform::ScreenMapping mapping;
    glm::vec2 window, screen;
  };
  // Points in a bar are not clamped: 118 points above the picture at 1.92 screen pixels each give
  // y 1080 + 226.56.
  const Case cases[] = {
      {"top-left corner", shownIn({960, 540}), {0, 0}, {0, 1080}},
      {"centre", shownIn({960, 540}), {480, 270}, {960, 540}},
      {"bottom-right corner", shownIn({960, 540}), {960, 540}, {1920, 0}},
      {"a quarter in", shownIn({960, 540}), {240, 405}, {480, 270}},
      // A square window: the screen is 1000 wide, 562.5 high, with bars of 218 above and below.
      {"letterboxed top edge", shownIn({1000, 1000}), {500, 218}, {960, 1080}},
      {"letterboxed bottom edge", shownIn({1000, 1000}), {0, 218 + 562.5f}, {0, 0}},
      {"in the bar above", shownIn({1000, 1000}), {500, 100}, {960, 1080 + 118 * 1.92f}},
      // High density: points are half the pixels.
      {"high density", shownIn({960, 540}, {1920, 1080}), {480, 270}, {960, 540}},
  };
  for (const Case& c : cases) {
    glm::vec2 p = c.mapping.toScreen(c.window);
    EXPECT_NEAR(p.x, c.screen.x, 0.01) << c.name;
    EXPECT_NEAR(p.y, c.screen.y, 0.01) << c.name;
  }
}

TEST_F(SdlInputTest, AFingerBecomesATouchThatBeginsMovesAndEnds) {
  feed({finger(SDL_FINGERDOWN, 41, 0.25f, 0.75f)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Began);
  // 0.25 * 1920 = 480, and y flips: (1 - 0.75) * 1080 = 270.
  EXPECT_EQ(touch(0).position, glm::vec2(480, 270));

  feed({finger(SDL_FINGERMOTION, 41, 0.5f, 0.5f)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Moved);
  EXPECT_EQ(touch(0).position, glm::vec2(960, 540));
  EXPECT_EQ(touch(0).deltaPosition, glm::vec2(480, 270));

  feed({finger(SDL_FINGERUP, 41, 0.75f, 0.5f)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Ended);
  EXPECT_EQ(touch(0).position, glm::vec2(1440, 540));  // where it left the glass
  // An ended touch is reported for one frame, then it is gone.
  frame();
  EXPECT_EQ(rt.input().touchCount(), 0);
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeIdButNotOneThatEndedThisFrame) {
  feed({finger(SDL_FINGERDOWN, 900, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 17, 0.2f, 0.2f)});
  frame();
  EXPECT_EQ(touch(0).position, glm::vec2(192, 972));
  EXPECT_EQ(touch(1).position, glm::vec2(384, 864));

  // Finger 0 lifts and a new one lands before the game sees the lift: it must not pass for finger 0.
  feed({finger(SDL_FINGERUP, 900, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 55, 0.3f, 0.3f)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Ended);
  // Id 1 is still held by finger 17 and id 0 is only now ending, so the newcomer gets 2.
  EXPECT_EQ(touch(2).phase, eng::TouchPhase::Began);

  feed({finger(SDL_FINGERDOWN, 56, 0.4f, 0.4f)});  // the next frame: 0 is free again
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Began);
  // Fingers 17, 55 and 56 are still down.
  EXPECT_EQ(input.pointersDown(), 3);
}

TEST_F(SdlInputTest, TheMouseIsFingerZero) {
  feed({mouseMotion(10, 10)});  // hovering touches nothing
  frame();
  EXPECT_EQ(rt.input().touchCount(), 0);

  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Began);
  EXPECT_EQ(touch(0).position, glm::vec2(960, 540));
  // The right button adds no second touch while the left one is held; the drag ends in the
  // window's bottom-left corner, which is screen (0, 0).
  feed({mouseMotion(0, 540), mouseButton(SDL_MOUSEBUTTONDOWN, 0, 540, SDL_BUTTON_RIGHT)});
  frame();
  EXPECT_EQ(rt.input().touchCount(), 1);
  EXPECT_EQ(touch(0).position, glm::vec2(0, 0));
  feed({mouseButton(SDL_MOUSEBUTTONUP, 0, 540)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Ended);
}

// SDL can report one press both as a touch and as a mouse event; taking both would count it twice.
TEST_F(SdlInputTest, MouseEventsMadeFromTouchesAndTouchesMadeFromTheMouseAreIgnored) {
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        mouseMotion(200, 200, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
  frame();
  EXPECT_EQ(rt.input().touchCount(), 0);
  EXPECT_EQ(input.pointersDown(), 0);
}

TEST_F(SdlInputTest, DeviceKeysWithTheirHoldTime) {
  struct Case {
    SDL_Scancode code;
    eng::DeviceKey key;
  };
  for (const Case& c :
       {Case{SDL_SCANCODE_ESCAPE, eng::DeviceKey::Back}, Case{SDL_SCANCODE_AC_BACK, eng::DeviceKey::Back},
        Case{SDL_SCANCODE_HOME, eng::DeviceKey::Home}, Case{SDL_SCANCODE_AC_HOME, eng::DeviceKey::Home},
        Case{SDL_SCANCODE_MENU, eng::DeviceKey::Menu},
        Case{SDL_SCANCODE_APPLICATION, eng::DeviceKey::Menu}}) {
    feed({key(SDL_KEYDOWN, c.code)});
    frame();
    EXPECT_TRUE(rt.input().keyPressed(c.key)) << SDL_GetScancodeName(c.code);
    // The press frame counts as 0 seconds, and 30 more steps of 1/60 make 0.5. A repeat must
    // neither restart that time nor count as a new press.
    for (int i = 0; i < 30; ++i) {
      feed({key(SDL_KEYDOWN, c.code, true)});  // the key repeats while held
      frame();
    }
    EXPECT_TRUE(rt.input().key(c.key));
    EXPECT_FALSE(rt.input().keyPressed(c.key));
    EXPECT_NEAR(rt.input().keyHeldSeconds(c.key), 0.5, 1e-4) << SDL_GetScancodeName(c.code);
    // Two scancodes share each device key, so it must be let go before the next case can see a
    // fresh press.
    feed({key(SDL_KEYUP, c.code)});
    frame();
    EXPECT_TRUE(rt.input().keyReleased(c.key));
  }
  // A key with no device meaning is reported as not handled.
  EXPECT_FALSE(input.handle(key(SDL_KEYDOWN, SDL_SCANCODE_A), rt));
}

TEST_F(SdlInputTest, LosingFocusCancelsEveryTouchAndTellsTheComponents) {
  auto& recorder = rt.createNode("Recorder").addComponent<FocusRecorder>();
  feed({finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
  frame();
  ASSERT_EQ(rt.input().touchCount(), 2);

  // Sent twice on purpose: the recorder must still see a single false.
  feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  frame();
  EXPECT_EQ(touch(0).phase, eng::TouchPhase::Canceled);
  EXPECT_EQ(touch(1).phase, eng::TouchPhase::Canceled);
  EXPECT_EQ(input.pointersDown(), 0);
  // The lifts that come after the window is back belong to nothing.
  feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), finger(SDL_FINGERUP, 3, 0.5f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONUP, 10, 10)});
  frame();
  EXPECT_EQ(rt.input().touchCount(), 0);
  EXPECT_EQ(recorder.calls, (std::vector<bool>{false, true}));
}

TEST_F(SdlInputTest, ClosingTheWindowAsksTheGameToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(input.handle(quit, rt));
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(SdlInputTest, TheScreenTakesTheWindowsSizeUnlessItIsLetterboxed) {
  mapping = shownIn({1280, 720});
  feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720)});
  EXPECT_EQ(rt.device().screenSize(), glm::ivec2(1280, 720));

  platform::SdlInput fixedScreen([this] { return mapping; }, {.screenFollowsWindow = false});
  // The first half left the screen at 1280x720, so a known size is set before checking that the
  // window no longer changes it.
  rt.device().setScreenSize({1920, 1080});
  mapping = shownIn({800, 800});
  fixedScreen.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 800), rt);
  EXPECT_EQ(rt.device().screenSize(), glm::ivec2(1920, 1080));
}

TEST_F(SdlInputTest, EventsFromSdlsQueue) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_Event down = finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f);
  SDL_Event back = key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  ASSERT_EQ(SDL_PushEvent(&down), 1);
  ASSERT_EQ(SDL_PushEvent(&back), 1);
  SDL_Event e;
  while (SDL_PollEvent(&e)) input.handle(e, rt);
  // Shutting down the event subsystem can discard queued events, so the queue is drained first.
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  frame();
  EXPECT_EQ(touch(0).position, glm::vec2(960, 810));
  EXPECT_TRUE(rt.input().keyPressed(eng::DeviceKey::Back));
}
