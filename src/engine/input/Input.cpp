/*
 * Turns raw pointer and key events into a steady per-frame picture of touches, keys and the "Play"
 * button. The Feed methods only queue events; BeginFrame clears last frame's edges, then applies
 * events in order until one has to wait. Getters read the resulting shared state, so their answers
 * hold until the next BeginFrame unless TakeFrame hides them. The state has no lock, so feeding
 * and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <array>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace eng {
namespace {

enum class EventKind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };

struct RawEvent {
    EventKind kind;
    int64_t pointer = 0;
    glm::vec2 position{0.f};
    KeyCode key = KeyCode::Count;
};

// One tracked finger. The first `count` slots are in use, and one whose touch has ended stays
// until the next frame start so the game can see the end.
struct Slot {
    int64_t pointer = 0;
    Touch touch;
    glm::vec2 frameStart{0.f};
    bool changed = false;  // went down or up this frame
};

// `held` lasts across frames; `down` and `up` are edges for one frame, and `changed` limits a key
// to one edge per frame.
struct KeyState {
    bool held = false, down = false, up = false, changed = false;
};

// The queue is bounded so a feeder running without frames cannot grow it forever;
// consecutive moves of one pointer merge into one.
constexpr size_t kMaxQueued = 256;

struct State {
    std::vector<RawEvent> queue;
    std::array<Slot, Input::kMaxTouches> slots{};
    int count = 0;
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys{};
    bool playHeld = false, playDown = false, playUp = false;
    bool backDownRead = false;
    bool taken = false;  // by something over the game, for this frame
    // Queue stops adding at this size, so the vector does not need to grow again.
    State() { queue.reserve(kMaxQueued); }
};

State& S() {
    static State state;
    return state;
}

// KeyCode::Count is one past the last entry, so callers must rule it out first.
KeyState& Key(KeyCode key) { return S().keys[static_cast<size_t>(key)]; }

int FindSlot(int64_t pointer) {
    for (int i = 0; i < S().count; ++i)
        if (S().slots[i].pointer == pointer) return i;
    return -1;
}

// Gives the lowest id not in use: with 0 and 2 taken, the next finger gets 1.
int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = false;
        for (int i = 0; i < S().count; ++i) used = used || S().slots[i].touch.fingerId == id;
        if (!used) return id;
    }
}

void Queue(const RawEvent& event) {
    auto& q = S().queue;
    // Checked before the size limit, so a merged move is still taken when the queue is full. Only
    // the last entry is compared, which keeps moves in order with other events.
    if (event.kind == EventKind::PointerMove && !q.empty() && q.back().kind == EventKind::PointerMove &&
        q.back().pointer == event.pointer) {
        q.back().position = event.position;
        return;
    }
    if (q.size() < kMaxQueued) q.push_back(event);
}

bool Ends(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Applies one event; false when it must wait for the next frame.
bool Apply(const RawEvent& e) {
    State& s = S();
    if (e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) {
        KeyState& k = Key(e.key);
        bool down = e.kind == EventKind::KeyDown;
        // Tested before `changed`, so an event that alters nothing does not hold up the queue.
        if (k.held == down) return true;  // repeat or stray release
        // The second edge waits, so a press and release queued together show as down in one frame
        // and up in the next.
        if (k.changed) return false;
        k.changed = true;
        k.held = down;
        (down ? k.down : k.up) = true;
        return true;
    }
    int i = FindSlot(e.pointer);
    if (e.kind == EventKind::PointerDown) {
        if (i >= 0) {
            // The same pointer began or ended this frame, so its new press waits until the old
            // state has been seen.
            if (s.slots[i].changed) return false;
            if (!Ends(s.slots[i].touch.phase)) return true;  // already down
        }
        // The press is used up without a slot, so that pointer's later moves and release are
        // ignored as strays.
        if (s.count == Input::kMaxTouches) return true;  // more fingers than we track
        Slot& slot = s.slots[s.count];
        slot = Slot{};
        slot.pointer = e.pointer;
        slot.touch.fingerId = FreeFingerId();
        slot.touch.position = slot.frameStart = e.position;
        slot.touch.phase = TouchPhase::Began;
        slot.changed = true;
        ++s.count;
        return true;
    }
    if (i < 0 || Ends(s.slots[i].touch.phase)) return true;  // no such finger down: stray event
    Slot& slot = s.slots[i];
    // A down, move and up queued together take two frames: Began in the first, then the move and
    // the lift both apply in the second, which ends as Ended.
    if (slot.changed) return false;  // a touch that began this frame moves or lifts on the next
    // A cancel event brings no position, so the touch keeps its last one.
    if (e.kind != EventKind::PointerCancel) {
        slot.touch.position = e.position;
        // Measured from the frame's start, so several moves add up: from x 10 to 14 to 19 gives 9,
        // not 5.
        slot.touch.deltaPosition = e.position - slot.frameStart;
    }
    switch (e.kind) {
        case EventKind::PointerMove:
            if (slot.touch.deltaPosition != glm::vec2(0.f)) slot.touch.phase = TouchPhase::Moved;
            break;
        case EventKind::PointerUp:
            slot.touch.phase = TouchPhase::Ended;
            slot.changed = true;
            break;
        default:
            slot.touch.phase = TouchPhase::Canceled;
            slot.changed = true;
            break;
    }
    return true;
}

void StartFrameState() {
    State& s = S();
    // Touches that ended last frame leave now; the rest start the frame still.
    int kept = 0;
    // Closes gaps in place and keeps the order, so when the finger in slot 0 leaves, the next one
    // moves into slot 0 and becomes the mouse.
    for (int i = 0; i < s.count; ++i) {
        if (Ends(s.slots[i].touch.phase)) continue;
        s.slots[kept] = s.slots[i];
        Slot& slot = s.slots[kept++];
        slot.touch.phase = TouchPhase::Stationary;
        slot.touch.deltaPosition = glm::vec2(0.f);
        slot.frameStart = slot.touch.position;
        slot.changed = false;
    }
    s.count = kept;
    // `held` is left alone, or a key kept down would look released.
    for (KeyState& k : s.keys) k.down = k.up = k.changed = false;
    s.backDownRead = false;
    s.taken = false;
}

bool Taken() { return S().taken; }

bool PlayHeld() { return Key(KeyCode::Space).held || Key(KeyCode::Return).held; }

const bool kRegistered = RegisterStaticReset(&Input::ResetStatics);
// Anything that reads input links this file, so the frame-start system comes along.
const bool kInstalled = (World::Instance().AddSystem(&InputSystem::Instance()), true);

}  // namespace

void Input::BeginFrame() {
    State& s = S();
    StartFrameState();
    size_t applied = 0;
    while (applied < s.queue.size() && Apply(s.queue[applied])) ++applied;
    // Events from the first one that had to wait stay queued, even those for other fingers or
    // keys, so order is kept.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
    bool held = PlayHeld();
    // Edges come from Space and Return taken together: pressing Return while Space is held gives
    // no second down, and letting go of one gives no up while the other is held.
    s.playDown = held && !s.playHeld;
    s.playUp = !held && s.playHeld;
    s.playHeld = held;
}

// Hides input from the getters until the next BeginFrame. Touches and keys underneath are still
// tracked, so one that is still held shows again once frames are no longer taken.
void Input::TakeFrame() { S().taken = true; }

// Returning 0 for a taken frame also silences GetTouch and the mouse getters, which go through
// this count.
int Input::touchCount() { return Taken() ? 0 : S().count; }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return Touch{};
    return S().slots[index].touch;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && touchCount() > 0 && S().slots[0].touch.phase == TouchPhase::Began;
}
bool Input::GetMouseButton(int button) { return button == 0 && touchCount() > 0 && !Ends(S().slots[0].touch.phase); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && touchCount() > 0 && Ends(S().slots[0].touch.phase); }
glm::vec2 Input::mousePosition() { return touchCount() > 0 ? S().slots[0].touch.position : glm::vec2(0.f); }

bool Input::GetKeyDown(KeyCode key) {
    if (key == KeyCode::Count || Taken()) return false;
    // Asking is what counts as reading, whether or not the key is down; backKeyUnread uses this to
    // tell if the game looked at the back key.
    if (key == KeyCode::Escape) S().backDownRead = true;
    return Key(key).down;
}
bool Input::GetKey(KeyCode key) { return key != KeyCode::Count && !Taken() && Key(key).held; }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::Count && !Taken() && Key(key).up; }

bool Input::GetButtonDown(std::string_view name) { return name == "Play" && !Taken() && S().playDown; }
bool Input::GetButton(std::string_view name) { return name == "Play" && !Taken() && S().playHeld; }
bool Input::GetButtonUp(std::string_view name) { return name == "Play" && !Taken() && S().playUp; }

// A back key taken by something over the game was its to read.
bool Input::backKeyUnread() { return Key(KeyCode::Escape).down && !S().backDownRead && !Taken(); }

void Input::FeedPointerDown(int64_t pointer, glm::vec2 position) { Queue({EventKind::PointerDown, pointer, position}); }
void Input::FeedPointerMove(int64_t pointer, glm::vec2 position) { Queue({EventKind::PointerMove, pointer, position}); }
void Input::FeedPointerUp(int64_t pointer, glm::vec2 position) { Queue({EventKind::PointerUp, pointer, position}); }
void Input::FeedPointerCancel(int64_t pointer) { Queue({EventKind::PointerCancel, pointer}); }
void Input::FeedKey(KeyCode key, bool down) {
    if (key == KeyCode::Count) return;
    Queue({down ? EventKind::KeyDown : EventKind::KeyUp, 0, {}, key});
}
// Queues both edges at once; Apply spreads them over two frames.
void Input::FeedKeyTap(KeyCode key) {
    FeedKey(key, true);
    FeedKey(key, false);
}

void Input::ResetStatics() {
    State& s = S();
    // Events still waiting are dropped too, so none reaches the state after a reset.
    s.queue.clear();
    s.slots = {};
    s.count = 0;
    s.keys = {};
    s.playHeld = s.playDown = s.playUp = false;
    s.backDownRead = false;
    s.taken = false;
}

}  // namespace eng
