#pragma once
// What the app opens to show the game: a window, a headless software target, or nothing (the null
// backend), plus the frame hooks that make the World's input and render phases do their work:
//   input phase:  Input::Poll, then the EventSystem routes the pointer to UI handlers;
//   render phase: UI layout, the world through its cameras, the canvases, then pending screenshots.
// The logical screen is 1080 units wide whatever the output size; the default 540 x 960 output shows the
// 1080 x 1920 reference at half size. With headless false and no display available, SDL would silently
// draw off screen: Display logs that and runs headless instead (HasWindow() is false).
//
//   auto display = Display::Create(world, {.headless = true});
//   world.Tick(1 / 60.0f);                 // draws
//   display->SaveScreenshot("frame.png");  // the frame just drawn
//   display->PumpEvents();                 // SDL input into Input (false once the window is closed)
//   display->Present();                    // shows it (windows only)
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace engine {

class EventSystem;
class RenderContext;
class RenderDevice;
class World;

enum class DisplayBackend { Sdl, Null };

struct DisplayOptions {
    bool headless = false;
    int width = 540;  // output pixels
    int height = 960;
    std::string title = "Fishing";
    DisplayBackend backend = DisplayBackend::Sdl;
    // Headless: the target in a window surface's byte order (X11's RGB888) instead of RGBA32, to measure
    // what a window draws.
    bool windowPixelOrder = false;
};

class Display {
public:
    // Never null: a backend that cannot start falls back to headless, then to null, with logged reasons.
    static std::unique_ptr<Display> Create(World& world, const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The display most recently created and still alive, or null.
    static Display* Current();

    bool HasWindow() const;
    bool IsNull() const;
    int Width() const;  // output pixels
    int Height() const;

    // Moves pending SDL events into Input. False when the window was closed or the app asked to quit.
    bool PumpEvents();
    void Present();
    // Draws a frame now, outside World::Tick (tools and tests).
    void RenderNow();
    // The frame drawn last; false on the null backend.
    bool ReadPixels(PixelBuffer& out);
    // Writes the frame drawn last as a PNG. With a window, call it between Tick and Present.
    bool SaveScreenshot(const std::string& path);

    RenderDevice& Device();
    RenderContext& Context();
    EventSystem& Events();

private:
    Display() = default;
    void Install(World& world);
    void RenderFrame();

    static Display* current_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<RenderContext> context_;
    std::unique_ptr<EventSystem> events_;
    World* world_ = nullptr;
    int inputHook_ = 0;
    int renderHook_ = 0;
    bool hasWindow_ = false;
    bool quitRequested_ = false;
    int64_t fingerId_ = -1;  // the touch that drives the pointer
};

}  // namespace engine
