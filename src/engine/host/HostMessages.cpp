#include "engine/host/HostMessages.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/host/HostSystem.h"

namespace eng {
namespace {

struct Allowed {
    std::string_view object, method;
};
// The host protocol: every message a host may send, by receiver and method.
constexpr Allowed kAllowed[] = {
    {"VeltoSdk", "InitPaySucess"},
    {"VeltoSdk", "OnPaySuccess"},
    {"VeltoSdk", "PaySuccessInTouch"},
    {"VeltoSdk", "VideoSuc"},
    {"VeltoSdk", "TestVideoSuc"},
    {"VeltoSdk", "TestPaySuc"},
    {"VeltoSdk", "ReleaseSdk"},
    {"VeltoSdk", "OnExit"},
    {"VeltoSdk", "ToastTextTest"},
    {"BillingManager", "onPurcaseSuccess"},
    {"BillingManager", "TamroPlayerdFinished"},
};

// A message on its way to the main loop; a rejected one carries only the
// warning to log there (the log is not for other threads).
struct Message {
    std::string_view object, method;  // point into kAllowed
    std::string argument;
    std::string warning;
};

struct Inbox {
    std::mutex mutex;
    std::vector<Message> pending;
};

Inbox& TheInbox() {
    static Inbox inbox;
    return inbox;
}

const Allowed* Find(std::string_view object, std::string_view method) {
    for (const Allowed& a : kAllowed)
        if (a.object == object && a.method == method) return &a;
    return nullptr;
}

// Cuts at a character boundary so a multi-byte letter is never split.
std::string_view Bounded(std::string_view text) {
    if (text.size() <= HostMessages::kMaxArgumentBytes) return text;
    size_t end = HostMessages::kMaxArgumentBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Names in log lines are untrusted too.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 64));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

const bool kRegistered = RegisterStaticReset(&HostMessages::ResetStatics);
// Posting alone must be enough for messages to arrive.
const bool kInstalled = HostSystem::Install();

}  // namespace

bool HostMessages::IsAllowed(std::string_view object, std::string_view method) {
    return Find(object, method) != nullptr;
}

bool HostMessages::Post(std::string_view object, std::string_view method, std::string_view argument) {
    const Allowed* allowed = Find(object, method);
    Message m;
    if (allowed) {
        m.object = allowed->object;
        m.method = allowed->method;
        m.argument = std::string(Bounded(argument));
        if (argument.size() > kMaxArgumentBytes)
            m.warning = "host message " + std::string(method) + ": argument of " + std::to_string(argument.size()) +
                        " bytes cut to " + std::to_string(m.argument.size());
    } else {
        m.warning =
            "host message " + Printable(object) + "." + Printable(method) + " is not part of the protocol; dropped";
    }
    Inbox& inbox = TheInbox();
    std::lock_guard lock(inbox.mutex);
    inbox.pending.push_back(std::move(m));
    return allowed != nullptr;
}

void HostMessages::Deliver() {
    Inbox& inbox = TheInbox();
    std::vector<Message> batch;
    {
        std::lock_guard lock(inbox.mutex);
        if (inbox.pending.empty()) return;
        batch.swap(inbox.pending);
    }
    for (Message& m : batch) {
        if (!m.warning.empty()) Log::Warning(m.warning);
        if (!m.method.empty())
            World::Instance().PostMessage(std::string(m.object), std::string(m.method), std::move(m.argument));
    }
}

void HostMessages::ResetStatics() {
    Inbox& inbox = TheInbox();
    std::lock_guard lock(inbox.mutex);
    inbox.pending.clear();
}

}  // namespace eng
