#pragma once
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
    void Swap() { SDL_GL_SwapWindow(window_); }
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
    bool fullscreen_ = false;
    bool offscreen_ = false;
    std::string glDescription_;
};

} // namespace platform::sdl
