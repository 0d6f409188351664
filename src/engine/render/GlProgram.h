#pragma once
#include <cstdint>

namespace eng {

// A linked GLSL ES 3.00 program. Made lazily for the open device; stale
// programs (from a closed device) are rebuilt on Use().
class GlProgram {
public:
    // The attribute locations every built-in program shares.
    enum Attribute : unsigned { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Binds the program, building it first when needed; false when it failed to build.
    bool Use();
    // A uniform's location (-1 when absent); valid after Use().
    int Uniform(const char* name) const;
    // Called by whoever draws with the program, after each draw.
    void CountDraw();

    // Programs linked since the process started, and how many of them have
    // drawn since they were linked (tests and benchmarks): a program is built
    // at its first Use(), which comes just before its first draw.
    static int linkedCount();
    static int drawnCount();

private:
    void Build();

    const char* vertexSource_;
    const char* fragmentSource_;
    unsigned program_ = 0;
    uint32_t generation_ = 0;
    bool drawnSinceLinked_ = false;
};

}  // namespace eng
