/*
 * Opens the program's single SDL window, turns its events into engine input and runs the frame
 * loop. Open starts SDL video, makes the window and its render device, and gives the device to
 * RenderSystem; the destructor undoes this in reverse. Run then repeats one cycle: HandleEvent for
 * each waiting event, an engine frame, presenting, and a sleep that holds the target frame rate.
 * Mouse and finger positions pass through ToScreen, so Input gets renderer pixels counted from the
 * lower left.
 */
#include "engine/render/Window.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor; Open refuses a second window while it is
// set.
Window* g_window = nullptr;

KeyCode ToKeyCode(SDL_Keycode sym) {
  auto offset = [](SDL_Keycode s, SDL_Keycode first, KeyCode firstCode) {
    // Keeps the distance from the start of a run: SDLK_c is 2 past SDLK_a, so it becomes A + 2.
    // This needs KeyCode to list letters, digits and function keys in the same unbroken order as
    // SDL.
    return static_cast<KeyCode>(static_cast<int>(firstCode) + static_cast<int>(s - first));
  };
  if (sym >= SDLK_a && sym <= SDLK_z) return offset(sym, SDLK_a, KeyCode::A);
  if (sym >= SDLK_0 && sym <= SDLK_9) return offset(sym, SDLK_0, KeyCode::Alpha0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return offset(sym, SDLK_F1, KeyCode::F1);
  switch (sym) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the buttons left, middle, right; here right comes before middle. Other buttons give
// -1.
int ToButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

Window::Window(SdlWindowPtr window) : window_(std::move(window)) {
  g_window = this;
}

Window::~Window() {
  // The device draws into the window, so it goes first, then the window, then the video subsystem.
  // Find may return null, and then there is no device to take back.
  if (RenderSystem* system = RenderSystem::Find()) system->SetScreenDevice(nullptr);
  window_.reset();
  g_window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Nothing else of SDL in use: let it release the rest (its D-Bus connection among them).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Window* Window::current() {
  return g_window;
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  if (g_window) {
    error = "a window is already open";
    return nullptr;
  }
  // SDL counts these starts, so each failure below pairs this one with SDL_QuitSubSystem, after
  // reading any SDL error text.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Without a display SDL falls back to its invisible drivers; those count only when asked
  // for by name (SDL_VIDEODRIVER), as tests do.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as not asked for.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display available";
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SdlWindowPtr sdl(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, std::max(settings.width, 1),
                                    std::max(settings.height, 1), flags));
  if (!sdl) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto device = SdlRenderDevice::CreateForWindow(*sdl, error);
  if (!device) {
    error = "cannot draw in the window (" + error + ")";
    // Destroys the window while video is still running; left to the end of the scope, it would go
    // after the subsystem had quit.
    sdl.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  Log::Info("window: {}x{}, video {}, renderer {}", settings.width, settings.height, driver,
            device->rendererName());
  // From here the Window's destructor does the cleaning up, so no later step has to quit the
  // subsystem itself.
  std::unique_ptr<Window> window(new Window(std::move(sdl)));
  window->fixedFrameSeconds_ = settings.fixedFrameSeconds;
  RenderSystem::Ensure().SetScreenDevice(std::move(device));
  return window;
}

bool Window::fullScreen() const {
  // SDL's desktop flag contains the plain full-screen bit, so this is true for either kind of full
  // screen.
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetSize(int width, int height) {
  SDL_SetWindowSize(window_.get(), std::max(width, 1), std::max(height, 1));
}

glm::vec2 Window::ToScreen(float windowX, float windowY) const {
  // Window points to renderer pixels (they differ on high-density screens), origin lower left.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  const glm::ivec2 out = RenderSystem::Ensure().screenSize();
  const float sx = static_cast<float>(out.x) / static_cast<float>(std::max(ww, 1));
  const float sy = static_cast<float>(out.y) / static_cast<float>(std::max(wh, 1));
  // In an 800x600 window with 1600x1200 pixels, the point (100, 50) becomes (200, 1200 - 100) =
  // (200, 1100).
  return {windowX * sx, static_cast<float>(out.y) - windowY * sy};
}

int Window::FingerIndex(SDL_FingerID finger, bool add) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  // A move or release of a finger whose press was not recorded gets no number, and HandleEvent
  // drops it.
  if (!add) return -1;
  // The lowest number no finger down holds, as touch screens count them: ids stay small and
  // never reach the wheel pinch's.
  int id = 1;
  // With 1 and 3 held, the next finger gets 2.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const auto& held) { return held.second == id; }))
    ++id;
  return fingers_[finger] = id;
}

void Window::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      // minimized_ makes sure the engine hears of a pause or resume once per change, even if SDL
      // repeats the event.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
        minimized_ = true;
        Engine::Current().SetApplicationPaused(true);
      } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                  e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                 minimized_) {
        minimized_ = false;
        Engine::Current().SetApplicationPaused(false);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases may go to another window from now on, so input still held is cancelled here.
        Input::CancelAll();
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // After a device reset SDL's textures have to be made again, so the screen must not go on
      // using the old ones.
      RenderSystem::Ensure().screen().ForgetTextures();
      break;
    case SDL_KEYDOWN:
      // SDL repeats this event while a key is held; without the test, holding F11 would keep
      // switching full screen on and off.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11) SetFullScreen(!fullScreen());
      Input::KeyDown(ToKeyCode(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      Input::KeyUp(ToKeyCode(e.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      // SDL can also report touches as mouse events under this id; passing them on would count one
      // finger twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::MouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger: handled as a finger
      const int button = ToButton(e.button.button);
      const glm::vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        Input::MouseButtonDown(button, p);
      else
        Input::MouseButtonUp(button, p);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        Input::MouseWheel({e.wheel.preciseX, e.wheel.preciseY});
      break;
    case SDL_DROPFILE:
      if (e.drop.file) {
        Input::FileDropped(e.drop.file);
        // SDL leaves the dropped name for the receiver to free, so this follows its last use here.
        SDL_free(e.drop.file);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_.get(), &ww, &wh);
      // SDL gives finger positions as fractions of the window: 0.25 across 800 points is 200,
      // which ToScreen then converts to pixels.
      const glm::vec2 p =
          ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      const int id = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        Input::FingerDown(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        Input::FingerMove(id, p);
      } else {
        Input::FingerUp(id, p);
        // Frees the number for the next finger, once Input has been told of the release.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    default:
      break;
  }
}

int Window::Run(int maxFrames) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
  double last = now();
  double deadline = last;
  int frames = 0;
  while (!quit_ && !Application::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    const double start = now();
    // A fixed frame time replaces the measured one, so game time then advances equally per frame
    // however long the frames take.
    Engine::Current().Frame(fixedFrameSeconds_ > 0.0f ? fixedFrameSeconds_
                                                      : static_cast<float>(start - last));
    // Measured from start to start, so presenting and sleeping count towards the next frame's
    // time.
    last = start;
    RenderSystem::Ensure().Present();
    ++frames;
    if (maxFrames > 0 && frames >= maxFrames) break;  // no wait after the last frame
    // Pace to the target frame rate against a running deadline, so rounding of the sleeps
    // does not add up; after a long stall the deadline restarts instead of racing to catch up.
    const int fps = Application::targetFrameRate();
    if (fps <= 0) continue;
    // At 50 frames a second the deadline moves by 0.02 s. After a 2 s stall it is set to 0.1 s
    // ago, so about five quick frames catch up instead of a hundred.
    deadline = std::max(deadline + 1.0 / fps, now() - 0.1);
    const double wait = deadline - now();
    // Cuts to whole milliseconds, so 16.7 sleeps 16; the remainder stays in the deadline and
    // lengthens a later wait.
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  return 0;
}

}  // namespace engine
