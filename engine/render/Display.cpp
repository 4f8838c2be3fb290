/*
 * Opens an SDL or null render device, ties it to a World through two hooks, and feeds SDL's events
 * to Input. Create picks the device first, because the output size, the sprite raster scale and
 * the RenderContext are all taken from it. From then on the World's render hook runs RenderFrame,
 * which draws the UI over the world and serves waiting screenshots. The caller's loop runs
 * PumpEvents for input and Present to show the result. Screen and Sprites hold global settings
 * that follow the output size here and are reset by the destructor.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Sprites.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Not an owner: the caller of Create holds the Display, and this only points at it.
Display* Display::current_ = nullptr;

std::unique_ptr<Display> Display::Create(World& world, const DisplayOptions& options) {
    std::unique_ptr<Display> display(new Display());
    // Each side falls back on its own when zero or negative, so width 800 with height 0 gives 800
    // x 960.
    int w = options.width > 0 ? options.width : 540;
    int h = options.height > 0 ? options.height : 960;
    if (options.backend == DisplayBackend::Sdl) {
        std::unique_ptr<SdlRenderDevice> device;
        if (!options.headless) {
            device = SdlRenderDevice::CreateWindow(options.title, w, h);
            if (device) {
                display->hasWindow_ = true;
                // Making the renderer may hide and show the window again (x11 recreates it for OpenGL):
                // those are not the app leaving and coming back. The size is read from the device below.
                SDL_PumpEvents();
                SDL_FlushEvent(SDL_WINDOWEVENT);
            } else {
                Log::Warning("No window could be opened; running headless on the software renderer");
            }
        }
        // Reached both by a headless request and by a window that failed to open.
        if (!device) device = SdlRenderDevice::CreateHeadless(w, h, options.windowPixelOrder);
        display->device_ = std::move(device);
    }
    // Still empty for the Null backend, or when no SDL device could be made. The null device keeps
    // device_ non-null, which the accessors and RenderFrame rely on without checking.
    if (!display->device_) {
        if (options.backend == DisplayBackend::Sdl)
            Log::Error("No SDL renderer could start; drawing nothing");
        display->device_ = std::make_unique<NullRenderDevice>(w, h);
    }
    Screen::SetOutputSize(display->device_->Width(), display->device_->Height());
    Sprites::SetRasterScale(Screen::PixelScale());
    display->context_ = std::make_unique<RenderContext>(*display->device_);
    display->events_ = std::make_unique<EventSystem>();
    display->Install(world);
    current_ = display.get();
    return display;
}

Display::~Display() {
    // world_ is a raw pointer, so it is dereferenced only while it is still the current World. The
    // render hook captures `this`, which is why it is taken out before the members go.
    if (world_ && World::TryCurrent() == world_) {
        world_->RemoveHook(inputHook_);
        world_->RemoveHook(renderHook_);
    }
    // A later Display may have taken over current_; its pointer is then left in place.
    if (current_ == this) current_ = nullptr;
    // Users go before what they use: the context was built on *device_, so the device goes last.
    events_.reset();
    context_.reset();
    device_.reset();
    Screen::ResetToReference();
    Sprites::SetRasterScale(1);
}

Display* Display::Current() {
    return current_;
}

void Display::Install(World& world) {
    world_ = &world;
    Input::Reset();
    inputHook_ = events_->Install(world);
    renderHook_ = world.AddHook(WorldHook::Render, [this] { RenderFrame(); });
}

bool Display::HasWindow() const {
    return hasWindow_;
}
bool Display::IsNull() const {
    return device_->IsNull();
}
int Display::Width() const {
    return device_->Width();
}
int Display::Height() const {
    return device_->Height();
}
RenderDevice& Display::Device() {
    return *device_;
}
RenderContext& Display::Context() {
    return *context_;
}
EventSystem& Display::Events() {
    return *events_;
}

// The order matters: layout is refreshed before Collect gathers the UI, the UI is drawn after the
// world so that it lies on top, and EndFrame comes before the screenshots so that they read a
// finished frame.
void Display::RenderFrame() {
    UiSystem::RefreshLayout();
    WorldRenderer::DrawFrame(*context_);
    UiSystem::Draw(*context_, UiSystem::Collect());
    context_->EndFrame();
    for (const std::string& path : ScreenCapture::TakePending()) {
        if (SaveScreenshot(path)) Log::Info("Screenshot saved to " + path);
    }
}

void Display::RenderNow() {
    RenderFrame();
}

bool Display::ReadPixels(PixelBuffer& out) {
    return device_->ReadPixels(out);
}

bool Display::SaveScreenshot(const std::string& path) {
    PixelBuffer pixels;
    if (!ReadPixels(pixels)) {
        Log::Warning("Screenshot " + path + " skipped: this display keeps no pixels");
        return false;
    }
    // A PNG that cannot be written also gives false, but only the missing pixels above are logged
    // here.
    return pixels.SavePng(path);
}

void Display::Present() {
    device_->Present();
}

bool Display::PumpEvents() {
    // Without a window SDL's queue is left alone, and the answer stays true because only the event
    // loop below sets quitRequested_.
    if (!hasWindow_) return !quitRequested_;
    // The sizes start at 1 so that the divisions below stay defined if the window is not found.
    // The cast holds because hasWindow_ is set only when CreateWindow made the device.
    int winW = 1, winH = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(static_cast<SdlRenderDevice&>(*device_).WindowId()))
        SDL_GetWindowSize(window, &winW, &winH);
    // SDL counts y down from the top, the logical screen up from the bottom. In a 540 x 960 window
    // showing 1080 x 1920 units, a click at (135, 240) becomes (270, 1440).
    auto toLogical = [&](float x, float y) {
        return Vector2{x / static_cast<float>(winW) * Screen::Width(),
                       (1 - y / static_cast<float>(winH)) * Screen::Height()};
    };
    // Right is 1 and middle is 2; left and every other button count as 0.
    auto button = [](uint8_t sdlButton) {
        return sdlButton == SDL_BUTTON_RIGHT ? 1 : sdlButton == SDL_BUTTON_MIDDLE ? 2 : 0;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Nothing clears this again, so once the app is asked to quit, each later call
                // returns false too.
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Screen::SetOutputSize(device_->Width(), device_->Height());
                    Sprites::SetRasterScale(Screen::PixelScale());
                }
                // A minimised or hidden window is the app in the background; focus alone is not: a
                // window that lost focus is still in view and plays on.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    Application::SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    Application::SetPaused(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Application::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Application::SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
                Vector2 p = toLogical(float(e.button.x), float(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    Input::InjectPointerDown(p.x, p.y, button(e.button.button));
                else
                    Input::InjectPointerUp(p.x, p.y, button(e.button.button));
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Vector2 p = toLogical(float(e.motion.x), float(e.motion.y));
                Input::InjectPointerMove(p.x, p.y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions arrive as fractions of the window, so the window size is not
                // needed; y is flipped as for the mouse.
                Vector2 p{e.tfinger.x * Screen::Width(), (1 - e.tfinger.y) * Screen::Height()};
                // The first finger down owns the pointer until it lifts. Others are ignored
                // meanwhile, so a second touch cannot make the pointer jump.
                if (e.type == SDL_FINGERDOWN && fingerId_ < 0) {
                    fingerId_ = e.tfinger.fingerId;
                    Input::InjectPointerDown(p.x, p.y);
                } else if (e.tfinger.fingerId == fingerId_) {
                    if (e.type == SDL_FINGERUP) {
                        Input::InjectPointerUp(p.x, p.y);
                        fingerId_ = -1;
                    } else {
                        Input::InjectPointerMove(p.x, p.y);
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL send repeated key-downs; dropping them leaves one down and
                // one up per press.
                if (e.key.repeat) break;
                Input::InjectKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    return !quitRequested_;
}

}  // namespace engine
