#pragma once
#include <epoxy/gl.h>

#include <SDL.h>

#include <string>

namespace platform::sdl {

// The game's window with an OpenGL 3.3 core context. With SDL_VIDEODRIVER=offscreen
// it is a real GL context through EGL (Mesa's software renderer) and no display.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (logged) when SDL's video, the window or the context cannot be made.
    bool Open(const std::string& title, int width, int height, bool fullscreen);
    // Shows the frame drawn, then waits until the frame before it is finished:
    // neither an offscreen surface nor a swap without vsync waits for anything,
    // and a driver left alone queues frame after frame (memory grows by a frame
    // each, and what is shown falls ever further behind the game).
    void Swap();
    void ToggleFullscreen();

    int pixelWidth() const;
    int pixelHeight() const;
    int windowWidth() const;
    int windowHeight() const;
    bool offscreen() const { return offscreen_; }
    SDL_Window* handle() const { return window_; }
    Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    const std::string& glDescription() const { return glDescription_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLsync inFlight_ = nullptr; // the fence after the last frame swapped
    bool fullscreen_ = false;
    bool offscreen_ = false;
    std::string glDescription_;
};

} // namespace platform::sdl
