#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventLog.h"

namespace {

// Lines share one buffer from line to line; none may show another's text.
class EventLogLines : public testing::Test {
protected:
    std::vector<std::string> lines;
    void SetUp() override {
        eng::EventLog::SetListener([this](const std::string& line) { lines.push_back(line); });
    }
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
    eng::EventLog::Emit("outer").Str("a", "b").Num("y", inner()).Vec3("v", 1.f, 2.f, 3.f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Fields(0), "\"type\":\"inner\",\"x\":1.5000}");
    EXPECT_EQ(Fields(1), "\"type\":\"outer\",\"a\":\"b\",\"y\":2.0000,\"v\":[1.0000,2.0000,3.0000]}");
}

TEST_F(EventLogLines, AListenerMayWriteALineOfItsOwn) {
    eng::EventLog::SetListener([this](const std::string& line) {
        lines.push_back(line);
        if (lines.size() == 1) eng::EventLog::Emit("echo").Int("of", 1);
    });
    eng::EventLog::Emit("first").Int("n", 7);
    eng::EventLog::Emit("second");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Fields(0), "\"type\":\"first\",\"n\":7}");
    EXPECT_EQ(Fields(1), "\"type\":\"echo\",\"of\":1}");
    EXPECT_EQ(Fields(2), "\"type\":\"second\"}");
}

}  // namespace
