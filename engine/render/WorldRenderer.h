#pragma once
// Draws the world: each enabled camera in depth order (the first clears the frame to its background, later
// ones clear only when they say so) draws every renderer whose layer it culls in, in sorting order.
namespace engine {

class RenderContext;
struct Color;

class WorldRenderer {
public:
    // Starts the frame on the context (clearing it) and draws every camera's view.
    static void DrawFrame(RenderContext& context);
};

}  // namespace engine
