/*
 * Owns the SDL window, its OpenGL context and one GPU fence. Open must succeed before the other
 * calls that use the window or GL; after that, each Swap shows a frame and uses the fence to keep
 * the GPU from falling more than a frame behind. Sizes are asked from SDL on each call, so they
 * follow resizing and fullscreen changes.
 */
#include "platform/sdl/SdlWindow.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/Log.h"

namespace platform::sdl {

// Goes in reverse order of creation: the fence needs the context, and the context needs its
// window. The null checks also cover an Open that stopped halfway.
SdlWindow::~SdlWindow() {
    if (inFlight_) glDeleteSync(inFlight_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height, bool fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Debug::LogError(engine::Debug::Format("no video: ", SDL_GetError()));
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        engine::Debug::LogError(
            engine::Debug::Format("no window (video driver ", driver ? driver : "none", "): ", SDL_GetError()));
        return false;
    }
    fullscreen_ = fullscreen;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        engine::Debug::LogError(engine::Debug::Format("no OpenGL 3.3 core context: ", SDL_GetError()));
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The shell paces frames itself; vsync would double-wait.
    SDL_GL_SetSwapInterval(0);
    glDescription_ = engine::Debug::Format(reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
                                           reinterpret_cast<const char*>(glGetString(GL_RENDERER)), " (video driver ",
                                           driver ? driver : "?", ")");
    return true;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
    // There is no earlier fence on the first swap, so nothing is waited for.
    if (inFlight_) {
        constexpr GLuint64 kSecond = 1000000000ull;
        // Each wait lasts up to a second and is repeated on timeout; a failed wait also ends the
        // loop. The flush bit makes sure the fence reaches the GPU, without which the wait might
        // not end.
        while (glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) == GL_TIMEOUT_EXPIRED) {}
        glDeleteSync(inFlight_);
    }
    inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void SdlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int SdlWindow::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int SdlWindow::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

} // namespace platform::sdl
