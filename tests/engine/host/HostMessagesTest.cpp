/*
 * Posts host messages to named receivers and checks which get through, when they arrive and what
 * happens to their argument. Only certain pairs of object and method are accepted. Accepted
 * messages wait in a queue, which other threads may fill too, until a frame on the main loop
 * delivers them. The receivers record each one as the method name, a colon and the argument, which
 * is the form the expectations compare.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/host/HostMessages.h"
#include "Receiver.h"
#include "support/Frames.h"
#include "support/LogWarnings.h"

using namespace eng;
using test::MakeReceiver;

struct Name {
    const char* object;
    const char* method;
};
// GoogleTest finds this by argument type and prints "object.method" for a failing case.
void PrintTo(const Name& c, std::ostream* os) { *os << c.object << "." << c.method; }
class ProtocolName : public testing::TestWithParam<Name> {};

TEST_P(ProtocolName, IsDeliveredOnTheNextFrame) {
    auto* r = MakeReceiver(GetParam().object, {GetParam().method});
    EXPECT_TRUE(HostMessages::Post(GetParam().object, GetParam().method, "x"));
    EXPECT_TRUE(r->got.empty());  // never synchronously
    test::RunFrames(1);
    EXPECT_EQ(r->got, std::vector<std::string>{std::string(GetParam().method) + ":x"});
}

INSTANTIATE_TEST_SUITE_P(Fixed, ProtocolName,
                         testing::Values(Name{"VeltoSdk", "InitPaySucess"}, Name{"VeltoSdk", "OnPaySuccess"},
                                         Name{"VeltoSdk", "PaySuccessInTouch"}, Name{"VeltoSdk", "VideoSuc"},
                                         Name{"VeltoSdk", "TestVideoSuc"}, Name{"VeltoSdk", "TestPaySuc"},
                                         Name{"VeltoSdk", "ReleaseSdk"}, Name{"VeltoSdk", "OnExit"},
                                         Name{"VeltoSdk", "ToastTextTest"}, Name{"BillingManager", "onPurcaseSuccess"},
                                         Name{"BillingManager", "TamroPlayerdFinished"}));

class ForeignName : public testing::TestWithParam<Name> {};

TEST_P(ForeignName, IsLoggedAndDropped) {
    // A receiver that would accept it, were it allowed through.
    auto* r = MakeReceiver(GetParam().object, {GetParam().method});
    test::LogWarnings warnings;
    EXPECT_FALSE(HostMessages::Post(GetParam().object, GetParam().method, "1"));
    test::RunFrames(1);
    EXPECT_TRUE(r->got.empty());
    // Exactly one warning, raised by the refused post itself. The frame that follows has nothing
    // to deliver and adds none.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("not part of the protocol"), std::string::npos);
}

// The names are matched exactly: another case, a trailing newline or a known method on the wrong
// object is enough to be refused.
INSTANTIATE_TEST_SUITE_P(Dropped, ForeignName,
                         testing::Values(Name{"VeltoSdk", "onPurcaseSuccess"},  // right method, wrong object
                                         Name{"BillingManager", "VideoSuc"}, Name{"veltosdk", "VideoSuc"},
                                         Name{"VeltoSdk", "videosuc"}, Name{"GameData", "Save"}, Name{"", ""},
                                         Name{"VeltoSdk", "VideoSuc\n"}));

TEST(HostMessages, LongArgumentsAreCutAtACharacterBoundary) {
    auto* r = MakeReceiver("BillingManager", {"onPurcaseSuccess"});
    // 'é' is two bytes; an odd start puts a character across the limit.
    std::string text = "a";
    while (text.size() < 4 * HostMessages::kMaxArgumentBytes) text += "é";
    HostMessages::Post("BillingManager", "onPurcaseSuccess", text);
    test::RunFrames(1);
    ASSERT_EQ(r->got.size(), 1u);
    std::string arg = r->got[0].substr(std::string("onPurcaseSuccess:").size());
    EXPECT_LE(arg.size(), HostMessages::kMaxArgumentBytes);
    // Characters of two bytes can cost one byte at most, so a cut that falls inside one ends just
    // a byte under the limit.
    EXPECT_GE(arg.size(), HostMessages::kMaxArgumentBytes - 1);
    EXPECT_EQ(text.compare(0, arg.size(), arg), 0);
    // 'é' is the bytes C3 A9. Masked with C0 the lead byte gives C0 and the second byte gives 80,
    // so this fails if the text ends on a lead byte alone.
    EXPECT_NE(static_cast<unsigned char>(arg.back()) & 0xC0, 0xC0);  // no dangling lead byte
}

TEST(HostMessages, AnArgumentWithNulsArrivesWhole) {
    auto* r = MakeReceiver("VeltoSdk", {"ToastTextTest"});
    // The length is given explicitly, because a view made from the literal alone would end at the
    // first NUL.
    HostMessages::Post("VeltoSdk", "ToastTextTest", std::string_view("a\0b", 3));
    test::RunFrames(1);
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0].size(), std::string("ToastTextTest:").size() + 3);
}

// However many wait (a host restoring a long purchase history at once), none
// is dropped.
TEST(HostMessages, AFloodArrivesWholeInTheNextFrame) {
    auto* r = MakeReceiver("VeltoSdk", {"VideoSuc"});
    constexpr size_t kFlood = 5000;
    for (size_t i = 0; i < kFlood; ++i) EXPECT_TRUE(HostMessages::Post("VeltoSdk", "VideoSuc"));
    test::RunFrames(1);
    EXPECT_EQ(r->got.size(), kFlood);
}

TEST(HostMessages, AMessageForAMissingObjectIsDropped) {
    test::LogWarnings warnings;
    // True means that the pair is part of the protocol and the message was queued. That no such
    // object exists comes out at delivery, which logs the one warning.
    EXPECT_TRUE(HostMessages::Post("VeltoSdk", "VideoSuc"));
    test::RunFrames(1);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST(HostMessages, PostsFromAnotherThreadArriveOnTheMainLoop) {
    auto* r = MakeReceiver("VeltoSdk", {"TestPaySuc"});
    std::thread t([] {
        for (int i = 0; i < 20; ++i) HostMessages::Post("VeltoSdk", "TestPaySuc", std::to_string(i));
    });
    // Joining first makes sure all twenty are queued before the frame runs. The first and last
    // entries then show that the order of posting was kept.
    t.join();
    test::RunFrames(1);
    ASSERT_EQ(r->got.size(), 20u);
    EXPECT_EQ(r->got.front(), "TestPaySuc:0");
    EXPECT_EQ(r->got.back(), "TestPaySuc:19");
}
