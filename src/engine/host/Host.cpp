#include "engine/host/Host.h"

#include "engine/core/StaticReset.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"

namespace eng {
namespace {

std::unique_ptr<Host>& Slot() {
    static std::unique_ptr<Host> host;
    return host;
}

const bool kRegistered = RegisterStaticReset(&Host::ResetStatics);
// Whatever talks to the host or posts its messages brings the frame-start system along.
const bool kInstalled = HostSystem::Install();

}  // namespace

Host& Host::Current() {
    if (!Slot()) Slot() = std::make_unique<DesktopHost>();
    return *Slot();
}

void Host::Set(std::unique_ptr<Host> host) { Slot() = std::move(host); }

void Host::ResetStatics() {
    Slot().reset();
    HostSystem::Install();
}

}  // namespace eng
