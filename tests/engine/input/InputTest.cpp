/*
 * Feeds raw pointer and key events into Input and checks what game code sees after each frame.
 * Events wait until a frame runs, and a frame shows at most one change of state per finger or key,
 * so quick sequences spread over several frames. Some tests read Input after test::RunFrames,
 * others through a component whose Update runs inside the frame. Input is static state, so the
 * order of feeding and running frames is what each test is about.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/Frames.h"

using namespace eng;

namespace {
// What a component sees of the first touch in its Update, frame by frame.
struct TouchReader : Component {
    std::vector<std::pair<int, TouchPhase>> seen;  // touchCount, phase of the first touch
    void Update() override { seen.push_back({Input::touchCount(), Input::GetTouch(0).phase}); }
};
// Its GetKeyDown call matters as much as the count: asking for the key is what marks the back key
// as read.
struct BackReader : Component {
    int downs = 0;
    void Update() override { downs += Input::GetKeyDown(KeyCode::Escape); }
};
constexpr int64_t kFinger = 7;
}  // namespace

TEST(Input, TouchPhasesThroughTheFrameLoop) {
    // The reader has to exist before the first frame, or it would miss the Began entry.
    auto* reader = GameObject::Create("r")->AddComponent<TouchReader>();
    Input::FeedPointerDown(kFinger, {100, 50});
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 50));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    test::RunFrames(1);
    Input::FeedPointerMove(kFinger, {110, 70});
    Input::FeedPointerMove(kFinger, {130, 90});  // merged with the one before
    test::RunFrames(1);
    // The delta spans the whole frame, not just the last move: (130, 90) - (100, 50) = (30, 40).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, 40));
    Input::FeedPointerUp(kFinger, {135, 95});
    test::RunFrames(2);
    using P = TouchPhase;
    // Five frames ran, so there are five entries. In the last one no touch is left, and
    // GetTouch(0) answers with phase Canceled.
    std::vector<std::pair<int, TouchPhase>> expected{
        {1, P::Began}, {1, P::Stationary}, {1, P::Moved}, {1, P::Ended}, {0, P::Canceled}};
    EXPECT_EQ(reader->seen, expected);
}

TEST(Input, ATapWithinOneFrameIsSeenOverTwo) {
    Input::FeedPointerDown(kFinger, {10, 10});
    Input::FeedPointerMove(kFinger, {20, 10});
    Input::FeedPointerUp(kFinger, {30, 10});
    // Only the down is taken here. The move and the up wait for the next frame, so the position is
    // still that of the down.
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 10));
    // The waiting move and the up are merged: 30 - 10 = 20 since the frame before.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 0));
    test::RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, LiftAndTouchAgainKeepBothChanges) {
    Input::FeedPointerDown(kFinger, {10, 10});
    test::RunFrames(1);
    Input::FeedPointerUp(kFinger, {10, 10});
    // The same finger id comes down again before the frame has seen it lift. The new touch must
    // wait a frame, or the Ended phase would be lost.
    Input::FeedPointerDown(kFinger, {50, 50});
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 50));
}

TEST(Input, CancelEndsTheTouch) {
    Input::FeedPointerDown(kFinger, {10, 10});
    test::RunFrames(1);
    Input::FeedPointerCancel(kFinger);
    test::RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Mouse button 0 goes up on a cancel as well, so code that reads the mouse is not left with a
    // held button.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    test::RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, StrayEventsChangeNothing) {
    // None of these has a press to belong to, so they must not create a touch or an up.
    Input::FeedPointerMove(kFinger, {10, 10});
    Input::FeedPointerUp(kFinger, {10, 10});
    Input::FeedPointerCancel(kFinger);
    Input::FeedKey(KeyCode::Space, false);
    test::RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetButtonUp("Play"));
}

TEST(Input, FingersKeepTheOrderTheyWentDownIn) {
    Input::FeedPointerDown(1, {1, 1});
    test::RunFrames(1);
    Input::FeedPointerDown(2, {2, 2});
    test::RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(1, 1));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);
    Input::FeedPointerUp(1, {1, 1});
    // The first frame shows finger 1 as Ended and the second drops it, which moves finger 2 to
    // index 0. The mouse position follows whichever touch is first.
    test::RunFrames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(2, 2));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(2, 2));
}

TEST(Input, FingersBeyondTheLimitAreIgnored) {
    // Three more fingers than allowed go down, each with its own id.
    for (int i = 0; i < Input::kMaxTouches + 3; ++i) Input::FeedPointerDown(100 + i, {float(i), 0});
    test::RunFrames(1);
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
    // An index past the end or below zero gives the Canceled touch instead of reading outside the
    // list.
    EXPECT_EQ(Input::GetTouch(Input::kMaxTouches).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
}

TEST(Input, MouseButtonZeroIsTheFirstTouch) {
    Input::FeedPointerDown(Input::kMousePointer, {5, 6});
    test::RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::FeedPointerUp(Input::kMousePointer, {5, 6});
    test::RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

struct PlayKey {
    const char* name;
    KeyCode key;
};
void PrintTo(const PlayKey& c, std::ostream* os) { *os << c.name; }
class PlayButton : public testing::TestWithParam<PlayKey> {};

TEST_P(PlayButton, DownAndUpLastOneFrameEach) {
    // The down and the up arrive together, yet each gets a frame of its own. In the frame of the
    // up the button no longer counts as held.
    Input::FeedKeyTap(GetParam().key);
    test::RunFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Play"));
    EXPECT_TRUE(Input::GetButton("Play"));
    EXPECT_FALSE(Input::GetButtonUp("Play"));
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetButtonDown("Play"));
    EXPECT_FALSE(Input::GetButton("Play"));
    EXPECT_TRUE(Input::GetButtonUp("Play"));
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetButtonUp("Play"));
}

INSTANTIATE_TEST_SUITE_P(SpaceOrEnter, PlayButton,
                         testing::Values(PlayKey{"Space", KeyCode::Space}, PlayKey{"Return", KeyCode::Return}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, PlayHeldByTwoKeysGoesUpWhenBothAreReleased) {
    Input::FeedKey(KeyCode::Space, true);
    test::RunFrames(1);
    // Return goes down before Space comes up, so Play is held without a gap and shows neither a
    // new press nor a release.
    Input::FeedKey(KeyCode::Return, true);
    Input::FeedKey(KeyCode::Space, false);
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetButtonDown("Play"));
    EXPECT_FALSE(Input::GetButtonUp("Play"));
    EXPECT_TRUE(Input::GetButton("Play"));
    Input::FeedKey(KeyCode::Return, false);
    test::RunFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("Play"));
}

TEST(Input, UnknownButtonsAndTheBackKeyAreNotPlay) {
    Input::FeedKeyTap(KeyCode::Escape);
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetButtonDown("Play"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    // Shows that the tap did arrive, so the false answers above are not due to a missing event.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Count));
}

TEST(Input, BackKeyIsUnreadOnlyWhenNobodyAsked) {
    Input::FeedKeyTap(KeyCode::Escape);
    test::RunFrames(1);
    // No component asked for Escape during this frame, so the press is still unread.
    EXPECT_TRUE(Input::backKeyUnread());
    test::RunFrames(1);
    EXPECT_FALSE(Input::backKeyUnread());  // the key went up; nothing to read

    auto* reader = GameObject::Create("back")->AddComponent<BackReader>();
    Input::FeedKeyTap(KeyCode::Escape);
    test::RunFrames(1);
    EXPECT_EQ(reader->downs, 1);
    EXPECT_FALSE(Input::backKeyUnread());
}

TEST(Input, AFloodOfEventsIsBoundedAndKeepsOrder) {
    // Both halves of a tap are queued at once, far faster than frames can show them.
    for (int i = 0; i < 5000; ++i) Input::FeedKeyTap(KeyCode::Space);
    int downs = 0;
    for (int frame = 0; frame < 600; ++frame) {
        test::RunFrames(1);
        downs += Input::GetButtonDown("Play");
        EXPECT_FALSE(Input::GetButtonDown("Play") && Input::GetButtonUp("Play"));
    }
    EXPECT_GT(downs, 0);
    EXPECT_LE(downs, 5000);
    // At one change a frame, odd frames press and even frames release. If all 5000 taps were kept,
    // this 601st frame would be a press, so a released button shows that the queue was cut short
    // and has run empty.
    test::RunFrames(1);
    EXPECT_FALSE(Input::GetButton("Play"));
}
