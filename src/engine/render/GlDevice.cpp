/*
 * Keeps the process's single window and GL context in file-level state and paces its frames. Open
 * closes any earlier device, starts SDL's video, then makes the window and the context, undoing
 * the finished steps if a later one fails. RefreshSize passes the drawable size to Screen, and
 * BindScreen and ReadPixels work with that same size. Present uses a fence to hold the loop to the
 * speed of the GPU.
 */
#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
uint32_t gGeneration = 0;
int gWidth = 0;
int gHeight = 0;
bool gForcedOffscreen = false;
bool gDriverPinned = false;
GLsync gFrameFence = nullptr;  // marks the end of the last presented frame's commands

void ForgetFrameFence() {
    if (gFrameFence) glDeleteSync(gFrameFence);
    gFrameFence = nullptr;
}

std::vector<std::string> LoadedModules() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The main program is listed with an empty name and is skipped. Returning 0 keeps the
            // iteration going.
            if (info->dlpi_name && info->dlpi_name[0]) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// SDL's drivers that draw where nobody sees: the fallback when no display is found.
bool IsUnseenDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// The GL driver's libraries stay mapped for the life of the process once a
// context has been made: reopening a device does not reload the driver, and a
// leak checker at exit still sees the driver's own memory as the driver's.
void PinModulesLoadedSince(const std::vector<std::string>& before) {
    // RTLD_NOLOAD finds only libraries already mapped, and RTLD_NODELETE marks them to stay. The
    // handles are left open on purpose.
    for (const std::string& name : LoadedModules())
        if (std::find(before.begin(), before.end(), name) == before.end())
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
}  // namespace

bool GlDevice::HasDisplay(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // SDL falls back to a driver that draws where nobody sees when it finds
    // no display.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint may be a list, hence the substring search: with "x11,offscreen" asked for, the
    // offscreen driver counts as found.
    const bool found = !IsUnseenDriver(driver.c_str()) || (asked && SDL_strcasestr(asked, driver.c_str()));
    if (!found) reason = "only SDL's " + driver + " video driver started";
    // SDL counts subsystem starts, so this undoes only the one above and leaves an open device
    // running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found;
}

bool GlDevice::Open(const Options& options) {
    Close();
    // Taken before SDL starts, so that libraries loaded by the video driver count as new too. Once
    // pinned, the list is not needed.
    const std::vector<std::string> modulesBefore = gDriverPinned ? std::vector<std::string>{} : LoadedModules();
    // Set before anything can fail, so that the next Close resets the hint even after a failed
    // Open.
    gForcedOffscreen = options.offscreen;
    if (gForcedOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start the display: ") + SDL_GetError());
        return false;
    }
    // Attributes must be set before the window is made, because they decide its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    gWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!gWindow) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    gContext = SDL_GL_CreateContext(gWindow);
    if (!gContext) {
        Log::Error(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (!gDriverPinned) {
        PinModulesLoadedSince(modulesBefore);
        gDriverPinned = true;
    }
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    // The requested size stands in case RefreshSize gets no usable one.
    gWidth = options.width;
    gHeight = options.height;
    RefreshSize();
    // Raised only after success, so 0 means that no device has ever been opened.
    ++gGeneration;
    BindScreen();
    return true;
}

void GlDevice::Close() {
    if (gWindow) {
        // The fence belongs to the context, so it has to go while that context still exists.
        ForgetFrameFence();
        SDL_GL_DeleteContext(gContext);
        SDL_DestroyWindow(gWindow);
        gContext = nullptr;
        gWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // A later window goes back to the driver the environment asks for.
    if (gForcedOffscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    gForcedOffscreen = false;
}

bool GlDevice::isOpen() { return gContext != nullptr; }
uint32_t GlDevice::generation() { return gGeneration; }
// The window is tested first, so the driver is asked for only while video is running.
bool GlDevice::isSeen() { return gWindow && !IsUnseenDriver(SDL_GetCurrentVideoDriver()); }

int GlDevice::refreshRate() {
    SDL_DisplayMode mode{};
    // Without a window the index is -1, which ends in the same 0 as an unknown rate.
    const int display = gWindow ? SDL_GetWindowDisplayIndex(gWindow) : -1;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

int GlDevice::width() { return gWidth; }
int GlDevice::height() { return gHeight; }
SDL_Window* GlDevice::window() { return gWindow; }

void GlDevice::RefreshSize() {
    if (!gWindow) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(gWindow, &w, &h);
    // A size of zero keeps the last good one, so the viewport and the aspect stay usable.
    if (w > 0 && h > 0) {
        gWidth = w;
        gHeight = h;
    }
    Screen::width = gWidth;
    Screen::height = gHeight;
}

void GlDevice::Present() {
    if (!gWindow) return;
    SDL_GL_SwapWindow(gWindow);
    if (gFrameFence) {
        constexpr GLuint64 kSecond = 1'000'000'000;
        // The fence waited for here was set after the previous swap, so frame 5 waits for frame 4
        // to finish. A timeout just waits again, for up to another second; any other result, a
        // failed wait included, ends the loop.
        while (glClientWaitSync(gFrameFence, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) == GL_TIMEOUT_EXPIRED) {
        }
        ForgetFrameFence();
    }
    gFrameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool GlDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!isOpen()) return false;
    width = gWidth;
    height = gHeight;
    // The cast comes first so that the product is computed in size_t, not int. 800 x 480 needs
    // 1,536,000 bytes.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // The screen stays bound afterwards, so code drawing into another target must bind it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, to match the buffer size above whatever alignment was set
    // before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

void GlDevice::BindScreen() {
    if (!isOpen()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, gWidth, gHeight);
}

}  // namespace eng
