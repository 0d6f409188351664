/*
 * Holds the process-wide application and screen settings and registers, for each group, a function
 * that restores the defaults between runs, so the initial values here must match those in the
 * ResetStatics bodies.
 */
#include "engine/core/Application.h"

#include "engine/core/StaticReset.h"

namespace eng {
bool Application::headless = false;
std::string Application::dataDir;
bool Application::quitRequested = false;
int Screen::width = 800;
int Screen::height = 480;
float Screen::dpi = 0.f;

void Application::ResetStatics() {
    headless = false;
    dataDir.clear();
    quitRequested = false;
}

void Screen::ResetStatics() {
    width = 800;
    height = 480;
    dpi = 0.f;
}

namespace {
const bool kApplicationRegistered = RegisterStaticReset(&Application::ResetStatics);
const bool kScreenRegistered = RegisterStaticReset(&Screen::ResetStatics);
}  // namespace
}  // namespace eng
