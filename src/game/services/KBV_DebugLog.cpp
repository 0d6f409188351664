/*
 * Keeps a short rolling buffer of text lines and draws it over the game. Lines arrive from a sink
 * that Awake adds to the engine log, or from Write, which goes through the shared instance. Launch
 * builds the object, and OnDestroy undoes what Awake registered.
 */
#include "game/services/KBV_DebugLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "game/services/VeltoSdkSettings.h"

namespace game {

KBV_DebugLog* KBV_DebugLog::instance = nullptr;
static const bool kRegistered = eng::RegisterStaticReset(&KBV_DebugLog::ResetStatics);

void KBV_DebugLog::ResetStatics() { instance = nullptr; }

// Lines given while the log is closed are dropped, not saved for later. Room is made before
// adding, so the 21st line pushes out the first and the buffer stays at 20.
void KBV_DebugLog::Log(std::string_view text) {
    if (!Open) return;
    if (logList.size() >= kMaxLines) logList.pop_front();
    logList.emplace_back(text);
}

void KBV_DebugLog::Write(std::string_view text) {
    if (instance) instance->Log(text);
}

void KBV_DebugLog::Launch() {
    if (instance) return;
    // Built switched off, so the log wakes already open or closed.
    eng::GameObject* object = eng::GameObject::Create("KBV_DebugLog");
    object->SetActive(false);
    object->AddComponent<KBV_DebugLog>()->Open = VeltoSdkSettings::debugLogOpen;
    object->SetActive(true);
}

void KBV_DebugLog::Awake() {
    instance = this;
    eng::World::Instance().DontDestroyOnLoad(&gameObject());
    sink_ = eng::Log::AddSink([this](eng::LogLevel, std::string_view message) { Log(message); });
}

void KBV_DebugLog::OnDestroy() {
    // The sink's lambda holds this, so it must not outlive the component.
    eng::Log::RemoveSink(sink_);
    if (instance == this) instance = nullptr;
}

void KBV_DebugLog::OnGUI() {
    if (!Open) return;
    const glm::vec4 red(1.f, 0.f, 0.f, 1.f);
    // Gui::color is shared by everything drawn after this, so the old value is put back at the
    // end.
    const glm::vec4 previous = eng::Gui::color;
    eng::Gui::color = red;
    eng::GuiStyle style;
    style.fontSize = kFontSize;
    style.textColor = red;
    eng::Gui::BeginVertical();
    for (const std::string& line : logList) eng::Gui::LayoutLabel(line, style);
    eng::Gui::color = previous;
}

}  // namespace game
