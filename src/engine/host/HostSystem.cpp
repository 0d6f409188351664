/*
 * Updates the host before delivering messages, so a message the host posts during its update goes
 * out in the same frame, and passes the render step on to the host's overlay.
 */
#include "engine/host/HostSystem.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostMessages.h"

namespace eng {

HostSystem& HostSystem::Instance() {
    static HostSystem system;
    return system;
}

bool HostSystem::Install() {
    World::Instance().AddSystem(&Instance());
    return true;
}

void HostSystem::OnFrameStart() {
    Host::Current().Update(Time::unscaledDeltaTime());
    HostMessages::Deliver();
}

void HostSystem::OnRender() { Host::Current().DrawOverlay(); }

}  // namespace eng
