#include "engine/core/Application.h"

namespace eng {
bool Application::headless = false;
std::string Application::dataDir;
bool Application::quitRequested = false;
int Screen::width = 800;
int Screen::height = 480;
float Screen::dpi = 0.f;
}  // namespace eng
