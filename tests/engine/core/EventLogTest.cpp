/*
 * Checks the text of event log lines, both as a listener receives them and as they stand in a
 * file. Emit starts a line, the chained calls add its fields in order, and the line is delivered
 * by the end of the statement. The listener is shared by the whole program, so the fixture sets
 * one for each test and takes it away afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "support/Frames.h"

namespace {

// Lines share one buffer from line to line; none may show another's text.
class EventLogLines : public testing::Test {
protected:
    std::vector<std::string> lines;
    void SetUp() override {
        eng::EventLog::SetListener([this](const std::string& line) { lines.push_back(line); });
    }
    // The listener holds a pointer to this fixture, which is gone after the test, so it must not
    // stay set.
    void TearDown() override { eng::EventLog::SetListener({}); }
    // The fields after "t", "frame" and "type".
    std::string Fields(size_t i) const { return lines.at(i).substr(lines.at(i).find("\"type\"")); }
};

TEST_F(EventLogLines, AShortLineAfterALongOneHoldsOnlyItsOwn) {
    eng::EventLog::Emit("long").Str("text", std::string(500, 'x')).Int("n", -1234567890123);
    eng::EventLog::Emit("short").Bool("b", true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Fields(0), "\"type\":\"long\",\"text\":\"" + std::string(500, 'x') + "\",\"n\":-1234567890123}");
    EXPECT_EQ(Fields(1), "\"type\":\"short\",\"b\":true}");
}

TEST_F(EventLogLines, ALineMadeWhileAnotherIsBuiltKeepsBothWhole) {
    auto inner = [] {
        eng::EventLog::Emit("inner").Num("x", 1.5);
        return 2.0;
    };
    // Since C++17, Str has run before inner() is evaluated, so the outer line is half built when
    // the inner one starts and ends. The inner line is therefore delivered first.
    eng::EventLog::Emit("outer").Str("a", "b").Num("y", inner()).Vec3("v", 1.f, 2.f, 3.f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Fields(0), "\"type\":\"inner\",\"x\":1.5000}");
    EXPECT_EQ(Fields(1), "\"type\":\"outer\",\"a\":\"b\",\"y\":2.0000,\"v\":[1.0000,2.0000,3.0000]}");
}

TEST_F(EventLogLines, AListenerMayWriteALineOfItsOwn) {
    eng::EventLog::SetListener([this](const std::string& line) {
        lines.push_back(line);
        // The echo calls this listener again. The size is 1 only for the first line, which keeps
        // the echo from setting off another.
        if (lines.size() == 1) eng::EventLog::Emit("echo").Int("of", 1);
    });
    eng::EventLog::Emit("first").Int("n", 7);
    eng::EventLog::Emit("second");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Fields(0), "\"type\":\"first\",\"n\":7}");
    EXPECT_EQ(Fields(1), "\"type\":\"echo\",\"of\":1}");
    EXPECT_EQ(Fields(2), "\"type\":\"second\"}");
}

// The file's numbers keep printf's forms ("%.4f", "%lld"), which the tools reading it expect.
TEST_F(EventLogLines, NumbersAreWrittenAsPrintfWritesThem) {
    // Picked for the edges of "%.4f": a negative zero, values near a rounding tie in the fourth
    // decimal, ones too small to show, and one hundreds of digits long.
    const double reals[] = {0.0, -0.0, 1.5, -2.25, 0.00005, 0.00015, 1e-7, 92.65666666, 123456789.123456789,
                            -1e300, 5e-324, 0.1 + 0.2};
    const int64_t ints[] = {0, -1, 42, INT64_MAX, INT64_MIN};
    for (double x : reals) eng::EventLog::Emit("r").Num("x", x).Vec3("v", float(x), float(-x), float(x / 3));
    for (int64_t n : ints) eng::EventLog::Emit("i").Int("n", n);
    ASSERT_EQ(lines.size(), std::size(reals) + std::size(ints));
    // -1e300 alone takes 307 characters: the sign, 301 digits, the point and four decimals.
    char buf[1100];
    for (size_t i = 0; i < std::size(reals); ++i) {
        const double x = reals[i];
        // The vector's parts were narrowed to float when emitted, so the expected ones are too:
        // 123456789.12 becomes 123456792.0000 there but keeps its digits in x.
        std::snprintf(buf, sizeof buf, "\"type\":\"r\",\"x\":%.4f,\"v\":[%.4f,%.4f,%.4f]}", x, double(float(x)),
                      double(float(-x)), double(float(x / 3)));
        EXPECT_EQ(Fields(i), buf) << x;
    }
    for (size_t i = 0; i < std::size(ints); ++i) {
        std::snprintf(buf, sizeof buf, "\"type\":\"i\",\"n\":%lld}", static_cast<long long>(ints[i]));
        // The integer lines come after those of the reals, hence the offset.
        EXPECT_EQ(Fields(std::size(reals) + i), buf) << ints[i];
    }
}

// Another process watching the file (a test that kills the game after a
// line, a tool following the run) must find each frame's lines once it is over.
struct TwoLinesEachFrame : eng::Component {
    void Update() override {
        eng::EventLog::Emit("a").Int("n", 1);
        eng::EventLog::Emit("b").Str("s", "x");
    }
};

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EventLogFile, AFramesLinesAreInTheFileWhenTheFrameEnds) {
    // The process id keeps test runs going on at the same time out of each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("baseline-events-" + std::to_string(getpid()) + ".jsonl")).string();
    ASSERT_TRUE(eng::EventLog::Open(path));
    eng::GameObject* object = eng::GameObject::Create("writer");
    object->AddComponent<TwoLinesEachFrame>();
    test::RunFrames(2);
    // Read while the log is still open, as another process would see it; after Close the check
    // would say nothing about the end of a frame.
    const std::string text = FileText(path);
    eng::Destroy(object);
    test::RunFrames(1);
    EXPECT_TRUE(eng::EventLog::Close());
    std::filesystem::remove(path);
    std::istringstream lines(text);
    std::vector<std::string> types;
    for (std::string line; std::getline(lines, line);) types.push_back(line.substr(line.find("\"type\"")));
    EXPECT_EQ(types, (std::vector<std::string>{"\"type\":\"a\",\"n\":1}", "\"type\":\"b\",\"s\":\"x\"}",
                                               "\"type\":\"a\",\"n\":1}", "\"type\":\"b\",\"s\":\"x\"}"}));
    // The last line must be whole too, with its newline.
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
