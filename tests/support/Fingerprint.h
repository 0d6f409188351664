#pragma once
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <string_view>

namespace test {

// A 64-bit FNV-1a digest of exact values: any change to a simulation's
// numbers, however small, changes it.
class Fingerprint {
public:
    void Add(std::string_view text) {
        for (unsigned char c : text) Mix(c);
        Mix(0);  // keeps "ab"+"c" apart from "a"+"bc"
    }
    void Add(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) Mix(static_cast<unsigned char>(bits >> (8 * i)));
    }
    void Add(const glm::vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t value() const { return hash_; }

private:
    void Mix(unsigned char c) { hash_ = (hash_ ^ c) * 1099511628211ull; }
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace test
